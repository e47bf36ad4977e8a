"""A recipe for each kind of sound effect, and the table that balances them against each other.

A recipe takes a random source and a pitch factor, which together tell its variants apart.
"""

from typing import Callable, NamedTuple

import numpy as np

import instruments as band
from dsp import (
    burst, decibels, fade, gain, highpass, loudness, lowpass, mix, modes, noise, oscillator, peak,
    reverb, ring_out, saturate, scatter, swept_noise, thump, timeline, trim,
)  # fmt: skip


class Material(NamedTuple):
    ratios: tuple  # of its modes to the lowest one
    decay: float  # of the lowest mode
    damping: float  # how much sooner the higher modes die
    rolloff: float  # how much weaker they start
    grit: float  # strength of the contact noise


# A thin shell rings in close pairs that beat; wood and stone swallow their modes at once.
TIN = Material((1, 1.03, 1.58, 2.21, 2.27, 2.95, 3.74, 4.6, 4.71, 6.1, 7.9), 0.075, 0.5, 0.35, 0.3)
GLASS = Material((1, 1.006, 2.32, 3.9, 5.4), 0.065, 0.6, 0.8, 0.12)
ICE = Material((1, 1.47, 2.09, 2.83, 3.9), 0.022, 0.5, 0.5, 0.25)
PLANK = Material((1, 1.62, 2.4, 3.3, 4.7, 6.5), 0.028, 0.7, 0.5, 0.3)
BARREL = Material((1, 1.9, 2.7, 3.8, 5.6), 0.055, 1.0, 0.7, 0.18)
STONE = Material((1, 1.35, 1.83, 2.5, 3.2, 4.4, 5.9), 0.011, 0.4, 0.3, 0.8)
IRON = Material((1, 2.76, 2.79, 5.4, 8.93, 13.3), 0.13, 0.6, 0.6, 0.25)


def strike(rng, material, pitch):
    """One blow; where it lands decides how strongly each mode answers."""
    partials = [
        (
            ratio * rng.uniform(0.99, 1.01),
            rng.uniform(0.55, 1) / ratio**material.rolloff,
            material.decay / ratio**material.damping,
        )
        for ratio in material.ratios
    ]
    contact = burst(rng, 0.004, pitch, min(8 * pitch, 12000))
    body = mix(modes(pitch, partials), material.grit * contact)
    return body / peak(body)


def pieces(rng, material, count, seconds, low, high):
    """Fragments of a material, of pitches from `low` to `high`, coming to rest."""
    return scatter(rng, count, 0.015, seconds, lambda: strike(rng, material, rng.uniform(low, high)))


def crackle(rng, count, seconds, low, high):
    return scatter(rng, count, 0, seconds, lambda: burst(rng, rng.uniform(0.001, 0.003), low, high))


def can_hit(rng, pitch):
    return mix(strike(rng, TIN, 640 * pitch), 0.35 * thump(330 * pitch, 230 * pitch, 0.02))


def can_break(rng, pitch):
    crumple = pieces(rng, TIN._replace(decay=0.012, grit=1.2), 14, 0.16, 500, 1500)
    bounces = [
        (start, strength * strike(rng, TIN, rng.uniform(500, 600) * pitch))
        for start, strength in ((0, 0.9), (0.16 / pitch, 0.45), (0.27 / pitch, 0.25), (0.34 / pitch, 0.1))
    ]
    return mix(0.8 * crumple, 0.5 * thump(240, 140, 0.03), *bounces)


def stone_hit(rng, pitch):
    return mix(
        0.8 * strike(rng, STONE, 430 * pitch),
        0.7 * thump(210 * pitch, 115 * pitch, 0.028),
        0.2 * burst(rng, 0.025, 150, 900),
        0.05 * crackle(rng, 6, 0.09, 1500, 5000),
    )


def stone_break(rng, pitch):
    return mix(
        stone_hit(rng, 0.8 * pitch),
        0.3 * burst(rng, 0.09, 90, 1100),
        0.7 * pieces(rng, STONE, 20, 0.6, 280 * pitch, 1000 * pitch),
        0.12 * crackle(rng, 50, 0.65, 1200, 5000),
    )


def box_hit(rng, pitch):
    return mix(strike(rng, PLANK, 310 * pitch), 0.3 * thump(200 * pitch, 150 * pitch, 0.025))


def splinter(rng, pitch):
    return mix(
        0.35 * crackle(rng, 26, 0.14, 900, 5500),
        (0.04, 0.65 * pieces(rng, PLANK, 10, 0.45, 330 * pitch, 880 * pitch)),
    )


def box_break(rng, pitch):
    return mix(box_hit(rng, 0.8 * pitch), splinter(rng, pitch))


def barrel_hit(rng, pitch):
    return mix(strike(rng, BARREL, 215 * pitch), 0.06 * strike(rng, TIN, 1100 * pitch))


def barrel_break(rng, pitch):
    hoop = strike(rng, IRON._replace(decay=0.08), 690 * pitch)
    return mix(barrel_hit(rng, 0.85 * pitch), splinter(rng, 0.8 * pitch), (0.17, 0.18 * hoop))


def ice_hit(rng, pitch):
    return mix(strike(rng, ICE, 1450 * pitch), 0.35 * thump(420 * pitch, 300 * pitch, 0.014))


def ice_break(rng, pitch):
    crack = thump(3600 * pitch, 700 * pitch, 0.02)
    return mix(
        ice_hit(rng, 0.75 * pitch),
        0.3 * crack,
        0.3 * crackle(rng, 36, 0.2, 1800, 9000),
        0.55 * pieces(rng, ICE, 22, 0.55, 1600 * pitch, 4000 * pitch),
    )


def jar_break(rng, pitch):
    jam = scatter(rng, 5, 0.03, 0.2, lambda: thump(180, rng.uniform(450, 800), 0.018))
    return mix(
        0.8 * strike(rng, GLASS, 1250 * pitch),
        0.35 * burst(rng, 0.035, 2200, 10000),
        0.5 * pieces(rng, GLASS, 20, 0.6, 2100 * pitch, 5400 * pitch),
        (0.02, 0.2 * ring_out(swept_noise(rng, 0.3, 1300, 300), 0.06, 0.01)),
        0.4 * jam,
    )


def blocker_hit(rng, pitch):
    return mix(strike(rng, IRON, 300 * pitch), 0.6 * thump(230, 130, 0.03))


def warble(seconds, start, end):
    t = timeline(seconds)
    glide = np.geomspace(start, end, len(t)) * (1 + 0.07 * np.sin(2 * np.pi * 15 * t))
    return oscillator(glide, (1, 0.3, 0.12)) + 0.4 * oscillator(1.502 * glide)


def wormhole_hit(rng, pitch):
    gulp = ring_out(warble(0.45, 250 * pitch, 900 * pitch), 0.1, 0.006)
    return reverb(rng, mix(gulp, 0.5 * thump(260, 130, 0.03)), 0.1, 0.3)


def wormhole_break(rng, pitch):
    collapse = mix(
        0.6 * ring_out(warble(0.7, 1100 * pitch, 110 * pitch), 0.25, 0.004),
        0.3 * ring_out(swept_noise(rng, 0.7, 4500, 250), 0.2, 0.004),
        0.3 * pieces(rng, GLASS, 8, 0.5, 1500, 3200),
        0.8 * thump(200, 80, 0.05),
    )
    return reverb(rng, collapse, 0.13, 0.3)


def blast(rng, pitch, size):
    """Gunpowder: a crack, a pressure wave, and a roar whose highs die first."""
    roar = mix(
        0.5 * burst(rng, 0.012, 1200, 8000),
        0.5 * burst(rng, 0.045 * size, 400, 2200 * pitch),
        0.7 * burst(rng, 0.09 * size, 120, 600 * pitch),
        0.5 * burst(rng, 0.16 * size, 45, 170),
        2.0 * thump(190 * pitch, 55 * pitch, 0.075 * size),
    )
    return saturate(roar, 3)


def cannon_shoot(rng, pitch):
    boom = blast(rng, pitch, 0.9)
    barrel = strike(rng, IRON, 185 * pitch)
    return reverb(rng, mix(boom, 0.15 * barrel, (0.19, 0.1 * lowpass(boom, 700))), 0.12, 0.12)


def tnt_explode(rng, pitch):
    boom = mix(
        blast(rng, 0.85 * pitch, 2.2),
        (0.07, 0.45 * blast(rng, 0.65 * pitch, 1.5)),
        (0.1, 0.1 * crackle(rng, 70, 1.3, 800, 5000)),
        (0.3, 0.16 * pieces(rng, PLANK, 14, 1.1, 280, 900)),
    )
    return saturate(reverb(rng, boom, 0.28, 0.2), 1.5)


def rocket_intro(rng, pitch):
    """The fuse catches and the rocket lifts."""
    lift = fade(swept_noise(rng, 0.7, 450 * pitch, 2800 * pitch), 0.12, 0.4)
    return mix(0.9 * thump(300, 130, 0.03), 0.4 * lift, 0.2 * crackle(rng, 35, 0.6, 2500, 9000))


def rocket_flight(rng, pitch):
    rush = swept_noise(rng, 0.75, 3200, 700, octaves=1)
    whistle = oscillator(np.geomspace(2100 * pitch, 950 * pitch, len(rush)), (1, 0.12))
    return fade(0.6 * rush + 0.55 * whistle + 0.25 * noise(rng, 0.75, 90, 350), 0.06, 0.4)


def rocket_hit(rng, pitch):
    sparks = crackle(rng, 30, 0.6, 2000, 9000)
    return reverb(rng, mix(blast(rng, 1.35 * pitch, 0.8), (0.1, 0.2 * sparks)), 0.14, 0.15)


def rolling(rng, start_rate, end_rate):
    """Wooden wheels for 0.9 s, their knocks per second going from one rate to the other."""
    t = timeline(0.9)
    rate = np.linspace(start_rate, end_rate, len(t))
    turns = np.floor(np.cumsum(rate) * t[1])
    knocks = [
        (t[at], 0.4 * strike(rng, PLANK, rng.uniform(230, 340)))
        for at in np.flatnonzero(np.diff(turns))
    ]
    axle = fade(oscillator(np.geomspace(900, 1250, len(t) // 6), (1, 0.5, 0.3)), 0.04, 0.06)
    return mix(0.1 * noise(rng, 0.9, 80, 450) * rate / rate.max(), (0.4, 0.04 * axle), *knocks)


def cart_arrive(rng, pitch):
    return mix(fade(rolling(rng, 22, 6), 0.35, 0.05), (0.88, 0.6 * box_hit(rng, 0.7 * pitch)))


def cart_depart(rng, pitch):
    return mix(0.5 * box_hit(rng, 0.8 * pitch), (0.04, fade(rolling(rng, 7, 24), 0.02, 0.5)))


def ui_click(rng, pitch):
    pop = thump(430 * pitch, 760 * pitch, 0.016)
    return mix(pop, 0.2 * modes(1520 * pitch, [(1, 1, 0.008)]), 0.02 * burst(rng, 0.002, 1500, 5000))


def phrase(instrument, *notes):
    """Plays (start, length, note names) entries; several names make a chord."""
    return mix(
        *(
            (start, instrument(band.midi(name), length) / len(names.split()) ** 0.5)
            for start, length, names in notes
            for name in names.split()
        )
    )


def coin(pitch):
    return modes(pitch, [(1, 1, 0.06), (1.004, 0.4, 0.08), (2.4, 0.25, 0.03), (3.9, 0.1, 0.015)])


def coin_appear(rng, pitch):
    rise = [(0.04 * step, coin(pitch * tone)) for step, tone in enumerate((1047, 1319, 1568, 2093))]
    return mix(*rise, 0.35 * pieces(rng, GLASS, 8, 0.25, 3000, 4800))


def coin_hit(rng, pitch):
    return mix(coin(2093 * pitch), (0.028, 0.4 * strike(rng, GLASS, 3136 * pitch)))


def win(rng, _pitch):
    brass = phrase(
        band.trumpet,
        (0.0, 0.1, "G4 E4"), (0.13, 0.1, "C5 G4"), (0.26, 0.1, "E5 C5"), (0.39, 0.22, "G5 E5 C5"),
        (0.65, 0.1, "E5 C5"), (0.78, 0.2, "A5 F5 C5"), (1.04, 0.2, "B5 G5 D5"),
        (1.3, 1.0, "C6 G5 E5 C5"),
    )  # fmt: skip
    bass = phrase(band.tuba, (0.39, 0.3, "C3"), (0.78, 0.2, "F2"), (1.04, 0.2, "G2"), (1.3, 1, "C3"))
    stars = [(1.3 + 0.07 * i, 0.4, name) for i, name in enumerate("C6 E6 G6 C7 E7 G7".split())]
    roll = [(0.78 + 0.052 * i, (0.08 + 0.025 * i) * band.snare(rng)) for i in range(10)]
    crash = mix(0.5 * band.cymbal(rng), band.bass_drum(rng))
    fanfare = mix(brass, 0.5 * bass, 0.3 * phrase(band.glockenspiel, *stars), (1.3, crash), *roll)
    return reverb(rng, fanfare, 0.2, 0.2)


def lose(rng, _pitch):
    """A good-natured sigh rather than a punishment."""
    tune = phrase(
        band.clarinet, (0, 0.2, "G4"), (0.24, 0.2, "Eb4"), (0.48, 0.26, "F4 D4"), (0.8, 0.7, "Eb4 C4")
    )
    bass = phrase(band.tuba, (0, 0.4, "C3"), (0.48, 0.26, "G2"), (0.8, 0.7, "C2"))
    return reverb(rng, ring_out(mix(tune, 0.6 * bass, np.zeros(len(tune) * 2)), 1.2), 0.16, 0.2)


class Effect(NamedTuple):
    recipe: Callable
    variants: int
    loudness: float  # dBFS, as dsp.loudness measures it
    ceiling: float  # dBFS, for the peak


VARIANT_PITCHES = (1, 8 / 9, 9 / 8)

# The game plays every clip at full volume, so this table is the mix. What can sound many times at
# once has the lowest ceiling.
EFFECTS = {
    "ui_click": Effect(ui_click, 1, -26, -15),
    "cannon_shoot": Effect(cannon_shoot, 3, -20, -12),
    "can_hit": Effect(can_hit, 3, -28, -18),
    "can_break": Effect(can_break, 3, -27, -17),
    "stone_hit": Effect(stone_hit, 3, -28, -18),
    "stone_break": Effect(stone_break, 3, -26, -17),
    "wormhole_hit": Effect(wormhole_hit, 2, -26, -18),
    "wormhole_break": Effect(wormhole_break, 2, -25, -17),
    "blocker_hit": Effect(blocker_hit, 3, -24, -15),
    "win": Effect(win, 1, -19, -8),
    "lose": Effect(lose, 1, -23, -12),
    "cart_arrive": Effect(cart_arrive, 1, -28, -17),
    "cart_depart": Effect(cart_depart, 1, -28, -17),
    "coin_appear": Effect(coin_appear, 1, -26, -16),
    "coin_hit": Effect(coin_hit, 3, -29, -19),
    "jar_break": Effect(jar_break, 3, -27, -17),
    "box_hit": Effect(box_hit, 3, -28, -18),
    "box_break": Effect(box_break, 3, -26, -17),
    "ice_hit": Effect(ice_hit, 3, -29, -18),
    "ice_break": Effect(ice_break, 3, -27, -17),
    "tnt_explode": Effect(tnt_explode, 3, -20, -15),
    "box_cylinder_hit": Effect(barrel_hit, 3, -28, -18),
    "box_cylinder_break": Effect(barrel_break, 3, -26, -17),
    "rocket_intro": Effect(rocket_intro, 1, -28, -17),
    "rocket_flight": Effect(rocket_flight, 1, -28, -17),
    "rocket_hit": Effect(rocket_hit, 3, -22, -14),
}


def render(effect, variant, rng):
    """Variant number `variant` (from 0) at its loudness, its peaks eased under its ceiling."""
    sound = trim(highpass(effect.recipe(rng, VARIANT_PITCHES[variant]), 35))
    sound *= gain(effect.loudness - decibels(loudness(sound)))
    ceiling = gain(effect.ceiling)
    return sound / (1 + (sound / ceiling) ** 4) ** 0.25
