#!/usr/bin/env python3
"""Credits come out as their pages show them.

Under a private Xvfb the editor makes a 16:9 show of two photos and gets two
sets of credits through the credits wizard, each on a single colour with a line
typed through "New text" and ten seconds long: fading credits at the beginning
and scrolling credits at the end. Each page's frame is grabbed from the screen;
then the show is produced as AVI. In the produced frames the line has the
height, the left edge and the number of lines it has in its page's frame, all
relative to the frame. The fading line stands where its page shows it; the
scrolling one passes through the frame over the ten seconds: it enters from
below as the credits begin, passes the middle halfway and leaves at the top as
they end.
"""
import os
import subprocess
import sys

from credits_page import TEXT, WIZARD, CreditsPage
from journey import (JourneyError, Map, click, click_at, keys, move_pointer,
                     references_arguments, report, tool, type_text)

PHOTOS = 2
DURATION = 10
# Shares of the credits' length at which the line's place in the frame is judged.
INSTANTS = (0.06, 0.25, 0.5, 0.75, 0.94)
# Grey values above this are the line's ink on the black ground, also while the credits
# fade in and out over their first and last second.
INK = 64
# And grey values up to this the black ground, as a video codec gives it back.
GROUND = 24


class Picture:
    """The grey values of a picture, read by ImageMagick."""

    def __init__(self, path):
        size = tool("convert", path, "-format", "%w %h", "info:")
        self.width, self.height = (int(v) for v in size.split())
        self.grey = subprocess.run(["convert", path, "-colorspace", "gray", "-depth", "8",
                                    "gray:-"], capture_output=True, check=True).stdout

    def at(self, x, y):
        return self.grey[y * self.width + x]

    def box_of(self, test, share):
        """The smallest [x, y, w, h] holding the pixels whose grey value passes `test` in
        the rows where at least `share` of the pixels pass it."""
        xs, ys = [], []
        for y in range(self.height):
            row = self.grey[y * self.width:(y + 1) * self.width]
            found = [x for x, v in enumerate(row) if test(v)]
            if len(found) >= share * self.width:
                xs += [found[0], found[-1]]
                ys.append(y)
        if not ys:
            return None
        return [min(xs), ys[0], max(xs) - min(xs) + 1, ys[-1] - ys[0] + 1]


def ink(picture, frame):
    """The light ink on the black inside `frame` ([x, y, w, h] of `picture`): its rows as runs
    (a line of text each) and its leftmost column, both relative to the frame; None without
    ink."""
    x0, y0, width, height = frame
    rows, left = [], None
    for y in range(y0, y0 + height):
        # Between the row's first and last black pixel: the editor's buttons may stand
        # over the frame's edge.
        ground = [x for x in range(x0, x0 + width) if picture.at(x, y) <= GROUND]
        if not ground:
            continue
        lit = [x for x in range(ground[0], ground[-1]) if picture.at(x, y) > INK]
        if lit:
            rows.append(y - y0)
            left = lit[0] - x0 if left is None else min(left, lit[0] - x0)
    if not rows:
        return None
    runs = []
    for y in rows:
        if runs and y <= runs[-1][1] + 1:
            runs[-1][1] = y + 1
        else:
            runs.append([y, y + 1])
    return {"lines": [(a / height, b / height) for a, b in runs], "left": left / width,
            "top": runs[0][0] / height, "bottom": runs[-1][1] / height,
            "pixel": 1 / height}


def judge_lines(found, page, what):
    """The lines `found` in a frame as the `page` shows them: as many, the first as high and
    starting as far left, relative to the frame."""
    if len(found["lines"]) != len(page["lines"]):
        raise JourneyError("%s: %d lines where the page shows %d" % (
            what, len(found["lines"]), len(page["lines"])))
    height = found["lines"][0][1] - found["lines"][0][0]
    wanted = page["lines"][0][1] - page["lines"][0][0]
    if abs(height - wanted) > max(0.05 * wanted, 1.5 * page["pixel"]):
        raise JourneyError("%s: the first line is %.3f of the frame's height, on the page %.3f"
                           % (what, height, wanted))
    if abs(found["left"] - page["left"]) > 0.02:
        raise JourneyError("%s: the line starts at %.3f of the frame's width, on the page at "
                           "%.3f" % (what, found["left"], page["left"]))


class CreditsOutput(CreditsPage):
    def make_home(self):
        super().make_home()
        folder = os.path.join(self.media, "Holiday")
        for number in range(PHOTOS + 1, 4):
            path = os.path.join(folder, "photo%02d.jpg" % number)
            if os.path.exists(path):
                os.remove(path)

    def choose(self, name):
        """Clicks a radio button of the wizard until it holds: a click while the wizard
        still settles is lost."""
        for attempt in range(5):
            click(self.map.wait_control("the choice " + name, top=WIZARD, name=name))
            try:
                self.map.wait(name + " chosen", lambda m: (Map.control(
                    m, top=WIZARD, name=name) or {}).get("checked"), 10)
                return
            except JourneyError:
                if attempt == 4:
                    raise

    def page_ink(self, name, empty):
        """The typed line on the page, measured in the page's frame (the black of the single
        colour inside the frame picture) once a click on the editor's empty place `empty`
        (shares of its width and height) has left it unselected."""
        editor = self.map.wait_control("the page editor", top=WIZARD, name="EditorPanel")
        path = os.path.join(self.root, name + "_page.png")
        x, y, width, height = editor["rect"]
        self.map.settle("the page")
        before = self.wait_page_change("the page with the new line", None)
        # A click the busy editor did not take leaves the line selected: clicked again.
        for attempt in range(3):
            click_at(x + int(width * empty[0]), y + int(height * empty[1]))
            move_pointer(1, 1)
            try:
                self.wait_page_change("the line unselected", before)
                break
            except JourneyError:
                if attempt == 2:
                    raise
        tool("import", "-window", "root", "-crop", "%dx%d+%d+%d" % (
            width, height, x, y), "+repage", path)
        page = Picture(path)
        frame = page.box_of(lambda v: v == 0, 0.3)
        if not frame or frame[2] < width // 3:
            raise JourneyError("the page shows no black frame: %s" % frame)
        found = ink(page, frame)
        if not found:
            raise JourneyError("the page shows no line in its frame %s" % frame)
        return found

    def credits(self, position, kind, empty):
        """Credits at `position` of `kind` (the wizard's radio buttons) on a single colour
        with the typed line, DURATION seconds long; the line as their page shows it."""
        click(self.map.wait_control("the Credits button", name="CreditsButton"))
        self.map.wait("the credits wizard", lambda m: Map.window(m, WIZARD))
        self.choose(position)
        self.next_page(kind)
        self.choose(kind)
        self.next_page("UseColorBackgroundRadioButton")
        self.choose("UseColorBackgroundRadioButton")
        self.next_page("EditorPanel")
        self.new_text(TEXT)
        click(self.map.wait_control("the duration", top=WIZARD, name="DurationTextField"))
        keys("ctrl+a")
        type_text(str(DURATION))
        page = self.page_ink(kind, empty)
        self.create_credits()
        return page

    def credits_spans(self):
        """The times of the credits at the beginning and of those at the end."""
        def credits(snapshot):
            found = [i for i in snapshot["timeline"]
                     if i["kind"] == "CTrackListBoxCreditsItem"]
            return sorted(found, key=lambda i: i["from"]) if len(found) == 2 else None
        items = self.map.wait("both credits on the timeline", credits)
        for item in items:
            if abs(item["to"] - item["from"] - DURATION) > 0.01:
                raise JourneyError("credits last %.2f s, not %d" % (
                    item["to"] - item["from"], DURATION))
        return [(item["from"], item["to"]) for item in items]

    def movie_ink(self, time):
        path = os.path.join(self.root, "frame.png")
        tool("ffmpeg", "-nostdin", "-v", "error", "-y", "-ss", "%.3f" % time, "-i", self.movie,
             "-frames:v", "1", path)
        picture = Picture(path)
        return ink(picture, [0, 0, picture.width, picture.height])

    def judge_scrolling_against_page(self, page, span):
        """The line as the page shows it: its lines, their height and its left edge within a
        few percent of the frame; its block passing the frame at an even speed, from just
        below it as the credits begin to just above it as they end."""
        block = page["bottom"] - page["top"]
        start, end = span
        for share in INSTANTS:
            time = start + share * (end - start)
            found = self.movie_ink(time)
            # The block's centre, in frame heights from the top: below the frame at the
            # start, above it at the end.
            centre = 1 + block / 2 - (1 + block) * share
            what = "the scrolling credits' frame at %.2f s (%d %% of them)" % (time, share * 100)
            if not found:
                raise JourneyError("%s shows no line; the page's line should stand at %.2f of "
                                   "the frame's height" % (what, centre))
            if share in (INSTANTS[0], INSTANTS[-1]):
                # Entering and leaving: only the part inside the frame shows.
                if share < 0.5 and found["top"] < 0.85:
                    raise JourneyError("%s: the line already stands at %.3f" % (
                        what, found["top"]))
                if share > 0.5 and found["bottom"] > 0.15:
                    raise JourneyError("%s: the line still reaches down to %.3f" % (
                        what, found["bottom"]))
                continue
            judge_lines(found, page, what)
            shown = (found["top"] + found["bottom"]) / 2
            if abs(shown - centre) > 0.03:
                raise JourneyError("%s: the line's middle stands at %.3f of the frame's "
                                   "height, scrolling over the credits' length puts it at %.3f"
                                   % (what, shown, centre))

    def judge_fading_against_page(self, page, span):
        """The single fading page's line where the page shows it, between its fades."""
        start, end = span
        for share in (0.25, 0.5, 0.75):
            time = start + share * (end - start)
            found = self.movie_ink(time)
            what = "the fading credits' frame at %.2f s" % time
            if not found:
                raise JourneyError("%s shows no line" % what)
            judge_lines(found, page, what)
            if abs(found["top"] - page["top"]) > 0.02:
                raise JourneyError("%s: the line's top stands at %.3f of the frame's height, "
                                   "on the page at %.3f" % (what, found["top"], page["top"]))

    def steps(self):
        self.make_home()
        self.start_editor([], "credits output")
        self.new_project()
        self.add_photos(PHOTOS)
        # The fading page fills its editor; the scrolling page's frame leaves room below.
        fading = self.credits("StartRadioButton", "FadingPagesRadioButton", (0.5, 0.98))
        scrolling = self.credits("EndRadioButton", "ScrollingPageRadioButton", (0.2, 0.67))
        spans = self.credits_spans()
        self.produce()
        self.judge_fading_against_page(fading, spans[0])
        self.judge_scrolling_against_page(scrolling, spans[1])


def main():
    return report("credits output", CreditsOutput(references_arguments(__doc__.split("\n")[0])))


if __name__ == "__main__":
    sys.exit(main())
