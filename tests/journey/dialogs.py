#!/usr/bin/env python3
"""Five dialogs of the editor as a person sees them.

Under a private Xvfb with openbox, an empty home and the ALSA null device, the
editor opens a show of four photos joined by crossfades with a minute of
music, whose transition tiles on the timeline show the crossfade's picture;
then the Music, Transitions (one transition of the timeline), Durations,
Settings and Encoding dialogs open one after the other through the main
window, by xdotool alone. Each dialog is judged against its reviewed picture
(ImageMagick; the live previews are blacked out in both); its header shows its
texts, and its enabled texts keep a contrast of 4.5:1. Each is closed with
Cancel. Before the Transitions dialog closes, "Cube" is picked from its list: its
live sample turns the two pictures on a cube (screenshots at two instants show the
faces' far edges shorter than the near one and the edge between them moving),
not a dissolve. Then Create for videoportal with the shipped empty portal client
and a video clip added to the show each end in a message that says what is
missing or refused (read from the UI map). The editor still runs after them and
its log names no missing part.
"""
import os
import shutil
import subprocess
import sys
import time

import journey
import preview
from first_start import geometry, text_contrast
from journey import JourneyError, Map, centre, click, focus, keys, poll, tool

# The parts of controls whose pictures move or depend on the run, blacked out before
# judging: a control's name and how far from its left edge the part starts (the music
# list's third column shows the run's own folder).
MOVING = {"PreviewPanel": 0, "TrackList": 300}
# The share of a dialog's pixels that may differ: one wrong 16 x 16 icon is more on
# each of the five.
SHARE = 0.0005
# The skinned texts of a dialog's header, and the kinds of controls whose texts keep
# a contrast of 4.5:1.
HEADER_TEXTS = ["FirstTextLabel", "SecondTextLabel"]
TEXTS = {"wxStaticText", "wxCheckBox", "wxRadioButton"}
CANCELS = ["Cancel", "&Cancel"]
# The transition the Transitions dialog's sample is to show turning, the line of the sample
# (a share of the preview's height from its top) above the near edge's top yet below
# the far edges' tops, and the share of the picture's width at either end of that line
# that the turned faces leave black.
CUBE = "Cube"
CUBE_LINE = 0.08
CUBE_MARGIN = 0.03
# The different pictures of the sample (its judged line differing) looked at before it
# counts as showing no cube turning (the sample plays a second of the first picture, three
# of the turn, one of the second), and the bound for a sample that shows no new picture.
CUBE_PICTURES = 40
CUBE_LIMIT = 150


def line_pixels(shot, x, y, width):
    """One screen line of a picture, as 8-bit RGB bytes."""
    return subprocess.run(["convert", shot, "-crop", "%dx1+%d+%d" % (width, x, y), "+repage",
                           "-depth", "8", "rgb:-"], capture_output=True, check=True).stdout


def line_colours(data):
    """A line's pixels as letters: k black, b blue (the sample's first picture), o orange
    (its second), ? anything else (edges, mixtures)."""
    letters = []
    for i in range(0, len(data) - 2, 3):
        r, g, b = data[i], data[i + 1], data[i + 2]
        letters.append("k" if max(r, g, b) < 40 else "b" if b > r + 40 else
                       "o" if r > b + 40 else "?")
    return "".join(letters)


def cube_seam(line, left, right):
    """Where the first picture's face meets the second's on a line of the sample, when the
    line shows a cube turning: black at both ends of the picture [left, right), then the
    first picture, then the second (the clockwise turn brings it in from the right), each
    at least a tenth of the picture wide. None otherwise."""
    width = right - left
    margin = max(2, int(width * CUBE_MARGIN))
    inside = line[left:right]
    if len(inside) < 20 or inside[:margin].strip("k") or inside[-margin:].strip("k"):
        return None
    faces = inside.strip("k?")
    first = faces.rstrip("o?")
    second = faces[len(first):].lstrip("?")
    if first.strip("b") or second.strip("o") or min(len(first), len(second)) < width // 10:
        return None
    return left + inside.index(faces) + len(first)


class Dialogs(preview.PreviewJourney):
    def open_music(self):
        click(self.map.wait_control("the Music button", name="MovieMusicButton"))
        return "Music"

    def through_popup(self, title, opening):
        """Runs `opening` (a pop-up menu and keys) until the dialog `title` opens: a click
        that opens no pop-up, or keys that reach the pop-up before it takes them, are
        tried again."""
        for _ in range(3):
            try:
                opening()
                self.map.wait("the dialog \"%s\"" % title, lambda m: Map.window(m, title), 5.0)
                return title
            except JourneyError:
                keys("Escape")
        raise JourneyError("the pop-up menu did not open the dialog \"%s\"" % title)

    def open_transitions(self):
        """Edit, the last item of a timeline transition's context menu: the choice of its
        transition."""
        snapshot = self.map.read()
        tile = next(item for item in snapshot["timeline"]
                    if item["kind"].endswith("TransitionItem"))
        x, y = centre(tile["rect"])

        def opening():
            journey.click_at(x, y, "3")
            self.wait_popup_menu("the transition's context menu", 10.0)
            keys("Up", "Return")
        return self.through_popup("Transitions", opening)

    def open_durations(self):
        click(self.map.wait_control("the Durations button", name="ChangePictureDurationButton"))
        return "Transition settings"

    def open_settings(self):
        if not self.menu_item("Settings", "Common"):
            raise JourneyError("the Settings menu holds no Common item")
        return "Settings"

    def open_encoding(self):
        """The produce pop-up's first item: the production wizard."""
        def opening():
            click(self.map.wait_control("the Produce button",
                                        name="MovieEditorFooterPanel_EncodeButton"))
            self.wait_popup_menu("the produce pop-up", 10.0)
            keys("Down", "Return")
        return self.through_popup("Encoding", opening)

    def message_box(self, what, opening, wanted):
        """The message box whose text holds `wanted`, once `opening` showed it (a pop-up's
        keys that come before it maps go elsewhere and are tried again); closed after."""
        def shown(snapshot):
            return next((box for box in snapshot.get("messageBoxes", [])
                         if wanted in box["text"]), None)
        box = None
        for _ in range(3):
            try:
                opening()
                box = self.map.wait(what, shown, 10.0)
                break
            except JourneyError:
                keys("Escape")
        if not box:
            raise JourneyError("no message box for %s" % what)
        focus(journey.native_window(box["title"], self.editor.alive))
        keys("Return")
        self.map.wait(what + " to close", lambda m: not m.get("messageBoxes"))
        return box["text"]

    def portal_without_client(self):
        """The produce pop-up's last item, Create for videoportal, with the portal client the
        program ships (empty): a message says so and names the settings; no wizard opens."""
        def opening():
            click(self.map.wait_control("the Produce button",
                                        name="MovieEditorFooterPanel_EncodeButton"))
            self.wait_popup_menu("the produce pop-up", 10.0)
            keys("Down", "Down", "Down", "Return")
        text = self.message_box("the message on the missing portal client", opening,
                                "No video portal client is configured")
        for setting in ["clientid", "clientsecret", "redirectpage", "scope"]:
            if "\"med.portal.oauth2.%s\"" % setting not in text:
                raise JourneyError("the portal message names no %s: %s" % (setting, text))
        if Map.window(self.map.read(), "Encoding"):
            raise JourneyError("the production wizard opened without a portal client")

    def video_refused(self):
        """Add pictures with a video clip: the slideshow takes pictures only, and says so
        for the clip instead of calling it unreadable."""
        clip = os.path.join(self.media, "clip.mp4")
        tool("ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i",
             "testsrc=duration=1:size=64x48:rate=5", "-pix_fmt", "yuv420p", clip)

        def opening():
            click(self.map.wait_control("the Add pictures button", name="MovieAddButton"))
            self.pick("Choose a file", self.media, "clip.mp4", pattern="*.mp4")
        text = self.message_box("the message on the clip", opening,
                                "The slideshow takes pictures only.")
        if not text.rstrip().endswith("clip.mp4") or "couldn't be opened" in text:
            raise JourneyError("the message on the clip: %s" % text)
        if len(Map.pictures(self.map.read())) != preview.PHOTOS:
            raise JourneyError("the clip changed the timeline")

    def still_shot(self, window, name):
        """The window's picture once it holds still for a second (fade-ins, lists that fill
        in steps), its moving previews aside."""
        shot = os.path.join(self.root, name + ".png")
        earlier = os.path.join(self.root, name + ".earlier.png")
        tool("import", "-window", window, earlier)

        def unchanged():
            time.sleep(1.0)
            tool("import", "-window", window, shot)
            same = subprocess.run(
                ["compare", "-metric", "AE", self.masked(earlier, name, "before"),
                 self.masked(shot, name, "now"), "null:"],
                capture_output=True, text=True).stderr.strip() == "0"
            shutil.copyfile(shot, earlier)
            return same
        poll("the dialog %s to hold still" % name, unchanged, 30, self.editor.alive)
        return shot

    def moving_rects(self, title, window):
        """The rectangles of the dialog's moving parts, relative to its client area."""
        x0, y0 = geometry(window)[:2]
        snapshot = self.map.read()
        return [[c["rect"][0] - x0 + MOVING[c["name"]], c["rect"][1] - y0,
                 c["rect"][2] - MOVING[c["name"]], c["rect"][3]]
                for c in snapshot["controls"] if c["top"] == title and c["name"] in MOVING]

    def masked(self, picture, name, suffix):
        copy = os.path.join(self.root, "%s.%s.masked.png" % (name, suffix))
        drawing = ["-fill", "black"]
        for x, y, width, height in self.rects:
            drawing += ["-draw", "rectangle %d,%d %d,%d" % (x, y, x + width - 1, y + height - 1)]
        tool("convert", picture, *drawing, copy)
        return copy

    def judge(self, title, name, before_closing=None):
        self.map.wait("the dialog \"%s\"" % title, lambda m: Map.window(m, title))
        self.map.settle("the dialog \"%s\"" % title)
        window = journey.native_window(title, self.editor.alive)
        focus(window)
        journey.move_pointer(1, 1)
        self.rects = self.moving_rects(title, window)
        shot = self.still_shot(window, name)
        reference = os.path.join(self.args.references, name + ".png")
        if self.args.update_references:
            # The reference keeps the blacked-out parts black: what it shows is judged.
            shutil.copyfile(self.masked(shot, name, "shot"), reference)
        else:
            self.compare_with_reference(self.masked(shot, name, "shot"),
                                        self.masked(reference, name, "reference"),
                                        "the dialog \"%s\"" % title, limit=SHARE)
        snapshot = self.map.read()
        for text in HEADER_TEXTS:
            control = Map.control(snapshot, top=title, name=text)
            if not control or not control["label"].strip("- "):
                raise JourneyError("the dialog \"%s\" shows no %s" % (title, text))
        # Disabled texts are left out, as the contrast rule leaves them out.
        x0, y0 = geometry(window)[:2]
        for control in snapshot["controls"]:
            if control["top"] != title or control["class"] not in TEXTS or \
                    not control["enabled"] or not control["label"].strip():
                continue
            x, y, width, height = control["rect"]
            ratio = text_contrast(shot, [x - x0, y - y0, width, height])
            if ratio < 4.5:
                raise JourneyError("the dialog \"%s\": \"%s\" has a contrast of %.2f:1 only"
                                   % (title, control["label"], ratio))
        if before_closing:
            before_closing(title)
        self.cancel(title)

    def sample_turns_a_cube(self, title):
        """Picks "Cube" in the Transitions dialog's list by keys and waits for its sample to
        show the cube at two instants, the edge between the faces moved in between."""
        def cube_rows(snapshot):
            return next((c for c in snapshot["controls"]
                         if c["top"] == title and CUBE in c.get("items", [])), None)
        rows = cube_rows(self.map.read())
        if not rows:
            raise JourneyError("the dialog \"%s\" offers no %s" % (title, CUBE))
        index = rows["items"].index(CUBE)
        click(rows)
        keys("Home", *["Down"] * index)
        self.map.wait("the row \"%s\" selected" % CUBE,
                      lambda m: (cube_rows(m) or {}).get("selection") == index)
        panel = Map.control(self.map.read(), top=title, name="PreviewPanel")
        line_y = int(panel["rect"][3] * CUBE_LINE)
        samples = []  # (the line's letters, the picture of the sample)
        pictures = set()

        def two_instants():
            # The panel alone, uncompressed: a screenshot comes quickly, and a sample that
            # plays slowly on a busy machine is looked at until it has shown enough of
            # itself, however long that takes.
            picture = journey.grab_screen(panel["rect"], os.path.join(
                self.root, "cube_sample_%d.ppm" % len(samples)))
            # The line lies in the picture, above the panel's ever-changing time display.
            line = line_pixels(picture, 0, line_y, panel["rect"][2])
            pictures.add(line)
            if len(pictures) > CUBE_PICTURES:
                raise JourneyError("the sample of \"%s\" showed %d pictures, none two of a "
                                   "cube turning (%s)" % (CUBE, CUBE_PICTURES, picture))
            samples.append((line_colours(line), picture))
            # The picture's extent: where any of the lines shows one of the pictures (the
            # panel's border aside).
            lit = [i for line, _ in samples for i, letter in enumerate(line) if letter in "bo"]
            if not lit:
                return False
            left, right = min(lit), max(lit) + 1
            seams = [(cube_seam(line, left, right), path) for line, path in samples]
            seams = [seam for seam in seams if seam[0] is not None]
            if not seams or max(seams)[0] - min(seams)[0] < (right - left) // 10:
                return False
            for seam, path in (min(seams), max(seams)):
                shutil.copyfile(path, os.path.join(self.root, "cube_at_%d.ppm" % seam))
            return True
        poll("the sample of \"%s\" to show a cube turning" % CUBE, two_instants, CUBE_LIMIT,
             self.editor.alive)

    def cancel(self, title):
        snapshot = self.map.read()
        button = next((Map.control(snapshot, top=title, label=label) for label in CANCELS
                       if Map.control(snapshot, top=title, label=label)), None)
        if button:
            click(button)
        else:
            focus(journey.native_window(title, self.editor.alive))
            keys("Escape")
        self.map.wait("the dialog \"%s\" to close" % title, lambda m: not Map.window(m, title))

    def transition_tiles_show_their_picture(self):
        """Each crossfade tile of the timeline holds the crossfade's picture from the
        program folder (ImageMagick finds it in the tile)."""
        journey.move_pointer(1, 1)
        shot = self.screenshot("timeline")
        picture = os.path.join(self.args.programs, "animations", "icons", "crossfade.png")
        tiles = [item for item in self.map.read()["timeline"]
                 if item["kind"].endswith("TransitionItem")]
        if len(tiles) != preview.PHOTOS - 1:
            raise JourneyError("%d transitions on the timeline" % len(tiles))
        for number, tile in enumerate(tiles):
            crop = preview.crop(shot, tile["rect"], os.path.join(self.root, "tile%d.png" % number))
            found = subprocess.run(["compare", "-metric", "RMSE", "-subimage-search", crop,
                                    picture, "null:"], capture_output=True, text=True)
            distance = found.stderr.split("(", 1)[1].split(")", 1)[0] if "(" in found.stderr \
                else "1"
            if float(distance) > 0.05:
                raise JourneyError("the transition tile %d does not show its picture: %s"
                                   % (number, found.stderr.strip()))

    def steps(self):
        self.start_window_manager()
        self.make_home()
        # Crossfades long enough for their tiles to show the whole picture.
        self.write_project(crossfade_seconds=2.5)
        self.start_editor(["-open", self.project], "dialogs")
        self.map.wait("%d pictures after -open" % preview.PHOTOS,
                      lambda m: len(Map.pictures(m)) == preview.PHOTOS)
        self.map.settle("the opened show")
        self.transition_tiles_show_their_picture()
        for name, opening, before_closing in [
                ("dialog_music", self.open_music, None),
                ("dialog_transitions", self.open_transitions, self.sample_turns_a_cube),
                ("dialog_durations", self.open_durations, None),
                ("dialog_settings", self.open_settings, None),
                ("dialog_encoding", self.open_encoding, None)]:
            self.judge(opening(), name, before_closing)
        self.portal_without_client()
        self.video_refused()
        self.editor.alive()
        missing = [line for line in self.log_text().splitlines() if preview.MISSING_PART in line]
        if missing:
            raise JourneyError("the log names missing parts: %s" % missing)


def main():
    journey.PHOTOS = preview.PHOTOS
    return journey.run_journey(Dialogs, "dialogs",
                               journey.references_arguments(__doc__.split("\n")[0]))


if __name__ == "__main__":
    sys.exit(main())
