#!/usr/bin/python3
"""Makes the TGA fixtures and the RGBA bytes Pillow reads from them.

ImageMagick writes the *.tga files from a small picture with transparent and
half-transparent pixels (plain and run-length, 24 and 32 bits). Pillow then
reads every fixture; its RGBA bytes go to <name>.rgba beside it. Run from
this folder: /usr/bin/python3 make_fixtures.py (Debian's python3-pil)
"""
import struct
import subprocess

from PIL import Image

W, H = 7, 5


def source():
    img = Image.new('RGBA', (W, H))
    for y in range(H):
        for x in range(W):
            # Runs of equal pixels on the top row let run-length packets repeat.
            if y == 0:
                img.putpixel((x, y), (200, 10, 30, 255))
            else:
                img.putpixel((x, y), (x * 36, y * 50, (x * y * 13) % 256,
                                      255 if x % 3 else 128 if x else 0))
    return img


def magick(png, out, *args):
    subprocess.run(['/usr/bin/convert', png, *args, out], check=True)


def hand_made(name, descriptor, pixels, width, height, image_type=2, depth=32, data=None):
    """A Targa file written byte by byte, for orders ImageMagick does not write."""
    header = struct.pack('<BBBHHBHHHHBB', 0, 0, image_type, 0, 0, 0, 0, 0,
                         width, height, depth, descriptor)
    with open(name, 'wb') as f:
        f.write(header)
        f.write(data if data is not None else pixels)


def main():
    img = source()
    img.save('source.png')
    magick('source.png', 'rgba32.tga', '-compress', 'None')
    magick('source.png', 'rgba32_rle.tga', '-compress', 'RLE')
    magick('source.png', 'rgb24.tga', '-alpha', 'off', '-compress', 'None')
    magick('source.png', 'rgb24_rle.tga', '-alpha', 'off', '-compress', 'RLE')

    # Top-down rows stored right to left (descriptor 0x30), 2 x 2, B G R A.
    pixels = bytes([1, 2, 3, 4, 5, 6, 7, 8,
                    9, 10, 11, 12, 13, 14, 15, 16])
    hand_made('topdown_mirrored32.tga', 0x38, pixels, 2, 2)
    # Run-length, 3 x 1, 24 bits: the repeat packet claims 5 pixels, 3 remain.
    hand_made('rle_overrun24.tga', 0x20, None, 3, 1, image_type=10, depth=24,
              data=bytes([0x84, 10, 20, 30]))

    # Pillow refuses the overrunning packet; its pixels are written by hand.
    open('rle_overrun24.rgba', 'wb').write(bytes([30, 20, 10, 255]) * 3)
    for name in ['rgba32', 'rgba32_rle', 'rgb24', 'rgb24_rle', 'topdown_mirrored32']:
        with Image.open(name + '.tga') as tga:
            open(name + '.rgba', 'wb').write(tga.convert('RGBA').tobytes())


main()
