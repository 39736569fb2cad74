#!/usr/bin/env python3
"""The show's preview in the real editor, driven by xdotool alone.

Under a private Xvfb with openbox, an empty home and the ALSA null device, the
editor makes a 16:9 project of four photos with a minute of music (the steps of
journey.py), then the preview's play button is pressed. Within two seconds the
preview shows a photo in place of its dark stopped picture, and two screenshots a second apart
show different time displays. The editor's log of the run never says that a
part "is not part of this build".
"""
import argparse
import os
import shutil
import subprocess
import sys
import time

import journey
from journey import JourneyError, centre, click_at, poll, tool

PHOTOS = 4
MISSING_PART = "is not part of this build"
# The photos are strong colours (chroma about 0.3 once faded in); the stopped preview is
# a dark grey-blue with a grey play sign (below 0.06).
PHOTO_CHROMA = 0.1


def overlay(snapshot, name):
    return next((item for item in snapshot["overlay"] if item["name"] == name), None)


def crop(shot, rect, path):
    x, y, width, height = rect
    tool("convert", shot, "-crop", "%dx%d+%d+%d" % (width, height, x, y), "+repage", path)
    return path


def chroma(path):
    """The mean chroma of the picture, 0 (grey) to 1."""
    return float(tool("convert", path, "-colorspace", "HCL", "-channel", "G", "-separate",
                      "+channel", "-format", "%[fx:mean]", "info:"))


def differing_pixels(first, second):
    done = subprocess.run(["compare", "-metric", "AE", first, second, "null:"],
                          capture_output=True, text=True)
    return float(done.stderr.split()[0])


class PreviewJourney(journey.Journey):
    def __init__(self, arguments):
        super().__init__(arguments)
        self.window_manager = None

    def start_window_manager(self):
        environment = dict(os.environ, DISPLAY=self.screen.display, HOME=self.home)
        log = open(os.path.join(self.root, "openbox.log"), "wb")
        self.window_manager = subprocess.Popen(["openbox", "--sm-disable"], env=environment,
                                               stdout=log, stderr=log)
        poll("the window manager", lambda: tool(
            "xprop", "-display", self.screen.display, "-root", "_NET_SUPPORTING_WM_CHECK",
            check=False).find("window id") >= 0, 30)

    def activate(self, title):
        """Brings a window up through the window manager."""
        window = journey.native_window(title, self.editor.alive)
        tool("xdotool", "windowactivate", "--sync", window, check=False)
        journey.focus(window)

    def new_project(self):
        # The window manager puts the main window, which is shown a moment after it, over
        # the wizard.
        self.map.wait("the new-project wizard over the main window", lambda m: journey.Map.window(
            m, "New project") and any(w["title"].startswith(journey.TITLE) for w in m["windows"]))
        self.map.settle("the windows", quiet=1.0)
        self.activate("New project")
        super().new_project()

    def pick(self, dialog, folder, entry):
        # Under the window manager a file dialog takes keys only once it has settled.
        self.map.wait("the dialog \"%s\"" % dialog, lambda m: journey.Map.window(m, dialog))
        self.map.settle("the dialog \"%s\"" % dialog, quiet=1.0)
        super().pick(dialog, folder, entry)

    def choose_music(self):
        # As journey.py, but OK is pressed again while the dialog stays: under the window
        # manager a click that comes as the file dialog closes can be lost.
        journey.click(self.map.wait_control("the Music button", name="MovieMusicButton"))
        journey.click(self.map.wait_control("the music list's Add button", top="Music",
                                            label="Add..."))
        self.pick("Select Soundtrack", self.media, "chord.wav")
        for _ in range(5):
            journey.focus(journey.native_window("Music", self.editor.alive))
            journey.click(self.map.wait_control("the Music dialog's OK", top="Music",
                                                label="OK"))
            try:
                self.map.wait("the Music dialog to close",
                              lambda m: not journey.Map.window(m, "Music"), 3.0)
                return
            except JourneyError:
                continue
        raise JourneyError("the Music dialog stayed open")

    def screenshot(self, name):
        path = os.path.join(self.root, name + ".png")
        tool("import", "-display", self.screen.display, "-window", "root", path)
        return path

    def log_text(self):
        folder = os.path.join(self.home, "tmp", "lumivista-%d" % os.geteuid(), "tlm_tmp")
        try:
            with open(os.path.join(folder, "med.log"), "rb") as log:
                return log.read().decode(errors="replace")
        except OSError:
            return ""

    def play(self):
        """Presses play and judges the picture and the time display."""
        snapshot = self.map.wait("the preview's play button",
                                 lambda m: m if overlay(m, "PreviewPlayButton") else None)
        panel = self.map.wait_control("the preview panel", name="PreviewPanel")
        time_display = overlay(snapshot, "PreviewTimeDisplay")
        if not time_display:
            raise JourneyError("the preview shows no time display")
        x, y, width, _ = panel["rect"]
        # The middle of the picture above the control bar, where the photo lies whatever
        # the panel's shape.
        height = time_display["rect"][1] - y
        picture = [x + width * 3 // 10, y + height * 3 // 10, width * 4 // 10, height * 4 // 10]

        tool("xdotool", "windowraise", self.main_window())
        stopped = self.screenshot("stopped")
        if chroma(crop(stopped, picture, stopped + ".picture.png")) > PHOTO_CHROMA:
            raise JourneyError("the stopped preview already shows colour")
        click_at(*centre(overlay(snapshot, "PreviewPlayButton")["rect"]))
        pressed = time.monotonic()
        # Screenshots for two seconds, judged afterwards: judging takes longer than taking.
        shots = []
        while time.monotonic() - pressed < 2.0:
            shots.append(self.screenshot("playing%02d" % len(shots)))
        self.editor.alive()
        if not any(chroma(crop(shot, picture, shot + ".picture.png")) > PHOTO_CHROMA
                   for shot in shots):
            raise JourneyError("no photo in the preview within 2 s of play (%d screenshots)" %
                               len(shots))

        first = crop(self.screenshot("first"), time_display["rect"],
                     os.path.join(self.root, "time1.png"))
        time.sleep(1.0)
        second = crop(self.screenshot("second"), time_display["rect"],
                      os.path.join(self.root, "time2.png"))
        if differing_pixels(first, second) == 0:
            raise JourneyError("the time display stood still for a second of playing")
        self.editor.alive()

    def run(self):
        with open(os.path.join(self.root, "xvfb.log"), "wb") as log:
            self.screen = journey.PrivateScreen(log)
        try:
            self.start_window_manager()
            self.make_home()
            self.start_editor([], "first")
            self.new_project()
            self.add_photos()
            self.choose_music()
            self.play()
            log = self.log_text()
            if not log:
                raise JourneyError("the editor wrote no log")
            missing = [line for line in log.splitlines() if MISSING_PART in line]
            if missing:
                raise JourneyError("the log names missing parts: %s" % missing)
        except JourneyError:
            subprocess.run(["import", "-display", self.screen.display, "-window", "root",
                            os.path.join(self.root, "failure.png")], capture_output=True)
            raise
        finally:
            if self.editor:
                self.editor.kill()
            if self.window_manager:
                self.window_manager.terminate()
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
    arguments = parser.parse_args()
    journey.PHOTOS = PHOTOS
    try:
        PreviewJourney(arguments).run()
    except JourneyError as error:
        print("preview: %s" % error, file=sys.stderr)
        return 1
    print("preview: passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
