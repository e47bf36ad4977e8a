"""The fairground band. Pitched instruments take a MIDI note and a length, drums a random source."""

import numpy as np

from dsp import burst, fade, lowpass, mix, modes, oscillator, ring_out, thump, timeline

SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def midi(name):
    """The MIDI number of a note written like "C4", "F#5" or "Bb3"."""
    return SEMITONES[name[0]] + name.count("#") - name.count("b") + 12 * (int(name[-1]) + 1)


def hertz(note):
    return 440 * 2 ** ((note - 69) / 12)


def _held(note, seconds, harmonics, vibrato=0.0):
    t = timeline(seconds)
    waver = vibrato * np.minimum(t / 0.3, 1) * np.sin(2 * np.pi * 5.6 * t)
    return oscillator(hertz(note) * (1 + waver), harmonics)


def calliope(note, seconds):
    pipe = _held(note, seconds + 0.04, (1, 0.16, 0.2, 0.04, 0.04), vibrato=0.006)
    chiff = modes(hertz(note), [(3, 0.2, 0.02)])
    return fade(mix(pipe, chiff), 0.022, 0.08)


def accordion(note, seconds):
    """Two reeds tuned slightly apart."""
    reed = (0.5, 0.32, 0.3, 0.14, 0.15, 0.07, 0.07, 0.03, 0.03)
    reeds = _held(note - 0.04, seconds + 0.03, reed) + 0.5 * _held(note + 0.08, seconds + 0.03, reed)
    return fade(reeds, 0.02, 0.06)


def clarinet(note, seconds):
    bore = (0.9, 0.05, 0.5, 0.06, 0.22, 0.03, 0.08)
    return fade(_held(note, seconds + 0.03, bore, vibrato=0.003), 0.025, 0.06)


def trumpet(note, seconds):
    """Brass: scoops up to its pitch, and its bright overtones speak later than the dark ones."""
    t = timeline(seconds + 0.05)
    waver = 0.006 * np.minimum(t / 0.5, 1) * np.sin(2 * np.pi * 5.5 * t)
    bright = oscillator(
        hertz(note) * (1 - 0.025 * np.exp(-t / 0.02) + waver),
        [0.6 * np.exp(-0.3 * number) for number in range(14)],
    )
    blare = (1 - np.exp(-t / 0.03)) * (0.5 + 0.5 * np.exp(-t / 0.3))
    return fade(blare * bright + (1 - blare) * lowpass(bright, 800), 0.014, min(0.25, t[-1] / 2))


def tuba(note, seconds):
    horn = _held(note, seconds + 0.05, (0.8, 0.75, 0.5, 0.3, 0.16, 0.08, 0.04))
    return fade(horn * np.exp(-timeline(seconds + 0.05) / 0.5), 0.018, 0.08)


def ukulele(note, seconds):
    string = [(n, np.sin(np.pi * n * 0.22) / n, 0.3 / n**0.8) for n in range(1, 12)]
    plucked = modes(hertz(note), string)
    return fade(plucked[: len(timeline(seconds + 0.08))], 0.002, 0.08)


def marimba(note, seconds):
    return modes(hertz(note), [(1, 1, 0.12 + 0.2 * seconds), (4, 0.3, 0.04), (9.9, 0.06, 0.01)])


def glockenspiel(note, seconds):
    return modes(hertz(note), [(1, 1, 0.15 + 0.2 * seconds), (2.76, 0.2, 0.08), (5.4, 0.06, 0.03)])


def bass_drum(rng):
    return mix(thump(135, 58, 0.06), 0.08 * burst(rng, 0.006, 300, 2500))


def snare(rng):
    return mix(0.4 * burst(rng, 0.04, 1200, 7000), modes(190, [(1, 0.5, 0.03), (1.7, 0.3, 0.02)]))


def shaker(rng):
    return 0.4 * burst(rng, 0.02, 5000, 11000, attack=0.01)


def tambourine(rng):
    jingles = [(ratio, 0.15, 0.05) for ratio in rng.uniform(1, 2.1, 14)]
    return mix(modes(5200, jingles), 0.2 * burst(rng, 0.035, 6000, 12000))


def woodblock(rng):
    return modes(rng.uniform(970, 990), [(1, 1, 0.018), (2.6, 0.3, 0.008)])


def cymbal(rng):
    plate = modes(3000, [(ratio, 0.04, 0.35) for ratio in rng.uniform(1, 4, 40)])
    return mix(ring_out(plate, 1.0), 0.3 * burst(rng, 0.3, 4000, 11000, attack=0.004))
