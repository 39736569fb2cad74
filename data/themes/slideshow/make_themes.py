#!/usr/bin/env python3
"""Writes the editor themes that ship with the program: sixteen "*.medtheme"
archives, two for each main category of the theme library (Romance, Travel,
Film, Music, Holidays, Sports, Home, Outdoor). Each holds a 4:3 format on a
160 x 120 page and a 16:9 format on a 160 x 90 page: a frame or border (no
tag), an emblem tagged as a logo and a title tagged as a subtitle, so that the
theme, logo and subtitle lists all show every theme. Their thumbnails are drawn
here the way the editor draws those of a saved theme: the page fitted into the
skin's "theme_thumb_background.png" on a white-to-grey ground, and once on a
transparent ground; slot 0 the whole page, 1 the logos, 2 the subtitles.

Needs python3-pil and fonts-dejavu-core. The output depends only on this file,
the skin picture and the fonts. Run from this folder: python3 make_themes.py"""
import io
from xml.sax.saxutils import escape
import math
import os
import zipfile

from PIL import Image, ImageDraw, ImageFont

STAMP = (2026, 1, 1, 0, 0, 0)
WIDTH = 160
HERE = os.path.dirname(os.path.abspath(__file__))
SKIN = os.path.join(HERE, "..", "..", "skins", "default", "theme_thumb_background.png")
FONTS = "/usr/share/fonts/truetype/dejavu/"
LOGO = "med.CThemeCategory.logo"
SUBTITLE = "med.CThemeCategory.tc_subtitle"
# The toolkit's numbers: solid and transparent pens and brushes.
SOLID, TRANSPARENT = 100, 106
# Drawn this many times larger, then scaled down: smooth edges.
SUPERSAMPLE = 4
# Page units of the em of a text element per point of its font size: the editor lays
# text out taking a page unit as a millimetre, and a point is 1/72 inch.
TEXT_SCALE = 25.4 / 72
# Colours of a thumbnail picture: few enough to keep the archives small.
THUMBNAIL_COLOURS = 128


def colour_xml(name, rgba):
    r, g, b, a = rgba
    return f'<{name} red="{r}" green="{g}" blue="{b}" alpha="{a}"/>'


def geometry_xml(x, y, w, h):
    return (f'<center x="{x + w / 2:g}" y="{y + h / 2:g}"/>'
            f'<size width="{w:g}" height="{h:g}"/>')


def tags_xml(tag):
    return f'<tags><{tag}/></tags>' if tag else ''


class Shape:
    """A filled rectangle, ellipse or outline (points in page units) without a pen."""

    def __init__(self, kind, box, rgba, tag=None, points=None, name=""):
        self.kind, self.box, self.rgba, self.tag = kind, box, rgba, tag
        self.points, self.name = points, name

    def xml(self, unique, resources):
        x, y, w, h = self.box
        name = f' name="{self.name}"' if self.name else ''
        outline = ''
        if self.points:
            inner = "".join(
                f'<point unique="{unique}{i:03d}" type="point" coloured="true" rotation="0" '
                f'visible="true"><center x="{px:.2f}" y="{py:.2f}"/>'
                f'<size width="0" height="0"/></point>' for i, (px, py) in enumerate(self.points))
            outline = (f'<free-form name="freeform.star"><graphic-document version="1">'
                       f'<bounding-box x="{x:.2f}" y="{y:.2f}" width="{w:.2f}" '
                       f'height="{h:.2f}"/>{inner}</graphic-document></free-form>')
        kind = "free-form" if self.points else self.kind
        return (f'<shape unique="{unique}" type="shape"{name} coloured="true" rotation="0" '
                f'visible="true" shape="{kind}" corner-radius="0">{outline}'
                f'{geometry_xml(x, y, w, h)}{tags_xml(self.tag)}'
                f'<gradient ok="false">{colour_xml("start", (0, 0, 0, 0))}'
                f'{colour_xml("end", (0, 0, 0, 0))}</gradient>'
                f'<brush style="{SOLID}">{colour_xml("color", self.rgba)}</brush>'
                f'<pen style="{TRANSPARENT}" width="1">{colour_xml("color", (0, 0, 0, 255))}'
                f'</pen></shape>')

    def draw(self, canvas, scale):
        layer = Image.new("RGBA", canvas.size, (0, 0, 0, 0))
        pen = ImageDraw.Draw(layer)
        x, y, w, h = self.box
        if self.points:
            pen.polygon([(px * scale, py * scale) for px, py in self.points], fill=self.rgba)
        elif self.kind == "ellipse":
            pen.ellipse([x * scale, y * scale, (x + w) * scale - 1, (y + h) * scale - 1],
                        fill=self.rgba)
        else:
            pen.rectangle([x * scale, y * scale, (x + w) * scale - 1, (y + h) * scale - 1],
                          fill=self.rgba)
        canvas.alpha_composite(layer)


class Text:
    """One centred line in a box of the page."""
    FACES = {"sans": ("DejaVu Sans", "DejaVuSans-Bold.ttf", 92, 90),
             "serif": ("DejaVu Serif", "DejaVuSerif-BoldItalic.ttf", 92, 93)}

    def __init__(self, box, text, size, rgb, face="sans", tag=SUBTITLE):
        self.box, self.text, self.size, self.rgb, self.face, self.tag = box, text, size, rgb, \
            face, tag

    def xml(self, unique, resources):
        family, _, weight, style = self.FACES[self.face]
        colour = "#%02X%02X%02X" % self.rgb
        entry = f"text{len(resources)}.xml"
        resources.append((entry, (
            '<?xml version="1.0" encoding="UTF-8"?>\n'
            '<richtext version="1.0.0.0" xmlns="http://www.wxwidgets.org">'
            f'<paragraphlayout textcolor="{colour}" fontpointsize="{self.size}" '
            f'fontstyle="{style}" fontweight="700" fontunderlined="0" fontface="{family}">'
            f'<paragraph alignment="2"><text textcolor="{colour}" fontpointsize="{self.size}" '
            f'fontstyle="{style}" fontweight="700" fontface="{family}">{escape(self.text)}</text>'
            '</paragraph></paragraphlayout></richtext>\n').encode("utf-8")))
        return (f'<text unique="{unique}" type="text" coloured="true" rotation="0" '
                f'visible="true">{geometry_xml(*self.box)}{tags_xml(self.tag)}'
                f'<defaultFont font="{family}" fontStyle="{style}" fontWeight="{weight}" '
                f'fontUnderlined="false" fontSize="{self.size}" textColour="{colour}"/>'
                f'<attachment-richtextbuffer name="{entry}"/></text>')

    def draw(self, canvas, scale):
        # What the editor shows for a title placeholder until it is edited.
        shown = self.text.replace("$$INSERTTITLE$$", "Click here to edit title").replace(
            "$$INSERTSUBTITLE$$", "Click here to edit subtitle")
        font = ImageFont.truetype(FONTS + self.FACES[self.face][1],
                                  max(1, round(self.size * TEXT_SCALE * scale)))
        pen = ImageDraw.Draw(canvas)
        x, y, w, _ = self.box
        pen.text(((x + w / 2) * scale, y * scale), shown, font=font, fill=self.rgb + (255,),
                 anchor="ma")


# Outlines, in page units.

def circle_points(cx, cy, rx, ry, count=24, start=0.0):
    return [(cx + rx * math.cos(start + 2 * math.pi * i / count),
             cy + ry * math.sin(start + 2 * math.pi * i / count)) for i in range(count)]


def star_points(cx, cy, outer, inner, spikes):
    points = []
    for i in range(2 * spikes):
        radius = outer if i % 2 == 0 else inner
        angle = -math.pi / 2 + math.pi * i / spikes
        points.append((cx + radius * math.cos(angle), cy + radius * math.sin(angle)))
    return points


def heart_points(cx, cy, size):
    points = []
    for i in range(32):
        t = 2 * math.pi * i / 32
        x = 16 * math.sin(t) ** 3
        y = 13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)
        points.append((cx + x * size / 34, cy - y * size / 34))
    return points


def ring_points(cx, cy, outer, inner):
    """A ring as one outline: out around the outer circle and back around the inner one,
    filled by the odd-even rule."""
    ring = circle_points(cx, cy, outer, outer, 28)
    hole = circle_points(cx, cy, inner, inner, 28)
    return ring + [ring[0], hole[0]] + hole[:0:-1] + [hole[0]]


def wave_points(top, height, amplitude, waves):
    points = [(0, height)]
    for i in range(33):
        x = WIDTH * i / 32
        points.append((x, top + amplitude * math.sin(2 * math.pi * waves * i / 32)))
    return points + [(WIDTH, height)]


def bounds(points):
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    return (min(xs), min(ys), max(xs) - min(xs), max(ys) - min(ys))


def outline(points, rgba, tag=None, name=""):
    return Shape("free-form", bounds(points), rgba, tag, points, name)


def rect(x, y, w, h, rgba, tag=None):
    return Shape("rectangle", (x, y, w, h), rgba, tag)


def ellipse(x, y, w, h, rgba, tag=None):
    return Shape("ellipse", (x, y, w, h), rgba, tag)


def border(inset, thickness, rgba, height):
    """Four bands along the page's edges, `inset` from them."""
    inner = WIDTH - 2 * inset
    return [rect(inset, inset, inner, thickness, rgba),
            rect(inset, height - inset - thickness, inner, thickness, rgba),
            rect(inset, inset + thickness, thickness, height - 2 * (inset + thickness), rgba),
            rect(WIDTH - inset - thickness, inset + thickness, thickness,
                 height - 2 * (inset + thickness), rgba)]


def band(height, size, rgba):
    return rect(0, height - size, WIDTH, size, rgba)


def title(height, text, rgb, face="sans", size=30, above=7):
    """The title line with its baseline `above` units over the page's bottom."""
    em = size * TEXT_SCALE
    return Text((8, height - above - em, WIDTH - 16, em * 1.3), text, size, rgb, face)


def confetti(height, colours, top=True, seed=7):
    """Small dots along the top edge (or above a bottom band 26 high), placed the same way
    on every run."""
    dots, state = [], seed
    for i in range(14):
        state = (state * 1103515245 + 12345) % 2 ** 31
        x = 4 + (WIDTH - 8) * i / 13
        y = 3 + state % 9 if top else height - 36 - state % 6
        dots.append(ellipse(x - 1.5, y, 3, 3, colours[i % len(colours)]))
    return dots


# The themes: each a function from the page height (120 or 90) to its elements, listed with
# its name and main category below.

def wedding(h):
    gold = (201, 162, 39, 255)
    ivory = (250, 245, 230, 255)
    return (border(0, 4, ivory, h) + border(6, 1, gold, h) +
            [band(h, 24, (250, 245, 230, 200)),
             outline(ring_points(74, 16, 8, 6), gold, LOGO, "Ring"),
             outline(ring_points(86, 16, 8, 6), gold, LOGO, "Ring"),
             title(h, "Just Married", (150, 112, 20), "serif", 34)])


def hearts(h):
    red = (200, 30, 60, 255)
    return ([band(h, 24, (230, 110, 140, 190)),
             outline(heart_points(16, 16, 18), red, LOGO, "Heart"),
             outline(heart_points(144, 16, 18), red, LOGO, "Heart"),
             outline(heart_points(30, 12, 9), (240, 120, 150, 255), LOGO, "Heart"),
             title(h, "With Love", (255, 255, 255), "serif", 34)])


def holiday(h):
    return ([outline(star_points(140, 18, 15, 10, 12), (255, 150, 20, 255), LOGO, "Sun rays"),
             ellipse(131, 9, 18, 18, (255, 215, 40, 255), LOGO),
             outline(wave_points(h - 24, h, 2.5, 2), (20, 160, 190, 215), name="Wave"),
             title(h, "Summer Holiday", (255, 255, 255))])


def postcard(h):
    white = (252, 252, 248, 255)
    return ([rect(0, 0, WIDTH, 5, white), rect(0, 5, 5, h - 23, white),
             rect(WIDTH - 5, 5, 5, h - 23, white), band(h, 18, white),
             rect(131, 9, 20, 24, (210, 50, 50, 255), LOGO),
             rect(133, 11, 16, 20, (255, 255, 255, 255), LOGO),
             outline(star_points(141, 21, 6, 2.5, 5), (40, 90, 170, 255), LOGO, "Stamp star"),
             title(h, "Wish You Were Here", (40, 70, 140), "serif", 26, 4)])


def filmstrip(h):
    black = (15, 15, 15, 255)
    holes = [rect(3 + 10 * i, y, 5, 4, (235, 235, 235, 255))
             for i in range(16) for y in (3, h - 7)]
    return ([rect(0, 0, WIDTH, 10, black), rect(0, h - 10, WIDTH, 10, black)] + holes +
            [ellipse(8, 14, 16, 16, (60, 60, 60, 255), LOGO)] +
            [ellipse(x, y, 4, 4, (210, 210, 210, 255), LOGO)
             for x, y in ((14, 15.5), (14, 24.5), (9.5, 20), (18.5, 20))] +
            [title(h, "$$INSERTTITLE$$", (255, 255, 255), size=26, above=14)])


def plain(h):
    white = (255, 255, 255, 255)
    return (border(4, 1.5, white, h) +
            [rect(4 + 1.5, h - 33, WIDTH - 11, 27.5, (0, 0, 0, 120)),
             outline([(12, 12), (12, 22), (20, 17)], (255, 255, 255, 200), LOGO, "Play mark"),
             Text((10, h - 30, WIDTH - 20, 13), "$$INSERTTITLE$$", 26, (255, 255, 255)),
             Text((10, h - 17, WIDTH - 20, 9), "$$INSERTSUBTITLE$$", 19, (220, 220, 220))])


def note(x, y, rgba):
    return [ellipse(x, y + 10, 6, 4.5, rgba, LOGO), rect(x + 4.5, y, 1.5, 12, rgba, LOGO)]


def concert(h):
    white = (255, 255, 255, 255)
    return ([band(h, 28, (40, 10, 70, 200)), band(h, 2, (255, 200, 60, 255))] +
            note(10, 8, white) + note(20, 5, white) + [rect(14.5, 5, 11.5, 2, white, LOGO)] +
            [title(h, "Live on Stage", (255, 220, 90), size=34)])


def party(h):
    colours = [(255, 60, 120, 255), (255, 210, 0, 255), (0, 190, 255, 255), (120, 220, 60, 255)]
    return (confetti(h, colours) + confetti(h, colours, False, 11) +
            [band(h, 26, (0, 0, 0, 140)),
             outline(star_points(146, 24, 9, 4, 5), (255, 210, 0, 255), LOGO, "Star"),
             title(h, "Let's Party!", (255, 90, 170), size=34, above=8)])


def christmas(h):
    snow = [ellipse(8 + 19 * i, 9 + (i * 7) % 11, 2.5, 2.5, (255, 255, 255, 230))
            for i in range(8)]
    return (border(0, 4, (190, 20, 30, 255), h) + border(4, 1.5, (20, 110, 50, 255), h) + snow +
            [band(h, 24, (20, 90, 40, 210)),
             outline(star_points(80, 17, 9, 3.8, 5), (255, 205, 40, 255), LOGO, "Star"),
             title(h, "Merry Christmas", (255, 255, 255), "serif")])


def fireworks(h):
    bursts = [(22, 18, (255, 200, 40, 255)), (138, 16, (255, 90, 180, 255)),
              (118, 28, (80, 220, 255, 255))]
    return ([band(h, 26, (10, 20, 60, 210))] +
            [outline(star_points(x, y, 10, 2, 12), rgba, LOGO, "Burst")
             for x, y, rgba in bursts] +
            [title(h, "Happy New Year", (255, 210, 80), size=30)])


def stadium(h):
    ball = [ellipse(132, 8, 20, 20, (255, 255, 255, 255), LOGO),
            outline(circle_points(142, 18, 4.5, 4.5, 5, -math.pi / 2), (20, 20, 20, 255), LOGO,
                    "Patch")]
    return ([band(h, 26, (30, 130, 50, 215)), rect(0, h - 27, WIDTH, 1.5, (255, 255, 255, 255))] +
            ball + [title(h, "Match Day", (255, 255, 255), size=38)])


def snow(h):
    hills = [(0, h), (0, h - 22)] + [(WIDTH * i / 16, h - 22 - 6 * math.sin(math.pi * i / 8) ** 2)
                                    for i in range(17)] + [(WIDTH, h)]
    flake = star_points(20, 18, 10, 2.2, 6)
    return ([outline(hills, (235, 245, 255, 230), name="Hills"),
             outline(flake, (120, 190, 255, 255), LOGO, "Snowflake"),
             ellipse(17.5, 15.5, 5, 5, (255, 255, 255, 255), LOGO),
             title(h, "Snow Days", (30, 90, 170), size=38, above=5)])


def birthday(h):
    balloons = []
    for x, y, rgba in ((10, 8, (230, 40, 50, 255)), (22, 4, (255, 200, 0, 255)),
                       (34, 9, (40, 120, 230, 255))):
        balloons += [rect(x + 4.5, y + 12, 0.8, 14, (90, 90, 90, 255), LOGO),
                     ellipse(x, y, 10, 13, rgba, LOGO)]
    colours = [(255, 90, 160, 255), (90, 200, 255, 255), (255, 220, 60, 255)]
    return (confetti(h, colours, True, 3)[5:] + [band(h, 26, (235, 70, 140, 200))] + balloons +
            [title(h, "Happy Birthday!", (255, 255, 255), size=34)])


def family(h):
    beige = (235, 220, 190, 255)
    brown = (120, 70, 30, 255)
    house = [outline([(8, 20), (20, 9), (32, 20)], (190, 60, 40, 255), LOGO, "Roof"),
             rect(11, 20, 18, 12, (250, 240, 220, 255), LOGO),
             rect(17.5, 25, 5, 7, brown, LOGO)]
    return (border(0, 4, beige, h) + [band(h, 22, (235, 220, 190, 220))] + house +
            [title(h, "Our Family", brown[:3], "serif", 34, 5)])


def leaf(cx, cy, length, angle, rgba):
    points = []
    for i in range(17):
        t = math.pi * i / 16
        along, across = length * (i / 16 - 0.5), length * 0.22 * math.sin(t)
        points.append((along, across))
    points += [(-x, -y) for x, y in points[1:-1]]
    turn = math.radians(angle)
    return outline([(cx + x * math.cos(turn) - y * math.sin(turn),
                     cy + x * math.sin(turn) + y * math.cos(turn)) for x, y in points],
                   rgba, LOGO, "Leaf")


def nature(h):
    greens = [(60, 150, 50, 255), (110, 180, 60, 255), (40, 120, 60, 255)]
    return ([band(h, 24, (30, 80, 30, 200)),
             leaf(12, 12, 20, 40, greens[0]), leaf(24, 8, 16, -15, greens[1]),
             leaf(148, 12, 20, 140, greens[2]), leaf(136, 8, 16, 195, greens[1]),
             title(h, "Into the Wild", (240, 255, 220), size=34)])


def mountains(h):
    far = [(0, h), (0, h - 18), (30, h - 34), (58, h - 20), (92, h - 40), (128, h - 22),
           (160, h - 32), (160, h)]
    near = [(0, h), (0, h - 12), (40, h - 24), (80, h - 14), (120, h - 26), (160, h - 12),
            (160, h)]
    compass = [ellipse(133, 7, 20, 20, (255, 255, 255, 230), LOGO),
               outline(star_points(143, 17, 9, 2.2, 4), (200, 60, 40, 255), LOGO, "Needle")]
    return ([outline(far, (110, 130, 160, 210), name="Mountains"),
             outline(near, (60, 75, 100, 235), name="Mountains")] + compass +
            [title(h, "On the Trail", (255, 255, 255), size=34, above=5)])


THEMES = [
    ("Wedding", 2, wedding), ("Hearts", 2, hearts),
    ("Holiday", 3, holiday), ("Postcard", 3, postcard),
    ("Filmstrip", 4, filmstrip), ("Plain", 4, plain),
    ("Concert", 5, concert), ("Party", 5, party),
    ("Christmas", 6, christmas), ("Fireworks", 6, fireworks),
    ("Stadium", 7, stadium), ("Snow", 7, snow),
    ("Birthday", 8, birthday), ("Family", 8, family),
    ("Nature", 9, nature), ("Mountains", 9, mountains),
]
FORMATS = (("format_43", 120, 4 / 3), ("format_169", 90, 16 / 9))


# Thumbnails.

def png(picture):
    out = io.BytesIO()
    if picture.mode == "RGBA":
        picture = picture.quantize(THUMBNAIL_COLOURS, Image.Quantize.FASTOCTREE)
    else:
        picture = picture.quantize(THUMBNAIL_COLOURS, Image.Quantize.MEDIANCUT)
    picture.save(out, "PNG", optimize=True)
    return out.getvalue()


def fitted_rect(ground, aspect):
    """Where the editor puts the picture of a page of `aspect` inside the tile."""
    w, h = ground.size
    ratio = w / math.trunc(w / aspect)
    tw, th = (ratio * h, h) if h < w / ratio else (w, w / ratio)
    tw, th = int(tw + 0.5), int(th + 0.5)
    return (w - tw) // 2, (h - th) // 2, tw, th


def page_picture(elements, height, size):
    scale = size[0] * SUPERSAMPLE / WIDTH
    canvas = Image.new("RGBA", (size[0] * SUPERSAMPLE, round(height * scale)), (0, 0, 0, 0))
    for element in elements:
        element.draw(canvas, scale)
    return canvas.resize(size, Image.LANCZOS)


def thumbnails(elements, height, aspect, ground):
    """Slot 0 the whole page, 1 its logos, 2 its subtitles; each plain and transparent."""
    x, y, tw, th = fitted_rect(ground, aspect)
    plain, clear = [], []
    for tag in (None, LOGO, SUBTITLE):
        chosen = [e for e in elements if tag is None or e.tag == tag]
        picture = page_picture(chosen, height, (tw, th))
        tile = ground.convert("RGBA")
        shade = Image.new("RGBA", (tw, th))
        for row in range(th):
            grey = round(255 - 45 * row / max(1, th - 1))
            shade.paste((grey, grey, grey, 255), (0, row, tw, row + 1))
        shade.alpha_composite(picture)
        tile.paste(shade, (x, y))
        plain.append(tile.convert("RGB"))
        empty = Image.new("RGBA", ground.size, (0, 0, 0, 0))
        empty.paste(picture, (x, y))
        clear.append(empty)
    return plain, clear


def theme_archive(name, category, design, ground):
    resources, formats = [], []
    for element_name, height, aspect in FORMATS:
        elements = design(height)
        body = "".join(e.xml(f"{7100000000 + 1000 * len(formats) + i}", resources)
                       for i, e in enumerate(elements))
        tags = sorted({e.tag for e in elements if e.tag})
        plain, clear = thumbnails(elements, height, aspect, ground)
        slots = {}
        for kind, pictures in (("thumbnails", plain), ("transparent-thumbnails", clear)):
            rows = []
            for index, picture in enumerate(pictures):
                entry = f"image{len(resources)}.png"
                resources.append((entry, png(picture)))
                rows.append(f'<thumbnail index="{index}"><imagedata name="{entry}"/></thumbnail>')
            slots[kind] = "".join(rows)
        formats.append(
            f'<{element_name}><graphicdocument version="1">'
            f'<bounding-box x="0" y="0" width="{WIDTH}" height="{height}"/>'
            f'<content-box x="0" y="0" width="{WIDTH}" height="{height}"/>{body}'
            f'</graphicdocument><tags>' + "".join(f'<tag name="{t}"/>' for t in tags) +
            f'</tags><thumbnails>{slots["thumbnails"]}</thumbnails>'
            f'<transparent-thumbnails>{slots["transparent-thumbnails"]}'
            f'</transparent-thumbnails></{element_name}>')
    xml = ('<?xml version="1.0" encoding="UTF-8"?>\n<theme version="1">'
           f'<settings duration="30.000000" fadeduration="1.000000" category="{category}"/>'
           f'<formats>{"".join(formats)}</formats></theme>\n')
    with zipfile.ZipFile(os.path.join(HERE, name + ".medtheme"), "w",
                         zipfile.ZIP_DEFLATED) as archive:
        for entry, data in resources + [("theme.xml", xml.encode("utf-8"))]:
            info = zipfile.ZipInfo(entry, STAMP)
            info.compress_type = zipfile.ZIP_DEFLATED
            archive.writestr(info, data)


def main():
    ground = Image.open(SKIN)
    if ground.mode.startswith("I"):
        # The skin stores 16 bits a channel.
        ground = ground.point(lambda v: v * (1 / 257)).convert("L")
    ground = ground.convert("RGB")
    for name, category, design in THEMES:
        theme_archive(name, category, design, ground)


if __name__ == "__main__":
    main()
