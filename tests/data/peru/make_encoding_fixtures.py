#!/usr/bin/env python3
"""Writes the byte fixtures of the string encoding tests with Python's own
codecs, so that the tests compare our encoders and decoders with an outside
implementation. Run from this folder; the files are checked in."""

SAMPLE = "A\u00e9\u20ac\U0001F600Z\u00df\u0130 end"

# UTF-8 with invalid pieces: a stray 0xFF, overlong forms, a value above
# U+10FFFF, a stray continuation byte and a truncated sequence at the end.
MALFORMED_UTF8 = (b"A\xffB\xc0\x80C\xe0\x80\x80D\xf4\x90\x80\x80E"
                  b"\xe0\xa4\x85\xf0\x9f\x98\x80\xc3\xa9\x80F\xe0\xa4")

# UTF-16LE with a lone high surrogate, a lone low surrogate, a valid pair and
# an odd trailing byte.
MALFORMED_UTF16 = (b"A\x00" b"\x3d\xd8" b"B\x00" b"\x00\xde" b"\x3d\xd8\x00\xde"
                   b"C\x00" b"\x41")


def write(name, data):
    with open(name, "wb") as f:
        f.write(data)


write("sample.utf8", SAMPLE.encode("utf-8"))
write("sample.utf16le", SAMPLE.encode("utf-16-le"))
write("sample.utf32le", SAMPLE.encode("utf-32-le"))
write("sample.latin1", SAMPLE.encode("latin-1", errors="replace"))
write("malformed.utf8", MALFORMED_UTF8)
write("malformed.utf8.utf32le",
      MALFORMED_UTF8.decode("utf-8", errors="ignore").encode("utf-32-le"))
write("malformed.utf16le", MALFORMED_UTF16)
write("malformed.utf16le.utf32le",
      MALFORMED_UTF16.decode("utf-16-le", errors="ignore").encode("utf-32-le"))
