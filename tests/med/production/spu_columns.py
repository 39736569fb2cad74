#!/usr/bin/env python3
"""Decodes the first sub-picture (stream 0x20) of a DVD menu VOB and prints, for the rows
y0..y1 (frame pixels), the columns each of its four colour indices covers:
"index count first last" per index that occurs there.

Usage: spu_columns.py MENU.VOB y0 y1"""
import sys


def spu_bytes(data):
    """The bytes of the first sub-picture unit of substream 0x20."""
    unit = bytearray()
    at = 0
    while True:
        at = data.find(b"\x00\x00\x01\xbd", at)
        if at < 0:
            raise SystemExit("no sub-picture in the file")
        length = data[at + 4] << 8 | data[at + 5]
        payload = at + 9 + data[at + 8]
        end = at + 6 + length
        if data[payload] == 0x20:
            unit += data[payload + 1:end]
            if len(unit) >= 2 and len(unit) >= (unit[0] << 8 | unit[1]):
                return bytes(unit)
        at = end


def control(unit):
    """The display area (x0, x1, y0, y1) and the two field offsets of the unit."""
    at = unit[2] << 8 | unit[3]
    area = offsets = None
    while True:
        following = unit[at + 2] << 8 | unit[at + 3]
        i = at + 4
        while unit[i] != 0xFF:
            command = unit[i]
            if command == 0x05:
                b = unit[i + 1:i + 7]
                area = (b[0] << 4 | b[1] >> 4, (b[1] & 15) << 8 | b[2],
                        b[3] << 4 | b[4] >> 4, (b[4] & 15) << 8 | b[5])
                i += 7
            elif command == 0x06:
                offsets = (unit[i + 1] << 8 | unit[i + 2], unit[i + 3] << 8 | unit[i + 4])
                i += 5
            elif command in (0x03, 0x04):
                i += 3
            elif command == 0x07:
                i += 1 + (unit[i + 1] << 8 | unit[i + 2])
            else:
                i += 1
        if following == at:
            return area, offsets
        at = following


def rows(unit, area, offsets):
    """Each row of the area as a list of colour indices; fields interleaved."""
    x0, x1, y0, y1 = area
    width = x1 - x0 + 1
    positions = [offsets[0] * 2, offsets[1] * 2]  # in nibbles
    result = []
    for y in range(y1 - y0 + 1):
        field = y & 1
        nibble = positions[field]

        def take():
            nonlocal nibble
            value = unit[nibble >> 1] >> 4 if nibble % 2 == 0 else unit[nibble >> 1] & 15
            nibble += 1
            return value
        row = []
        while len(row) < width:
            value = take()
            for limit in (0x4, 0x10, 0x40):  # codes of one to four nibbles
                if value >= limit:
                    break
                value = value << 4 | take()
            count, colour = value >> 2, value & 3
            row += [colour] * (width - len(row) if count == 0 else count)
        nibble += nibble & 1  # each row starts on a byte
        positions[field] = nibble
        result.append(row[:width])
    return result


def main():
    data = open(sys.argv[1], "rb").read()
    first_row, last_row = int(sys.argv[2]), int(sys.argv[3])
    unit = spu_bytes(data)
    area, offsets = control(unit)
    covered = {}
    for y, row in enumerate(rows(unit, area, offsets), start=area[2]):
        if first_row <= y <= last_row:
            for x, colour in enumerate(row, start=area[0]):
                count, first, last = covered.get(colour, (0, x, x))
                covered[colour] = (count + 1, min(first, x), max(last, x))
    for colour, (count, first, last) in sorted(covered.items()):
        print(colour, count, first, last)


if __name__ == "__main__":
    main()
