#!/usr/bin/python3
"""Makes the TIFF fixtures of the TIFF decoder's tests, each one directory of grey
8-bit pixels written by hand: "header_only_16384.tif" (138 bytes) declares 16384 x
16384 with one strip at offset 8 that the file does not hold; the others declare 128 x
128 in four strips of 32 rows: "strips_sound.tif" holds them, "strip_0_bytes.tif" has
one of 0 bytes, "strip_past_end.tif" one that runs past the end, and
"strips_overlapping.tif" four that all point at the same 4 KB."""
import os
import struct

os.chdir(os.path.dirname(os.path.abspath(__file__)))

SHORT, LONG = 3, 4


def directory(width, height, rows, offsets, counts, at, padding=0):
    """A TIFF with its directory at 8 and the strip tables after it, `at` bytes of
    pixels following."""
    count = 10
    tables = 8 + 2 + count * 12 + 4
    many = len(offsets) > 1
    offsets_at, counts_at = tables, tables + 4 * len(offsets)

    def entry(tag, kind, n, value):
        return struct.pack("<HHII", tag, kind, n, value)

    entries = [
        entry(256, LONG, 1, width), entry(257, LONG, 1, height),
        entry(258, SHORT, 1, 8), entry(259, SHORT, 1, 1), entry(262, SHORT, 1, 1),
        entry(273, LONG, len(offsets), offsets_at if many else offsets[0]),
        entry(277, SHORT, 1, 1), entry(278, LONG, 1, rows),
        entry(279, LONG, len(counts), counts_at if many else counts[0]),
        entry(284, SHORT, 1, 1),
    ]
    data = b"II*\x00" + struct.pack("<I", 8) + struct.pack("<H", count) + b"".join(entries)
    data += struct.pack("<I", 0)
    if many:
        data += struct.pack("<%dI" % len(offsets), *offsets)
        data += struct.pack("<%dI" % len(counts), *counts)
    return data + b"\x00" * padding


def main():
    with open("header_only_16384.tif", "wb") as out:
        out.write(directory(16384, 16384, 16384, [8], [16384 * 16384], 0, padding=4))
    strip = 128 * 32
    start = 8 + 2 + 10 * 12 + 4 + 8 * 4
    pixels = bytes((x + y) & 0xFF for y in range(128) for x in range(128))
    cases = {
        "strips_sound": ([start + i * strip for i in range(4)], [strip] * 4, pixels),
        "strip_0_bytes": ([start + i * strip for i in range(4)], [strip, 0, strip, strip],
                          pixels),
        "strip_past_end": ([start + i * strip for i in range(4)], [strip] * 4,
                           pixels[:3 * strip + 100]),
        "strips_overlapping": ([start] * 4, [strip] * 4, pixels[:strip]),
    }
    for name, (offsets, counts, held) in cases.items():
        with open(name + ".tif", "wb") as out:
            out.write(directory(128, 128, 32, offsets, counts, 0) + held)


main()
