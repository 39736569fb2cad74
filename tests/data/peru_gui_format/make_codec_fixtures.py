#!/usr/bin/python3
"""Makes the PNG, JPEG, JNG and MNG fixtures of the libmng and libjpeg codec
tests, with the pixels outside tools read from them.

- PNG files of every colour type, written by Pillow; "<name>.rgba" holds
  Pillow's RGBA bytes (rows top first).
- JPEG files written by Pillow (colour, grey, progressive, CMYK) and cut
  short; "<name>.pixels" holds what djpeg decodes (its PPM/PGM body), for
  CMYK the R, G, B, 255 bytes of the ink rule applied to Pillow's inks.
- a JNG file written by ImageMagick (alpha as PNG data).
- three.mng: three opaque 4 x 3 frames of plain colours, 100, 200 and 300 ms apart,
  put together from PNG chunks by hand (Pillow writes no MNG); three.rgba
  holds the frames' RGBA bytes one after the other.
Run from this folder: /usr/bin/python3 make_codec_fixtures.py
"""
import struct
import subprocess
import zlib

from PIL import Image

W, H = 7, 5


def source():
    img = Image.new('RGBA', (W, H))
    for y in range(H):
        for x in range(W):
            img.putpixel((x, y), (x * 36, y * 50, (x * y * 13) % 256,
                                  255 if x % 3 else 128 if x else 0))
    return img


def photo(width, height):
    img = Image.new('RGB', (width, height))
    for y in range(height):
        for x in range(width):
            img.putpixel((x, y), ((x * 255) // width, (y * 255) // height,
                                  ((x + y) * 7) % 256))
    return img


def pnm_body(path):
    """The pixel bytes of the PPM or PGM that djpeg writes for `path`."""
    # djpeg ends with status 2 after a warning (a truncated file) but still
    # writes every row.
    result = subprocess.run(['djpeg', '-pnm', path], capture_output=True)
    if result.returncode not in (0, 2):
        raise RuntimeError('djpeg failed on ' + path)
    out = result.stdout
    fields, pos = [], 0
    while len(fields) < 4:
        while out[pos:pos + 1].isspace():
            pos += 1
        end = pos
        while not out[end:end + 1].isspace():
            end += 1
        fields.append(out[pos:end])
        pos = end
    return out[pos + 1:]


def chunk(kind, body):
    return struct.pack('>I', len(body)) + kind + body + \
        struct.pack('>I', zlib.crc32(kind + body) & 0xFFFFFFFF)


def png_chunks(colour, width, height):
    """IHDR, IDAT and IEND of a plain RGBA frame."""
    row = b'\0' + bytes(colour) * width
    return (chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 6, 0, 0, 0)) +
            chunk(b'IDAT', zlib.compress(row * height)) +
            chunk(b'IEND', b''))


def make_mng():
    width, height = 4, 3
    frames = [((255, 0, 0, 255), 100), ((0, 255, 0, 255), 200), ((0, 0, 255, 255), 300)]
    data = b'\x8aMNG\r\n\x1a\n'
    # frame size, 1000 ticks per second, layer, frame and play-time counts,
    # simplicity profile 0 (no claims made)
    data += chunk(b'MHDR', struct.pack('>7I', width, height, 1000, 0, 3, 0, 0))
    for colour, delay in frames:
        # framing mode 1, empty name, new default interframe delay
        data += chunk(b'FRAM', struct.pack('>BBBBBBI', 1, 0, 2, 0, 0, 0, delay))
        data += png_chunks(colour, width, height)
    data += chunk(b'MEND', b'')
    open('three.mng', 'wb').write(data)
    open('three.rgba', 'wb').write(b''.join(bytes(c) * width * height for c, _ in frames))


def main():
    img = source()
    for name, mode in [('rgba', 'RGBA'), ('rgb', 'RGB'), ('grey', 'L'), ('grey_alpha', 'LA'),
                       ('palette', 'P')]:
        if mode == 'P':
            # eight colours, the first one transparent (a tRNS chunk)
            img.convert('RGB').quantize(8).save(name + '.png', transparency=0)
        else:
            img.convert(mode).save(name + '.png')
        with Image.open(name + '.png') as png:
            open(name + '.rgba', 'wb').write(png.convert('RGBA').tobytes())

    big = photo(64, 48)
    big.save('colour.jpg', quality=90)
    big.save('progressive.jpg', quality=90, progressive=True)
    grey = Image.new('L', (3, 2))
    grey.putdata([0, 60, 120, 180, 240, 255])
    grey.save('grey.jpg', quality=100)
    for name in ['colour', 'progressive', 'grey']:
        open(name + '.pixels', 'wb').write(pnm_body(name + '.jpg'))
    whole = open('colour.jpg', 'rb').read()
    open('truncated.jpg', 'wb').write(whole[:len(whole) // 2])
    open('truncated.pixels', 'wb').write(pnm_body('truncated.jpg'))

    cmyk = Image.new('CMYK', (4, 2))
    cmyk.putdata([(0, 0, 0, 0), (255, 255, 255, 255), (55, 155, 255, 127), (0, 0, 0, 255),
                  (200, 100, 0, 0), (10, 20, 30, 40), (128, 128, 128, 128), (255, 0, 0, 0)])
    cmyk.save('cmyk.jpg', quality=100)
    with Image.open('cmyk.jpg') as decoded:
        pixels = bytearray()
        for c, m, y, k in decoded.getdata():
            # libjpeg hands out the stored (Adobe-inverted) inks: 255 - ink.
            def rule(ink):
                return int(((255 - ink) / 255.0) * 255.0 * ((255 - k) / 255.0))
            pixels += bytes([rule(c), rule(m), rule(y), 255])
        open('cmyk.pixels', 'wb').write(bytes(pixels))

    subprocess.run(['convert', 'rgba.png', '-quality', '95', 'imagick.jng'], check=True)
    make_mng()


main()
