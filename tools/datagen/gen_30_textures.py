"""Draws the maze's wall, floor and ceiling textures and their two lists.

data/map/textures.txt names the classic set in data/images/textures_original/,
data/map/texturesUpdated.txt the new set in data/images/textures_alternate/;
each list has exactly 68 lines, "Texture N = name", line N + 1 naming texture
number N. Both sets share the names and the catalog (textures/catalog.py);
the classic pictures are drawn at 64 x 64 in few colours and stored
doubled, 128 x 128, so they keep crisp square pixels; the new ones are
256 x 256 with more relief and weathering. Every picture is RGBA,
a power of two on each side (the renderer builds mipmaps from it) and wraps
around left-right and top-bottom without a seam.
"""
import pathlib

import numpy

import common
from pictures import paint
from textures import catalog
from textures import recipes

TEXTURE_COUNT = 68
SETS = (
    # list file, picture folder, side in pixels, fine detail
    ("textures.txt", "textures_original", 64, False),
    ("texturesUpdated.txt", "textures_alternate", 256, True),
)


def check_catalog():
    numbers = [entry[0] for entry in catalog.TEXTURES]
    if numbers != list(range(TEXTURE_COUNT)):
        raise common.DataError("texture catalog must number 0 to %d in order" % (TEXTURE_COUNT - 1))
    names = [entry[1] for entry in catalog.TEXTURES]
    if len(set(names)) != len(names):
        raise common.DataError("texture catalog repeats a name")


def squeeze_width(pixels):
    """Halves the width, averaging pairs of columns (colour weighted by
    alpha), so a two-by-one wall drawing fits a square texture."""
    h, w, c = pixels.shape
    pairs = pixels.reshape(h, w // 2, 2, c)
    alpha = pairs[..., 3:4]
    weight = alpha.sum(axis=2)
    out = pairs.mean(axis=2)
    rgb = (pairs[..., :3] * alpha).sum(axis=2)
    out[..., :3] = numpy.where(weight > 0, rgb / numpy.maximum(weight, 1e-9), out[..., :3])
    return out


def fill_clear_colour(pixels):
    """Gives fully clear pixels the mean colour of the solid ones, so that
    mipmaps of see-through walls get no dark fringes."""
    alpha = pixels[..., 3]
    solid = alpha > 128
    if solid.any() and not solid.all():
        mean = pixels[solid][:, :3].mean(axis=0)
        clear = alpha < 1.0
        pixels[clear, :3] = mean
    return pixels


def render(entry, side, fine):
    number, name, kind, draw = entry
    width = side if kind == "flat" else side * 2
    surface = recipes.Surface(side, width, paint.rng_for("texture", name, side), fine)
    draw(surface)
    relief = surface.height * surface.px(0.035 if fine else 0.03)
    light = paint.shade_relief(relief, 0.6 if fine else 0.45)
    rgb = surface.rgb * light[:, :, None]
    if fine:
        # Crevices and joints darken: a cheap stand-in for occluded light.
        low = surface.height - numpy.roll(numpy.roll(surface.height, 2, 0), 2, 1)
        rgb = rgb * (1.0 + 0.12 * numpy.clip(low, -1.0, 1.0))[:, :, None]
    pixels = numpy.zeros((side, width, 4))
    pixels[..., :3] = rgb
    pixels[..., 3] = numpy.clip(surface.alpha, 0.0, 1.0) * 255.0
    if kind == "wall":
        pixels[..., 3] = 255.0
    if width != side:
        pixels = squeeze_width(pixels)
    if not fine:
        pixels = paint.enlarge(paint.posterize(pixels, 12), 2)
    pixels = fill_clear_colour(pixels)
    return paint.to_image(pixels)


def list_text():
    return "".join("Texture %d = %s\n" % (number, name) for number, name, _, _ in catalog.TEXTURES)


def generate(out_dir):
    out_dir = pathlib.Path(out_dir)
    check_catalog()
    text = list_text()
    for list_name, folder, side, fine in SETS:
        common.write_text(out_dir / "map" / list_name, text)
        target = common.ensure_dir(out_dir / "images" / folder)
        for entry in catalog.TEXTURES:
            paint.save(target / (entry[1] + ".png"), render(entry, side, fine))
