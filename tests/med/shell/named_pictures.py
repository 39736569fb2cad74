#!/usr/bin/env python3
"""Lists every picture the editor's code, layouts and skin files name, and
prints those its skin folders lack. Usage: named_pictures.py SOURCE_ROOT.
Exit 1 when one is missing."""
import pathlib
import re
import sys

root = pathlib.Path(sys.argv[1])
skins = root / "data" / "skins"
picture = r"[^\"/%<>\n]+\.(?:png|jpg|anm|ico)"
# Code folder -> the skin folder its pictures are looked up in.
code_folders = {"src/med": "default", "src/graphics": "graphics", "src/common/dialog": "common"}
# Button stems: "<stem>.png" with "_hover" and "_pressed" variants.
stem_pattern = re.compile(r'"(72x72_[A-Za-z_]+)"')
named = set()

for folder, skin in code_folders.items():
    for source in sorted((root / folder).rglob("*.[ch]*")):
        for line in source.read_text(errors="replace").splitlines():
            if line.lstrip().startswith("//"):
                continue
            for name in re.findall(r'"(' + picture + r')"', line):
                if not name.startswith("_"):
                    # The graphic editor's art provider serves "art" pictures of any code.
                    art = re.search(r'\bart\("' + re.escape(name) + '"', line)
                    named.add(("graphics" if art else skin, name, source.relative_to(root)))
            for stem in stem_pattern.findall(line):
                for suffix in (".png", "_hover.png", "_pressed.png"):
                    named.add((skin, stem + suffix, source.relative_to(root)))

for layout in sorted((skins / "default").glob("*.x*")):
    text = layout.read_text(errors="replace")
    names = re.findall(r">(" + picture + r")<", text) + re.findall(r'="(' + picture + r')"', text)
    for name in names:
        named.add(("default", name, layout.relative_to(root)))

missing = sorted({(skin, name, str(where)) for skin, name, where in named
                  if not (skins / skin / name).is_file()})
for skin, name, where in missing:
    print(f"missing skins/{skin}/{name} (named in {where})")
print(f"{len({(s, n) for s, n, _ in named})} named pictures, {len(missing)} missing")
sys.exit(1 if missing or not named else 0)
