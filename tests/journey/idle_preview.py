#!/usr/bin/env python3
"""The stopped preview answers the pointer in the real editor, driven by xdotool alone.

Stopped, the preview presents its picture only when something changed, not every turn of its
player: the controls drawn over it must still follow the pointer. Under a private Xvfb with
openbox the editor opens the preview journey's show of four photos; the pointer rests on the
stopped picture, then on the play button, which cross-fades to its hover picture and stays
so, then back on the picture, where the button fades back to what it was. The log never says
that a part "is not part of this build".
"""
import sys

import journey
import preview
from journey import JourneyError, centre, move_pointer, poll, tool
from preview import PreviewJourney, crop, differing_pixels, overlay

# Seconds for the play button's picture to stand still (two screenshots in a row alike).
LIMIT = 15.0


class IdlePreviewJourney(PreviewJourney):
    def button_shots(self, button, name):
        """Screenshots of the button, newest last, until two in a row are alike."""
        shots = []

        def settled():
            shot = self.screenshot("%s-%02d" % (name, len(shots)))
            shots.append(crop(shot, button, shot + ".button.png"))
            return len(shots) > 1 and differing_pixels(shots[-2], shots[-1]) == 0
        poll("the play button to stand still (%s)" % name, settled, LIMIT, self.editor.alive)
        return shots[-1]

    def steps(self):
        self.open_show()
        snapshot = self.placed_preview()
        tool("xdotool", "windowraise", self.main_window())
        panel = journey.Map.control(snapshot, name="PreviewPanel")
        button = overlay(snapshot, "PreviewPlayButton")["rect"]
        x, y, width, _ = panel["rect"]
        # Inside the picture, above the button and clear of it.
        aside = (x + width // 2, y + max(12, (button[1] - y) // 3))
        if button[1] <= aside[1]:
            raise JourneyError("no room above the play button %s in %s" % (button, panel["rect"]))

        move_pointer(*aside)
        plain = self.button_shots(button, "plain")
        move_pointer(*centre(button))
        hovered = self.button_shots(button, "hovered")
        if differing_pixels(plain, hovered) == 0:
            raise JourneyError("the stopped preview's play button did not light up under the "
                               "pointer")
        move_pointer(*aside)
        back = self.button_shots(button, "back")
        if differing_pixels(plain, back) != 0:
            raise JourneyError("the play button stayed lit once the pointer left it (%d pixels)"
                               % differing_pixels(plain, back))
        self.editor.alive()
        self.log_names_no_missing_part()


if __name__ == "__main__":
    sys.exit(preview.main(IdlePreviewJourney, "idle_preview", __doc__))
