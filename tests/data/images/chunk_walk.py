#!/usr/bin/env python3
"""Walks a chunk file independently of our reader and prints its tree.

Usage: chunk_walk.py FILE NESTED_IDS
NESTED_IDS: comma-separated four-character ids whose data is itself a chunk
area. Prints the type name, then one line per chunk, indented by depth:
"<id> <length>" and, for plain chunks, the data in hex. Every length is
checked against its enclosing area; a violation exits with status 1.
"""
import struct
import sys


def walk(data, start, end, nested, depth, out):
    pos = start
    while pos + 12 <= end:
        ident, length = struct.unpack_from('<4sq', data, pos)
        if length < 0 or pos + 12 + length > end:
            sys.exit('chunk at %d overruns its area' % pos)
        name = ident.decode('latin-1')
        body = data[pos + 12:pos + 12 + length]
        if name in nested:
            out.append('%s%s %d' % ('  ' * depth, name, length))
            walk(data, pos + 12, pos + 12 + length, nested, depth + 1, out)
        else:
            out.append('%s%s %d %s' % ('  ' * depth, name, length, body.hex()))
        pos += 12 + length


def main():
    data = open(sys.argv[1], 'rb').read()
    nested = set(filter(None, sys.argv[2].split(','))) if len(sys.argv) > 2 else set()
    type_name, area = struct.unpack_from('<8sq', data, 0)
    if area < 0 or 16 + area > len(data):
        sys.exit('area length %d does not fit the file' % area)
    out = [type_name.decode('latin-1')]
    walk(data, 16, 16 + area, nested, 1, out)
    print('\n'.join(out))


main()
