"""Makes the shared sound effects under data/audio.

The encounter stings (two for the City, three for the Dungeon), the gate
sounds of character creation and the spell sound, all synthesized here.
Their lengths matter to the game: while an encounter sting sounds no new
encounter starts; the City's stopping sound and its join fanfare hold their
screens for as long as they play; the Dungeon's spinning sound loops, so it
is built to join its own start without a click. (The door and hammer sounds
of exploration come from their own generator.)
"""
import pathlib

import numpy

from audio import encode, synth
from audio.score import freq_of, midi_of

RATE = synth.RATE


def note(instrument, name, seconds, loud=0.8):
    return synth.INSTRUMENTS[instrument](freq_of(midi_of(name)), seconds, loud)


def silence(seconds):
    return numpy.zeros(int(round(seconds * RATE)))


def lay(length, events):
    """Mixes (start seconds, sound) pairs into a track of the given length."""
    track = silence(length)
    for start, sound in events:
        synth.mix_into(track, sound, start)
    return track


def low_noise(rng, samples, width):
    """Noise smoothed over width samples: a rumble."""
    return numpy.convolve(rng.standard_normal(samples), numpy.ones(width) / width, mode="same")


def click(rng, loud, pitch):
    """One tooth of a ratchet: a short knock with a wooden ring."""
    t = synth.times(0.06)
    knock = rng.standard_normal(t.size) * numpy.exp(-t / 0.004)
    ring = numpy.sin(2.0 * numpy.pi * pitch * t) * numpy.exp(-t / 0.015)
    return loud * (0.5 * knock + ring)


def city_encounter_1():
    """A call to arms: two rising horn notes and a minor chord."""
    events = [(0.0, note("brass", "g4", 0.18)), (0.2, note("brass", "c5", 0.18))]
    for name in ("c4", "g4", "c5", "eb5"):
        events.append((0.42, note("brass", name, 0.9, 0.6)))
    events.append((0.42, synth.drum("frame", 0.9, "sting")))
    return lay(1.9, events)


def city_encounter_2():
    """A drum roll that quickens, then a low horn over a clashing fifth."""
    events = []
    start = 0.0
    gap = 0.16
    while start < 0.75:
        events.append((start, synth.drum("frame", 0.35 + start * 0.6, "roll%.2f" % start)))
        start += gap
        gap *= 0.82
    events += [(0.8, note("brass", "d3", 0.8, 0.8)), (0.8, note("brass", "ab3", 0.8, 0.6))]
    return lay(2.0, events)


def dungeon_encounter_1():
    """A swelling organ cluster deep below."""
    events = [(0.0, note("organ", name, 1.5, 0.9)) for name in ("c2", "db2", "g2", "c3")]
    track = lay(2.2, events)
    return track * numpy.clip(numpy.arange(track.size) / (0.9 * RATE), 0.0, 1.0)


def dungeon_encounter_2():
    """A growl: a low buzz whose pitch shudders, in a breath of noise."""
    t = synth.times(1.6)
    rng = synth.seeded("growl")
    pitch = 62.0 + 10.0 * numpy.sin(2.0 * numpy.pi * 7.0 * t) + 20.0 * numpy.exp(-t / 0.3)
    phase = 2.0 * numpy.pi * numpy.cumsum(pitch) / RATE
    buzz = sum(numpy.sin(k * phase) / k for k in range(1, 14))
    breath = low_noise(rng, t.size, 6)
    envelope = numpy.clip(t / 0.15, 0.0, 1.0) * numpy.clip((1.6 - t) / 0.5, 0.0, 1.0)
    return 0.5 * (buzz + 1.5 * breath) * envelope


def dungeon_encounter_3():
    """Four falling reed notes and a bell."""
    events = [(i * 0.24, note("reed", name, 0.22, 0.8)) for i, name in enumerate(("e4", "eb4", "d4", "db4"))]
    events.append((0.96, note("bell", "c4", 1.0, 0.9)))
    return lay(2.2, events)


def ratchet(length, rate, rng, loud=0.5):
    """Clicks at a steady rate with a little variation, for the spinning reels."""
    events = []
    count = int(length * rate)
    for i in range(count):
        pitch = 700.0 + 160.0 * ((i * 7) % 5)
        events.append((i / rate, click(rng, loud * (1.0 if i % 4 == 0 else 0.7), pitch)))
    return lay(length, events)


def city_gate_1():
    """The City's reels spinning: ratchets over a rumble, for several seconds."""
    rng = synth.seeded("cityGate1")
    length = 7.0
    track = ratchet(length, 14.0, rng)
    track += 0.6 * low_noise(rng, track.size, 40)
    t = numpy.arange(track.size) / RATE
    track *= numpy.clip(t / 0.2, 0.0, 1.0) * numpy.clip((length - t) / 0.6, 0.0, 1.0)
    return track


def city_gate_3():
    """The reels slowing to a stop and the gate dropping shut."""
    rng = synth.seeded("cityGate3")
    events = []
    start, gap = 0.0, 0.07
    while start < 0.9:
        events.append((start, click(rng, 0.5, 820.0)))
        start += gap
        gap *= 1.18
    thud = synth.drum("stomp", 1.0, "gate3")
    events += [(start, thud), (start, note("bell", "g2", 0.6, 0.5))]
    return lay(1.7, events)


def city_gate_4():
    """The joining fanfare: horns rising through C major to a held chord."""
    events = [(i * 0.16, note("brass", name, 0.15, 0.7)) for i, name in enumerate(("c4", "e4", "g4"))]
    for name in ("c4", "g4", "c5", "e5"):
        events.append((0.5, note("brass", name, 1.9, 0.55)))
    events.append((0.5, synth.drum("frame", 0.8, "fanfare")))
    events.append((1.5, synth.drum("frame", 0.5, "fanfare2")))
    return lay(3.2, events)


def dungeon_gate_1():
    """The Dungeon's reels: a chain rattling through its wheel, one second
    that repeats without a seam (whole numbers of clicks and hum cycles,
    the rumble filtered round the loop)."""
    rng = synth.seeded("gate1")
    length = 1.0
    samples = int(length * RATE)
    track = numpy.zeros(samples)
    for i in range(12):
        sound = click(rng, 0.6 if i % 3 == 0 else 0.4, 520.0 + 90.0 * (i % 3))
        start = int(i * samples / 12)
        end = start + sound.size
        if end <= samples:
            track[start:end] += sound
        else:
            track[start:] += sound[: samples - start]
            track[: end - samples] += sound[samples - start :]
    spectrum = numpy.fft.rfft(rng.standard_normal(samples))
    spectrum[200:] = 0.0  # below 200 Hz: a low rumble that wraps round
    rumble = numpy.fft.irfft(spectrum, samples)
    rumble *= 0.35 / max(1e-9, numpy.max(numpy.abs(rumble)))
    hum = 0.15 * numpy.sin(2.0 * numpy.pi * 55.0 * numpy.arange(samples) / RATE)
    return track + rumble + hum


def dungeon_gate_2():
    """The portcullis crashing down: a heavy thud, iron ringing, a rattle."""
    rng = synth.seeded("gate2")
    events = [(0.0, synth.drum("stomp", 1.0, "gate2a")), (0.02, synth.drum("frame", 1.0, "gate2b"))]
    events += [(0.01, note("bell", name, 1.5, 0.5)) for name in ("c2", "f#2")]
    events += [(0.05 + i * 0.05, click(rng, 0.3 / (1 + i), 600.0)) for i in range(10)]
    return lay(3.0, events)


def spell():
    """A rising shimmer of bell tones over a soft chord."""
    events = [(i * 0.07, note("bell", name, 0.5, 0.35)) for i, name in enumerate(("c5", "e5", "g5", "b5", "d6", "g6"))]
    events += [(0.0, note("choir", name, 1.0, 0.7)) for name in ("c4", "g4", "e5")]
    track = lay(1.8, events)
    t = numpy.arange(track.size) / RATE
    sparkle = synth.seeded("spell").standard_normal(track.size) * 0.05
    sparkle -= numpy.convolve(sparkle, numpy.ones(3) / 3.0, mode="same")
    return track + sparkle * numpy.exp(-t / 0.6)


# File: (maker, sox effects after the samples). The Dungeon's loop gets no
# reverb, whose tail would break the seam.
SOUNDS = {
    "cityEncounter1.ogg": (city_encounter_1, ["reverb", "40"]),
    "cityEncounter2.ogg": (city_encounter_2, ["reverb", "40"]),
    "e1.ogg": (dungeon_encounter_1, ["reverb", "70"]),
    "e2.ogg": (dungeon_encounter_2, ["reverb", "60"]),
    "e3.ogg": (dungeon_encounter_3, ["reverb", "70"]),
    "cityGate1.ogg": (city_gate_1, ["reverb", "20"]),
    "cityGate3v2.ogg": (city_gate_3, ["reverb", "40"]),
    "cityGate4.ogg": (city_gate_4, ["reverb", "50"]),
    "gate1.wav": (dungeon_gate_1, []),
    "gate2.wav": (dungeon_gate_2, ["reverb", "70"]),
    "spell.wav": (spell, ["reverb", "50"]),
}


def generate(out_dir):
    audio = pathlib.Path(out_dir) / "audio"
    encoder = encode.Encoder()
    try:
        for name, (maker, effects) in SOUNDS.items():
            encoder.add(audio / name, synth.normalise(maker(), 0.8), effects + ["gain", "-n", "-1"] if effects else [])
    finally:
        encoder.finish()
