#!/usr/bin/python3
"""Makes the files that claim pictures over the picture budget, and the MNG
and JNG files that once made libmng allocate gigabytes, spin for minutes or
leak; the fuzz corpora hold the same files.

- huge.tga, huge.gif: 65535 x 65535 (the most their headers hold), no pixels.
- huge.jpg: grey.jpg with its frame header claiming 65500 x 65500.
- huge_canvas.mng: an MNG canvas of 70000 x 70000.
- huge_embedded.mng: a 16 x 16 canvas whose embedded PNG claims 60000 x 60000.
- many_frames.mng: 40 frames without delays over a 4096 x 4096 canvas (the
  largest an animation may have).
- broken_jdat.jng: a JNG whose JPEG data (64 x 48) differs from its header
  (200 x 200): libmng fails on it and keeps its row buffers.
- tall.png, endless.mng: see the end of this script.
wide_embedded.mng (a 6,488,067 x 3 picture in a 3 x 3 canvas repeated 2^31
times) and endless_nothing.mng (no frame, repeated 4,286,578,432 times) are
fuzzing findings kept as they were found, not made here.
Run from this folder: /usr/bin/python3 make_budget_fixtures.py
"""
import struct
import zlib


def chunk(kind, data=b''):
    return (struct.pack('>I', len(data)) + kind + data +
            struct.pack('>I', zlib.crc32(kind + data) & 0xffffffff))


def png_image(width, height, pixels=True):
    raw = b''.join(b'\0' + b'\x80' * (width * 3) for _ in range(height)) if pixels else b''
    return (chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 2, 0, 0, 0)) +
            chunk(b'IDAT', zlib.compress(raw)) + chunk(b'IEND'))


def mng(width, height, body):
    header = chunk(b'MHDR', struct.pack('>IIIIIII', width, height, 1000, 0, 0, 0, 1))
    return b'\x8aMNG\r\n\x1a\n' + header + body + chunk(b'MEND')


def write(name, data):
    with open(name, 'wb') as out:
        out.write(data)


write('huge.tga', bytes([0, 0, 2]) + bytes(9) + struct.pack('<HHBB', 65535, 65535, 32, 8) +
      bytes(16))
write('huge.gif', b'GIF89a' + struct.pack('<HHBBB', 65535, 65535, 0x80, 0, 0) +
      b'\0\0\0\xff\xff\xff' + b',' + struct.pack('<HHHHB', 0, 0, 65535, 65535, 0) +
      b'\x02\x02\x44\x01\x00;')
grey = open('grey.jpg', 'rb').read()
frame = grey.find(b'\xff\xc0')
write('huge.jpg', grey[:frame + 5] + struct.pack('>HH', 65500, 65500) + grey[frame + 9:])
write('huge_canvas.mng', mng(70000, 70000, png_image(1, 1)))
write('huge_embedded.mng', mng(16, 16, png_image(60000, 60000, pixels=False)))
background = chunk(b'BACK', struct.pack('>HHH', 0x10, 0x20, 0x30) + b'\x01')
write('many_frames.mng', mng(4096, 4096, background + (chunk(b'FRAM', b'\x01') +
                                                       png_image(1, 1)) * 40))
jpeg = open('colour.jpg', 'rb').read()
write('broken_jdat.jng', b'\x8bJNG\r\n\x1a\n' +
      chunk(b'JHDR', struct.pack('>IIBBBBBBBB', 200, 200, 10, 8, 8, 0, 0, 0, 0, 0)) +
      chunk(b'JDAT', jpeg) + chunk(b'IEND'))
# A 61-byte PNG whose header claims 3 x 67,108,867 pixels (inside the budget, an
# 805 MB canvas), and a 96-byte MNG of one 3 x 3 frame whose TERM chunk repeats it
# 0x7FFFFFFF times without a delay.
write('tall.png', b'\x89PNG\r\n\x1a\n' +
      chunk(b'IHDR', struct.pack('>IIBBBBB', 3, 67108867, 8, 0, 0, 0, 0)) +
      chunk(b'IDAT', zlib.compress(b'\0\0\0\0')))
write('endless.mng', b'\x8aMNG\r\n\x1a\n' +
      chunk(b'MHDR', struct.pack('>IIIIIII', 3, 3, 1000, 0, 0, 0, 1)) +
      chunk(b'TERM', struct.pack('>BBII', 3, 0, 0, 0x7FFFFFFF)) +
      chunk(b'IHDR', struct.pack('>IIBBBBB', 3, 3, 8, 0, 0, 0, 0)) +
      chunk(b'IDAT', zlib.compress(b'\0\x80\x80\x80' * 3, 9)) + chunk(b'IEND') + chunk(b'MEND'))
