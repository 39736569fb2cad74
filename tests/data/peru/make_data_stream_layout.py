#!/usr/bin/env python3
"""Writes data_stream_layout.tsv: the bytes of each kind of value in the
binary serialisation format, made with Python's struct module and codecs.
tests/peru/data_out_stream_test.cpp writes the same values and compares.

Line format: <case name> TAB <hexadecimal bytes> ("-" for no bytes)
"""
import os
import struct

CHECK = struct.pack("<i", 123456)


def string(text):
    data = text.encode("utf-8")
    return struct.pack("<I", len(data)) + data


def wide(text):
    data = text.encode("utf-16-le")
    return struct.pack("<I", len(data) // 2) + data


CASES = [
    ("int8", struct.pack("<b", -5)),
    ("int16", struct.pack("<h", -2)),
    ("int32", struct.pack("<i", 1)),
    ("int32_negative", struct.pack("<i", -123456789)),
    ("int64", struct.pack("<q", -(2 ** 40) - 7)),
    ("uint8", struct.pack("<B", 200)),
    ("uint16", struct.pack("<H", 65535)),
    ("uint32", struct.pack("<I", 4000000000)),
    ("uint64", struct.pack("<Q", 1)),
    ("uint64_max", struct.pack("<Q", 2 ** 64 - 1)),
    ("int", struct.pack("<i", -7)),
    ("uint", struct.pack("<I", 7)),
    ("float", struct.pack("<f", 1.0)),
    ("float_tenth", struct.pack("<f", -0.1)),
    ("double", struct.pack("<d", 1.0)),
    ("double_pi", struct.pack("<d", 3.141592653589793)),
    ("bool_true", struct.pack("<?", True)),
    ("bool_false", struct.pack("<?", False)),
    ("string_empty", string("")),
    ("string_e_acute", string("\u00e9")),
    ("string_mixed", string("Gr\u00fc\u00dfe, \u4e16\u754c \U0001F600")),
    ("wide_e_acute", wide("\u00e9")),
    ("wide_emoji", wide("\U0001F600")),
    ("wide_mixed", wide("Gr\u00fc\u00dfe, \u4e16\u754c")),
    ("object_null", struct.pack("<?", True)),
    ("object_four_bytes", struct.pack("<?", False) + bytes.fromhex("deadbeef") + CHECK),
    ("uri_null", struct.pack("<?", True)),
    ("uri", struct.pack("<?", False) + string("file:///x/%C3%A4%20y?q=1#f")),
]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(here, "data_stream_layout.tsv"), "w") as out:
        for name, data in CASES:
            out.write("%s\t%s\n" % (name, data.hex() or "-"))


if __name__ == "__main__":
    main()
