"""Renders the songs from the scores in songs/ into Ogg Vorbis under data/audio.

The places play "data/audio/NAME.ogg"; the second music set, which the
kings' halls, the taverns, the smithy and the death screen read from
"data/audio/B/" when the player's music flag is set, holds the same songs
(and the tavern's fifth song lives only there). Songs render in parallel.
"""
import concurrent.futures
import multiprocessing
import pathlib
import subprocess
import tempfile

import common
import workers
from audio import score, synth

SONG_DIR = pathlib.Path(__file__).resolve().parent / "songs"

# Song: the folders it is written to ("" the audio folder, "B" the second set).
SONGS = {
    "trolls": ("", "B"),
    "goblins": ("", "B"),
    "chapel": ("", "B"),
    "death": ("", "B"),
    "armor": ("", "B"),
    "dwarfdance": ("", "B"),
    "harrowgale": ("", "B"),
    "waves": ("", "B"),
    "moments": ("",),
    "TheNightstalker": ("B",),
    "LetInTheLight": ("B",),
    "rathskeller": ("",),
    "rathskeller2": ("",),
    "cityGuild": ("",),
    "goodGuild": ("",),
    "evilGuild": ("",),
}


def render_song(name):
    """The Ogg bytes of one song."""
    song = score.Score(SONG_DIR / (name + ".txt"))
    track = synth.normalise(song.render(), 0.8)
    track = synth.fade(track, 0.0, min(1.5, song.tail))
    with tempfile.TemporaryDirectory(prefix="qvz-song-") as scratch:
        raw = pathlib.Path(scratch) / "song.raw"
        out = pathlib.Path(scratch) / "song.ogg"
        raw.write_bytes(synth.pcm16(track))
        command = ["sox", "-R", "-t", "s16", "-r", str(synth.RATE), "-c", "1", str(raw),
                   "-C", "4", str(out)]
        if song.reverb:
            command += ["reverb", str(song.reverb), "gain", "-n", "-1"]
        result = subprocess.run(command, capture_output=True)
        if result.returncode != 0:
            raise common.DataError("sox failed on %s: %s" % (name, result.stderr.decode(errors="replace")))
        return out.read_bytes()


def generate(out_dir):
    audio = pathlib.Path(out_dir) / "audio"
    jobs = min(len(SONGS), workers.count())
    context = multiprocessing.get_context("fork")
    with concurrent.futures.ProcessPoolExecutor(jobs, mp_context=context) as pool:
        # The longest songs first, so that no worker is left with one at the end.
        names = sorted(SONGS, key=lambda n: -score.Score(SONG_DIR / (n + ".txt")).seconds())
        results = dict(zip(names, pool.map(render_song, names)))
    for name, folders in SONGS.items():
        for folder in folders:
            common.write_bytes(audio / folder / (name + ".ogg"), results[name])
