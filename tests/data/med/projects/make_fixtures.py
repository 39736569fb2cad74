#!/usr/bin/env python3
"""Writes the project-file fixtures of the reader's tests: one small ".sedprj"
per case, each a variation of one base document. Run it in this folder."""

import struct
import zlib

HEAD = '<?xml version="1.0" encoding="UTF-8"?>\n'


def project(tracks="", settings="", musicitems="", subtitles="", root='slideshow="true" version="2"',
            display='<display-system norm="pal" aspect-ratio="16:9"/>',
            title='<title default="" name="Show"/>', extra=""):
    return (HEAD + f"<movieeditor {root}>\n <tracks>{tracks}</tracks>\n"
            f" <settings>{settings}</settings>\n <effects/>\n"
            f" <musicitems>{musicitems}</musicitems>\n <subtitles>{subtitles}</subtitles>\n"
            f" {display}\n {title}\n{extra}</movieeditor>\n")


PICTURE = '<picture filename="file:///pictures/a.jpg" duration="4.000000" rotation="0.000000"/>'
TRANSITION = '<transition name="med.plugins.transition.crossfade" duration="1.000000"/>'
DOC = "<documentdata/>"


def subtitle(order, start):
    order_attribute = "" if order is None else f' order="{order}"'
    return (f'<subtitle fromposition="{start}" duration="1.000000"{order_attribute}>'
            f"{DOC}</subtitle>")


FIXTURES = {
    # Accepted documents.
    "valid.sedprj": project(tracks=PICTURE + TRANSITION + PICTURE),
    "capital_kind_and_norm.sedprj": project(
        root='slideshow="TRUE" version="2"',
        display='<display-system norm="PAL" aspect-ratio="4:3"/>'),
    "version_minus_one.sedprj": project(root='slideshow="true" version="-1"', tracks=PICTURE),
    "defaults.sedprj": project(
        tracks='<picture filename="file:///pictures/a.jpg"/><emptyitem/>'
               '<video filename="file:///clips/c.mp4" starttime="0" duration="5">'
               '<cuts><cut from="1" to="2"/><cut from="5" to="5"/></cuts></video>',
        title="<title/>", extra=" <defaultSubtitleFont/>\n"),
    "settings.sedprj": project(settings=(
        '<setting key="pictureduration" value="4.5"/>'
        '<setting key="pictureduration" value="9"/>'
        '<setting key="randomplugins" count="0"/>'
        '<setting key="three" count="2"><item value="a"/><item value="b"/><item value="c"/></setting>')),
    "orders_2_0_1.sedprj": project(subtitles=subtitle(2, 0) + subtitle(0, 1) + subtitle(1, 2)),
    "orders_0_0_1.sedprj": project(subtitles=subtitle(0, 0) + subtitle(0, 1) + subtitle(1, 2)),
    "orders_one_missing.sedprj": project(subtitles=subtitle(2, 0) + subtitle(None, 1) + subtitle(1, 2)),
    # Refused documents.
    "not_xml.sedprj": "this is no XML\n",
    "truncated.sedprj": project(tracks=PICTURE)[:150],
    "wrong_root.sedprj": HEAD + '<slideshow slideshow="true" version="2"/>\n',
    "version_3.sedprj": project(root='slideshow="true" version="3"'),
    "kind_false.sedprj": project(root='slideshow="false" version="2"'),
    "kind_missing.sedprj": project(root='version="2"'),
    "no_title.sedprj": project(title=""),
    "no_display_system.sedprj": project(display=""),
    "norm_secam.sedprj": project(display='<display-system norm="secam" aspect-ratio="16:9"/>'),
    "aspect_2_1.sedprj": project(display='<display-system norm="pal" aspect-ratio="2:1"/>'),
    "setting_without_key.sedprj": project(settings='<setting value="1"/>'),
    # Faults inside a section.
    "transition_version_0.sedprj": project(root='slideshow="true"', tracks=PICTURE + TRANSITION + PICTURE),
    "transition_version_minus_1.sedprj": project(root='slideshow="true" version="-1"',
                                                 tracks=PICTURE + TRANSITION + PICTURE),
    "unknown_element.sedprj": project(tracks=PICTURE + "<slide/>"),
    "picture_missing.sedprj": project(tracks='<picture filename="file:///missing/gone.jpg"/>'),
    "video_start_negative.sedprj": project(
        tracks='<video filename="file:///clips/c.mp4" starttime="-1" duration="5"/>'),
    "video_duration_missing.sedprj": project(
        tracks='<video filename="file:///clips/c.mp4" starttime="0"/>'),
    "music_missing.sedprj": project(musicitems='<music filename="file:///missing/song.mp3"/>'),
    "music_effect_from_negative.sedprj": project(
        musicitems='<musicEffect filename="file:///sounds/a.wav" fromposition="-2" duration="1"/>'),
    "music_effect_duration_negative.sedprj": project(
        musicitems='<musicEffect filename="file:///sounds/a.wav" fromposition="0" duration="-1"/>'),
    "recording_duration_negative.sedprj": project(
        musicitems='<recording filename="rec.wav" fromposition="0" duration="-1"/>'),
    "recording_traversing.sedprj": project(
        musicitems='<recording filename="../x.wav" fromposition="0" duration="1"/>'),
    "recording_in_subfolder.sedprj": project(
        musicitems='<recording filename="a/b.wav" fromposition="0" duration="1"/>'),
    "subtitle_from_negative.sedprj": project(
        subtitles='<subtitle fromposition="-1" duration="1"><documentdata/></subtitle>'),
    "real_not_a_number.sedprj": project(
        tracks='<picture filename="file:///pictures/a.jpg" duration="4,5"/>'),
    "real_infinite.sedprj": project(
        tracks='<picture filename="file:///pictures/a.jpg" duration="inf"/>'),
}



def png(width, height, rgb):
    """A plain RGB picture: the file every reference of the fuzz target names."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    rows = b"".join(b"\0" + bytes(rgb) * width for _ in range(height))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


if __name__ == "__main__":
    for name, text in FIXTURES.items():
        with open(name, "w", encoding="utf-8") as out:
            out.write(text)
    with open("picture.png", "wb") as out:
        out.write(png(8, 8, (200, 40, 40)))
