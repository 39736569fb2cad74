#!/usr/bin/python3
"""Makes the damaged-EXIF fixtures of the FreeImage reader's tests: a 16 x 16 JPEG
made by Pillow (16-pixel quarters of red, green, blue and white) given one APP1
"Exif" segment around a hand-made TIFF block, one file per fault FreeImage's own
EXIF reader does not survive, and a WebP and a PSD carrying the worst of them.
"exif_entries_past_block.jpg" is the 424-byte file of the editor's fault: its
first IFD claims 62,216 entries in a 252-byte segment. Needs Debian's python3
with python3-pil."""
import io
import os
import struct

from PIL import Image

os.chdir(os.path.dirname(os.path.abspath(__file__)))


def picture():
    image = Image.new("L", (16, 16))
    for (x, y), grey in (((0, 0), 60), ((8, 0), 120), ((0, 8), 180), ((8, 8), 240)):
        image.paste(grey, (x, y, x + 8, y + 8))
    return image


def plain_jpeg():
    out = io.BytesIO()
    picture().save(out, "JPEG", quality=30, optimize=True)
    return out.getvalue()


def entry(tag, kind, count, value):
    return struct.pack("<HHII", tag, kind, count, value)


def ifd(entries, next_ifd=0, count=None):
    return (struct.pack("<H", len(entries) if count is None else count)
            + b"".join(entries) + struct.pack("<I", next_ifd))


def tiff(body, first=8):
    return b"II*\x00" + struct.pack("<I", first) + body


ORIENTATION_6 = entry(0x0112, 3, 1, 6)
# name: (TIFF block, size of the APP1 segment's length field or None for its own)
BLOCKS = {
    "entries_0": (tiff(ifd([])), None),
    "entries_1": (tiff(ifd([ORIENTATION_6])), None),
    "entries_65535": (tiff(ifd([ORIENTATION_6], count=65535)), None),
    "entries_past_block": (tiff(struct.pack("<H", 62216)), 252),
    "ifd_past_block": (tiff(ifd([ORIENTATION_6]), first=0x10000), None),
    "ifd_wrapping": (tiff(ifd([ORIENTATION_6]), first=0xFFFFFFF8), None),
    # The next IFD is the first again, and the EXIF IFD the one holding it.
    "ifd_pointing_at_itself": (tiff(ifd([ORIENTATION_6, entry(0x8769, 4, 1, 8)], next_ifd=8)),
                               None),
    "exif_ifd_past_block": (tiff(ifd([entry(0x8769, 4, 1, 0x7FFFFFF0)])), None),
    "exif_ifd_wrapping": (tiff(ifd([entry(0x8769, 4, 1, 0xFFFFFFFE)])), None),
    # A thumbnail whose offset and length wrap around 32 bits.
    "thumbnail_wrapping": (tiff(ifd([ORIENTATION_6], next_ifd=26)
                                + ifd([entry(0x0201, 4, 1, 0xFFFFFFF0),
                                       entry(0x0202, 4, 1, 0x00000014)])), None),
}


def with_exif(jpeg, block, length=None):
    body = b"Exif\x00\x00" + block
    padding = b""
    if length is not None:
        body = body.ljust(length - 2, b"\x00")
        # A comment brings the file to the fault's 424 bytes.
        comment = 424 - len(jpeg) - 2 - length - 4
        padding = b"\xff\xfe" + struct.pack(">H", comment + 2) + b"\x00" * comment
    return (jpeg[:2] + b"\xff\xe1" + struct.pack(">H", len(body) + 2) + body + padding
            + jpeg[2:])


def webp_with_exif(block):
    """A 16 x 16 lossless WebP in the extended form, its EXIF chunk after the picture
    (Pillow leaves out the "Exif" signature FreeImage looks for)."""
    out = io.BytesIO()
    picture().convert("RGB").save(out, "WEBP", lossless=True)
    simple = out.getvalue()
    assert simple[12:16] == b"VP8L"

    def chunk(kind, data):
        return kind + struct.pack("<I", len(data)) + data + (b"\x00" if len(data) % 2 else b"")

    vp8x = struct.pack("<B3x", 0x08) + struct.pack("<I", 15)[:3] + struct.pack("<I", 15)[:3]
    body = b"WEBP" + chunk(b"VP8X", vp8x) + simple[12:] + chunk(b"EXIF", block)
    return b"RIFF" + struct.pack("<I", len(body)) + body


def psd_with_exif(block):
    """A 16 x 16 grey PSD, raw pixels, whose image resources hold EXIF data 1 (1058)."""
    header = b"8BPS" + struct.pack(">H6xHIIHH", 1, 1, 16, 16, 8, 1)
    data = block + (b"\x00" if len(block) % 2 else b"")
    resource = b"8BIM" + struct.pack(">HHI", 1058, 0, len(block)) + data
    pixels = picture().tobytes()
    return (header + struct.pack(">I", 0) + struct.pack(">I", len(resource)) + resource
            + struct.pack(">I", 0) + struct.pack(">H", 0) + pixels)


def main():
    jpeg = plain_jpeg()
    for name, (block, length) in BLOCKS.items():
        with open("exif_%s.jpg" % name, "wb") as out:
            out.write(with_exif(jpeg, block, length))
    worst = BLOCKS["thumbnail_wrapping"][0]
    with open("exif_thumbnail_wrapping.webp", "wb") as webp:
        webp.write(webp_with_exif(b"Exif\x00\x00" + worst))
    with open("exif_thumbnail_wrapping.psd", "wb") as psd:
        psd.write(psd_with_exif(worst))


main()
