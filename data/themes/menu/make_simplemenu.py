#!/usr/bin/env python3
"""Writes the editor's default disc-menu theme: simplemenu.grskn, a skin
package with the button skins "simplemenu-button" (a rounded bar with a
caption in six states) and "simplemenu-picture" (a movie's picture in a frame), and simplemenu.authedtheme, a main menu for 16:9
and one for 4:3: a dark background, the disc title, the slideshow's picture
and a play button. Pages are laid out in the thumbnail rectangle 160 x 90
(16:9) or 160 x 120 (4:3). Run from this folder: python3 make_simplemenu.py"""
import struct
import zipfile
import zlib

STAMP = (2026, 1, 1, 0, 0, 0)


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


def rounded_bar(width, height, rgb):
    radius = height / 2

    def pixel(x, y):
        cx = min(max(x + 0.5, radius), width - radius)
        inside = (x + 0.5 - cx) ** 2 + (y + 0.5 - radius) ** 2 <= radius * radius
        return (*rgb, 255 if inside else 0)
    return png(width, height, pixel)


def write(name, entries):
    with zipfile.ZipFile(name, "w", zipfile.ZIP_DEFLATED) as archive:
        for entry, data in entries:
            archive.writestr(zipfile.ZipInfo(entry, STAMP), data)


MARGINS = ('left="{0}" top="{0}" right="{0}" bottom="{0}" left-factor="0" top-factor="0" '
           'right-factor="0" bottom-factor="0"')
# DVD highlights allow few colours: each state is one flat colour.
COLOURS = {"hover": (255, 190, 40), "hover_low": (255, 190, 40), "down": (200, 120, 0),
           "disabled": (110, 110, 110), "normal": (60, 110, 190), "selected": (255, 190, 40)}


def frame(width, height, border, rgb):
    """An opaque frame of `border` pixels around a transparent middle."""
    def pixel(x, y):
        edge = min(x, y, width - 1 - x, height - 1 - y) < border
        return (*rgb, 255 if edge else 0)
    return png(width, height, pixel)


def stretched(picture, margin):
    return (f'<animation horzalign="0" vertalign="0" scaling-enabled="true" '
            f'scaling-proportional="false" scaling="resize">'
            f'<content-margins {MARGINS.format(0)}/><scale-margins {MARGINS.format(margin)}/>'
            f'<attachment-bitmap name="{picture}"/></animation>')


# The picture's frame, in skin pixels (one a pixel of a 1080-line menu, two thirds of one
# of a 720-line menu, about two fifths of a DVD's): wide enough that the focused button's
# frame is plain to see beside the play button's whole bar on every disc.
FRAME_BORDER = 12


def picture_skin(entries):
    """"simplemenu-picture": the movie's picture (the button's custom layer "movie") in a
    frame of the state's colour. The DVD highlight state is the frame alone, so that the
    highlight sub-picture leaves the picture visible."""
    states = []
    for name, rgb in COLOURS.items():
        picture = f"frame{len(entries)}.png"
        entries.append((picture, frame(48, 48, FRAME_BORDER, rgb)))
        movie = ('' if name == "hover_low" else
                 f'<custom id="movie" horzalign="0.5" vertalign="0.5">'
                 f'<content-margins {MARGINS.format(FRAME_BORDER)}/></custom>')
        states.append(f'<{name} name="{name}"><layers>{movie}'
                      f'{stretched(picture, FRAME_BORDER + 4)}</layers></{name}>')
    return ('<buttonskin id="simplemenu-picture" unique="7000000002"><states>'
            + "".join(states) + '</states></buttonskin>')


def skin_package():
    entries = []
    states = []
    for name, rgb in COLOURS.items():
        picture = f"bar{len(entries)}.png"
        entries.append((picture, rounded_bar(80, 20, rgb)))
        layers = (stretched(picture, 9) +
                  f'<text horzalign="0.5" vertalign="0.5" halo-enabled="false" '
                  f'multiline-enabled="false"><content-margins {MARGINS.format(1)}/>'
                  f'<font pointsize="10" style="90" weight="700" underlined="false"/>'
                  f'<color red="255" green="255" blue="255" alpha="255"/>'
                  f'<shadow-color red="0" green="0" blue="0" alpha="255"/>'
                  f'<shadow-rel-position x="1" y="1"/>'
                  f'<halo-color red="0" green="0" blue="0" alpha="255"/></text>')
        states.append(f'<{name} name="{name}"><layers>{layers}</layers></{name}>')
    button = ('<buttonskin id="simplemenu-button" unique="7000000001"><states>'
              + "".join(states) + '</states></buttonskin>')
    picture = picture_skin(entries)
    xml = ('<?xml version="1.0" encoding="UTF-8"?>\n<project version="1">' + button + picture
           + '</project>\n')
    write("simplemenu.grskn", entries + [("package.xml", xml.encode("utf-8"))])


TITLE_TEXT = ('<?xml version="1.0" encoding="UTF-8"?>\n'
              '<richtext version="1.0.0.0" xmlns="http://www.wxwidgets.org">'
              '<paragraphlayout><paragraph alignment="2">'
              '<text textcolor="#FFFFFF" fontpointsize="10" fontweight="700">Title</text>'
              '</paragraph></paragraphlayout>'
              '</richtext>\n')


def geometry(x, y, width, height):
    return f'<center x="{x}" y="{y}"/><size width="{width}" height="{height}"/>'


def main_menu(height):
    middle = height / 2
    elements = [
        f'<rectangle name="background">{geometry(80, middle, 160, height)}</rectangle>',
        f'<text content-id="$title" content-index="0">{geometry(80, height * 0.14, 120, 12)}'
        '<attachment-richtextbuffer name="title.xml"/></text>',
        f'<state-button type-name="skin-button" content-id="$image.movie" content-index="0">'
        f'{geometry(80, middle, 72, 40.5)}<skin type="buttonskin" '
        'skin-id="simplemenu-picture"/></state-button>',
        f'<state-button type-name="skin-button" content-id="$play" content-index="0">'
        f'{geometry(80, height * 0.84, 48, 12)}<skin type="buttonskin" '
        'skin-id="simplemenu-button"/></state-button>',
    ]
    return '<graphic-document version="1">' + "".join(elements) + "</graphic-document>"


def palette(name, colours):
    """A DVD highlight palette: "color_N" attributes, red in the lowest byte."""
    entries = "".join(f' color_{i}="{r | g << 8 | b << 16}"'
                      for i, (r, g, b) in enumerate(colours))
    return f'<{name}{entries}/>'


# A selected button is lit in its hover colours (the state's colour, its white lettering and
# their black shadow); one being activated turns to the pressed state's colour.
SELECT_COLOURS = (COLOURS["hover_low"], (255, 255, 255), (0, 0, 0))
ACTION_COLOURS = (COLOURS["down"], (255, 255, 255), (0, 0, 0))


def theme():
    palettes = palette("palette", SELECT_COLOURS) + palette("action-palette", ACTION_COLOURS)
    formats = "".join(
        f'<format aspect-ratio="{aspect}" usage="mainmenu">{palettes}{main_menu(height)}</format>'
        for aspect, height in (("16:9", 90), ("4:3", 120)))
    xml = ('<?xml version="1.0" encoding="UTF-8"?>\n'
           '<authedtheme themecategory="0" customdisplayname="Simple menu">'
           f'<formats>{formats}</formats></authedtheme>\n')
    write("simplemenu.authedtheme", [("title.xml", TITLE_TEXT.encode("utf-8")),
                                     ("theme.xml", xml.encode("utf-8"))])


if __name__ == "__main__":
    skin_package()
    theme()
