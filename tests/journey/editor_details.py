#!/usr/bin/env python3
"""Small things a person meets in the editor, each as a person meets it.

Under a private Xvfb with openbox, started from a working folder of its own: a new show
saved by a bare name lands in the user's documents folder with the project extension,
never the working folder;
saved once elsewhere, the next new show is saved where that one went. Then a show of
photos: F1 with the timeline focused and with the slide editor focused opens the main
window's help page, which says what a click on the time scale does; F1 in Settings, in the
Ken Burns dialog and in Transition settings opens each window's own page (the last one
calling the "Adapt to music length" times what the labels show); "Cast shadows" comes
back ticked as a show without a slide background was saved; a click on the time scale
while the preview plays moves the playing preview there; a clip typed by name under "All
supported files" is refused with the slideshow's message, as when picked from the list.
"""
import argparse
import os
import re
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import first_start  # noqa: E402
import journey  # noqa: E402
from journey import (JourneyError, Map, centre, click, click_at, field_beside, focus,  # noqa: E402
                     keys, native_window, poll, shown_windows, tool, type_text)
from preview import PreviewJourney, overlay  # noqa: E402

PHOTOS = 10
WIZARD = "New project"
MAIN_HELP = "The main window"
# What the main window's page says a click on the time scale does, and what it said wrongly.
MAIN_HELP_SAYS = ["a click on the time scale above the timeline moves the cursor",
                  "a click on a slide selects it"]
MAIN_HELP_NOT = ["Click a slide in the timeline to edit it"]
ADAPT_SAYS = ["how long each slide and each transition then lasts"]
REFUSED = "Error while opening"


def journey_help(page):
    return first_start.HELP + page


class EditorDetails(PreviewJourney):
    def __init__(self, arguments):
        super().__init__(arguments)
        self.programs = os.path.abspath(self.programs)

    def make_home(self):
        super().make_home()
        self.documents = os.path.join(self.home, "Documents")
        self.shows = os.path.join(self.home, "Shows")
        self.work = os.path.join(self.root, "work")
        for folder in (self.documents, self.shows, self.work):
            os.makedirs(folder)
        with open(os.path.join(self.home, ".config", "user-dirs.dirs"), "w") as dirs:
            dirs.write('XDG_DOCUMENTS_DIR="$HOME/Documents"\n')
        self.clip = os.path.join(self.media, "clip.mp4")
        tool("ffmpeg", "-loglevel", "error", "-f", "lavfi", "-i",
             "testsrc=duration=1:size=160x120:rate=10", "-pix_fmt", "yuv420p", self.clip)

    def start_editor(self, arguments, name):
        # The editor's working folder is one a save must never land in.
        os.chdir(self.work)
        super().start_editor(arguments, name)

    # Saving.

    def new_show(self):
        """The wizard's new 16:9 show, without adding files."""
        click(self.new_project_tile("the new-project wizard", lambda m: Map.window(m, WIZARD)))
        click(self.map.wait_control("the wizard's last button", top=WIZARD,
                                    label="New project", kind="wxButton"))
        question = native_window("Add files", self.editor.alive)
        focus(question)
        keys("Escape")  # not now
        poll("the question to close", lambda: not shown_windows("^Add files$"), 30,
             self.editor.alive)
        self.main_window_free()

    def save_by_name(self, item, name, expected):
        """Saves through the File menu's `item`, typing `name` into the save dialog; the
        project must then be `expected`, and nothing may land in the working folder."""
        if not self.menu_item("File", item):
            raise JourneyError("the File menu holds no %s" % item)
        dialog = native_window("Save project", self.editor.alive)
        focus(dialog)
        keys("ctrl+a")
        type_text(name)
        keys("Return")
        poll("the project %s" % expected, lambda: os.path.exists(expected), 30,
             self.editor.alive)
        stray = os.listdir(self.work)
        if stray:
            raise JourneyError("a save wrote into the working folder: %s" % stray)
        self.map.wait("the title naming %s" % expected, lambda m: any(
            expected in w["title"] and not w["title"].endswith("*") for w in m["windows"]))
        self.main_window_free()

    def saves(self):
        """A new show saved by a bare name goes to the documents folder; after a save
        elsewhere, the next new show's save dialog opens there."""
        self.new_show()
        self.save_by_name("Save project", "First", os.path.join(self.documents, "First.sedprj"))
        # Save project as, to a folder of the person's choice.
        second = os.path.join(self.shows, "Second.sedprj")
        self.save_by_name("Save project as...", second, second)
        self.quit()
        self.start_editor([], "second")
        self.new_show()
        self.save_by_name("Save project", "Third", os.path.join(self.shows, "Third.sedprj"))
        self.quit()

    # Help.

    def help_on_f1(self, what, page, says=(), leaves_out=()):
        keys("F1")
        first_start.FirstStart.help_window(self, what, page, says=says, leaves_out=leaves_out)

    def dialog_active(self, title):
        focus(native_window(title, self.editor.alive))
        self.map.wait("the dialog \"%s\" to take the focus" % title,
                      lambda m: (Map.window(m, title) or {}).get("active"))
        self.map.settle("the dialog \"%s\"" % title)

    def f1_after_click(self, what, x, y):
        """Clicks (x, y) in the main window, then F1, until the main window's help page
        shows; a key that came before the click had moved the focus went nowhere."""
        for _ in range(3):
            self.main_window_free()
            self.focus_main_window()
            # The timeline and the slide editor take the focus as the pointer enters them.
            tool("xdotool", "mousemove", "--sync", "1", "1")
            click_at(x, y)
            # The focus moves once the click has been taken, after the map has changed.
            self.map.fresh()
            self.map.settle("the click in %s" % what)
            keys("F1")
            try:
                native_window(journey_help(MAIN_HELP), self.editor.alive, 10.0)
                break
            except JourneyError:
                continue
        first_start.FirstStart.help_window(self, what, MAIN_HELP, says=MAIN_HELP_SAYS,
                                           leaves_out=MAIN_HELP_NOT)

    def main_window_help(self):
        snapshot = self.map.read()
        # Below the slides, clear of the tip a slide shows under the pointer.
        slide = Map.pictures(snapshot)[1]["rect"]
        self.f1_after_click("F1 in the timeline", slide[0] + slide[2] // 2, slide[1] + slide[3] + 30)
        editor = Map.control(self.map.read(), name="med.VideoEditPanel")["rect"]
        self.f1_after_click("F1 in the slide editor", editor[0] + 6, editor[1] + 6)

    def settings_help(self):
        self.focus_main_window()
        if not self.menu_item("Settings", "Common"):
            raise JourneyError("the Settings menu holds no Common item")
        self.dialog_active("Settings")
        self.help_on_f1("F1 in Settings", "Settings")
        self.dialog_active("Settings")
        click(self.map.wait_control("the settings' Cancel button", top="Settings",
                                    label="Cancel"))
        self.map.wait("the settings to close", lambda m: not Map.window(m, "Settings"))

    def ken_burns_help(self):
        third = Map.pictures(self.map.read())[2]
        self.main_window_free()
        click_at(centre(third["rect"])[0], third["rect"][1] - 12)
        button = self.map.wait("the Ken Burns button", lambda m: next(
            (b for b in m["overlay"] if b["name"] == "KenBurnsButton"), None))
        click(button)
        top = "Edit KenBurns effect"
        self.dialog_active(top)
        self.help_on_f1("F1 in the Ken Burns dialog", "Ken Burns effect")
        self.dialog_active(top)
        click(self.map.wait_control("its Cancel button", top=top, label="Cancel"))
        self.map.wait("the Ken Burns dialog to close", lambda m: not Map.window(m, top))

    def transition_settings(self):
        """Cast shadows ticked as saved (the show has no slide background), and F1."""
        top = "Transition settings"
        self.open_by_click("the Properties button", {"name": "PropertiesButton"}, top)
        self.dialog_active(top)
        # The first tab, "Pictures", left of the open one.
        notebook = self.map.wait_control("the pages", top=top, kind="wxNotebook")["rect"]
        shadows = None
        for _ in range(3):
            click_at(notebook[0] + 30, notebook[1] + 18)
            try:
                shadows = self.map.wait_control("Cast shadows", 10.0, top=top,
                                                name="EnableShadowsCheckBox")
                break
            except JourneyError:
                continue
        if not shadows or not shadows.get("checked"):
            raise JourneyError("Cast shadows comes back unticked in a show saved with it")
        self.dialog_active(top)
        self.help_on_f1("F1 in Transition settings", top, ADAPT_SAYS)
        self.dialog_active(top)
        click(self.map.wait_control("its Cancel button", top=top, name="CancelButton"))
        self.map.wait("the transition settings to close", lambda m: not Map.window(m, top))

    # The preview and the file dialog.

    def seek_while_playing(self):
        """A click on the time scale during playback: the preview plays on from there."""
        snapshot = self.placed_preview()
        last = Map.pictures(snapshot)[-1]
        target = last["from"] + 0.5
        click_at(*centre(overlay(snapshot, "PreviewPlayButton")["rect"]))
        playing = self.map.wait("the preview playing", lambda m: m if 0 <= m.get(
            "playMarker", -1) < target - 6 else None, 30)
        clicked = time.monotonic()
        click_at(int(last["rect"][0] + 4), last["rect"][1] - 12)
        # Played on from where it was, it would need target - marker seconds to get there.
        limit = max(3.0, target - playing["playMarker"] - 3.0)
        moved = self.map.wait("the playing preview at %.1f s" % target, lambda m: m if m.get(
            "playMarker", -1) >= target - 0.3 else None, limit)
        self.map.wait("the preview playing on from there", lambda m: m.get(
            "playMarker", -1) > moved["playMarker"] + 0.2 or 0 <= m.get("playMarker", -1) < 0,
            15)
        if time.monotonic() - clicked > 20:
            raise JourneyError("the preview took %.0f s to follow the click"
                               % (time.monotonic() - clicked))
        stop = overlay(self.map.read(), "PreviewStopButton")
        if stop:
            click_at(*centre(stop["rect"]))
        self.map.wait("the preview stopped", lambda m: m.get("playMarker", 0) < 0, 30)

    def typed_clip(self):
        """The clip's name typed in the add dialog under its first file type and Ok: the
        slideshow's refusal, naming the clip."""
        dialog = "Choose a file"
        self.open_by_click("the Add button", {"name": "MovieAddButton"}, dialog)
        field = self.active_control("its file name field", dialog,
                                    lambda m: field_beside(m, dialog, "File name:"))

        def value(snapshot):
            return (field_beside(snapshot, dialog, "File name:") or {}).get("value")

        click(field)
        type_text(self.media)
        self.map.wait("the folder typed", lambda m: value(m) == self.media)
        keys("Return")
        self.map.wait("the folder taken", lambda m: value(m) == "")
        self.map.settle("the folder's listing")
        click(field)
        type_text("clip.mp4")
        self.map.wait("the clip's name typed", lambda m: value(m) == "clip.mp4")
        click(self.map.wait_control("its Ok button", top=dialog, label="Ok"))
        box = native_window(REFUSED, self.editor.alive)
        shown = self.map.wait("the text of \"%s\"" % REFUSED, lambda m: next(
            (b for b in m.get("messageBoxes", []) if b["title"] == REFUSED), None))
        text = shown["text"] + shown.get("secondary", "")
        if "clip.mp4" not in text or "pictures only" not in text:
            raise JourneyError("the typed clip was answered with %r" % text)
        focus(box)
        keys("Return")
        self.map.wait("the box to close", lambda m: not m.get("messageBoxes"))
        if len(Map.pictures(self.map.read())) != PHOTOS:
            raise JourneyError("the show changed with the refused clip")

    def steps(self):
        self.start_window_manager()
        self.make_home()
        self.start_editor([], "first")
        self.saves()
        self.write_project()
        self.start_editor(["-open", self.project], "shown")
        self.map.wait("%d pictures after -open" % PHOTOS,
                      lambda m: len(Map.pictures(m)) == PHOTOS)
        self.placed_preview()
        self.main_window_help()
        self.settings_help()
        self.ken_burns_help()
        self.transition_settings()
        self.seek_while_playing()
        self.typed_clip()
        log = self.log_text()
        missing = re.findall(r'The skin picture "[^"]*" (?:is missing|does not decode)', log)
        if missing or "is not part of this build" in log:
            raise JourneyError("the log names missing parts: %s" % missing)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--programs", required=True, help="the folder of the built editor")
    parser.add_argument("--keep", help="a folder that keeps the run's files")
    journey.PHOTOS = PHOTOS
    return journey.run_journey(EditorDetails, "editor_details", parser.parse_args())

if __name__ == "__main__":
    sys.exit(main())
