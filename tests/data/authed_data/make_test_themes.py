#!/usr/bin/env python3
"""Writes the disc-menu theme archives of the authoring data tests:
- test.authedtheme: category 1, a display name, a PNG thumbnail, a theme
  document, and formats: 16:9 main menu twice (the second, with a skin button
  of the test skin package's "test-button", two movie slots and a palette,
  must win), 4:3 submenu, a "chapter" format and one of an unknown aspect.
- unknown-skin.authedtheme: a button whose skin id no package knows.
- no-theme-xml.authedtheme: an archive without "theme.xml".
- broken.authedtheme: a "theme.xml" that is cut off.
Run from this folder: python3 make_test_themes.py"""
import struct
import zipfile
import zlib

STAMP = (2026, 1, 1, 0, 0, 0)


def png(width, height, rgb):
    rows = b"".join(b"\0" + bytes(rgb) * width for _ in range(height))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows))
            + chunk(b"IEND", b""))


def rectangle(content_id="", index=0):
    slot = f' content-id="{content_id}" content-index="{index}"' if content_id else ""
    return (f'<rectangle name="r"{slot}><size width="40" height="20"/>'
            '<center x="80" y="45"/></rectangle>')


def skin_button(skin_id, content_id, index):
    return (f'<state-button type-name="skin-button" content-id="{content_id}" '
            f'content-index="{index}"><size width="40" height="12"/>'
            f'<skin type="buttonskin" skin-id="{skin_id}"/></state-button>')


def document(*elements):
    return '<graphic-document version="1">' + "".join(elements) + "</graphic-document>"


def format_node(aspect, usage, body="", palette=""):
    attributes = (f' aspect-ratio="{aspect}"' if aspect else "") + (
        f' usage="{usage}"' if usage else "")
    return f"<format{attributes}>{palette}{body}</format>"


def write(name, entries):
    with zipfile.ZipFile(name, "w", zipfile.ZIP_DEFLATED) as archive:
        for entry, data in entries:
            archive.writestr(zipfile.ZipInfo(entry, STAMP), data)


def main():
    formats = "".join([
        format_node("16:9", "mainmenu", document(rectangle())),
        format_node("16:9", "mainmenu",
                    document(skin_button("test-button", "$title.movie", 0),
                             rectangle("$image.movie", 0), rectangle("$image.movie", 1),
                             rectangle("$title.text", 2)),
                    '<palette color_0="16711680" color_1="255" color_2="65280" color_3="0"/>'),
        format_node("4:3", "submenu", document(rectangle(), rectangle())),
        format_node("4:3", "chapter", document(rectangle(), rectangle(), rectangle())),
        format_node("21:9", "none", document(rectangle("$image.movie", 4))),
        "<note/>",
    ])
    theme = ('<?xml version="1.0" encoding="UTF-8"?>\n'
             '<authedtheme themecategory="1" customdisplayname="Blaue Wellen \u00e4">'
             '<attachment-thumbnail name="thumb.png"/>'
             '<document version="1">' + rectangle() + '</document>'
             f'<formats>{formats}</formats></authedtheme>\n')
    write("test.authedtheme", [("thumb.png", png(24, 16, (0, 0, 255))),
                               ("theme.xml", theme.encode("utf-8"))])

    unknown = ('<?xml version="1.0" encoding="UTF-8"?>\n<authedtheme><formats>'
               + format_node("16:9", "mainmenu",
                             document(skin_button("no-such-skin", "$title.movie", 0)))
               + '</formats></authedtheme>\n')
    write("unknown-skin.authedtheme", [("theme.xml", unknown.encode("utf-8"))])
    write("no-theme-xml.authedtheme", [("thumb.png", png(2, 2, (0, 0, 0)))])
    write("broken.authedtheme", [("theme.xml", b'<authedtheme themecategory="1"><formats>')])


if __name__ == "__main__":
    main()
