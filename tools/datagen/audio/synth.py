"""Instruments: each renders one note as a float array at RATE samples a second.

A note is (frequency in Hz, length in seconds, loudness 0..1). The sound may
ring on past its length (plucked strings, bells); the caller mixes it in at
the note's start time. Percussion takes no pitch.
"""
import zlib

import numpy

RATE = 32000


def _keep_freed_memory():
    """Every note is a short-lived array; letting glibc keep freed blocks
    instead of handing each back to the system changes nothing but speed."""
    try:
        import ctypes

        libc = ctypes.CDLL("libc.so.6")
        libc.mallopt(-3, 32 * 1024 * 1024)  # M_MMAP_THRESHOLD
        libc.mallopt(-1, 512 * 1024 * 1024)  # M_TRIM_THRESHOLD
    except (OSError, AttributeError):
        pass


_keep_freed_memory()


def seeded(name):
    """A random generator that gives the same numbers for the same name."""
    return numpy.random.RandomState(zlib.crc32(name.encode("utf-8")))


def times(seconds):
    return numpy.arange(int(round(seconds * RATE))) / RATE


def partials(freq, t, weights, ratios=None, vibrato=None):
    """A sum of sines at whole (or given) multiples of freq, each with its weight.
    Partials above 15 kHz are left out so nothing folds back."""
    phase = 2.0 * numpy.pi * freq * t
    if vibrato is not None:
        rate, depth, delay = vibrato
        ramp = numpy.clip((t - delay) / 0.3, 0.0, 1.0)
        phase = phase + (depth * freq / rate) * ramp * numpy.sin(2.0 * numpy.pi * rate * t)
    out = numpy.zeros_like(t)
    for index, weight in enumerate(weights):
        ratio = ratios[index] if ratios else index + 1
        if freq * ratio > 15000.0:
            break
        out += weight * numpy.sin(ratio * phase)
    return out


def adsr(t, length, attack, release, sustain=1.0, decay=0.1):
    """Attack to 1, decay to the sustain level, held until length, then release."""
    env = numpy.where(t < attack, t / max(attack, 1e-6), 1.0)
    env = numpy.where(
        (t >= attack) & (t < attack + decay),
        1.0 - (1.0 - sustain) * (t - attack) / max(decay, 1e-6),
        env,
    )
    env = numpy.where(t >= attack + decay, sustain, env)
    tail = numpy.clip(1.0 - (t - length) / max(release, 1e-6), 0.0, 1.0)
    return numpy.where(t > length, env * tail, env)


def plucked(freq, length, loud, brightness=1.0, ring=1.0):
    """A plucked string: bright at first, the high partials dying sooner."""
    tau = ring * min(2.2, 0.5 + 180.0 / freq)
    total = max(length + 0.25, min(tau * 2.5, length + 1.6))
    t = times(total)
    out = numpy.zeros_like(t)
    for k in range(1, 9):
        if freq * k > 15000.0:
            break
        weight = brightness ** (k - 1) / k**1.3
        out += weight * numpy.exp(-t * k**0.8 / tau) * numpy.sin(2.0 * numpy.pi * freq * k * t)
    # A damped end, as when the next note is fretted, for short notes only.
    damp = numpy.clip(1.0 - (t - (length + 1.2)) / 0.4, 0.0, 1.0)
    attack = numpy.clip(t / 0.004, 0.0, 1.0)
    return loud * 0.5 * out * attack * damp


def flute(freq, length, loud):
    t = times(length + 0.12)
    tone = partials(freq, t, [1.0, 0.35, 0.12, 0.05], vibrato=(5.2, 0.005, 0.18))
    breath = seeded("flute%.2f" % freq).standard_normal(t.size) * 0.02
    breath = numpy.convolve(breath, numpy.ones(8) / 8.0, mode="same")
    return loud * 0.45 * (tone + breath) * adsr(t, length, 0.05, 0.1, 0.85, 0.15)


def reed(freq, length, loud):
    """A shawm-like reed: many partials, nasal, a quick attack."""
    t = times(length + 0.1)
    weights = [1.0, 0.8, 0.65, 0.5, 0.38, 0.3, 0.22, 0.16, 0.11, 0.07]
    tone = partials(freq, t, weights, vibrato=(5.8, 0.004, 0.25))
    return loud * 0.22 * tone * adsr(t, length, 0.03, 0.08, 0.8, 0.12)


def brass(freq, length, loud):
    """A horn: the partials open up over the attack."""
    t = times(length + 0.12)
    bright = numpy.clip(t / 0.09, 0.0, 1.0)
    out = numpy.zeros_like(t)
    for k in range(1, 9):
        if freq * k > 15000.0:
            break
        out += (1.0 / k) * bright ** (k * 0.5) * numpy.sin(2.0 * numpy.pi * freq * k * t)
    return loud * 0.35 * out * adsr(t, length, 0.04, 0.12, 0.8, 0.2)


def organ(freq, length, loud):
    t = times(length + 0.2)
    tone = partials(freq, t, [1.0, 0.55, 0.3, 0.28, 0.1, 0.12, 0.0, 0.08])
    return loud * 0.28 * tone * adsr(t, length, 0.06, 0.18, 0.95, 0.1)


def choir(freq, length, loud):
    """Soft voices: three slightly detuned tones swelling in."""
    t = times(length + 0.35)
    out = numpy.zeros_like(t)
    for detune in (0.997, 1.0, 1.0035):
        out += partials(freq * detune, t, [1.0, 0.25, 0.18, 0.06], vibrato=(4.6, 0.004, 0.3))
    return loud * 0.16 * out * adsr(t, length, 0.22, 0.3, 0.9, 0.2)


def bass(freq, length, loud):
    t = times(length + 0.3)
    tone = partials(freq, t, [1.0, 0.45, 0.18, 0.08])
    env = numpy.exp(-t / 0.9) * adsr(t, length, 0.008, 0.12, 1.0, 0.0)
    return loud * 0.55 * tone * env


def bell(freq, length, loud):
    """A church bell: partials that are not whole multiples, ringing long."""
    t = times(max(length, 3.0))
    ratios = [0.5, 1.0, 1.19, 1.5, 2.0, 2.52, 3.0]
    out = numpy.zeros_like(t)
    for index, ratio in enumerate(ratios):
        decay = 2.6 / (1.0 + index * 0.5)
        out += (0.9**index) * numpy.exp(-t / decay) * numpy.sin(2.0 * numpy.pi * freq * ratio * t)
    return loud * 0.25 * out * numpy.clip(t / 0.003, 0.0, 1.0)


INSTRUMENTS = {
    "lute": lambda f, d, v: plucked(f, d, v, brightness=0.75),
    "harp": lambda f, d, v: plucked(f, d, v, brightness=0.55, ring=1.4),
    "dulcimer": lambda f, d, v: plucked(f, d, v, brightness=0.9, ring=0.8),
    "flute": flute,
    "reed": reed,
    "brass": brass,
    "organ": organ,
    "choir": choir,
    "bass": bass,
    "bell": bell,
}


def drum(kind, loud, name):
    """One stroke of a percussion instrument."""
    noise = seeded("drum-" + kind + name)
    if kind == "frame":  # a frame drum: a low thump that drops in pitch
        t = times(0.45)
        pitch = 70.0 + 60.0 * numpy.exp(-t / 0.03)
        phase = 2.0 * numpy.pi * numpy.cumsum(pitch) / RATE
        body = numpy.sin(phase) * numpy.exp(-t / 0.16)
        slap = noise.standard_normal(t.size) * numpy.exp(-t / 0.012) * 0.3
        return loud * 0.9 * (body + slap)
    if kind == "tambour":  # jingles: bright noise, short
        t = times(0.18)
        hiss = noise.standard_normal(t.size)
        hiss = hiss - numpy.convolve(hiss, numpy.ones(4) / 4.0, mode="same")
        return loud * 0.25 * hiss * numpy.exp(-t / 0.045)
    if kind == "anvil":  # a hammer on an anvil
        t = times(0.9)
        out = numpy.zeros_like(t)
        for ratio, weight, decay in ((1.0, 1.0, 0.35), (2.76, 0.6, 0.2), (5.4, 0.4, 0.1), (8.9, 0.2, 0.05)):
            out += weight * numpy.exp(-t / decay) * numpy.sin(2.0 * numpy.pi * 1180.0 * ratio * t)
        click = noise.standard_normal(t.size) * numpy.exp(-t / 0.004)
        return loud * 0.3 * (out + click)
    if kind == "stomp":  # a heavy foot on wooden boards
        t = times(0.35)
        pitch = 50.0 + 40.0 * numpy.exp(-t / 0.02)
        phase = 2.0 * numpy.pi * numpy.cumsum(pitch) / RATE
        thud = numpy.sin(phase) * numpy.exp(-t / 0.1)
        knock = noise.standard_normal(t.size)
        knock = numpy.convolve(knock, numpy.ones(12) / 12.0, mode="same") * numpy.exp(-t / 0.02)
        return loud * 1.0 * (thud + 0.8 * knock)
    raise ValueError("no drum called %r" % kind)


DRUMS = ("frame", "tambour", "anvil", "stomp")


def mix_into(track, sound, start_seconds):
    """Adds sound into track from the given time, growing nothing: what would
    fall past the track's end is cut."""
    start = int(round(start_seconds * RATE))
    if start >= track.size:
        return
    end = min(track.size, start + sound.size)
    track[start:end] += sound[: end - start]


def fade(track, fade_in, fade_out):
    n_in = int(fade_in * RATE)
    n_out = int(fade_out * RATE)
    if n_in:
        track[:n_in] *= numpy.linspace(0.0, 1.0, n_in)
    if n_out:
        track[-n_out:] *= numpy.linspace(1.0, 0.0, n_out)
    return track


def normalise(track, peak=0.85):
    top = float(numpy.max(numpy.abs(track))) if track.size else 0.0
    return track * (peak / top) if top > 0 else track


def pcm16(track):
    """Signed 16-bit little-endian samples."""
    return (numpy.clip(track, -1.0, 1.0) * 32767.0).astype("<i2").tobytes()
