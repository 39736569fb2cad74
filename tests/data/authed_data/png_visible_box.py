#!/usr/bin/env python3
"""Prints the box of the visible pixels (alpha above 0) of a PNG as
"x y width height" ("0 0 0 0" when none is visible), then the RGBA values of
its centre pixel. Used by the disc-menu tests to judge button pictures.
Usage: png_visible_box.py picture.png"""
import sys

from PIL import Image

image = Image.open(sys.argv[1]).convert("RGBA")
box = image.getchannel("A").getbbox()
if box is None:
    print("0 0 0 0")
else:
    left, top, right, bottom = box
    print(left, top, right - left, bottom - top)
print(*image.getpixel((image.width // 2, image.height // 2)))
