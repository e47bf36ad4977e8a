"""Signal building blocks. A signal is a float array at RATE; times are seconds, pitches hertz."""

import numpy as np
from scipy import signal

RATE = 44100


def samples(seconds):
    return round(seconds * RATE)


def timeline(seconds):
    return np.arange(samples(seconds)) / RATE


def gain(decibels):
    return 10 ** (decibels / 20)


def decibels(amplitude):
    return 20 * np.log10(max(amplitude, 1e-9))


def peak(sound):
    return np.abs(sound).max()


def rms(sound):
    return np.sqrt(np.mean(sound**2))


def loudness(sound):
    """RMS of the loudest 50 ms, discounting the bass that a small speaker cannot play."""
    window = samples(0.05)
    power = signal.fftconvolve(highpass(sound, 150) ** 2, np.ones(window) / window)
    return np.sqrt(power.max())


def lowpass(sound, cutoff):
    return signal.sosfilt(signal.butter(2, cutoff, "lowpass", fs=RATE, output="sos"), sound)


def highpass(sound, cutoff):
    return signal.sosfilt(signal.butter(2, cutoff, "highpass", fs=RATE, output="sos"), sound)


def saturate(sound, drive):
    """Rounds off the peaks: more body and more overtones for the same peak level."""
    return np.tanh(drive * sound / peak(sound))


def fade(sound, attack, release):
    t = np.arange(len(sound)) / RATE
    ramp = np.minimum(t / attack, 1) * np.minimum(t[::-1] / release, 1)
    return sound * np.sin(ramp * np.pi / 2) ** 2


def ring_out(source, decay, attack=0.0005):
    """Makes a steady signal die away with the time constant `decay`."""
    return fade(source * np.exp(-np.arange(len(source)) / RATE / decay), attack, decay)


def mix(*layers):
    """Sums layers, each a signal or a (start time, signal) pair."""
    timed = [layer if isinstance(layer, tuple) else (0, layer) for layer in layers]
    total = np.zeros(max(samples(start) + len(sound) for start, sound in timed))
    for start, sound in timed:
        total[samples(start) : samples(start) + len(sound)] += sound
    return total


def oscillator(pitches, harmonics=(1,)):
    """A tone that follows one pitch per sample, with the given strength for each harmonic."""
    phase = 2 * np.pi * np.cumsum(pitches) / RATE
    return sum(
        strength * np.sin(number * phase)
        for number, strength in enumerate(harmonics, 1)
        if number * pitches.max() < RATE / 2
    )


def noise(rng, seconds, low, high):
    """Band-limited noise with an RMS of one."""
    band = highpass(lowpass(rng.standard_normal(samples(seconds)), high), low)
    return band / rms(band)


def burst(rng, decay, low, high, attack=0.0005):
    return ring_out(noise(rng, 7 * decay, low, high), decay, attack)


def swept_noise(rng, seconds, start, end, octaves=0.6):
    """Noise in a band `octaves` wide whose centre glides from `start` to `end`."""
    count = samples(seconds)
    pitches, times, spectrum = signal.stft(rng.standard_normal(count), RATE, nperseg=512)
    centres = np.geomspace(start, end, len(times))
    spectrum *= np.exp(-((np.log2((pitches[:, None] + 1) / centres) / octaves) ** 2))
    swept = signal.istft(spectrum, RATE)[1][:count]
    return swept / rms(swept)


def thump(start, end, decay):
    """A sine that drops in pitch as it dies: the weight of a blow."""
    t = timeline(7 * decay)
    return ring_out(oscillator(end + (start - end) * np.exp(-2 * t / decay)), decay, 0.001)


def modes(pitch, partials):
    """A struck body, from the (pitch ratio, strength, decay) of each way in which it vibrates."""
    return mix(
        *(
            strength * ring_out(np.sin(2 * np.pi * pitch * ratio * timeline(7 * decay)), decay)
            for ratio, strength, decay in partials
            if pitch * ratio < 16000
        )
    )


def scatter(rng, count, start, end, make):
    """Debris: `count` sounds from `make()`, dense and loud at `start`, sparse and faint at `end`."""
    places = ((np.arange(count) + rng.random(count)) / count) ** 1.6
    return mix(
        *(
            (start + place * (end - start), make() * rng.uniform(0.5, 1) * np.exp(-2.2 * place))
            for place in places
        )
    )


def reverb(rng, sound, decay, wet):
    response = burst(rng, decay, 200, 4500, attack=0.01)
    response *= wet / np.linalg.norm(response)
    return mix(sound, (0.015, signal.fftconvolve(sound, response)))


def trim(sound):
    """Cuts the inaudible end of a sound, and makes it start and end on zero."""
    last = np.flatnonzero(np.abs(sound) > peak(sound) * gain(-56))[-1]
    return fade(sound[: last + 1], 0.0004, 0.02)


def wrap(sound, length):
    """Folds whatever rings past `length` samples back onto the start, closing a loop."""
    return np.pad(sound, (0, -len(sound) % length)).reshape(-1, length).sum(axis=0)
