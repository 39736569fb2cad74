#!/usr/bin/env python3
"""Writes test.grskn: a small skin package with the button skin "test-button"
(six states, each a picture and a caption; "normal" also a custom layer cut
to the shape) and the shape skin "test-shape" (an opaque ellipse). Pictures
are PNG entries written here with zlib; "package.xml" is the last entry.
Run from this folder: python3 make_test_package.py"""
import struct
import zipfile
import zlib


def png(width, height, pixel):
    """RGBA PNG bytes; pixel(x, y) answers (r, g, b, a)."""
    rows = b"".join(
        b"\0" + b"".join(bytes(pixel(x, y)) for x in range(width)) for y in range(height))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows))
            + chunk(b"IEND", b""))


def ellipse(width, height):
    def pixel(x, y):
        dx = (x + 0.5 - width / 2) / (width / 2)
        dy = (y + 0.5 - height / 2) / (height / 2)
        return (255, 255, 255, 255 if dx * dx + dy * dy <= 1 else 0)
    return png(width, height, pixel)


MARGINS = ('left="{0}" top="{0}" right="{0}" bottom="{0}" left-factor="0" top-factor="0" '
           'right-factor="0" bottom-factor="0"')
COLOURS = {"hover": (255, 160, 0), "hover_low": (200, 130, 0), "down": (150, 40, 0),
           "disabled": (128, 128, 128), "normal": (40, 90, 200), "selected": (40, 160, 60)}


def main():
    entries = []
    states = []
    shape = ('<shapeskin id="test-shape" unique="5000000002"><states><normal name="normal">'
             '<layers><animation horzalign="0" vertalign="0" scaling-enabled="true" '
             'scaling-proportional="false" scaling="resize">'
             '<content-margins ' + MARGINS.format(0) + '/><scale-margins ' + MARGINS.format(0)
             + '/><attachment-bitmap name="image{n}.png"/></animation></layers></normal>'
             '</states></shapeskin>')
    for name, (r, g, b) in COLOURS.items():
        number = len(entries)
        entries.append((f"image{number}.png", png(40, 12, lambda x, y: (r, g, b, 255))))
        layers = (f'<animation horzalign="0" vertalign="0" scaling-enabled="true" '
                  f'scaling-proportional="false" scaling="resize">'
                  f'<content-margins {MARGINS.format(0)}/><scale-margins {MARGINS.format(3)}/>'
                  f'<attachment-bitmap name="image{number}.png"/></animation>'
                  f'<text horzalign="0.5" vertalign="0.5" halo-enabled="false" '
                  f'multiline-enabled="false"><content-margins {MARGINS.format(1)}/>'
                  f'<font pointsize="10" style="90" weight="700" underlined="false"/>'
                  f'<color red="255" green="255" blue="255" alpha="255"/>'
                  f'<shadow-color red="0" green="0" blue="0" alpha="255"/>'
                  f'<shadow-rel-position x="1" y="1"/>'
                  f'<halo-color red="0" green="0" blue="0" alpha="255"/></text>')
        if name == "normal":
            number = len(entries)
            entries.append((f"image{number}.png", ellipse(48, 24)))
            layers += (f'<custom id="movie" horzalign="0" vertalign="0">'
                       f'<content-margins {MARGINS.format(2)}/>'
                       f'<shape unique="5000000002" type="shapeskin">'
                       + shape[len('<shapeskin id="test-shape" unique="5000000002">'):-len(
                           '</shapeskin>')].format(n=number)
                       + '</shape></custom>')
        states.append(f'<{name} name="{name}"><layers>{layers}</layers></{name}>')
    button = ('<buttonskin id="test-button" unique="5000000001"><states>' + "".join(states)
              + '</states></buttonskin>')
    shape_number = len(entries)
    entries.append((f"image{shape_number}.png", ellipse(48, 24)))
    xml = ('<?xml version="1.0" encoding="UTF-8"?>\n<project version="1">' + button
           + shape.format(n=shape_number) + '</project>\n')
    with zipfile.ZipFile("test.grskn", "w", zipfile.ZIP_DEFLATED) as archive:
        for name, data in entries:
            archive.writestr(zipfile.ZipInfo(name, (2026, 1, 1, 0, 0, 0)), data)
        archive.writestr(zipfile.ZipInfo("package.xml", (2026, 1, 1, 0, 0, 0)), xml)


if __name__ == "__main__":
    main()
