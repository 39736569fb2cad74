#!/usr/bin/python3
"""Makes the LZW fixtures: GIF pictures drawn by ImageMagick (`convert`,
package imagemagick) and their palette indices as Pillow reads them (package
python3-pil), an outside decoder. For each NAME it writes
  NAME.gif      the picture as ImageMagick made it
  NAME.lzw      its image data: the minimum code size byte, then the data
                sub-blocks as they stand in the file (size byte, bytes, ..., 0)
  NAME.indices  one palette index byte per pixel, row by row
Run it again only to renew the fixtures; the tests read the files.
"""
import os
import subprocess

from PIL import Image

PICTURES = {
    # Many colours and much noise: 8-bit codes, a full table and clear codes.
    "lzw_noise": ["-size", "150x110", "-seed", "7", "plasma:fractal",
                  "+noise", "Random", "-colors", "256", "+dither"],
    # Four colours: minimum code size 2.
    "lzw_four": ["-size", "40x30", "pattern:checkerboard", "-fill", "red",
                 "-draw", "circle 20,15 20,5", "-colors", "4", "+dither"],
    # One colour: long runs, the code being defined used again and again.
    "lzw_flat": ["-size", "200x3", "xc:#336699"],
}


def image_data(gif):
    """The minimum code size and sub-blocks of the first image."""
    pos = 13
    flags = gif[10]
    if flags & 0x80:
        pos += 3 * (2 << (flags & 7))
    while True:
        kind = gif[pos]
        if kind == 0x21:  # extension: label, then sub-blocks
            pos += 2
            while gif[pos]:
                pos += gif[pos] + 1
            pos += 1
        elif kind == 0x2C:  # image descriptor
            local = gif[pos + 9]
            pos += 10
            if local & 0x80:
                pos += 3 * (2 << (local & 7))
            start = pos
            pos += 1
            while gif[pos]:
                pos += gif[pos] + 1
            return gif[start:pos + 1]
        else:
            raise ValueError("unexpected block %02x" % kind)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    for name, args in PICTURES.items():
        path = os.path.join(here, name + ".gif")
        subprocess.run(["convert"] + args + ["-strip", "GIF:" + path], check=True)
        with open(path, "rb") as f:
            gif = f.read()
        with open(os.path.join(here, name + ".lzw"), "wb") as f:
            f.write(image_data(gif))
        picture = Image.open(path)
        assert picture.mode == "P", picture.mode
        with open(os.path.join(here, name + ".indices"), "wb") as f:
            f.write(bytes(picture.getdata()))


if __name__ == "__main__":
    main()
