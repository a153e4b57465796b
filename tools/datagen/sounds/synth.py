"""Small sound-making pieces for the data generators: noise, resonators,
envelopes and a WAV writer. Everything is numpy with fixed seeds, so a
sound comes out the same on every run; the WAV files carry no date."""
import io
import wave

import numpy

RATE = 22050


def seconds(n):
    return int(round(n * RATE))


def timeline(length):
    return numpy.arange(seconds(length)) / RATE


def band_noise(rng, length, low, high):
    """White noise kept to a band of frequencies (soft edges)."""
    n = seconds(length)
    spectrum = numpy.fft.rfft(rng.standard_normal(n))
    freqs = numpy.fft.rfftfreq(n, 1.0 / RATE)
    rise = numpy.clip((freqs - low * 0.7) / (low * 0.3 + 1e-9), 0, 1)
    fall = numpy.clip((high * 1.3 - freqs) / (high * 0.3), 0, 1)
    shape = rise * fall
    out = numpy.fft.irfft(spectrum * shape, n)
    return out / (numpy.abs(out).max() + 1e-12)


def resonate(signal, modes):
    """Rings a signal through resonant modes: (frequency, decay seconds,
    gain) each, by convolving with their decaying sines."""
    longest = max(decay for _, decay, _ in modes)
    t = numpy.arange(seconds(longest * 5)) / RATE
    kernel = numpy.zeros_like(t)
    for freq, decay, gain in modes:
        kernel += gain * numpy.sin(2 * numpy.pi * freq * t) * numpy.exp(-t / decay)
    size = len(signal) + len(kernel) - 1
    fft_size = 1 << (size - 1).bit_length()
    out = numpy.fft.irfft(numpy.fft.rfft(signal, fft_size) * numpy.fft.rfft(kernel, fft_size), fft_size)[: len(signal)]
    return out


def impulses(rng, length, rate_curve, jitter=0.2, strength_curve=None):
    """Stick-slip clicks: an impulse train whose rate follows rate_curve(t)
    (per second), each click's timing shaken by jitter."""
    n = seconds(length)
    out = numpy.zeros(n)
    t = 0.0
    while t < length:
        rate = max(rate_curve(t), 1.0)
        index = int(t * RATE)
        if index >= n:
            break
        strength = 1.0 if strength_curve is None else strength_curve(t)
        out[index] += strength * (0.6 + 0.4 * rng.random())
        t += (1.0 / rate) * (1.0 + jitter * (rng.random() * 2 - 1))
    return out


def envelope(length, points):
    """Piecewise-linear envelope through (time, level) points."""
    t = timeline(length)
    times = [p[0] for p in points]
    levels = [p[1] for p in points]
    return numpy.interp(t, times, levels)


def decay(length, start, tau):
    t = timeline(length)
    return numpy.where(t >= start, numpy.exp(-(t - start) / tau), 0.0)


def thud(length, start, freq=70.0, tau=0.12, drop=0.3):
    """A low knock: a sine whose pitch falls a little as it dies away."""
    t = timeline(length)
    local = numpy.maximum(t - start, 0.0)
    pitch = freq * (1.0 + drop * numpy.exp(-local / 0.03))
    phase = 2 * numpy.pi * numpy.cumsum(pitch) / RATE
    return numpy.sin(phase) * numpy.where(t >= start, numpy.exp(-local / tau), 0.0)


def place(length, sound, start):
    out = numpy.zeros(seconds(length))
    i = seconds(start)
    j = min(len(out), i + len(sound))
    if j > i:
        out[i:j] += sound[: j - i]
    return out


def echo(signal, taps):
    """Adds delayed, quieter copies: (delay seconds, gain) each."""
    out = signal.copy()
    for delay, gain in taps:
        d = seconds(delay)
        if d < len(signal):
            out[d:] += gain * signal[: len(signal) - d]
    return out


def normalise(signal, peak=0.7, fade=0.006):
    """Scales to a peak level and fades both ends in and out (no clicks)."""
    out = signal - signal.mean()
    top = numpy.abs(out).max()
    if top > 0:
        out = out * (peak / top)
    f = seconds(fade)
    if f and len(out) > 2 * f:
        ramp = numpy.linspace(0.0, 1.0, f)
        out[:f] *= ramp
        out[-f:] *= ramp[::-1]
    return out


def wav_bytes(signal):
    """16-bit mono PCM WAV."""
    data = numpy.clip(numpy.rint(signal * 32767.0), -32768, 32767).astype("<i2").tobytes()
    buffer = io.BytesIO()
    with wave.open(buffer, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(data)
    return buffer.getvalue()
