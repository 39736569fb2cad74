#!/usr/bin/python3
"""Makes the out-of-range documents of the painting tests: for each value (NaN, the
infinities, +-1e32 and -0) one document whose elements of every type have their centre
at that value ("centre_<name>.xml", size 40 x 30, lines ending there too) and one
whose elements have that size ("size_<name>.xml", centre 32, 24). "centre_1e32_rectangle.xml" is the fault as found:
one rectangle at y = 1e32."""
import os

os.chdir(os.path.dirname(os.path.abspath(__file__)))

TYPES = ["paper", "image", "text", "text-circle", "table", "line", "point", "circle",
         "rectangle", "shape", "arrow", "dimension", "state-button", "mirror", "label"]
VALUES = {"nan": "nan", "inf": "inf", "minus_inf": "-inf", "1e32": "1e32",
          "minus_1e32": "-1e32", "minus_0": "-0"}


def element(unique, kind, cx, cy, width, height, end):
    """An element; lines and arrows run from the centre to `end`."""
    return ('  <%s unique="%d" type="%s">\n    <center x="%s" y="%s"/>\n'
            '    <size width="%s" height="%s"/>\n    <start x="%s" y="%s"/>\n'
            '    <end x="%s" y="%s"/>\n  </%s>\n'
            % (kind, unique, kind, cx, cy, width, height, cx, cy, end, end, kind))


def document(elements):
    return ('<?xml version="1.0" encoding="UTF-8"?>\n<graphicdocument version="1">\n'
            '  <content-box x="0" y="0" width="64" height="48"/>\n%s</graphicdocument>\n'
            % "".join(elements))


def main():
    for name, value in VALUES.items():
        with open("centre_%s.xml" % name, "w") as out:
            out.write(document(element(i + 1, kind, value, value, "40", "30", value)
                               for i, kind in enumerate(TYPES)))
        with open("size_%s.xml" % name, "w") as out:
            out.write(document(element(i + 1, kind, "32", "24", value, value, value)
                               for i, kind in enumerate(TYPES)))
    with open("centre_1e32_rectangle.xml", "w") as out:
        out.write(document([element(1, "rectangle", "10", "1e32", "20", "20", "20")]))


main()
