"""Synthesises the exploration sounds that every game start loads.

data/audio/cityDoor.wav and citySecretDoor.wav, dungeonDoor.wav and
dungeonSecretDoor.wav are played by the doors; data/audio/smithyHammer3.wav
loops while the player stands by a smithy's hammer, so it ends exactly
where it begins (the ringing of its last blow is folded back over its
start). All are 16-bit mono WAV at 22050 Hz, short and kept well below full
scale.
"""
import math
import pathlib

import numpy

import common
from sounds import synth

# Short-lived wood resonances: the creak's pitch is the rate of its
# clicks, these only colour it.
WOOD_MODES = [(620.0, 0.004, 1.0), (1180.0, 0.003, 0.6), (2150.0, 0.002, 0.35)]
OAK_MODES = [(340.0, 0.006, 1.0), (720.0, 0.004, 0.6), (1400.0, 0.003, 0.3)]
ANVIL_MODES = [(1320.0, 0.25, 1.0), (3640.0, 0.1, 0.4), (2210.0, 0.16, 0.3), (5830.0, 0.03, 0.08)]


def creak(rng, length, pitch_from, pitch_to, modes, start_level=0.4):
    """A hinge creak: stick-slip clicks speeding up and slowing down,
    rung through the wood's resonances."""
    def rate(t):
        f = t / length
        return pitch_from + (pitch_to - pitch_from) * math.sin(f * math.pi * 0.9)
    clicks = synth.impulses(rng, length, rate, 0.25)
    body = synth.resonate(clicks, modes)
    shape = synth.envelope(length, [(0, 0), (0.05, start_level), (length * 0.5, 1.0), (length * 0.9, 0.6),
                                    (length, 0.0)])
    return body * shape


def latch(rng, length, start, bright=3000.0):
    click = synth.band_noise(rng, length, 800.0, bright) * synth.decay(length, start, 0.006)
    return synth.resonate(click, [(2400.0, 0.01, 1.0), (4100.0, 0.006, 0.5)])


def city_door(rng):
    length = 1.1
    sound = 0.5 * latch(rng, length, 0.02)
    sound += 0.8 * synth.place(length, creak(rng, 0.62, 40.0, 140.0, WOOD_MODES), 0.12)
    sound += 0.9 * synth.thud(length, 0.8, 90.0, 0.09)
    sound += 0.3 * latch(rng, length, 0.81, 2000.0)
    return synth.normalise(sound, 0.6)


def stone_slide(rng, length, low, high, grain_rate):
    noise = synth.band_noise(rng, length, low, high)
    t = synth.timeline(length)
    grit = 0.6 + 0.4 * numpy.abs(numpy.sin(2 * numpy.pi * grain_rate * t + 3 * numpy.sin(2 * numpy.pi * 1.3 * t)))
    shape = synth.envelope(length, [(0, 0), (0.12, 0.8), (length * 0.7, 1.0), (length, 0.0)])
    return noise * grit * shape


def city_secret_door(rng):
    length = 1.4
    sound = 0.7 * synth.place(length, stone_slide(rng, 1.0, 120.0, 900.0, 7.0), 0.05)
    sound += 0.9 * synth.thud(length, 1.08, 60.0, 0.16)
    sound += 0.2 * synth.band_noise(rng, length, 60.0, 300.0) * synth.decay(length, 1.08, 0.1)
    return synth.normalise(sound, 0.55)


def dungeon_door(rng):
    length = 1.8
    clank = synth.band_noise(rng, length, 500.0, 4000.0) * synth.decay(length, 0.02, 0.01)
    sound = 0.4 * synth.resonate(clank, [(880.0, 0.08, 1.0), (1960.0, 0.05, 0.5), (3170.0, 0.03, 0.3)])
    sound += 0.9 * synth.place(length, creak(rng, 0.9, 22.0, 70.0, OAK_MODES, 0.2), 0.15)
    sound += 1.0 * synth.thud(length, 1.12, 55.0, 0.2, 0.5)
    sound = synth.echo(sound, [(0.13, 0.3), (0.27, 0.18), (0.41, 0.1)])
    return synth.normalise(sound, 0.65)


def dungeon_secret_door(rng):
    length = 2.0
    rumble = synth.band_noise(rng, length, 30.0, 160.0)
    rumble *= synth.envelope(length, [(0, 0), (0.3, 0.9), (1.3, 1.0), (1.6, 0.2), (2.0, 0.0)])
    sound = 0.8 * rumble
    sound += 0.5 * synth.place(length, stone_slide(rng, 1.3, 90.0, 600.0, 5.0), 0.15)
    sound += 0.9 * synth.thud(length, 1.5, 45.0, 0.25, 0.4)
    sound = synth.echo(sound, [(0.17, 0.25), (0.33, 0.12)])
    return synth.normalise(sound, 0.65)


def smithy_hammer(rng):
    """Two blows and a light tap on the anvil, over and over."""
    length = 1.5
    n = synth.seconds(length)
    strikes = numpy.zeros(n)
    for start, strength in ((0.0, 1.0), (0.5, 0.85), (1.0, 0.35)):
        i = synth.seconds(start) + 1
        strikes[i] += strength
        strikes[i + 1] -= strength * 0.5
    ring_length = synth.seconds(1.4)
    padded = numpy.concatenate([strikes, numpy.zeros(ring_length)])
    rung = synth.resonate(padded, ANVIL_MODES)
    knock = numpy.concatenate([strikes, numpy.zeros(ring_length)])
    knock = synth.resonate(knock, [(180.0, 0.03, 1.0), (420.0, 0.02, 0.5)])
    sound = rung + 0.8 * knock
    # Fold the ringing past the loop's end back over its start.
    loop = sound[:n].copy()
    tail = sound[n:]
    loop[: len(tail)] += tail[: n]
    loop = loop - loop.mean()
    return loop * (0.55 / numpy.abs(loop).max())


SOUNDS = {
    "cityDoor.wav": city_door,
    "citySecretDoor.wav": city_secret_door,
    "dungeonDoor.wav": dungeon_door,
    "dungeonSecretDoor.wav": dungeon_secret_door,
    "smithyHammer3.wav": smithy_hammer,
}


def generate(out_dir):
    audio = common.ensure_dir(pathlib.Path(out_dir) / "audio")
    for seed, (name, make) in enumerate(SOUNDS.items()):
        rng = numpy.random.default_rng(7100 + seed)
        common.write_bytes(audio / name, synth.wav_bytes(make(rng)))
