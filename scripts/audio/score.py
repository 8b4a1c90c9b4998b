"""Reads a .score file (see assets/scores/README.md) into the notes that each voice plays."""
import configparser
import random
import re
import subprocess
import tempfile
from dataclasses import dataclass, field
from fractions import Fraction
from pathlib import Path
from typing import NamedTuple

from . import midi
from .midi import Note

PITCH_CLASSES = dict(C=0, D=2, E=4, F=5, G=7, A=9, B=11)
CHORD_SHAPES = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10), "sus": (0, 5, 7),
                "dim": (0, 3, 6)}
DRUMS = dict(kick=36, rim=37, snare=38, floor=41, hat=42, low=45, open=46, mid=47, crash=49, high=50, ride=51,
             china=52, tambourine=54, cymbal=57, conga=63, tumba=64, shaker=70, block=76, triangle=81)
STROKES = {"X": 118, "x": 92, "o": 62}
# Programs whose samples are slow to speak, and how many seconds ahead of the beat they must start to sound on it.
HEAD_STARTS = {40: 0.05, 42: 0.07, 43: 0.04, 44: 0.04, 45: 0.04, 48: 0.04, 49: 0.09, 52: 0.07, 57: 0.02, 60: 0.03}


class Chord(NamedTuple):
    start: float
    root: int
    shape: tuple
    bass: int

    def pitch(self, symbol, floor):
        """The pitch that a symbol of a figure means under this chord, for a voice that stays above `floor`."""
        if symbol.isdigit():
            return [p for p in range(floor, floor + 48) if (p - self.root) % 12 in self.shape][int(symbol) - 1]
        bass = floor + (self.bass - floor) % 12
        interval = {"b": self.bass - self.root, "t": self.shape[1], "f": self.shape[2]}[symbol.lower()]
        return bass + (self.root + interval - bass) % 12 + 12 * symbol.isupper()


@dataclass
class Voice:
    program: int
    level: int
    pan: int = 0
    reverb: int = 30
    floor: int = 48
    drums: int = 0
    swell: int = 0
    notes: list = field(default_factory=list)

    def expression(self):
        """Lets each long note of a sung line grow and relax, as breath or a bow would."""
        for note in self.notes if self.swell else ():
            curve = (112, 110, 114, 119, 124, 127, 127, 124, 119, 113) if note.length > 0.7 else (118,)
            for step, value in enumerate(curve):
                yield note.start + note.length * step / len(curve), value


def settings(text):
    """'shift -12, force 80' as a dictionary; a bare word counts as 1."""
    return {name: int(value or 1) for name, value in re.findall(r"([a-z]+) *([-+]?\d+)?", text)}


def pitch_class(name):
    return (PITCH_CLASSES[name[0]] + name.count("#") - name.count("b")) % 12


class Score:
    """A whole piece. The notes in `voices` are timed in seconds; `chords` are timed in quarter notes."""

    def __init__(self, path):
        source = configparser.ConfigParser(delimiters="=", interpolation=None)
        source.read_string(path.read_text())
        piece = source["piece"]
        self.meter, self.key, self.room = piece["meter"], piece["key"], piece.getint("room")
        self.loops = piece.getboolean("loops", True)
        self.bar = float(4 * Fraction(self.meter))
        self.quarter = 60 / piece.getint("tempo")
        self.phrases = source["phrases"] if "phrases" in source else {}
        self.voices = {name: Voice(**settings(text)) for name, text in source["voices"].items()}
        self.chords = []
        start = 0
        for name in piece["form"].split():
            try:
                start += self._add_section(dict(source[name]), start)
            except ValueError as error:
                raise ValueError(f"{path.name} [{name}]: {error}") from None
        self.seconds = start * self.quarter

    def _expand(self, text):
        return re.sub(r"\$(\w+)", lambda match: self._expand(self.phrases[match[1]]), text).strip()

    def _add_section(self, lines, start):
        bars = self._expand(lines.pop("chords")).split("|")
        chords = list(self._read_chords(bars))
        self.chords += [chord._replace(start=start + chord.start) for chord in chords]
        section_force = int(lines.pop("force", 100)) / 100
        for name, line in lines.items():
            voice = self.voices[name]
            text, _, options = self._expand(line).partition(";")
            options = settings(options)
            if voice.drums:
                notes = self._read_drums(text, len(bars))
            elif text.startswith("~"):
                notes = self._read_figure(text[1:], len(bars), chords, voice.floor)
            else:
                notes = self._read_tune(text, len(bars))
            for note in notes:
                # Nobody plays dead on the beat or twice at the same strength.
                late = random.uniform(0, 0.009) - (0 if voice.drums else HEAD_STARTS.get(voice.program, 0))
                time = (start + note.start) * self.quarter + late
                force = section_force * options.get("force", 100) / 100 * random.uniform(0.96, 1.04)
                held = note.length * self.quarter * options.get("hold", 100) / 100 - 0.012
                voice.notes.append(Note(max(time, 0), held + min(time, 0), note.pitch + options.get("shift", 0),
                                        note.velocity * force))
        return len(bars) * self.bar

    def _read_chords(self, bars):
        for index, bar in enumerate(bars):
            names, previous = bar.split(), None
            for place, name in enumerate(names):
                if name != previous:
                    root, shape, bass = re.fullmatch(r"([A-G][#b]?)(\w*)(?:/(.+))?", name).groups()
                    yield Chord((index + place / len(names)) * self.bar, pitch_class(root), CHORD_SHAPES[shape],
                                pitch_class(bass or root))
                previous = name

    def _read_tune(self, text, bar_count):
        if text.count("|") + 1 != bar_count:
            raise ValueError(f"not {bar_count} bars: {text}")
        with tempfile.TemporaryDirectory() as folder:
            tune, output = Path(folder, "tune.abc"), Path(folder, "tune.mid")
            # abc2midi excuses a short first or last bar, so a bar of rest stands on either side.
            rest = f"z{round(self.bar * 2)}"
            tune.write_text(f"X:1\nT:tune\nM:{self.meter}\nL:1/8\nK:{self.key}\n%%MIDI beat 102 96 88 2\n"
                            f"%%MIDI ratio 3 1\n%%MIDI chordattack 0\n{rest}|{' '.join(text.split())}|{rest}|\n")
            log = subprocess.run(["abc2midi", tune, "-o", output], capture_output=True, text=True, check=True).stdout
            if complaints := re.findall(r"(?:Error|Warning).*", log):
                raise ValueError(f"{' '.join(complaints)}: {text}")
            return [note._replace(start=note.start - self.bar) for note in midi.read(output.read_bytes())]

    def _steps(self, bars, bar_count):
        """Repeats a pattern to the section's end and spreads each bar's steps evenly: (start, length, step)."""
        for index in range(bar_count):
            steps = bars[index % len(bars)]
            if len(steps) > 1 and len(steps) % round(self.bar * 2) and round(self.bar * 2) % len(steps):
                raise ValueError(f"does not fit the meter: {' '.join(steps)}")
            for place, step in enumerate(steps):
                yield (index + place / len(steps)) * self.bar, self.bar / len(steps), step

    def _read_figure(self, text, bar_count, chords, floor):
        notes, held, symbols = [], {}, ""
        for start, length, step in self._steps([bar.split() for bar in text.split("|")], bar_count):
            if step != "-":
                held, symbols = {}, step.strip(".!")
            chord = [chord for chord in chords if chord.start <= start + 1e-6][-1]
            velocity = 112 if "!" in step else 92 if start % self.bar == 0 else 82
            # A held tone that the next chord shares sounds on; the others move.
            held = {pitch: held.get(pitch) for pitch in (chord.pitch(symbol, floor) for symbol in symbols)}
            for pitch, index in held.items():
                if index is None:
                    held[pitch] = len(notes)
                    notes.append(Note(start, length, pitch, velocity))
                else:
                    notes[index] = notes[index]._replace(length=notes[index].length + length)
        return notes

    def _read_drums(self, text, bar_count):
        for row in filter(str.strip, text.splitlines()):
            drum, pattern = row.split(maxsplit=1)
            for start, length, step in self._steps([bar.strip() for bar in pattern.split("|")], bar_count):
                if step != ".":
                    yield Note(start, length, DRUMS[drum], STROKES[step])
