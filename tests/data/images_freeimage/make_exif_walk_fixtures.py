#!/usr/bin/python3
"""Makes the segment-walk fixtures of the FreeImage reader's tests: the 64 x 32 picture
of make_fixtures.sh (quarters of red, green, blue and white) made by Pillow, given EXIF
blocks where a photo's reader meets them: behind bytes that look like an EXIF segment
inside other segments' bodies, in types and numbers other than the usual, after the
first scan, behind stray bytes or a bad length. exiftool judges each in the tests.
Also the headers whose declared size their bytes cannot hold: a 244-byte progressive
JPEG of 16000 x 16000 pixels and its baseline twin, and 65535 x 65535 pictures with ten
bytes of scan. Needs Debian's python3 with python3-pil."""
import io
import os
import struct

from PIL import Image

os.chdir(os.path.dirname(os.path.abspath(__file__)))


def picture(progressive=False):
    image = Image.new("RGB", (64, 32))
    for (x, y), colour in (((0, 0), (255, 0, 0)), ((32, 0), (0, 255, 0)),
                           ((0, 16), (0, 0, 255)), ((32, 16), (255, 255, 255))):
        image.paste(colour, (x, y, x + 32, y + 16))
    out = io.BytesIO()
    image.save(out, "JPEG", quality=95, progressive=progressive)
    return out.getvalue()


def segment(marker, body):
    return bytes([0xFF, marker]) + struct.pack(">H", len(body) + 2) + body


def tiff(orientation=None, kind=3, date=None):
    """A little-endian TIFF block: the orientation as SHORT, LONG or BYTE, and a
    DateTime text after the IFD."""
    entries = []
    if orientation is not None:
        value = {1: bytes([orientation, 0, 0, 0]), 3: struct.pack("<HH", orientation, 0),
                 4: struct.pack("<I", orientation)}[kind]
        entries.append(struct.pack("<HHI", 0x0112, kind, 1) + value)
    text = b""
    if date is not None:
        text = date.encode() + b"\0"
        offset = 8 + 2 + 12 * (len(entries) + 1) + 4
        entries.append(struct.pack("<HHII", 0x0132, 2, len(text), offset))
    return (b"II*\0" + struct.pack("<I", 8) + struct.pack("<H", len(entries))
            + b"".join(entries) + struct.pack("<I", 0) + text)


def exif(block):
    return segment(0xE1, b"Exif\0\0" + block)


def insert(jpeg, *parts, at=2):
    return jpeg[:at] + b"".join(parts) + jpeg[at:]


BASE = picture()
# Bytes that look like an APP1 "Exif" segment when found inside another body.
LOOKALIKE = b"\xff\xe1\x00\x10Exif\x00\x00II*\x00\x08\x00\x00\x00"
SIX = exif(tiff(6))
PROGRESSIVE = picture(True)
SECOND_SCAN = PROGRESSIVE.find(b"\xff\xda", PROGRESSIVE.find(b"\xff\xda") + 2)

WALK = {
    "inside_comment": insert(BASE, SIX, segment(0xFE, b"note " + LOOKALIKE + b" end")),
    "inside_app13": insert(BASE, SIX, segment(0xED, b"Photoshop 3.0\0" + LOOKALIKE)),
    # A preview in APP2 that carries an EXIF block of its own.
    "inside_app2_preview": insert(BASE, SIX, segment(0xE2, b"MPF\0" + insert(BASE, exif(tiff(3))))),
    # An AC table no scan uses, whose symbols spell the segment.
    "inside_huffman_table": insert(BASE, SIX, segment(0xC4, bytes([0x13, 0, 0, 0, 0, 18] + [0] * 11)
                                                      + LOOKALIKE)),
    "orientation_long": insert(BASE, exif(tiff(6, kind=4))),
    "orientation_byte": insert(BASE, exif(tiff(8, kind=1))),
    "bad_block_then_good": insert(BASE, segment(0xE1, b"Exif\0\0XX no TIFF block"), SIX),
    "two_good_blocks": insert(BASE, exif(tiff(3, date="2024:01:01 10:00:00")),
                              exif(tiff(6, date="2025:02:02 20:00:00"))),
    "after_first_scan": insert(PROGRESSIVE, exif(tiff(6, date="2024:05:06 07:08:09")),
                               at=SECOND_SCAN),
    "stray_bytes_before": insert(BASE, b"\x00\x00", SIX),
    "app1_length_1_before": insert(BASE, b"\xff\xe1\x00\x01", SIX),
    "exif_body_0": insert(BASE, b"\xff\xe1\x00\x02", SIX),
    "exif_body_1": insert(BASE, segment(0xE1, b"E"), SIX),
    "exif_body_65533": insert(BASE, segment(0xE1, (b"Exif\0\0" + tiff(8)).ljust(65533, b"\0"))),
}


def every_body_with_lookalike(jpeg):
    """Each segment of the header given the look-alike at the end of its body, where
    the decoder does not read (tables and frames keep their own lengths)."""
    out = bytearray(jpeg[:2])
    at = 2
    while jpeg[at] == 0xFF and jpeg[at + 1] != 0xDA:
        length = struct.unpack(">H", jpeg[at + 2:at + 4])[0]
        body = jpeg[at + 4:at + 2 + length]
        if 0xE0 <= jpeg[at + 1] <= 0xEF or jpeg[at + 1] == 0xFE:
            body += LOOKALIKE
        out += segment(jpeg[at + 1], body)
        at += 2 + length
    return bytes(out + jpeg[at:])


WALK["lookalike_in_every_body"] = insert(every_body_with_lookalike(BASE), SIX)

for name, data in WALK.items():
    with open("walk_" + name + ".jpg", "wb") as out:
        out.write(data)


def header_only(sof, width, height, scan):
    """JFIF, one quantisation table, the frame, a DC and an AC table, one scan header
    and `scan` bytes of data."""
    jfif = segment(0xE0, b"JFIF\0\x01\x01\0\0\x01\0\x01\0\0")
    dqt = segment(0xDB, b"\0" + bytes([1] * 64))
    frame = segment(sof, struct.pack(">BHHB", 8, height, width, 3)
                    + b"\x01\x11\x00\x02\x11\x00\x03\x11\x00")
    dc = segment(0xC4, bytes([0x00, 0, 1, 5, 1, 1, 1, 1, 1, 1] + [0] * 7) + bytes(range(12)))
    ac = segment(0xC4, bytes([0x10, 0, 0, 0, 0, 0, 61] + [0] * 10) + bytes(range(1, 62)))
    sos = segment(0xDA, b"\x03\x01\x00\x02\x00\x03\x00" + (b"\x00\x00\x00" if sof == 0xC2
                                                             else b"\x00\x3f\x00"))
    return b"\xff\xd8" + jfif + dqt + frame + dc + ac + sos + scan + b"\xff\xd9"


for name, sof, side, scan in (("progressive_16000", 0xC2, 16000, b"\x12\x34\x56\x78\x9a"),
                              ("baseline_16000", 0xC0, 16000, b"\x12\x34\x56\x78\x9a"),
                              ("progressive_65535", 0xC2, 65535, bytes(range(10))),
                              ("baseline_65535", 0xC0, 65535, bytes(range(10)))):
    with open("header_only_" + name + ".jpg", "wb") as out:
        out.write(header_only(sof, side, side, scan))
