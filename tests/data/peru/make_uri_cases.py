#!/usr/bin/env python3
"""Writes uri_cases.tsv: component splits and resolutions of ordinary URI
references as Python's urllib.parse sees them. The URI tests compare CURI
against these lines; the deviations that CURI keeps on purpose are listed in
tests/peru/uri_test.cpp, not here.

Line formats (tab-separated, "-" for an empty field):
  split   <uri> <scheme> <netloc> <path> <query> <fragment>
  resolve <base> <reference> <scheme> <netloc> <path> <query> <fragment>
"""
from urllib.parse import urljoin, urlsplit
import os

SPLITS = [
    "file:///C:/a/b.txt",
    "file:///home/user/Pictures/holiday%202019/img_0001.jpg",
    "http://example.com/a/b/c.html?x=1&y=2#top",
    "https://user:secret@host.example:8443/p/q;params?query#frag",
    "ftp://ftp.example.org/pub/file.tar.gz",
    "svc://u@h:80/x",
    "svc://[::1]/x",
    "registry:/HKEY_CURRENT_USER/Software",
    "a/b?x=1#f",
    "?x",
    "#only",
    "../up/one.png",
    "//host/share/file",
    "/absolute/path/",
    "http://h/a%2Fb/c%20d",
]

BASE = "http://a/b/c/d;p?q"
REFERENCES = [
    "g", "./g", "g/", "/g", "//g", "?y", "g?y", "#s", "g#s", "g?y#s", ";x",
    "g;x", "g;x?y#s", "", ".", "./", "..", "../", "../g", "../..", "../../",
    "../../g", "../../../g", "../../../../g", "/./g", "g.", ".g", "g..", "..g",
    "./../g", "./g/.", "g/./h", "g/../h", "g;x=1/./y", "g;x=1/../y",
]
FILE_BASE = "file:///home/user/project/show.xml"
FILE_REFERENCES = ["pictures/a.jpg", "../music/b.mp3", "/etc/x", "c.txt#f", "sub/"]


def field(text):
    return text if text else "-"


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(here, "uri_cases.tsv"), "w", encoding="utf-8") as out:
        for uri in SPLITS:
            p = urlsplit(uri)
            out.write("\t".join(["split", uri] + [field(x) for x in (
                p.scheme, p.netloc, p.path, p.query, p.fragment)]) + "\n")
        for base, refs in ((BASE, REFERENCES), (FILE_BASE, FILE_REFERENCES)):
            for ref in refs:
                p = urlsplit(urljoin(base, ref))
                out.write("\t".join(["resolve", base, field(ref)] + [field(x) for x in (
                    p.scheme, p.netloc, p.path, p.query, p.fragment)]) + "\n")


if __name__ == "__main__":
    main()
