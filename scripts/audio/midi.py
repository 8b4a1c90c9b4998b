"""Just enough of the MIDI file format: notes in from abc2midi, notes out to FluidSynth."""
import struct
from typing import NamedTuple


class Note(NamedTuple):
    start: float
    length: float
    pitch: int
    velocity: float


def read(data):
    """The notes of a one-track file, timed in quarter notes."""
    division = struct.unpack_from(">H", data, 12)[0]
    stream = iter(data[22:])

    def quantity():
        value = 0
        while (byte := next(stream)) & 0x80:
            value = (value | byte & 0x7F) << 7
        return value | byte

    notes, sounding, now = [], {}, 0
    while True:
        now += quantity() / division
        status = next(stream)
        if status == 0xFF:
            if next(stream) == 0x2F:
                return sorted(notes)
            for _ in range(quantity()):
                next(stream)
            continue
        kind, key = status >> 4, next(stream)
        value = 0 if kind in (0xC, 0xD) else next(stream)
        if kind == 0x9 and value:
            sounding[key] = now, value
        elif kind in (0x8, 0x9) and key in sounding:
            start, velocity = sounding.pop(key)
            notes.append(Note(start, now - start, key, velocity))


def write(notes, program, drums, seconds, expression=()):
    """A file of one instrument. Notes and the (time, value) points of its expression are timed in seconds."""
    channel = 9 if drums else 0
    events = [(0, 0, [0xC0 | channel, program])]
    events += [(time, 0, [0xB0 | channel, 11, round(value)]) for time, value in expression]
    for note in notes:
        events.append((note.start, 2, [0x90 | channel, note.pitch, max(1, min(127, round(note.velocity)))]))
        events.append((note.start + note.length, 1, [0x80 | channel, note.pitch, 0]))
    events.append((seconds, 3, [0xFF, 0x2F, 0]))
    track, last = bytearray(), 0
    for time, _, message in sorted(events):
        tick = round(time * 1000)
        delta, last = tick - last, tick
        track += bytes([0x80 | delta >> shift & 0x7F for shift in (14, 7) if delta >> shift] + [delta & 0x7F] + message)
    # 500 ticks to a quarter at the default tempo make a tick one millisecond.
    return b"MThd" + struct.pack(">IHHH", 6, 0, 1, 500) + b"MTrk" + struct.pack(">I", len(track)) + track
