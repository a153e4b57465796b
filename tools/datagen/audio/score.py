"""Reads a song score and renders it with the instruments of synth.

A score is a text file. Lines starting with "#" are notes for the reader.
Header lines, before the first part:

    tempo 120                      beats per minute
    meter 4                        beats per bar
    voice lead flute 0.8           a melodic voice: name, instrument, loudness
    chords strings lute 0.4 strum  the chord voice: name, instrument, loudness,
                                   pattern (block, strum, arpeggio, oompah)
    bass low bass 0.6 rootfifth    a bass line taken from the chords:
                                   pattern (root, pulse, rootfifth, drone)
    drum frame 0.5 2 X.x.X.x.      kind, loudness, steps per beat, one bar of
                                   steps: X accented, x soft, . silent
    tail 2.5                       seconds of ring and fade after the end
    reverb 45                      sox reverb amount (0 for none)

A score may instead take its tempo, meter, parts and form from another one
with a first line "melodies OTHER.txt" and give only its own instruments.

Then parts, each "part NAME" followed by lines "VOICE: tokens" (the chord
line is "chords: tokens", also read by the bass) and optionally
"mute: VOICE ..." (voices or drum kinds silent in this part). Last comes
"form A A B A", the order in which the parts play.

Melody tokens are PITCH:BEATS (c4, f#5, bb3; r for a rest); a token without
":BEATS" keeps the previous length. Chord tokens are ROOT[QUALITY]:BEATS
(D, F#m, Bb7, Cmaj7, Bdim, Gsus4, E5; r for none). "|" marks a bar line,
and the beats between two bar lines must fill the bar exactly. Every voice
of a part must last as long as the part.
"""
import pathlib

import numpy

import common
from audio import synth

NOTE_STEPS = {"c": 0, "d": 2, "e": 4, "f": 5, "g": 7, "a": 9, "b": 11}
CHORD_SHAPES = {
    "": (0, 4, 7),
    "m": (0, 3, 7),
    "7": (0, 4, 7, 10),
    "m7": (0, 3, 7, 10),
    "maj7": (0, 4, 7, 11),
    "dim": (0, 3, 6),
    "sus4": (0, 5, 7),
    "sus2": (0, 2, 7),
    "5": (0, 7, 12),
}
CHORD_PATTERNS = ("block", "strum", "arpeggio", "oompah")
BASS_PATTERNS = ("root", "pulse", "rootfifth", "drone")


def midi_of(name):
    """c4 is 60; sharps with "#", flats with "b" after the letter."""
    letter = name[0].lower()
    if letter not in NOTE_STEPS:
        raise ValueError(name)
    rest = name[1:]
    shift = 0
    while rest[:1] in ("#", "b") and not rest[:1].isdigit():
        shift += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    octave = int(rest)
    return 12 * (octave + 1) + NOTE_STEPS[letter] + shift


def freq_of(midi):
    return 440.0 * 2.0 ** ((midi - 69) / 12.0)


def chord_root(name):
    """Splits "F#m7" into (root pitch class, quality)."""
    letter = name[0].lower()
    if letter not in NOTE_STEPS:
        raise ValueError(name)
    step = NOTE_STEPS[letter]
    rest = name[1:]
    if rest[:1] == "#":
        step, rest = step + 1, rest[1:]
    elif rest[:1] == "b":
        step, rest = step - 1, rest[1:]
    if rest not in CHORD_SHAPES:
        raise ValueError(name)
    return step % 12, rest


class Score:
    def __init__(self, path):
        self.path = pathlib.Path(path)
        self.name = self.path.stem
        self.tempo = 100.0
        self.meter = 4
        self.voices = {}  # name: (instrument, loudness)
        self.chord_voice = None  # (name, instrument, loudness, pattern)
        self.bass_voice = None
        self.drums = []  # (kind, loudness, steps per beat, pattern)
        self.tail = 2.0
        self.reverb = 40
        self.parts = {}  # name: {"lines": {voice: [(token, line)]}, "mute": set()}
        self.form = []
        self._read()

    def fault(self, line, message):
        return common.DataError("%s:%d: %s" % (self.path, line, message))

    def _read(self):
        part = None
        for number, raw in enumerate(self.path.read_text(encoding="utf-8").split("\n"), 1):
            text = raw.strip()
            if not text or text.startswith("#"):
                continue
            words = text.split()
            key = words[0]
            try:
                if key == "melodies":
                    self._take_melodies(words[1], number)
                elif key == "part":
                    part = {"lines": {}, "mute": set(), "line": number}
                    self.parts[words[1]] = part
                elif key == "form":
                    self.form = words[1:]
                    part = None
                elif part is not None and key.endswith(":"):
                    voice = key[:-1]
                    if voice == "mute":
                        part["mute"].update(words[1:])
                    else:
                        part["lines"].setdefault(voice, []).extend((w, number) for w in words[1:])
                elif key == "tempo":
                    self.tempo = float(words[1])
                elif key == "meter":
                    self.meter = int(words[1])
                elif key == "voice":
                    self._instrument(words[2], number)
                    self.voices[words[1]] = (words[2], float(words[3]))
                elif key == "chords":
                    self._instrument(words[2], number)
                    if words[4] not in CHORD_PATTERNS:
                        raise self.fault(number, "chord pattern %r" % words[4])
                    self.chord_voice = (words[1], words[2], float(words[3]), words[4])
                elif key == "bass":
                    self._instrument(words[2], number)
                    if words[4] not in BASS_PATTERNS:
                        raise self.fault(number, "bass pattern %r" % words[4])
                    self.bass_voice = (words[1], words[2], float(words[3]), words[4])
                elif key == "drum":
                    kind, loud, steps, pattern = words[1], float(words[2]), int(words[3]), words[4]
                    if kind not in synth.DRUMS:
                        raise self.fault(number, "no drum called %r" % kind)
                    if len(pattern) != steps * self.meter or set(pattern) - set("Xx."):
                        raise self.fault(number, "a drum bar is %d steps of X, x, ." % (steps * self.meter))
                    self.drums.append((kind, loud, steps, pattern))
                elif key == "tail":
                    self.tail = float(words[1])
                elif key == "reverb":
                    self.reverb = int(words[1])
                else:
                    raise self.fault(number, "cannot read %r" % text)
            except (IndexError, ValueError) as error:
                raise self.fault(number, "cannot read %r (%s)" % (text, error)) from None
        if not self.form:
            raise common.DataError("%s: no form line" % self.path)
        for name in self.form:
            if name not in self.parts:
                raise common.DataError("%s: the form names no part %r" % (self.path, name))

    def _take_melodies(self, name, line):
        """Plays the tempo, meter, parts and form of another score."""
        if self.voices or self.parts or self.drums:
            raise self.fault(line, "melodies must come first")
        other = Score(self.path.parent / name)
        self.tempo, self.meter = other.tempo, other.meter
        self.parts, self.form = other.parts, other.form

    def _instrument(self, name, line):
        if name not in synth.INSTRUMENTS:
            raise self.fault(line, "no instrument called %r" % name)

    def beat_seconds(self):
        return 60.0 / self.tempo

    def _events(self, tokens, parse):
        """(start beat, beats, value) for each token; checks the bar lines."""
        events = []
        beat = 0.0
        bar_start = 0.0
        length = 1.0
        for token, line in tokens:
            if token == "|":
                if abs(beat - bar_start - self.meter) > 1e-6:
                    raise self.fault(line, "a bar of %g beats, wants %d" % (beat - bar_start, self.meter))
                bar_start = beat
                continue
            value, _, beats = token.partition(":")
            if beats:
                try:
                    length = float(beats)
                except ValueError:
                    raise self.fault(line, "length of %r" % token) from None
            if value != "r":
                try:
                    events.append((beat, length, parse(value)))
                except (ValueError, IndexError):
                    raise self.fault(line, "cannot read %r" % token) from None
            beat += length
        return events, beat

    def part_beats(self, name):
        """The length of a part in beats (all its voices must agree)."""
        part = self.parts[name]
        lengths = set()
        for voice, tokens in part["lines"].items():
            parse = chord_root if voice == "chords" else midi_of
            lengths.add(round(self._events(tokens, parse)[1], 6))
        if len(lengths) != 1:
            raise self.fault(part["line"], "the voices of part %s last %s beats" % (name, sorted(lengths)))
        return lengths.pop()

    def total_beats(self):
        return sum(self.part_beats(name) for name in self.form)

    def seconds(self):
        return self.total_beats() * self.beat_seconds()

    def render(self):
        """The mixed song as a float array, before reverb, fade and level."""
        beat_s = self.beat_seconds()
        total = self.seconds() + self.tail
        track = numpy.zeros(int(total * synth.RATE) + 1)
        cache = {}

        def play(instrument, midi, beats, loud, start_beat):
            key = (instrument, midi, round(beats, 4), round(loud, 3))
            if key not in cache:
                cache[key] = synth.INSTRUMENTS[instrument](freq_of(midi), beats * beat_s, loud)
            synth.mix_into(track, cache[key], start_beat * beat_s)

        offset = 0.0
        for part_name in self.form:
            part = self.parts[part_name]
            length = self.part_beats(part_name)
            for voice, tokens in part["lines"].items():
                if voice in part["mute"]:
                    continue
                if voice == "chords":
                    events, _ = self._events(tokens, chord_root)
                    self._render_chords(events, offset, play, part["mute"])
                    continue
                if voice not in self.voices:
                    raise self.fault(tokens[0][1], "no voice called %r" % voice)
                instrument, loud = self.voices[voice]
                events, _ = self._events(tokens, midi_of)
                for start, beats, midi in events:
                    accent = 1.1 if abs((start % self.meter)) < 1e-6 else 1.0
                    play(instrument, midi, beats, loud * accent, offset + start)
            self._render_drums(length, offset, part["mute"], track, beat_s)
            offset += length
        return track

    def _render_chords(self, events, offset, play, mute):
        meter = self.meter
        if self.chord_voice and self.chord_voice[0] not in mute:
            _, instrument, loud, pattern = self.chord_voice
            for start, beats, (root, quality) in events:
                # Voiced from the G below middle C upwards.
                base = 55 + (root - 7) % 12
                tones = [base + step for step in CHORD_SHAPES[quality]]
                beat = start
                while beat < start + beats - 1e-6:
                    in_bar = beat % meter
                    if pattern == "block":
                        for tone in tones:
                            play(instrument, tone, beats, loud * 0.6, offset + start)
                        break
                    if pattern == "strum":
                        for index, tone in enumerate(tones):
                            play(instrument, tone, 1.0, loud * (1.0 if in_bar < 1e-6 else 0.75),
                                 offset + beat + index * 0.02)
                        beat += 1.0
                    elif pattern == "arpeggio":
                        order = tones + [tones[0] + 12] + tones[1:][::-1]
                        step = int(round((beat - start) * 2)) % len(order)
                        play(instrument, order[step], 0.5, loud * 0.7, offset + beat)
                        beat += 0.5
                    else:  # oompah: the chord off the downbeat
                        if in_bar > 1e-6:
                            for tone in tones:
                                play(instrument, tone, 0.45, loud * 0.6, offset + beat)
                        beat += 1.0
        if self.bass_voice and self.bass_voice[0] not in mute:
            _, instrument, loud, pattern = self.bass_voice
            for start, beats, (root, quality) in events:
                low = 40 + (root - 4) % 12  # E2 to D#3
                fifth = low + (7 if quality != "dim" else 6)
                if pattern == "drone":
                    play(instrument, low, beats, loud, offset + start)
                    play(instrument, fifth, beats, loud * 0.5, offset + start)
                    continue
                beat = start
                while beat < start + beats - 1e-6:
                    in_bar = beat % meter
                    if pattern == "pulse":
                        play(instrument, low, 0.9, loud, offset + beat)
                        beat += 1.0
                    elif pattern == "rootfifth":
                        if in_bar < 1e-6:
                            play(instrument, low, min(beats, meter / 2.0), loud, offset + beat)
                        elif meter % 2 == 0 and abs(in_bar - meter / 2.0) < 1e-6:
                            play(instrument, fifth, meter / 2.0, loud * 0.85, offset + beat)
                        beat += 1.0
                    else:  # root: once per bar or chord
                        if in_bar < 1e-6 or beat == start:
                            play(instrument, low, min(beats - (beat - start), meter - in_bar), loud,
                                 offset + beat)
                        beat += 1.0

    def _render_drums(self, length, offset, mute, track, beat_s):
        for kind, loud, steps, pattern in self.drums:
            if kind in mute:
                continue
            strokes = {
                "X": synth.drum(kind, loud, "X"),
                "x": synth.drum(kind, loud * 0.55, "x"),
            }
            count = int(round(length * steps))
            for step in range(count):
                mark = pattern[step % len(pattern)]
                if mark in strokes:
                    synth.mix_into(track, strokes[mark], (offset + step / steps) * beat_s)
