#!/usr/bin/python3
"""Synthesises every sound of the game into data/audio/, then measures the encoded files.

Needs numpy, scipy and vorbis-tools. The same sources always give the same files.
"""

import subprocess
import sys
import zlib
from pathlib import Path

import numpy as np

import effects
import music
from dsp import RATE, decibels, loudness, mix, peak, rms, samples

AUDIO = Path(__file__).resolve().parents[2] / "data" / "audio"


def random_source(name):
    """Each clip has its own, so that editing one leaves the others as they are."""
    return np.random.default_rng(zlib.crc32(name.encode()))


def publish(path, sound):
    """Encodes a sound, prints its measurements, and returns it as the game will decode it."""
    path.parent.mkdir(parents=True, exist_ok=True)
    channels = 1 if sound.ndim == 1 else sound.shape[1]
    subprocess.run(
        ["oggenc", "--quiet", "--quality=5", "--serial=1", "--raw", f"--raw-chan={channels}"]
        + [f"--raw-rate={RATE}", f"--output={path}", "-"],
        input=np.round(sound * 32767).astype("<i2").tobytes(),
        check=True,
    )
    raw = subprocess.check_output(["oggdec", "--quiet", "--raw", "--output", "-", path])
    decoded = np.frombuffer(raw, "<i2").reshape(sound.shape) / 32767
    mono = decoded.reshape(-1, channels).mean(axis=1)
    print(
        f"{path.stem:22}{len(mono) / RATE:6.2f} s  peak {decibels(peak(decoded)):5.1f}"
        f"  loudest {decibels(loudness(mono)):5.1f}  RMS {decibels(rms(decoded)):5.1f} dB"
        f"  DC {mono.mean():+.5f}"
    )
    return decoded


def has_seam(loop):
    """Whether the jump from the end to the start stands out from the steps around it."""
    near = samples(0.02)
    steps = np.abs(np.diff(np.concatenate([loop[-near:], loop[:near]]), axis=0)).max(axis=1)
    return steps[near - 1] > np.delete(steps, near - 1).max()


def collapse_peak(rng, clips, tune):
    """The peak of a shot, three explosions at once and a dozen impacts in 0.3 s, over the music."""

    def pick(*kinds):
        return clips[rng.choice([name for name in clips if any(kind in name for kind in kinds)])]

    start = rng.integers(len(tune) - RATE)
    impacts = [(0.15 + rng.uniform(0, 0.3), pick("_hit", "_break")) for _ in range(12)]
    explosions = [(0.15, pick("tnt")) for _ in range(3)]
    return peak(mix(tune[start : start + RATE, 0], pick("cannon"), *explosions, *impacts))


def main():
    clips = {}
    for kind, effect in effects.EFFECTS.items():
        for variant in range(effect.variants):
            name = f"{kind}_{variant + 1}"
            sound = effects.render(effect, variant, random_source(name))
            clips[name] = publish(AUDIO / "sfx" / f"{name}.ogg", sound)
    tunes = {
        name: publish(AUDIO / "music" / f"{name}.ogg", perform(random_source(name)))
        for name, perform in music.TUNES.items()
    }

    faults = [f"the {name} loop clicks" for name, tune in tunes.items() if has_seam(tune)]
    rng = random_source("collapse")
    worst = max(collapse_peak(rng, clips, tunes["gameplay"]) for _ in range(300))
    print(f"The loudest of 300 simulated collapses peaks at {decibels(worst):.1f} dB")
    if worst >= 1:
        faults.append("a collapse clips")
    return "; ".join(faults) or 0


if __name__ == "__main__":
    sys.exit(main())
