#!/usr/bin/env python3
"""A text that lasts from a landscape photo into a portrait one, in the real editor.

Under a private Xvfb with openbox, an empty home and the ALSA null device, the editor
makes a 16:9 show of a 4000x3000 photo and a 2000x3000 portrait through its windows; on
the first slide "New text" takes a title typed as a person types it, in the new text's
black, which lasts into the portrait and reaches beyond the portrait's left edge. On the
portrait the slide editor shows the title's letters over the black bar beside the picture,
and a frame of a produced AVI shows them there too, as far left of the portrait's edge as
the slide does. Typed over with two hundred characters, the title shows over the bar in
the slide, in a second production and in the preview as the show plays, alike.
"""
import argparse
import os
import re
import sys

import journey
import preview
from journey import JourneyError, Map, centre, click, click_at, tool

PHOTOS = 2
TITLE = "Summer in Lisboa 2026 - the old town, the river and the trams"
SIZES = {1: "4000x3000", 2: "2000x3000"}
# The show's frame; the 2:3 portrait fills its height between two black bars.
FRAME = (640, 360)
PORTRAIT_LEFT = (FRAME[0] - FRAME[1] * 2 // 3) // 2
# The portrait's own colour (photo 2: hue 72 at 60 % saturation, 45 % lightness).
PORTRAIT_GREEN = "g>0.55 && r>0.45 && b<0.3"
# Letters or their light halo; the bars are black.
LIGHT = "r>0.6 && g>0.6 && b>0.6"


def profile(picture, rect, condition):
    """The share of pixels meeting `condition` in each column of `rect` of the picture."""
    return journey.condition_profile(picture, condition, preview.geometry_of(rect), rows=False)


def reach_beyond(picture, rect, edge):
    """How far left of the column `edge` the light pixels in `rect` reach (0 for none)."""
    left = [rect[0] + i for i, share in enumerate(profile(picture, rect, LIGHT))
            if share > 0 and rect[0] + i < edge]
    return edge - left[0] if left else 0


def portrait_columns(shot, shown):
    """The screenshot's columns of the portrait, on a row low in the frame clear of the
    slide's buttons; `shown` is the rectangle the frame is shown in."""
    row = [shown[0], shown[1] + shown[3] * 3 // 4, shown[2], 1]
    return [shown[0] + i for i, share in enumerate(profile(shot, row, PORTRAIT_GREEN))
            if share > 0]


def overlaid(shot, shown):
    """Whether light pixels stand right of the portrait, where the show has only its black
    bar: the preview's "Buffering..." written over the picture as playing starts."""
    green = portrait_columns(shot, shown)
    if len(green) < 10:
        return False
    bar = [green[-1] + 2, shown[1], shown[0] + shown[2] - green[-1] - 2, shown[3]]
    return bar[2] > 0 and any(share > 0 for share in profile(shot, bar, LIGHT))


def reach_of(shot, shown, area):
    """How far the light pixels in `area` of the screenshot reach left of the portrait, as
    a share of the frame's width; `shown` is the rectangle the frame is shown in. None
    while the portrait is not to be seen."""
    green = portrait_columns(shot, shown)
    if len(green) < 10:
        return None
    frame_width = (green[-1] - green[0] + 1) * FRAME[0] / (FRAME[0] - 2 * PORTRAIT_LEFT)
    return reach_beyond(shot, area, green[0]) / frame_width or None


class PortraitTextJourney(preview.PreviewJourney):
    def make_home(self):
        super().make_home()
        photos = os.path.join(self.media, "Holiday")
        for number, size in SIZES.items():
            self.make_photo(number, os.path.join(photos, "photo%02d.jpg" % number), size)

    def slide_reach(self, words, name):
        """On the portrait's slide: how far the letters of `words` reach left of the
        portrait, as a share of the frame's width."""
        journey.move_pointer(1, 1)
        snapshot = self.map.wait("the text \"%s\" on the slide" % words[:20], lambda m: next(
            (e for e in m["slide"] if e["text"] == words), None) and m)
        element = next(e for e in snapshot["slide"] if e["text"] == words)
        slide = Map.control(snapshot, name="VideoPanel")["rect"]
        area = preview.clear_of_buttons(element["rect"], snapshot)
        return journey.poll("the slide's text beside the portrait", lambda: reach_of(
            self.screenshot(name), slide, area), 10, self.editor.alive)

    def preview_reach(self):
        """The show played in the preview: how far its text reaches left of the portrait
        while the portrait plays, as a share of the frame's width."""
        snapshot = self.placed_preview()
        panel = Map.control(snapshot, name="PreviewPanel")["rect"]
        bar = preview.overlay(snapshot, "PreviewTimeDisplay")["rect"]
        shown = [panel[0], panel[1], panel[2], bar[1] - panel[1]]
        click_at(*centre(preview.overlay(snapshot, "PreviewPlayButton")["rect"]))
        self.map.wait("the preview playing", lambda m: preview.overlay(m, "PreviewStopButton"))
        # Pictures until the show has played to its end, judged afterwards.
        shots = []
        while preview.overlay(self.map.read(), "PreviewStopButton") and len(shots) < 200:
            shots.append(journey.grab_screen(shown, os.path.join(
                self.root, "playing-%03d.png" % len(shots))))
        self.editor.alive()
        local = [0, 0, shown[2], shown[3]]
        reaches = [r for r in (reach_of(shot, local, local) for shot in shots[::-1]
                               if not overlaid(shot, local)) if r]
        if not reaches:
            raise JourneyError("the preview showed no text beside the portrait in %d pictures "
                               "(%s)" % (len(shots), self.root))
        return max(reaches)

    def frame_reach(self, words, movie, at):
        """In the produced frame at `at` seconds: how far the letters of `words` reach left
        of the portrait, as a share of the frame's width."""
        frame = os.path.join(self.root, os.path.basename(movie) + ".png")
        tool("ffmpeg", "-v", "error", "-y", "-ss", "%.2f" % at, "-i", movie, "-frames:v", "1",
             frame)
        with open(self.project, encoding="utf-8") as project:
            text = project.read()
        page = [float(v) for v in re.search(
            r'<content-box x="([-\d.]+)" y="([-\d.]+)" width="([\d.]+)" height="([\d.]+)"',
            text).groups()]
        box = next((b for b in preview.saved_texts(text) if words in b[4]), None)
        if not box:
            raise JourneyError("the saved show holds no text \"%s\"" % words[:20])
        scale = FRAME[0] / page[2]
        rect = [max(0, int((box[0] - page[0]) * scale) - 2), int((box[1] - page[1]) * scale),
                int(box[2] * scale) + 4, max(1, int(box[3] * scale))]
        return reach_beyond(frame, rect, PORTRAIT_LEFT) / FRAME[0], frame

    def judge(self, words, movie, what):
        """The slide and a frame of `movie` on the portrait show `words` beyond the
        portrait's left edge, reaching as far as each other."""
        slide = self.slide_reach(words, "slide_" + os.path.basename(movie))
        self.save_again()
        self.movie = movie
        self.produce()
        portrait = Map.pictures(self.map.read())[1]
        frame, picture = self.frame_reach(words, movie, (portrait["from"] + portrait["to"]) / 2)
        if not frame or abs(frame - slide) > 0.02:
            raise JourneyError("%s reaches %.3f of the frame's width left of the portrait in "
                               "the produced frame (%s), %.3f on the slide" % (
                                   what, frame, picture, slide))
        return slide

    def steps(self):
        self.start_window_manager()
        self.make_home()
        self.start_editor([], "first")
        self.new_project()
        self.add_photos(PHOTOS)
        journey.move_pointer(1, 1)
        self.text_dialog(lambda: click(self.map.wait(
            "the New text button", lambda m: preview.overlay(m, "NewTextButton"))), TITLE)
        # The text's box, left of the frame's middle, reaches over the portrait's left bar.
        portrait = Map.pictures(self.map.read())[1]
        texts = [item for item in self.map.read()["timeline"]
                 if item["kind"] == "CTrackListBoxSubtitleItem"]
        if len(texts) != 1 or texts[0]["to"] < portrait["to"] - 0.01:
            raise JourneyError("the new text does not last into the portrait: %s" % texts)
        self.move_to(portrait, "the portrait")
        self.save_as()
        self.judge(TITLE, os.path.join(self.home, "Title.avi"), "the title")
        self.edit_title(TITLE, preview.LONG_SUBTITLE)
        slide = self.judge(preview.LONG_SUBTITLE, os.path.join(self.home, "Long.avi"),
                           "the long subtitle")
        played = self.preview_reach()
        if abs(played - slide) > 0.03:
            raise JourneyError("the long subtitle reaches %.3f of the frame's width left of the "
                               "portrait in the preview, %.3f on the slide" % (played, slide))
        self.quit()


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--programs", required=True, help="the folder of the built editor")
    parser.add_argument("--keep", help="a folder that keeps the run's files")
    journey.PHOTOS = PHOTOS
    return journey.run_journey(PortraitTextJourney, "portrait_text", parser.parse_args())


if __name__ == "__main__":
    sys.exit(main())
