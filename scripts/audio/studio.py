"""Recording, mixing and mastering. Samples are floats at RATE, interleaved when there are two channels."""
import math
import os
import subprocess
import tempfile
from array import array
from operator import mul
from pathlib import Path

from . import midi

RATE = 44100
SOUND_FONT = os.environ.get("SOUND_FONT", "/usr/share/sounds/sf2/FluidR3_GM.sf2")
THEME_LOUDNESS = -12.5  # LUFS; loud, because the game plays music at a tenth of full volume
CEILING = 0.8  # leaves room for the overshoot of MP3 coding
TAIL_SECONDS = 5
GRANULE = 576  # samples that MP3 codes at a time
LOOP_OVERLAP = 4 * GRANULE
STEM_LOUDNESS = -32  # low enough that no sum of voices clips in SoX


def decibels(value):
    return 10 ** (value / 20)


def raw(channels):
    return ["-t", "f32", "-r", RATE, "-c", channels]


def run(*command, data=None):
    return subprocess.run(list(map(str, command)), input=data, stdout=subprocess.PIPE, check=True).stdout


def sox(samples, channels, *chain):
    return array("f", run("sox", "-V1", "-R", *raw(channels), "-", "-t", "f32", "-", *chain,
                          data=array("f", samples).tobytes()))


def record(notes, program, drums, seconds, expression=()):
    """One instrument of the sound font, dry and in stereo."""
    with tempfile.TemporaryDirectory() as folder:
        song, take = Path(folder, "song.mid"), Path(folder, "take.raw")
        song.write_bytes(midi.write(notes, program, drums, seconds, expression))
        run("fluidsynth", "-niq", "-R0", "-C0", "-g", 0.3, "-r", RATE, "-o", "synth.dynamic-sample-loading=1",
            "-T", "raw", "-O", "float", "-F", take, SOUND_FONT, song)
        return array("f", take.read_bytes())


def powers(samples, channels, window):
    """The power in each window of so many seconds, weighted as the ear hears it (after ITU-R BS.1770)."""
    weighted = sox(samples, channels, "vol", 0.25, "highpass", 38, "0.5q", "treble", 4, 1500, "0.707q")
    size = round(window * RATE) * channels
    blocks = (weighted[at:at + size] for at in range(0, len(weighted), size))
    return [16 * sum(map(mul, block, block)) / size * 2 for block in blocks]


def lufs(power):
    return 10 * math.log10(power) - 0.691


def loudness(samples):
    """The loudness of stereo music while it plays: rests do not count."""
    blocks = powers(samples, 2, 0.4)
    gate = max(blocks) / 30
    playing = [power for power in blocks if power > gate]
    return lufs(sum(playing) / len(playing))


def mix(score):
    """Records each voice, sets it to its level by measurement, and places all in one room."""
    with tempfile.TemporaryDirectory() as folder:
        dry, sends = [], []
        for name, voice in score.voices.items():
            take = record(voice.notes, voice.program, voice.drums, score.seconds + TAIL_SECONDS, voice.expression())
            left, right = min(1, 1 - voice.pan / 100), min(1, 1 + voice.pan / 100)
            take = sox(take, 2, "remix", "-m", f"1v{left},2v{left / 4}", f"2v{right},1v{right / 4}")
            stem = Path(folder, name)
            stem.write_bytes(take)
            gain = decibels(STEM_LOUDNESS + voice.level - loudness(take))
            dry += ["-v", gain, *raw(2), stem]
            sends += ["-v", gain * voice.reverb / 40, *raw(2), stem]
        wet = Path(folder, "room.wet")
        run("sox", "-V1", "-m", *sends, *raw(2), wet, "highpass", 180, "reverb", "-w", score.room, 45, 100, 100, 22)
        return array("f", run("sox", "-V1", "-m", *dry, "-v", 1, *raw(2), wet, *raw(2), "-",
                              "highpass", 35, "equalizer", 300, "0.8q", -1.5, "treble", 2.5, 5000))


def limit(samples, channels, gain, release, loops):
    """Applies `gain`, easing off just ahead of any peak that would pass the ceiling, for `release` seconds."""
    size = 64 * channels
    blocks = [samples[at:at + size] for at in range(0, len(samples), size)]
    allowed = [min(gain, CEILING / max(max(block), -min(block), 1e-9)) for block in blocks]
    # edges[i] is the gain where block i begins; a loop's last block runs into its first.
    edges = [min(allowed[i], allowed[i - 1] if i or loops else gain) for i in range(len(blocks))]
    recovery = math.exp(64 / RATE / release)
    for _ in range(2):
        for i in range(0 if loops else 1, len(edges)):
            edges[i] = min(edges[i], edges[i - 1] * recovery)
        for i in range(len(edges) - 1, -1 if loops else 0, -1):
            edges[i - 1] = min(edges[i - 1], edges[i] * 1.12)
    result = array("f")
    for block, begin, end in zip(blocks, edges, edges[1:] + [edges[0 if loops else -1]]):
        slope = (end - begin) / len(block)
        result.extend([sample * (begin + slope * i) for i, sample in enumerate(block)])
    return result


def master_loop(samples, seconds):
    """Cuts the piece to length and folds what still rings at the end onto the start.

    The length is a whole number of granules (at most 7 ms off the beat), so both sides of the seam are coded alike.
    """
    length = round(seconds * RATE / GRANULE) * GRANULE * 2
    loop = samples[:length]
    for i, sample in enumerate(samples[length:]):
        loop[i] += sample
    gain, result = 1, loop
    for _ in range(2):  # the second round makes up for what the limiter took
        gain *= decibels(THEME_LOUDNESS - loudness(result))
        result = limit(loop, 2, gain, 0.3, loops=True)
    return result


def master_effect(samples, channels, target):
    """Trims the silence at both ends and brings the loudest tenth of a second to `target` LUFS."""
    scale = 0.5 / max(map(abs, samples))
    samples = sox([sample * scale for sample in samples], channels, "highpass", 35)
    first = next(i for i, sample in enumerate(samples) if abs(sample) > 0.01) // channels * channels
    last = next(i for i in reversed(range(len(samples))) if abs(samples[i]) > 0.002) // channels * channels
    seconds = (last - first) / channels / RATE
    samples = sox(samples[first:last], channels, "fade", "t", 0.0005, seconds, min(0.25, seconds / 5))
    gain = decibels(target - lufs(max(powers(samples, channels, 0.1))))
    return limit(samples, channels, gain, 0.03, loops=False)


def encode(samples, channels, path):
    """Writes an MP3 whose LAME header holds the coder's delay and padding, which a decoder needs to drop both."""
    path.parent.mkdir(exist_ok=True)
    with tempfile.TemporaryDirectory() as folder:
        wave = Path(folder, "master.wav")
        run("sox", "-V1", "-D", *raw(channels), "-", "-b", 16, wave, data=samples.tobytes())
        run("lame", "--quiet", "--noreplaygain", "-V", 4 if channels == 2 else 2, "--resample", 44.1, wave, path)


def encode_loop(samples, path):
    """Writes a stereo MP3 whose end runs into its start without a tick.

    The coder blurs the edges of what it is given, so it is given a little of the loop's other end on each side, and
    the header is then told that those samples are delay and padding as well.
    """
    encode(samples[-2 * LOOP_OVERLAP:] + samples + samples[:2 * LOOP_OVERLAP], 2, path)
    data = bytearray(path.read_bytes())
    tag = data.index(b"LAME")
    gaps, checksum = slice(tag + 21, tag + 24), slice(tag + 34, tag + 36)  # two 12-bit counts; a CRC-16
    data[gaps] = (int.from_bytes(data[gaps], "big") + (LOOP_OVERLAP << 12 | LOOP_OVERLAP)).to_bytes(3, "big")
    crc = 0
    for byte in data[:checksum.start]:
        crc ^= byte
        for _ in range(8):
            crc = crc >> 1 ^ 0xA001 * (crc & 1)
    data[checksum] = crc.to_bytes(2, "big")
    path.write_bytes(data)
