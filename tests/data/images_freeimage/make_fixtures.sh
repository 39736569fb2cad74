#!/bin/sh
# Makes the photo fixtures of the FreeImage reader's tests: a 64 x 32 JPEG
# made by Pillow with four coloured quarters (top left red, top right green,
# bottom left blue, bottom right white; 16-pixel aligned, so JPEG keeps them
# clean), then one copy per EXIF orientation written by exiftool with a
# capture date, a modification date and a camera model. "plain.jpg" has no
# EXIF data. Needs python3-pil (Debian's python3) and libimage-exiftool-perl.
set -eu
cd "$(dirname "$0")"
/usr/bin/python3 - <<'PY'
from PIL import Image
image = Image.new("RGB", (64, 32))
quarters = [((0, 0), (255, 0, 0)), ((32, 0), (0, 255, 0)),
            ((0, 16), (0, 0, 255)), ((32, 16), (255, 255, 255))]
for (x, y), colour in quarters:
    image.paste(colour, (x, y, x + 32, y + 16))
image.save("plain.jpg", quality=95)
PY
for orientation in 1 3 6 8; do
  exiftool -q -n -Orientation=$orientation \
    -DateTimeOriginal="2024:05:06 07:08:0$orientation" -ModifyDate="2030:01:01 00:00:00" \
    -Model="Lumi Cam $orientation" -o "orientation_$orientation.jpg" plain.jpg
done
# The modification date alone, for the date fallback.
exiftool -q -n -Orientation=1 -ModifyDate="2021:02:03 04:05:06" -o modify_date_only.jpg plain.jpg
# A PNG whose header claims 20000 x 20000 pixels, with a few bytes of data:
# the reader must refuse it before decoding.
/usr/bin/python3 - <<'PY'
import struct, zlib
def chunk(kind, data):
    return (struct.pack(">I", len(data)) + kind + data
            + struct.pack(">I", zlib.crc32(kind + data) & 0xffffffff))
header = struct.pack(">IIBBBBB", 20000, 20000, 8, 6, 0, 0, 0)
with open("huge_header.png", "wb") as out:
    out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
              + chunk(b"IDAT", zlib.compress(b"\0" * 64)) + chunk(b"IEND", b""))
PY
