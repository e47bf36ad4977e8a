"""The two tunes and the band that plays them.

A score lists bars between "|". A bar is its chord, then its notes: a note lasts one step unless
":length" follows it, and "-" is a rest. A drum pattern has a character for each step of a bar:
"X" an accent, "x" a light stroke, "." silence.
"""

import re

import numpy as np

import instruments as band
from dsp import gain, highpass, mix, reverb, rms, samples, wrap

LEVEL = -37  # dBFS RMS: the music stays under even the lightest hit

CHORD_SHAPES = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 10)}

WALTZ_VERSE = """
    F C5:2 F5 G5 A5:2 | F C6:3 A5 F5:2 | Bb G5 F5 D5:2 Bb5:2 | F A5:4 F5:2 |
    Gm G5:2 Bb5 A5 G5:2 | C7 E5:3 D5 C5:2 | F F5 G5 A5:2 F5:2 | C7 G5:4 -:2 |
    F C5:2 F5 G5 A5:2 | F7 C6:3 A5 Eb5:2 | Bb D5 F5 Bb5:2 D6:2 | Gm D6:3 C6 Bb5:2 |
    F A5:2 C6 A5 F5:2 | C7 G5:2 E5 C5 E5:2 | F F5:6 | F -:2 A4:2 C5:2"""
WALTZ_BRIDGE = """
    Dm D5:4 F5:2 | A7 E5:3 C#5 A4:2 | Dm D5 E5 F5:2 A5:2 | F7 A5:4 F5:2 |
    Bb Bb5:3 A5 Bb5:2 | F A5:2 F5:2 C5:2 | G7 B4 D5 G5:2 F5:2 | C7 E5:4 C5:2 |
    Bb D5:2 F5 D5 Bb4:2 | C7 E5:2 G5 E5 C5:2 | Am E5:2 A5:2 G5:2 | Dm F5:4 D5:2 |
    Gm G5 A5 Bb5:2 D5:2 | C7 E5 F5 G5:2 Bb5:2 | F A5:4 F5:2 | C7 G5:2 E5:2 -:2"""

POLKA_VERSE = """
    G D5 G5 - G5 B5 A5 G5:2 | C E5 G5 - E5 C5:2 E5:2 | G D5 B4 D5 G5 - B5 A5 G5 | D7 A5:3 F#5 D5:2 -:2 |
    G D5 G5 - G5 B5 A5 G5:2 | C E5 G5 - A5 C6:2 A5 G5 | D7 F#5 A5 - F#5 D5 E5 F#5 A5 | G G5:2 D5 B4 G4:2 -:2"""
POLKA_BRIDGE = """
    Em B4:3 G4 E4:2 G4 B4 | C C5:3 B4 C5 E5:3 | G D5:3 B4 G4:2 A4 B4 | D A4:5 - F#4 A4 |
    Em B4:3 G4 B4 E5:3 | Am E5:2 C5 A4 C5:2 E5:2 | A7 C#5:2 A4 C#5 E5:2 G5:2 | D7 F#5:2 D5 C5 A4:2 -:2"""
POLKA_TRIO = """
    C G4 - C5 - E5 D5 C5:2 | G B4 - D5 - G4:4 | Am A4 - C5 - E5 D5 C5 A4 | Em B4:2 G4:2 E4:2 -:2 |
    C G4 - C5 - E5 F#5 G5:2 | G D5 - B4 - G4:2 B4:2 | Am C5 B4 A4 C5 E5:2 C5:2 | D7 D5 - A4 - F#4 A4 C5 -"""


def parse(score, steps_per_bar):
    """Yields each bar as (root, chord shape, [(step, length, MIDI note)])."""
    for bar in score.split("|"):
        chord, *tokens = bar.split()
        root, quality = re.fullmatch(r"([A-G][b#]?)(m|7|)", chord).groups()
        step, notes = 0, []
        for token in tokens:
            name, _, written_length = token.partition(":")
            length = int(written_length or 1)
            if name != "-":
                notes.append((step, length, band.midi(name)))
            step += length
        if step != steps_per_bar:
            raise ValueError(f"the bar '{bar.strip()}' has {step} steps, not {steps_per_bar}")
        yield band.midi(root + "4"), CHORD_SHAPES[quality], notes


def in_octave_from(lowest, note):
    return lowest + (note - lowest) % 12


class Performance:
    """Collects what the band plays, bar by bar, and mixes it to a stereo loop."""

    def __init__(self, rng, beats_per_minute, steps_per_bar, swing=0.0):
        self.rng = rng
        self.step_seconds = 30 / beats_per_minute
        self.steps_per_bar = steps_per_bar
        self.swing = swing
        self.bar = 0
        self.left, self.right = [], []

    def bars(self, score):
        """Yields (number within the score, root, shape, notes), moving on a bar after each."""
        for number, bar in enumerate(parse(score, self.steps_per_bar)):
            yield number, *bar
            self.bar += 1

    def play(self, sound, step, volume, pan):
        late = self.swing * (int(step) % 2)
        start = (self.bar * self.steps_per_bar + step + late) * self.step_seconds
        sound = sound * volume * self.rng.uniform(0.88, 1)
        angle = (pan + 1) * np.pi / 4
        self.left.append((start, sound * np.cos(angle)))
        self.right.append((start, sound * np.sin(angle)))

    def melody(self, instrument, notes, volume, pan=0.0, transpose=0):
        for step, length, note in notes:
            self.play(instrument(note + transpose, 0.88 * length * self.step_seconds), step, volume, pan)

    def chords(self, instrument, root, shape, steps, length, volume, pan, strum=0.0):
        voicing = sorted(in_octave_from(band.midi("G3"), root + interval) for interval in shape)
        notes = [(step + strum * i, length, note) for step in steps for i, note in enumerate(voicing)]
        self.melody(instrument, notes, volume, pan)

    def bass(self, step, length, note):
        self.melody(band.tuba, [(step, length, in_octave_from(band.midi("E2"), note))], 0.5)

    def drum(self, drum, pattern, volume, pan=0.0):
        for step, stroke in enumerate(pattern):
            if stroke != ".":
                self.play(drum(self.rng), step, volume * (1 if stroke == "X" else 0.55), pan)

    def loop(self):
        """Tails, reverberation included, wrap round to the start, so the loop has no seam."""
        length = samples(self.bar * self.steps_per_bar * self.step_seconds)
        channels = [
            wrap(highpass(reverb(self.rng, mix(*side), 0.2, 0.25), 40), length)
            for side in (self.left, self.right)
        ]
        stereo = np.column_stack(channels)
        # Open just before the downbeat: the codec's edges then fall in the lull between two notes.
        return np.roll(stereo, samples(0.005), axis=0) * gain(LEVEL) / rms(stereo)


def menu(rng):
    """A carousel waltz in F."""
    show = Performance(rng, beats_per_minute=156, steps_per_bar=6)
    for score, lead, bells in (
        (WALTZ_VERSE, band.calliope, False),
        (WALTZ_BRIDGE, band.accordion, False),
        (WALTZ_VERSE, band.calliope, True),
    ):
        last_root = None
        for number, root, shape, notes in show.bars(score):
            show.melody(lead, notes, 0.42, pan=-0.1)
            if bells:
                show.melody(band.glockenspiel, notes, 0.13, pan=0.45, transpose=12)
                show.melody(band.clarinet, [(0, 6, in_octave_from(60, root + shape[1]))], 0.13, -0.5)
            show.bass(0, 2, root + 7 if root == last_root else root)
            last_root = root
            show.chords(band.accordion, root, shape, (2, 4), 1, 0.16, pan=0.35)
            show.drum(band.bass_drum, "X.....", 0.35)
            show.drum(band.snare, "..XxXx" if number % 8 == 7 else "..x.x.", 0.2, pan=-0.25)
            show.drum(band.tambourine, "..x.X." if bells else "....x.", 0.2, pan=0.5)
    return show.loop()


def gameplay(rng):
    """An easy-going polka in G, light enough to aim to."""
    show = Performance(rng, beats_per_minute=116, steps_per_bar=8, swing=0.12)
    for score, lead, volume, bells in (
        (POLKA_VERSE, band.marimba, 0.65, False),
        (POLKA_BRIDGE, band.clarinet, 0.36, False),
        (POLKA_VERSE, band.marimba, 0.6, True),
        (POLKA_TRIO, band.calliope, 0.38, False),
    ):
        for number, root, shape, notes in show.bars(score):
            show.melody(lead, notes, volume, pan=0.1)
            if bells:
                show.melody(band.glockenspiel, notes[::2], 0.11, pan=-0.45, transpose=12)
                show.chords(band.accordion, root, shape, (0,), 8, 0.055, pan=0.45)
            walk = ((0, 0), (4, 7), (6, shape[1])) if number % 2 else ((0, 0), (4, 7))
            for step, interval in walk:
                show.bass(step, 1.5, root + interval)
            show.chords(band.ukulele, root, shape, (2, 5, 6), 1, 0.22, pan=-0.35, strum=0.04)
            show.drum(band.bass_drum, "X...X...", 0.38)
            show.drum(band.snare, "..X..xXx" if number == 7 else "..x...x.", 0.22, pan=-0.15)
            show.drum(band.shaker, "XxXxXxXx", 0.11, pan=0.45)
            show.drum(band.woodblock, "...x...X" if number % 4 == 3 else "", 0.18, pan=0.55)
    return show.loop()


TUNES = {"menu": menu, "gameplay": gameplay}
