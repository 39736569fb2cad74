#!/usr/bin/env python3
"""Every command of the main window once, in the real program.

Under a private Xvfb with openbox, an empty home and the ALSA null device, the
editor makes a show of seven photos (one portrait, one turned by its EXIF
orientation, one whose EXIF block claims more entries than it holds, which the
system's picture library would read past; an eighth, cut short, is refused with a
message), music, a text on the first and one on the last photo and ten seconds of
credits at the end, after the last photo, with a line typed on their page. Then every
main-window button, tool-bar button and menu item runs once, by xdotool alone; each
dialog it opens is answered (OK where the change is cheap, else Cancel or Escape).
After each command the editor must still run and its log must hold no missing
part and no failed command; where a screenshot or the project file shows the
command's effect, that is checked too (a new picture on a slide comes from a
TIFF through the toolkit's file chooser). Last, the show is produced through the
wizard into every shipped file format and ffprobe and ffmpeg judge the files: their
length against the status bar's duration, a 16:9 shape however their pixels are, and
the credits' line standing out against their black halfway through them; dvdauthor
authors the MPEG-2 file made for DVD authoring programs. Then H.264 productions are
aborted at their first and at their last percent, and one fails as its target's folder
vanishes: after each production the temporary folder and the home folder hold nothing
new but the targets.

Quit is left out (it would end the run); New and Load come last among the menus
and are answered with Cancel at their first question. The play check is the preview
journey's (preview.py).

With --part the sweep makes the show and then runs one of its parts alone: the
buttons and tools ("commands"), the menus ("menus"), the productions but H.264
("formats"), or H.264 made whole and ended early ("m2ts"), so that the parts can run
side by side, each in an editor of its own.
"""
import argparse
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import journey  # noqa: E402
import preview  # noqa: E402
from journey import (JourneyError, Map, centre, click, click_at, focus, keys, poll,  # noqa: E402
                     shown_windows, tool, type_text)

PHOTOS = 6
# The line of the credits, typed on their page.
CREDITS_TEXT = "Photos: Anna Berg"
# The 424-byte photo whose first IFD claims 62,216 entries in a 252-byte EXIF segment.
DAMAGED_EXIF = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data",
                            "images_freeimage", "exif_entries_past_block.jpg")
# Words of a failing editor: a hook the program leaves empty, a command that raised.
LOG_FAULTS = re.compile(r"is not part of this build|The command \S+ failed")
# Seconds without a new window, in maps written after a command, before the command's
# dialogs count as answered.
QUIET = 2.5
# Buttons that answer a dialog without changing anything, best first.
CANCELS = ["Cancel", "&Cancel", "Close", "&Close", "No", "&No", "Abort"]
OKS = ["OK", "&OK", "Ok", "Yes", "&Yes", "Finish", "Close", "&Close"]
# The shipped file formats in the wizard's order, with their files' extensions; H.264
# (M2TS) last.
FORMATS = [("AVI video", "avi"), ("MPEG-1 video", "mpg"), ("MPEG-2 video", "m2p.mpg"),
           ("Windows Media video", "wmv"), ("H.264 video (M2TS)", "m2ts")]
# The sweep's parts, each of which may run alone on a show of its own (--part), in the
# order a whole sweep runs them.
PARTS = ["commands", "menus", "formats", "m2ts"]


class Sweep(preview.PreviewJourney):
    def __init__(self, arguments):
        super().__init__(arguments)
        self.project = os.path.join(self.home, "Sweep.sedprj")
        self.window_manager = None
        self.log_seen = 0
        self.ran = []
        self.credits = None

    # Set-up.

    def make_home(self):
        super().make_home()
        # A photo whose file stops half-way, as a broken copy leaves it.
        damaged = os.path.join(self.media, "Holiday", "photo%02d.jpg" % (PHOTOS + 1))
        self.make_photo(PHOTOS + 1, damaged)
        with open(damaged, "rb") as whole:
            data = whole.read()
        with open(damaged, "wb") as cut:
            cut.write(data[:len(data) // 2])
        # Without a date taken it goes by its file's time: after the others, the last photo.
        exif = os.path.join(self.media, "Holiday", "photo%02d.jpg" % (PHOTOS + 2))
        shutil.copyfile(DAMAGED_EXIF, exif)
        late = time.mktime((2024, 6, 1, 10, 0, 0, 0, 0, -1))
        os.utime(exif, (late, late))

    def add_photos(self, count=PHOTOS):
        """The folder's photos, the one with a damaged EXIF block among them; the cut one
        is named when the others are in."""
        count += 1
        super().add_photos(count)
        message = journey.native_window("Error while opening", self.editor.alive)
        focus(message)
        keys("Return")
        poll("the message to close", lambda: not shown_windows("^Error while opening$"),
             30, self.editor.alive)
        self.map.wait("%d pictures, the cut one left out" % count,
                      lambda m: len(Map.pictures(m)) == count)
        self.editor.alive()

    def make_photo(self, number, path):
        # Photo 2 stands upright; photo 4 lies on its side and says so in EXIF.
        super().make_photo(number, path, "600x800" if number == 2 else "800x600", 50)
        if number == 4:
            tool("exiftool", "-q", "-overwrite_original", "-n", "-Orientation=6", path)

    def new_project(self):
        # Under a window manager the wizard opens beside the active main window.
        self.map.wait("the new-project wizard", lambda m: Map.window(m, "New project"))
        focus(journey.native_window("New project", self.editor.alive))
        super().new_project()

    # The log and the program's life.

    # The editor's standard error as well as its own log, which alone the preview judges.
    log_text = journey.Journey.log_text

    def check_health(self, what):
        self.editor.alive()
        text = self.log_text()
        fresh = text[self.log_seen:]
        self.log_seen = len(text)
        faults = [line for line in fresh.splitlines() if LOG_FAULTS.search(line)]
        if faults:
            raise JourneyError("%s: the log says %s" % (what, faults[:3]))

    # Dialogs.

    def main_title(self, snapshot):
        window = next((w for w in snapshot["windows"] if w["title"].startswith(journey.TITLE)),
                      None)
        return window["title"] if window else None

    def visible_windows(self):
        return set(shown_windows("."))

    def answer_dialogs(self, what, ok=False, limit=60):
        """Answers every window that opened since `what` ran until only the main window
        is left; wx dialogs by their buttons, the toolkit's own by keys."""
        deadline = time.monotonic() + limit
        quiet_since = time.monotonic()
        self.cut_off = 0
        # Only maps written after the command count: on a busy machine a dialog it opens
        # may show seconds later, and the quiet then must last that long.
        self.map.fresh()
        while time.monotonic() < deadline:
            self.editor.alive()
            snapshot = self.map.read()
            if not snapshot:
                time.sleep(0.1)
                continue
            main = self.main_title(snapshot)
            dialogs = [w for w in snapshot["windows"] if w["title"] != main]
            native = self.visible_windows() - self.base_windows
            if not dialogs and not native:
                if time.monotonic() - quiet_since > QUIET:
                    return
                time.sleep(0.1)
                continue
            quiet_since = time.monotonic()
            if dialogs:
                self.answer_wx_dialog(snapshot, dialogs[-1]["title"], ok)
            else:
                window = sorted(native)[-1]
                focus(window)
                keys("Escape")
            time.sleep(0.3)
        raise JourneyError("%s: its dialogs did not close" % what)

    def answer_wx_dialog(self, snapshot, title, ok):
        # The map lists a dialog as soon as the toolkit shows it; the window manager puts
        # it on the screen later, and a click before that reaches the window under it.
        try:
            native = journey.native_window(title, self.editor.alive, 5)
        except JourneyError:
            return  # not on the screen yet, or gone already: the next round looks again
        if title.startswith("Help: "):
            # The help window is a frame of its own, closed by the window manager.
            tool("wmctrl", "-i", "-c", native)
            return
        # A dialog without the wanted answer gets the other one.
        names = OKS + CANCELS if ok else CANCELS + OKS
        for label in names:
            button = Map.control(snapshot, top=title, label=label)
            if button and button["enabled"] and button["class"] in ("wxButton", "wxBitmapButton"):
                # A click beside the dialog reaches the window under it. The map may show
                # a dialog the window manager has just moved at its old place: a button
                # outside it in three rounds is one the dialog cuts off.
                dialog = Map.window(snapshot, title)
                x, y = centre(button["rect"])
                left, top, width, height = dialog["rect"] if dialog else (x, y, 1, 1)
                if not (left <= x < left + width and top <= y < top + height):
                    self.cut_off += 1
                    if self.cut_off >= 3:
                        raise JourneyError("its button %s lies outside the dialog \"%s\"" % (
                            label, title))
                    # Each round judges a map written after this one.
                    self.map.fresh()
                    return
                click(button)
                return
        focus(native)
        keys("Escape")

    # Commands.

    def settle_after(self, what, ok=False):
        self.answer_dialogs(what, ok)
        self.check_health(what)
        self.ran.append(what)

    def buttons(self):
        """The main window's buttons, as the map names them."""
        snapshot = self.map.read()
        main = self.main_title(snapshot)
        return [c for c in snapshot["controls"]
                if c["top"] == main and c["class"] in ("CMovieEditorButton", "wxButton",
                                                        "wxBitmapButton")]

    def press_button(self, name, ok=False):
        button = self.map.wait_control("the button " + name, name=name)
        if not button["enabled"]:
            return False
        click(button)
        self.settle_after("button " + name, ok)
        return True

    def press_tool(self, tool_entry, ok=False):
        click_at(*centre(tool_entry["rect"]))
        self.settle_after("tool %s (%d)" % (tool_entry["help"], tool_entry["id"]), ok)

    def run_menu_item(self, title, label, ok=False):
        if not self.menu_item(title, label):
            return False
        self.settle_after("menu %s > %s" % (title, label), ok)
        return True

    # Effects a person would see.

    def grab(self, rect, name):
        """A screenshot of a screen rectangle."""
        path = os.path.join(self.root, name + ".png")
        tool("import", "-window", "root", "-crop", "%dx%d+%d+%d" % (rect[2], rect[3], rect[0],
                                                                  rect[1]), "+repage", path)
        return path

    @staticmethod
    def differs(first, second):
        done = subprocess.run(["compare", "-metric", "AE", "-fuzz", "5%", first, second,
                               "null:"], capture_output=True, text=True)
        try:
            return float(done.stderr.split()[0]) > 0
        except (IndexError, ValueError):
            return True

    def project_count(self, expression):
        return int(tool("xmlstarlet", "sel", "-t", "-v", "count(%s)" % expression, self.project))

    def save(self):
        """File > Save project; the file's modification time changes."""
        before = os.stat(self.project).st_mtime_ns if os.path.exists(self.project) else 0
        time.sleep(0.01)
        self.run_menu_item("File", "Save project")
        self.wait_saved(self.project, before)

    def overlay(self, name):
        return self.map.wait("the slide's button " + name, lambda m: next(
            (b for b in m["overlay"] if b["name"] == name), None))

    def dump(self, title):
        """The map's controls of the window `title`, for the run's record."""
        snapshot = self.map.read()
        with open(os.path.join(self.root, "dialogs.txt"), "a") as out:
            out.write("== %s\n" % title)
            for control in snapshot["controls"]:
                if control["top"] == title:
                    out.write("%s %r %r %s %s\n" % (control["class"], control["name"],
                                                   control["label"], control["enabled"],
                                                   control["rect"]))

    def add_tiff_picture(self):
        """A new picture on the first slide from a big-endian TIFF, chosen in the toolkit's
        file chooser by its path; the saved show holds it (a refused file adds none)."""
        path = os.path.join(self.media, "scan.tif")
        tool("convert", "-size", "320x200", "gradient:orange-purple", "-define",
             "tiff:endian=msb", path)
        click(self.overlay("NewImageButton"))
        chooser = poll("the picture's file chooser", lambda: sorted(
            self.visible_windows() - self.base_windows) or None, 60, self.editor.alive)[-1]
        focus(chooser)
        keys("ctrl+l")
        type_text(path)
        keys("Return")
        poll("the file chooser to close", lambda: chooser not in self.visible_windows(), 60,
             self.editor.alive)
        self.settle_after("New picture from a TIFF")

    def add_subtitle(self, word="Sweep"):
        """New text on the slide at the position, with a word typed into the text dialog."""
        before = len(self.map.read()["windows"])
        click(self.overlay("NewTextButton"))
        dialog = self.map.wait("the text dialog", lambda m: len(m["windows"]) > before and
                               m["windows"][-1])
        self.dump(dialog["title"])
        focus(journey.native_window(dialog["title"], self.editor.alive))
        type_text(word)
        self.answer_dialogs("New text", ok=True)
        self.check_health("New text")

    def move_to(self, picture, what):
        """The position onto `picture` by the ruler above the timeline's rows."""
        click_at(centre(picture["rect"])[0], picture["rect"][1] - 12)

        def on_it(snapshot):
            match = re.search(r"Position: (\d+):(\d+)", " ".join(snapshot["status"]))
            at = int(match.group(1)) * 60 + int(match.group(2)) if match else -1
            return int(picture["from"]) <= at < picture["to"]
        self.map.wait("the position on " + what, on_it)

    def add_text_on_the_last_photo(self):
        """A text that starts on the last photo: the show still ends with that photo. The
        position goes back to the first photo, which the commands after work on."""
        pictures = Map.pictures(self.map.read())
        self.move_to(pictures[-1], "the last photo")
        self.add_subtitle("End")
        self.move_to(pictures[0], "the first photo")

    def credits_at_the_end(self):
        """Credits through the wizard as a person clicks through it: at the end, the
        offered type and background, ten seconds. They follow the last photo."""
        top = "Create credit pages"
        click(self.map.wait_control("the Credits button", name="CreditsButton"))
        self.map.wait("the credits wizard", lambda m: Map.window(m, top))
        # The wizard is centred on the main window once shown: a click while the manager
        # still moves it is lost, and made again.
        for _ in range(5):
            click(self.active_control("At the end", top, lambda m: Map.control(
                m, top=top, name="EndRadioButton")))
            try:
                self.map.wait("At the end chosen", lambda m: (Map.control(
                    m, top=top, name="EndRadioButton") or {}).get("checked"), 10)
                break
            except JourneyError:
                continue
        else:
            raise JourneyError("the credits wizard's \"At the end\" was not chosen")
        for page in ["ScrollingPageRadioButton", "UseColorBackgroundRadioButton",
                     "DurationTextField"]:
            click(self.map.wait_control("Next", top=top, label="Next >"))
            self.map.wait_control("the page of " + page, top=top, name=page)
        # A line of "New text", the first of the buttons drawn at the page editor's top left.
        editor = self.map.wait_control("the page editor", top=top, name="EditorPanel")
        click_at(editor["rect"][0] + 44, editor["rect"][1] + 41)
        self.active_control("the text dialog", "Text Editor",
                            lambda m: Map.window(m, "Text Editor"))
        type_text(CREDITS_TEXT)
        keys("ctrl+Return")
        self.map.wait("the text dialog to close", lambda m: not Map.window(m, "Text Editor"))
        click(self.map.wait_control("the duration", top=top, name="DurationTextField"))
        keys("ctrl+a")
        type_text("10")
        click(self.map.wait_control("Create", top=top, label="Create"))
        self.map.wait("the credits wizard to close", lambda m: not Map.window(m, top))

        def credits(snapshot):
            found = [i for i in snapshot["timeline"]
                     if i["kind"].endswith("CreditsItem") and "Subtitle" not in i["kind"]]
            return found[0] if found else None
        item = self.map.wait("the credits on the timeline", credits)
        last = Map.pictures(self.map.read())[-1]
        self.credits = (item["from"], item["to"])
        if abs(item["from"] - last["to"]) > 0.01 or abs(item["to"] - item["from"] - 10) > 0.01:
            raise JourneyError("credits at the end cover %.2f-%.2f s, the last photo ends at "
                               "%.2f s" % (item["from"], item["to"], last["to"]))
        self.check_health("Credits")

    # Productions.

    def produce_format(self, index, label, path):
        """The show into `path` through the production wizard with the format `label`,
        the `index`-th of the catalogue, its first profile and the wizard's default
        quality."""
        # The main window takes input again once the last production's dialogs are gone
        # and the window manager gave it the focus back; a click before that is lost.
        self.map.wait("the main window to have the focus", lambda m: (
            Map.window(m, self.main_title(m)) or {}).get("active"))
        status = self.map.read()["status"]
        top = self.open_production_wizard()
        # The render worker starts while the person chooses, the production takes it (no
        # other worker is seen meanwhile), and none outlives the command.
        ahead = set(poll("a render worker started beside the wizard", self.editor_workers, 30,
                         self.editor.alive))
        seen = set(ahead)
        watching = threading.Event()
        watching.set()

        def watch():
            while watching.is_set():
                seen.update(self.editor_workers())
                time.sleep(0.05)
        watcher = threading.Thread(target=watch, daemon=True)
        watcher.start()
        try:
            self.dump(top)
            self.through_wizard(top, index, label, path)
            self.close_finished(300)
        finally:
            watching.clear()
            watcher.join()
        if seen != ahead:
            raise JourneyError("%s: the production started render workers %s beside %s, the "
                               "one started ahead" % (label, sorted(seen - ahead), sorted(ahead)))
        if self.editor_workers():
            raise JourneyError("%s: render workers %s outlived the production" % (
                label, self.editor_workers()))
        self.check_health("producing " + label)
        self.judge_file(label, path, status)

    def editor_workers(self):
        """The process ids of the editor's running children named "vornexa"."""
        found = []
        for entry in filter(str.isdigit, os.listdir("/proc")):
            try:
                with open("/proc/%s/status" % entry) as status:
                    fields = dict(line.rstrip("\n").split(":\t", 1) for line in status
                                  if ":\t" in line)
            except OSError:
                continue  # ended meanwhile
            if (fields.get("Name") == "vornexa" and not fields.get("State", "").startswith("Z")
                    and fields.get("PPid") == str(self.editor.process.pid)):
                found.append(int(entry))
        return found

    def judge_file(self, label, path, status):
        probe = json.loads(tool("ffprobe", "-v", "error", "-show_streams", "-show_format",
                                "-of", "json", path))
        # The MPEG-2 file is a DVD program stream: its navigation packets show as data.
        kinds = sorted(stream["codec_type"] for stream in probe["streams"]
                       if stream.get("codec_name") != "dvd_nav_packet")
        if kinds != ["audio", "video"]:
            raise JourneyError("%s: streams %s" % (label, kinds))
        length = float(tool("xmlstarlet", "sel", "-t", "-v",
                            "/movieeditor/moviedisc-xml/infile/videotracklist/@duration",
                            self.project))
        if abs(float(probe["format"]["duration"]) - length) > 0.5:
            raise JourneyError("%s: %s s for a show of %.3f s" % (
                label, probe["format"]["duration"], length))
        # The status bar shows whole seconds of the show the person sees.
        match = re.search(r"Duration: (\d+):(\d+)", " ".join(status))
        shown = int(match.group(1)) * 60 + int(match.group(2)) if match else -1
        if not shown <= float(probe["format"]["duration"]) < shown + 1.1:
            raise JourneyError("%s: %s s while the status bar says %s" % (
                label, probe["format"]["duration"], match.group(0) if match else status))
        self.judge_shape(label, path, next(
            stream for stream in probe["streams"] if stream["codec_type"] == "video"))
        self.judge_credits_text(label, path)
        decoded = subprocess.run(["ffmpeg", "-nostdin", "-v", "error", "-xerror", "-i", path,
                                  "-f", "null", "-"], capture_output=True, text=True)
        if decoded.returncode != 0 or decoded.stderr.strip():
            raise JourneyError("%s: ffmpeg: %s" % (label, decoded.stderr.strip()[:300]))

    def judge_shape(self, label, path, video):
        """A 16:9 show is flagged 16:9 (720 x 576 pixels of 64:45), and drawn for it: the
        first photo, 4:3, fills three quarters of the frame's width."""
        width, height = video["width"], video["height"]
        # Square pixels may go unflagged ("N/A", "0:1").
        pixels = re.fullmatch(r"(\d+):(\d+)", video.get("sample_aspect_ratio", ""))
        num, den = (int(pixels.group(1)), int(pixels.group(2))) if pixels else (0, 0)
        shape = width * num / (height * den) if num > 0 and den > 0 else width / height
        if abs(shape / (16 / 9) - 1) > 0.01:
            raise JourneyError("%s: %dx%d with pixels of %s (display %s) is no 16:9 picture" % (
                label, width, height, video.get("sample_aspect_ratio"),
                video.get("display_aspect_ratio")))
        frame = os.path.join(self.root, "shape.png")
        tool("ffmpeg", "-nostdin", "-v", "error", "-y", "-ss", "1.5", "-i", path, "-frames:v",
             "1", frame)
        # The photo's columns on the middle row: everything brighter than the black beside it.
        row = tool("convert", frame, "-crop", "%dx1+0+%d" % (width, height // 2), "+repage",
                   "-colorspace", "gray", "-threshold", "8%", "-format", "%[fx:mean]", "info:")
        if abs(float(row) - 0.75) > 0.04:
            raise JourneyError("%s: the 4:3 photo covers %.2f of the frame's width, not 0.75" %
                               (label, float(row)))

    def judge_credits_text(self, label, path):
        """Halfway through the credits their line scrolls through the frame's middle, drawn
        in a colour that stands out against the credits' black."""
        if not self.credits:
            return
        frame = os.path.join(self.root, "credits.png")
        tool("ffmpeg", "-nostdin", "-v", "error", "-y", "-ss", "%.2f" % (
            sum(self.credits) / 2), "-i", path, "-frames:v", "1", frame)
        ground = float(tool("convert", frame, "-colorspace", "gray", "-format", "%[fx:mean]",
                            "info:"))
        standing_out = journey.share_of(frame, "abs(intensity - %f) > 0.5" % ground)
        if standing_out < 0.001:
            raise JourneyError("%s: the credits' frame shows no text that stands out against "
                               "its ground (%.4f of it)" % (label, standing_out))

    def judge_dvd_authoring(self, path):
        """The file for DVD authoring programs: the show's stereo in AC-3, and dvdauthor
        authors it as it is into a disc of the show's TV system (PAL for a new show)."""
        audio = tool("ffprobe", "-v", "error", "-select_streams", "a", "-show_entries",
                     "stream=codec_name,channels,channel_layout", "-of", "csv=p=0", path).strip()
        if audio != "ac3,2,stereo":
            raise JourneyError("MPEG-2 video: sound %r, not stereo AC-3" % audio)
        disc = os.path.join(self.root, "dvd")
        environment = dict(os.environ, VIDEO_FORMAT="PAL")
        for step in (["-t", path], ["-T"]):
            authored = subprocess.run(["dvdauthor", "-o", disc] + step, env=environment,
                                      capture_output=True, text=True)
            if authored.returncode != 0 or "ERR:" in authored.stderr:
                raise JourneyError("MPEG-2 video: dvdauthor: %s" % authored.stderr[-300:])

    def produce(self, formats, before):
        """The show produced into each of `formats` (indices into FORMATS), each judged."""
        for index in formats:
            label, extension = FORMATS[index]
            path = os.path.join(self.home, "Sweep." + extension)
            self.attempt("produce " + label,
                         lambda i=index, l=label, p=path: self.produce_format(i, l, p))
            if label == "MPEG-2 video" and os.path.exists(path):
                self.attempt("author " + label, lambda p=path: self.judge_dvd_authoring(p))
            self.attempt("files left by " + label, lambda: self.judge_leftovers(before))

    def formats(self):
        """The show produced into every shipped file format but H.264 (M2TS)."""
        self.produce(range(len(FORMATS) - 1), self.production_leftovers())

    def m2ts(self):
        """The show produced as H.264 video (M2TS); then H.264 productions aborted at their
        first and at their last percent, and one whose target's folder vanishes."""
        self.produce([len(FORMATS) - 1], self.production_leftovers())
        # Each case is judged by what it leaves itself: a file one case left is named once,
        # not again by each case after it.
        for what, step in [("an abort at the first percent", self.abort_at_first_percent),
                           ("an abort at the last percent", self.abort_at_last_percent),
                           ("a target folder that vanishes", self.target_vanishes)]:
            before = self.production_leftovers()
            self.attempt(what, step)
            self.attempt("files left by " + what, lambda b=before: self.judge_leftovers(b))

    # Productions that end early: what they leave.

    def production_leftovers(self):
        """Every file and folder under the editor's temporary folder, and the files of the
        home folder (where the targets lie) but the targets'."""
        found = set()
        for folder, folders, files in os.walk(os.path.join(self.home, "tmp")):
            found.update(os.path.join(folder, name) for name in folders + files)
        found.update(os.path.join(self.home, name) for name in os.listdir(self.home)
                     if not name.startswith("Sweep."))
        return found

    def judge_leftovers(self, before):
        """Nothing a production wrote outside its target outlives it."""
        left = sorted(self.production_leftovers() - before)
        if left:
            raise JourneyError("productions left %s" % ", ".join(
                "%s (%d bytes)" % (os.path.relpath(path, self.home), os.path.getsize(path))
                for path in left))

    def start_m2ts(self, path, lowest_quality=True):
        """The show into `path` as H.264 video (M2TS), made in two passes at the wizard's
        lowest quality unless told otherwise (these end early, and their frames are not
        judged); the status dialog's Abort once it shows."""
        self.map.wait("the main window to have the focus", lambda m: (
            Map.window(m, self.main_title(m)) or {}).get("active"))
        top = self.open_production_wizard()
        self.through_wizard(top, 4, "H.264 video (M2TS)", path, lowest_quality)
        return self.map.wait("the status dialog's Abort", self.status_button(top, "Abort"), 120)

    @staticmethod
    def status_button(wizard, label):
        """The status dialog's own button `label` (its controls are listed under the main
        window too, and a click through that one raises the main window over the dialog)."""
        return lambda m: next((c for c in m["controls"] if c["name"] == "AbortButton"
                               and c["top"] != wizard and not c["top"].startswith(journey.TITLE)
                               and c["enabled"] and c["label"].replace("&", "") == label), None)

    def end_aborted(self, path):
        """The status dialog says the production ended early; its Close closes it, no
        finished dialog follows and the target is not there."""
        close = self.map.wait("the ended production's Close", self.status_button(None, "Close"),
                              120)
        text = (Map.control(self.map.read(), top=close["top"], name="FilenameLabel") or {}).get(
            "label")
        click(close)
        self.map.wait("the status dialog to close", lambda m: not Map.window(m, close["top"]))
        if text != "encoding aborted":
            raise JourneyError("the ended production says %r" % text)
        if Map.window(self.map.read(), "Finished"):
            raise JourneyError("a production that ended early ended in the finished dialog")
        if os.path.exists(path):
            raise JourneyError("a production that ended early left its target")

    def worker(self):
        workers = self.editor_workers()
        if len(workers) != 1:
            raise JourneyError("the production runs in the render workers %s" % workers)
        return workers[0]

    def abort_held(self, abort, statistics):
        """Clicks `abort` while the worker is held, unless the run has answered: its worker
        has ended (a busy machine may show 90 % after the last picture) or the encoder's
        statistics have gone."""
        workers = self.editor_workers()
        if len(workers) > 1:
            raise JourneyError("the production runs in the render workers %s" % workers)
        if not workers:
            return
        try:
            os.kill(workers[0], signal.SIGSTOP)
        except ProcessLookupError:
            return  # it ended meanwhile
        try:
            if os.path.exists(statistics):
                click(abort)
        finally:
            try:
                os.kill(workers[0], signal.SIGCONT)
            except ProcessLookupError:
                pass  # the editor ended it

    def abort_at_first_percent(self):
        """Abort as soon as the status dialog takes clicks: once it has the focus, read anew
        (the map lists it before the window manager has framed and placed it, and a click
        then meets the main window, disabled under the dialog). The editor disables Abort
        when it hears it; while a fresh map shows the button still enabled after 10 s, the
        click was lost and is sent once more. A production that ends whole all the same
        fails the case, and its target goes, so that no later case meets it."""
        path = os.path.join(self.home, "Sweep aborted early.m2ts")
        status = self.start_m2ts(path)["top"]
        # Not the map's settling: the progress texts keep rewriting it.
        focus(journey.native_window(status, self.editor.alive))
        self.map.wait("the status dialog to take the focus",
                      lambda m: (Map.window(m, status) or {}).get("active"))
        self.map.fresh()
        abort = self.map.wait("the status dialog's Abort", self.status_button(None, "Abort"))

        def taken(snapshot):
            if Map.window(snapshot, "Finished"):
                return "finished"
            return None if self.status_button(None, "Abort")(snapshot) else "taken"
        for attempt in range(6):
            click(abort)
            self.map.fresh()
            try:
                moment = self.map.wait("Abort taken", taken, 10.0)
                break
            except JourneyError:
                state = self.map.wait("a fresh map", lambda m: (
                    taken(m) or "lost", self.status_button(None, "Abort")(m)))
                if state[0] != "lost" or attempt == 5:
                    moment = self.map.wait("Abort taken", taken, 60)
                    break
                abort = state[1]
        if moment == "finished":
            self.close_finished(60)
            if os.path.exists(path):
                os.remove(path)
            raise JourneyError("the production ended whole, Abort clicked from its start on")
        self.end_aborted(path)

    def abort_at_last_percent(self):
        """Abort once the status dialog shows 90 % or more. The worker hears of it at its
        next question, which may come after its last picture: then the production ends
        whole. The worker is held while Abort is clicked, so the click meets the status
        dialog, not a finished dialog in its place; it is clicked only while the encoder's
        statistics are still there, so the run has not answered yet."""
        path = os.path.join(self.home, "Sweep aborted late.m2ts")
        statistics = os.path.join(self.home, "tmp", "lumivista-%d" % os.getuid(), "tlm_tmp",
                                  os.path.basename(path) + ".video.firstpass")
        # At the default quality: at the lowest, the last tenth passed too fast for the
        # click to come before the last picture in half the runs.
        abort = self.start_m2ts(path, lowest_quality=False)

        def late_or_done(snapshot):
            if Map.window(snapshot, "Finished"):
                return "finished"
            shown = re.match(r"(\d+)% processed", (Map.control(
                snapshot, top=abort["top"], name="ProgressLabel") or {}).get("label", ""))
            return "late" if shown and int(shown.group(1)) >= 90 else None
        moment = self.map.wait("90 % processed or the end", late_or_done, 300)
        if moment == "late":
            self.abort_held(abort, statistics)
        ended = self.map.wait("the production's end", lambda m: (
            "finished" if Map.window(m, "Finished") else
            "aborted" if self.status_button(None, "Close")(m) else None), 300)
        if ended == "aborted":
            self.end_aborted(path)
        else:
            self.close_finished(60)
            if not os.path.exists(path):
                raise JourneyError("a production that finished left no target")
            # A whole production's target is no leftover: it goes, as no later case meets it.
            os.remove(path)
        print("sweep: aborted at the last percent, the production %s" % (
            "ended early" if ended == "aborted" else "ended whole all the same"), flush=True)

    def target_vanishes(self):
        """The target's folder goes while the first pass runs (the worker held meanwhile):
        the second pass cannot write the file, and the production fails."""
        folder = os.path.join(self.home, "Sweep vanishing")
        os.makedirs(folder)
        path = os.path.join(folder, "Sweep.m2ts")
        self.start_m2ts(path)
        worker = self.worker()
        os.kill(worker, signal.SIGSTOP)
        try:
            if os.path.exists(path):
                raise JourneyError("the second pass began before the folder could go")
            shutil.rmtree(folder)
        finally:
            os.kill(worker, signal.SIGCONT)
        self.end_aborted(path)

    # The sweep.

    def attempt(self, what, step):
        """Runs one command; a fault of a command that leaves the editor running is noted
        and the sweep goes on."""
        try:
            step()
        except JourneyError as error:
            if self.editor.process.poll() is not None:
                raise
            self.faults.append("%s: %s" % (what, error))
            print("sweep: " + self.faults[-1], file=sys.stderr, flush=True)
            self.shot(re.sub(r"\W+", "_", what))
            keys("Escape")
            try:
                self.answer_dialogs(what)
            except JourneyError:
                pass

    def shot(self, name):
        subprocess.run(["import", "-window", "root", os.path.join(self.root, name + ".png")],
                       capture_output=True)

    def rotate(self):
        picture = Map.pictures(self.map.read())[0]
        before = self.grab(picture["rect"], "thumbnail-before")
        click(self.overlay("RotateRightButton"))
        self.settle_after("Rotate right")
        poll("the thumbnail to turn", lambda: self.differs(
            before, self.grab(picture["rect"], "thumbnail-after")), 10, self.editor.alive)
        click(self.overlay("RotateLeftButton"))
        self.settle_after("Rotate left")

    def play(self):
        """The preview journey's judgement of play, then stop."""
        super().play()
        self.check_health("play")
        stop = preview.overlay(self.map.read(), "PreviewStopButton")
        if stop:
            click_at(*centre(stop["rect"]))

    def sweep_buttons(self):
        skipped = {"MovieEditorFooterPanel_EncodeButton"}  # the productions below
        for button in self.buttons():
            if button["name"] in skipped or not button["enabled"]:
                continue
            self.attempt("button " + button["name"],
                         lambda b=button: self.press_button(b["name"]))
        for name in ["NewImageButton", "NewShapeButton"]:
            self.attempt(name, lambda n=name: (click(self.overlay(n)), self.settle_after(n)))

    def sweep_tools(self):
        for entry in self.map.read()["tools"]:
            if entry["enabled"]:
                self.attempt("tool " + entry["help"], lambda e=entry: self.press_tool(e))

    def sweep_menus(self):
        last = {("File", "New"), ("File", "Load project"), ("File", "Quit"),
                ("File", "Produce slideshow")}
        for menu in self.map.read()["menus"]:
            for item in menu["items"]:
                if item.get("separator") or (menu["title"], item["label"]) in last:
                    continue
                self.attempt("menu %s > %s" % (menu["title"], item["label"]),
                             lambda t=menu["title"], l=item["label"]: self.run_menu_item(t, l))

    def commands(self):
        """Every button, tool and menu item but the productions, then Save."""
        texts = self.project_count("//text | //element[@type='text']")
        if texts < 1:
            self.faults.append("New text: the saved show holds no text element")
            print("sweep: " + self.faults[-1], file=sys.stderr, flush=True)
        if self.project_count("//image[@name='scan.tif']") < 1:
            self.faults.append("New picture from a TIFF: the saved show holds no picture")
            print("sweep: " + self.faults[-1], file=sys.stderr, flush=True)
        self.attempt("Rotate", self.rotate)
        self.attempt("Play", self.play)
        self.sweep_buttons()
        self.sweep_tools()
        self.attempt("Save", self.save)

    def menus(self):
        """Every menu item, New and Load last."""
        self.sweep_menus()
        self.attempt("File > New", lambda: self.run_menu_item("File", "New"))
        self.attempt("File > Load project",
                     lambda: self.run_menu_item("File", "Load project"))

    def run(self):
        with open(os.path.join(self.root, "xvfb.log"), "wb") as log:
            self.screen = journey.PrivateScreen(log)
        self.faults = []
        try:
            self.make_home()
            self.start_window_manager()
            self.start_editor([], "sweep")
            self.new_project()
            self.add_photos(PHOTOS)
            self.choose_music()
            self.check_health("the new show")
            self.base_windows = self.visible_windows()
            self.add_subtitle()
            self.attempt("New picture from a TIFF", self.add_tiff_picture)
            self.attempt("Text on the last photo", self.add_text_on_the_last_photo)
            self.attempt("Credits", self.credits_at_the_end)
            self.save_as()
            for part in PARTS:
                if self.args.part in (part, None):
                    getattr(self, part)()
            if self.faults:
                raise JourneyError("%d of %d commands failed" % (len(self.faults),
                                                                  len(self.ran)))
        except JourneyError:
            self.shot("failure")
            raise
        finally:
            if self.editor:
                self.editor.kill()
            if self.window_manager:
                self.window_manager.kill()
                self.window_manager.wait()
            self.screen.stop()
            if self.args.keep:
                shutil.copytree(self.root, os.path.join(self.args.keep, "run"),
                                dirs_exist_ok=True, symlinks=True)
            shutil.rmtree(self.root, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--programs", required=True, help="the folder of the built editor")
    parser.add_argument("--keep", help="a folder that keeps the run's files")
    parser.add_argument("--part", choices=PARTS,
                        help="only this part of the sweep, after the show is made (all parts"
                        " when left out)")
    arguments = parser.parse_args()
    arguments.reference = None
    arguments.update_reference = False
    journey.PHOTOS = PHOTOS
    sweep = Sweep(arguments)
    try:
        sweep.run()
    except JourneyError as error:
        print("sweep: %s" % error, file=sys.stderr)
        return 1
    print("sweep%s: passed (%d commands)" % (
        " " + arguments.part if arguments.part else "", len(sweep.ran)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
