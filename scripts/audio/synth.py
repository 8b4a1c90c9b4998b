"""A small mono synthesiser for the effects.

Wherever a frequency or a level is asked for, a tuple glides through its values, evenly spaced over the sound.
"""
import math
import random
from itertools import accumulate

from . import studio
from .midi import Note
from .studio import RATE

RECIPES = {}


def effect(loudness):
    """Registers a recipe under its function's name, with the LUFS that its loudest moment is to reach."""
    def register(recipe):
        RECIPES[recipe.__name__] = recipe, loudness
        return recipe
    return register


def count(seconds):
    return round(seconds * RATE)


def glide(values, length):
    if not isinstance(values, tuple):
        return [values] * length
    places = (divmod(i * (len(values) - 1) / length, 1) for i in range(length))
    return [values[int(at)] * (1 - part) + values[int(at) + 1] * part for at, part in places]


def wander(length, rate):
    """A random curve between -1 and 1 that turns `rate` times a second."""
    return glide(tuple(random.uniform(-1, 1) for _ in range(2 + int(length / RATE * rate))), length)


class Sound(list):
    """Samples. Every method returns a new sound."""

    def times(self, gains):
        return Sound(sample * gain for sample, gain in zip(self, gains))

    def shape(self, *levels):
        return self.times(glide(levels, len(self))).edges()

    def edges(self, attack=0.002):
        """Fades both ends, so that a layer neither enters nor leaves with a click."""
        rise, fall = count(attack), min(count(0.02), len(self) // 3)
        return self.times(min(1, i / rise, (len(self) - i) / fall) for i in range(len(self)))

    def struck(self, attack=0.001):
        """Dies away by 50 dB over its length."""
        return self.times(math.exp(-5.8 * i / len(self)) for i in range(len(self))).edges(attack)

    def flutter(self, rate, depth):
        return self.times(1 + depth * value for value in wander(len(self), rate))

    def throb(self, rate, depth):
        return self.times(1 - depth * (0.5 - 0.5 * math.cos(math.tau * turn)) for turn in turns(rate, len(self)))

    def normal(self):
        return self.times(glide(1 / max(map(abs, self)), len(self)))

    def drive(self, amount):
        return Sound(math.tanh(sample * amount) for sample in self.normal())

    def _filter(self, frequency, q, tap):
        first = second = 0
        for sample, hertz in zip(self, glide(frequency, len(self))):
            g = math.tan(math.pi * hertz / RATE)
            band = (first + g * (sample - second)) / (1 + g * (g + 1 / q))
            low = second + g * band
            first, second = 2 * band - first, 2 * low - second
            yield (low, band / q, sample - band / q - low)[tap]

    def low(self, frequency, q=0.7):
        return Sound(self._filter(frequency, q, 0))

    def band(self, frequency, q):
        return Sound(self._filter(frequency, q, 1))

    def high(self, frequency, q=0.7):
        return Sound(self._filter(frequency, q, 2))

    def formants(self, *frequencies, q=7):
        """As heard through a mouth or a wooden box with these resonances."""
        return layers(*((self.band(hertz, q), -4 * i) for i, hertz in enumerate(frequencies)))

    def room(self, size, wet=-6):
        quiet = [sample * 0.2 for sample in self.normal()]
        return Sound(studio.sox(quiet, 1, "pad", 0, size / 50, "reverb", size, 50, size, 0, 5, wet, "remix", 1))


def layers(*parts):
    """Mixes (sound, decibels) or (sound, decibels, start in seconds). Each is first brought to a peak of 1."""
    result = Sound()
    for sound, level, *start in parts:
        at, gain = count(sum(start)), studio.decibels(level) / max(map(abs, sound))
        result += [0.0] * (at + len(sound) - len(result))
        for i, sample in enumerate(sound, at):
            result[i] += sample * gain
    return result


def turns(frequency, length, jitter=0):
    steps = zip(glide(frequency, length), wander(length, 90))
    return accumulate(hertz * (1 + jitter * drift) / RATE for hertz, drift in steps)


def noise(seconds):
    return Sound(random.uniform(-1, 1) for _ in range(count(seconds)))


def sine(seconds, frequency):
    return Sound(math.sin(math.tau * turn) for turn in turns(frequency, count(seconds)))


def buzz(seconds, frequency, jitter=0):
    """A sawtooth, its drop rounded off against aliasing; jitter makes it a throat, a hinge or a spark."""
    result, last = Sound(), 0
    for turn in turns(frequency, count(seconds), jitter):
        phase, step, last = turn % 1, turn - last, turn
        rounding = max(0, 1 - phase / step) ** 2 - max(0, 1 - (1 - phase) / step) ** 2
        result.append(2 * phase - 1 + rounding)
    return result


def ring(seconds, frequency, ratios):
    """A struck body with these overtones; the higher ones are weaker and die sooner."""
    return layers(*((sine(seconds / (1 + 0.3 * i), frequency * ratio).struck(0.0003), -2.5 * i)
                    for i, ratio in enumerate(ratios)))


def scatter(seconds, number, grain, fade=14):
    """`number` results of `grain()` strewn over a time, thinning out and growing `fade` decibels weaker."""
    places = [0] + [random.random() ** 1.4 for _ in range(number - 1)]
    return layers(*((grain(), -fade * place - random.uniform(0, 7), place * seconds) for place in places))


def play(program, pitches, step=0.0, hold=0.6, drums=False):
    """Notes of a sound-font instrument, `step` seconds apart."""
    notes = [Note(i * step, hold, pitch, 110) for i, pitch in enumerate(pitches)]
    seconds = notes[-1].start + hold + 0.5
    take = studio.record(notes, program, drums, seconds)[:count(seconds) * 2]
    fade = (min(1, (count(seconds) - i) / count(0.5)) for i in range(count(seconds)))
    return Sound(left + right for left, right in zip(take[::2], take[1::2])).times(fade)
