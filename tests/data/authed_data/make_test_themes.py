#!/usr/bin/env python3
"""Writes the disc-menu theme archives of the authoring data tests:
- test.authedtheme: category 1, a display name, a PNG thumbnail, a theme
  document, and formats: 16:9 main menu twice (the second, with a skin button
  of the test skin package's "test-button", two movie slots and a palette,
  must win), 4:3 submenu, a "chapter" format and one of an unknown aspect.
- unknown-skin.authedtheme: a button whose skin id no package knows.
- no-theme-xml.authedtheme: an archive without "theme.xml".
- broken.authedtheme: a "theme.xml" that is cut off.
- menu.authedtheme (category 0) and menu-keep.authedtheme (category 1): the
  page builder's templates: a 16:9 main menu with every kind of placeholder
  (navigation and movie buttons, titles, pictures, mirrors, a random movie, a
  small-button prototype) and both palettes, a 16:9 submenu for chapter pages and
  a 4:3 main menu of eleven random movie pictures.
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


RICH_TEXT_STAR = ('<?xml version="1.0" encoding="UTF-8"?>\n'
                  '<richtext version="1.0.0.0" xmlns="http://www.wxwidgets.org">'
                  '<paragraphlayout><paragraph><text>*</text></paragraph></paragraphlayout>'
                  '</richtext>\n')


def slot(content_id, index):
    return f' content-id="{content_id}" content-index="{index}"' if content_id else ""


def geometry(x, y, width=30, height=10):
    return f'<center x="{x}" y="{y}"/><size width="{width}" height="{height}"/>'


def menu_button(content_id, index=0, x=20, skin="buttonskin\" skin-id=\"test-button", inner=""):
    return (f'<state-button type-name="skin-button"{slot(content_id, index)}>'
            f'{geometry(x, 10 + 8 * index)}{inner}<skin type="{skin}"/></state-button>')


def menu_text(kind, content_id, index=0):
    return (f'<{kind}{slot(content_id, index)}>{geometry(100, 10 + 8 * index)}'
            f'<attachment-richtextbuffer name="star.xml"/></{kind}>')


def menu_element(kind, content_id, index=0):
    return f'<{kind}{slot(content_id, index)}>{geometry(60, 50)}</{kind}>'


def menu_theme(category):
    main_menu = document(
        menu_element("rectangle", ""),
        menu_element("rectangle", "$dependent.movie", 2),
        menu_element("rectangle", "$dependent.movie", 3),
        menu_button("$play", 0, inner='<groups><group nr="3"/></groups>'),
        menu_button("$scenes", 1), menu_button("$prev", 2), menu_button("$next", 3),
        menu_button("$up", 4),
        *[menu_button("$image.movie", i, x=60) for i in range(4)],
        *[menu_text("text", "$title.movie", i) for i in range(4)],
        menu_text("text", "$title", 5),
        menu_text("text-circle", "$title.movie", 1),
        menu_element("image", "$title.movie", 2), menu_element("image", "$title.movie", 3),
        menu_element("mirror", "$mirror.movie", 0), menu_element("mirror", "$mirror.movie", 5),
        menu_button("$image.movie.random", 4, x=140),
        menu_button("", 0, x=140, inner="<tags><button/><small/></tags>"))
    chapter_menu = document(
        *[menu_button("$image.movie", i, x=60) for i in range(3)],
        *[menu_text("text", "$title.movie", i) for i in range(3)],
        menu_button("$up", 0),
        menu_element("mirror", "$mirror.movie", 1),
        menu_element("rectangle", "$dependent.movie", 2))
    random_menu = document(*[menu_button("$image.movie.random", i) for i in range(11)])
    formats = "".join([
        format_node("16:9", "mainmenu", main_menu,
                    '<palette color_0="16711680" color_1="255" color_2="65280" color_3="0"/>'
                    '<action-palette color_0="30920" color_1="255" color_2="65280"/>'),
        format_node("16:9", "submenu", chapter_menu),
        format_node("4:3", "mainmenu", random_menu),
    ])
    theme = ('<?xml version="1.0" encoding="UTF-8"?>\n'
             f'<authedtheme themecategory="{category}"><formats>{formats}</formats></authedtheme>\n')
    return [("star.xml", RICH_TEXT_STAR.encode("utf-8")), ("theme.xml", theme.encode("utf-8"))]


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
    write("menu.authedtheme", menu_theme(0))
    write("menu-keep.authedtheme", menu_theme(1))


if __name__ == "__main__":
    main()
