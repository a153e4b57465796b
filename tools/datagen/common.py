"""Small helpers shared by the data generators.

Files are written only when their bytes change, through a temporary file
that is renamed into place, so a rebuild leaves untouched files alone and
an interrupted run never leaves half a file behind.
"""
import io
import os
import pathlib
import tempfile

import numpy


class DataError(Exception):
    """A data source is malformed or a generated file breaks a rule."""


# While a generator runs, make_data.py keeps here every file and folder it
# writes, so that one gone from the data tree makes it run again.
outputs = None


def _note_output(path):
    if outputs is not None:
        outputs.append(path)


def ensure_dir(path):
    """Creates the folder (and its parents) when missing; returns it."""
    path = pathlib.Path(path)
    _note_output(path)
    path.mkdir(parents=True, exist_ok=True)
    return path


def write_bytes(path, data):
    """Writes data to path unless the file already holds exactly those bytes.

    Returns True when the file was written.
    """
    path = pathlib.Path(path)
    _note_output(path)
    try:
        if path.read_bytes() == data:
            return False
    except FileNotFoundError:
        pass
    ensure_dir(path.parent)
    fd, tmp_name = tempfile.mkstemp(prefix="." + path.name + ".", dir=path.parent)
    try:
        with os.fdopen(fd, "wb") as tmp:
            tmp.write(data)
        os.chmod(tmp_name, 0o644)
        os.replace(tmp_name, path)
    except BaseException:
        try:
            os.unlink(tmp_name)
        except FileNotFoundError:
            pass
        raise
    return True


def write_text(path, text):
    """As write_bytes, for text stored as UTF-8 with "\\n" line ends."""
    return write_bytes(path, text.encode("utf-8"))


def create_if_missing(path, data):
    """Creates the file with data only when nothing exists at path.

    An existing file is never opened for writing. Returns True when the file
    was created.
    """
    path = pathlib.Path(path)
    _note_output(path)
    ensure_dir(path.parent)
    try:
        fd = os.open(path, os.O_WRONLY | os.O_CREAT | os.O_EXCL, 0o644)
    except FileExistsError:
        return False
    with os.fdopen(fd, "wb") as out:
        out.write(data)
    return True


def png_bytes(image):
    """Encodes a PIL image as PNG with no metadata (no time stamps)."""
    buffer = io.BytesIO()
    image.save(buffer, format="PNG", optimize=False, compress_level=9)
    return buffer.getvalue()


def write_png(path, image):
    """Writes a PIL image as PNG unless the file already holds those bytes."""
    return write_bytes(path, png_bytes(image))


def scale2x(mask):
    """Doubles a 2-D array with the Scale2x edge rule.

    Diagonal stair steps become smooth slopes while straight edges stay
    straight; pixels outside the array count as empty (zero).
    """
    mask = numpy.asarray(mask)
    padded = numpy.pad(mask, 1)
    centre = padded[1:-1, 1:-1]
    up = padded[:-2, 1:-1]
    down = padded[2:, 1:-1]
    left = padded[1:-1, :-2]
    right = padded[1:-1, 2:]
    top_left = numpy.where((left == up) & (left != down) & (up != right), up, centre)
    top_right = numpy.where((up == right) & (up != left) & (right != down), right, centre)
    bottom_left = numpy.where((down == left) & (down != right) & (left != up), left, centre)
    bottom_right = numpy.where((right == down) & (right != up) & (down != left), down, centre)
    height, width = mask.shape
    out = numpy.empty((height * 2, width * 2), dtype=mask.dtype)
    out[0::2, 0::2] = top_left
    out[0::2, 1::2] = top_right
    out[1::2, 0::2] = bottom_left
    out[1::2, 1::2] = bottom_right
    return out


def scale_nearest(mask, factor):
    """Enlarges a 2-D array by an integer factor, each pixel a solid block."""
    mask = numpy.asarray(mask)
    return numpy.kron(mask, numpy.ones((factor, factor), dtype=mask.dtype))


def box_shrink(values, factor):
    """Averages factor x factor blocks of a 2-D array (float result)."""
    values = numpy.asarray(values, dtype=numpy.float64)
    height, width = values.shape
    if height % factor or width % factor:
        raise DataError("box_shrink: %dx%d is not a multiple of %d" % (width, height, factor))
    return values.reshape(height // factor, factor, width // factor, factor).mean(axis=(1, 3))
