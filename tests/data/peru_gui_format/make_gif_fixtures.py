#!/usr/bin/python3
# Makes the GIF fixtures of the GIF loader tests and the RGBA bytes Pillow
# reads from them ("<name>.rgba": rows top first, bytes R, G, B, A; a fully
# transparent pixel all zero).
# Run from this folder: ./make_gif_fixtures.py
import struct
from PIL import Image


def lzw_literals(indices, m):
    """Plain LZW data of literal codes only, a clear code often enough that
    the code width stays m + 1."""
    clear, end, width = 1 << m, (1 << m) + 1, m + 1
    run = (1 << m) - 2
    codes = []
    for i in range(0, len(indices), run):
        codes.append(clear)
        codes.extend(indices[i:i + run])
    codes.append(end)
    bits, nbits, out = 0, 0, bytearray()
    for c in codes:
        bits |= c << nbits
        nbits += width
        while nbits >= 8:
            out.append(bits & 0xFF)
            bits >>= 8
            nbits -= 8
    if nbits:
        out.append(bits & 0xFF)
    return bytes(out)


def sub_blocks(data, size=255):
    out = bytearray()
    for i in range(0, len(data), size):
        out += bytes([len(data[i:i + size])]) + data[i:i + size]
    return bytes(out) + b"\0"


def table(colours, bits):
    colours = colours + [(0, 0, 0)] * ((1 << bits) - len(colours))
    return b"".join(bytes(c) for c in colours)


def crafted(version, screen, global_table, gce, size, local_table, indices,
            m, background=0, sub_block_size=255):
    w, h = size
    out = b"GIF" + version + struct.pack("<HH", *screen)
    out += bytes([(0x80 | (len(global_table) // 3).bit_length() - 2) if global_table else 0,
                  background, 0]) + global_table
    out += b"!\xfe" + sub_blocks(b"a comment")
    if gce is not None:
        out += b"!\xf9\x04" + bytes([gce[0], 0, 0, gce[1]]) + b"\0"
    flags = (0x80 | (len(local_table) // 3).bit_length() - 2) if local_table else 0
    out += b"," + struct.pack("<HHHH", 0, 0, w, h) + bytes([flags]) + local_table
    out += bytes([m]) + sub_blocks(lzw_literals(indices, m), sub_block_size) + b";"
    return out


def save_expected(name):
    with Image.open(name + ".gif") as im:
        data = bytearray(im.convert("RGBA").tobytes())
    # A transparent pixel is 0 in all four channels in our images.
    for i in range(0, len(data), 4):
        if data[i + 3] == 0:
            data[i:i + 4] = b"\0\0\0\0"
    with open(name + ".rgba", "wb") as f:
        f.write(data)


# Pillow's own encoder: real LZW strings, interlaced rows, a transparent index.
grad = Image.new("P", (37, 23))
grad.putpalette([v for i in range(16) for v in (i * 16, 255 - i * 16, (i * 40) % 256)])
grad.putdata([(x // 3 + y) % 16 for y in range(23) for x in range(37)])
grad.save("interlaced.gif", interlace=True)
save_expected("interlaced")
grad.save("transparent.gif", interlace=False, transparency=3)
save_expected("transparent")

# A local table that replaces the global one, with a minimum code size that
# differs from its colour bits, in small sub-blocks that split codes.
local = [(10, 20, 30), (200, 100, 50), (0, 255, 0), (255, 255, 255)]
indices = [(x * y) % 4 for y in range(9) for x in range(11)]
with open("local_table.gif", "wb") as f:
    f.write(crafted(b"89a", (11, 9), table([(1, 1, 1), (2, 2, 2)], 1), (0, 0),
                    (11, 9), table(local, 3), indices, 3, sub_block_size=7))
save_expected("local_table")

# GIF87a without graphic control, a 4 x 1 image on a 100 x 100 screen: the
# background index (2) of a local table
# is transparent; the expected bytes are in the test.
with open("background87a.gif", "wb") as f:
    f.write(crafted(b"87a", (100, 100), b"", None, (4, 1), table(local, 2),
                    [0, 1, 2, 3], 2, background=2))
