#!/usr/bin/env python3
"""The editor's first and second start under a window manager.

Under a private Xvfb with openbox and an empty home: the new-project wizard,
the Add files question, About and the durations, properties and music dialogs
are transient for the main window, above it and centred on it; the main
window maximised matches its reviewed picture; after a new project the main
window is moved and resized and the editor quits; the second start opens the
main window at that size and place, and its wizard's Existing project asks in a dialog
titled "Load project". The wizard's Help, Settings > Help and Help > Contents open
the topic's shipped page in the program's own help window (no browser is installed
for it), the first judged against its reviewed picture, the settings' page naming the
default-font row and none of the controls the dialog hides. The language dialog offers
no link without an address. Over the maximised main window the file dialogs of Add
pictures, Load project and the music list open centred and inside the screen. The first
window shows its button row whole in one row, and every pane is usable at each start, also
at a third start after the second closed maximised. xdotool, wmctrl, xprop and xwininfo
judge.
"""
import os
import re
import sys
import time

from journey import (TITLE, Journey, JourneyError, Map, PrivateScreen, centre, click, click_at,
                     focus, geometry, keys, native_window, poll, references_arguments, report,
                     shown_windows, start_openbox, tool)

WIZARD = "New project"
HELP = "Help: "


def stacking():
    """Client windows bottom to top, as the window manager stacks them."""
    text = tool("xprop", "-root", "_NET_CLIENT_LIST_STACKING")
    return [int(word.strip(","), 16) for word in text.split("#", 1)[1].split()]


def luminance(red, green, blue):
    def channel(value):
        value /= 255.0
        return value / 12.92 if value <= 0.03928 else ((value + 0.055) / 1.055) ** 2.4
    return 0.2126 * channel(red) + 0.7152 * channel(green) + 0.0722 * channel(blue)


def text_contrast(picture, rect):
    """The contrast ratio of the text in `rect` of a screenshot: its most common
    colour is the ground, the colour farthest from it in luminance the text."""
    crop = tool("convert", picture, "-crop", "%dx%d+%d+%d" % tuple(rect[2:] + rect[:2]),
                "+repage", "-depth", "8", "txt:-")
    counts = {}
    for line in crop.splitlines()[1:]:
        colour = line.split("(", 1)[1].split(")", 1)[0].split(",")[:3]
        key = tuple(int(float(part)) for part in colour)
        counts[key] = counts.get(key, 0) + 1
    ground = luminance(*max(counts, key=counts.get))
    lightest = max(luminance(*colour) for colour in counts)
    darkest = min(luminance(*colour) for colour in counts)
    text = lightest if lightest - ground > ground - darkest else darkest
    return (max(text, ground) + 0.05) / (min(text, ground) + 0.05)


BUTTON_ROW = ["MovieAddButton", "EmptyItemButton", "MovieDeleteButton", "EditMovieButton",
              "MovieMusicButton", "ChangePictureDurationButton", "PropertiesButton",
              "CreditsButton", "EffectButton", "RecordButton", "StepBack15Button",
              "StepBack1Button", "StepForward1Button", "StepForward15Button",
              "SearchPreviousCutButton", "SearchNextCutButton"]
# The least width and height at which each pane of the main window is usable: the
# preview's time, play button and volume fit in one row.
PANES = {"VideoPanel": (300, 150), "PreviewPanel": (300, 150), "ThemePanel": (300, 150),
         "TracklistPanel": (300, 150)}


def unusable_panes(snapshot):
    """The panes of the main window narrower or lower than usable, with their
    rectangles; None while the map lists a pane not."""
    found = {c["name"]: c["rect"] for c in snapshot["controls"] if c["name"] in PANES}
    if len(found) < len(PANES):
        return None
    return {name: rect for name, rect in found.items()
            if rect[2] < PANES[name][0] or rect[3] < PANES[name][1]}


def maximise(window_id):
    """Asks the window manager to maximise the window; answers the screen's work area
    (x, y, width, height)."""
    work_area = [int(value) for value in
                 tool("xprop", "-root", "_NET_WORKAREA").split("=", 1)[1].split(",")[:4]]
    tool("wmctrl", "-i", "-r", window_id, "-b", "add,maximized_vert,maximized_horz")
    return work_area


def transient_for(window_id):
    text = tool("xprop", "-id", window_id, "WM_TRANSIENT_FOR", check=False)
    return int(text.rsplit("#", 1)[1].strip(), 16) if "#" in text else None


def centred(rect, owner):
    """Whether `rect` lies within 40 pixels of the middle of `owner`."""
    (wx, wy, ww, wh), (mx, my, mw, mh) = rect, owner
    return abs((wx + ww // 2) - (mx + mw // 2)) <= 40 and abs((wy + wh // 2) - (my + mh // 2)) <= 40


def centred_on(what, window_id, owner_id):
    """Raises unless the window is centred on its owner."""
    rect, owner = geometry(window_id), geometry(owner_id)
    if not centred(rect, owner):
        raise JourneyError("%s %s is not centred on its owner %s" % (what, rect, owner))


class FirstStart(Journey):
    def make_home(self):
        for folder in ["", ".config", ".local/share", ".cache", "run", "tmp"]:
            os.makedirs(os.path.join(self.home, folder), exist_ok=True)
        os.chmod(os.path.join(self.home, "run"), 0o700)
        with open(os.path.join(self.home, ".asoundrc"), "w") as asound:
            asound.write("pcm.!default { type null }\nctl.!default { type null }\n")

    def start_window_manager(self):
        environment = self.environment()
        environment.pop("LUMI_TEST_UI_MAP")
        self.window_manager = start_openbox(environment,
                                            os.path.join(self.root, "openbox.log"))
        os.environ["DISPLAY"] = self.screen.display

    def wizard_over_main_window(self):
        self.map.wait("the new-project wizard", lambda m: Map.window(m, WIZARD))
        return self.over_main_window("the wizard", WIZARD)

    def placed_by_the_editor(self, window_id):
        """A window manager maps a new window by its own rules; the editor then
        moves it over its owner, maybe before and maybe after this first look.
        Waits for the window to stand centred; the caller judges where it ended."""
        main = self.main_window()
        try:
            poll("the editor to move the window over the main window",
                 lambda: centred(geometry(window_id), geometry(main)), 30, self.editor.alive)
        except JourneyError:
            pass

    def judge_wizard(self, wizard):
        """The wizard at the first start against its reviewed picture."""
        tool("xdotool", "mousemove", "--sync", "1", "1")
        time.sleep(1.0)  # the tiles' fade-in has ended
        shot = os.path.join(self.root, "first_start_wizard.png")
        tool("import", "-window", wizard, shot)
        self.compare_with_reference(shot, os.path.join(self.args.references, "first_start_wizard.png"),
                                    "the new-project wizard", self.args.update_references)

    def new_project_without_files(self):
        def centred_wizard(snapshot):
            # The wizard moves over the main window once shown: click after that.
            wizard = Map.window(snapshot, WIZARD)
            main = next((w for w in snapshot["windows"] if w["title"].startswith(TITLE)), None)
            if not wizard or not main:
                return None
            (wx, wy, ww, wh), (mx, my, mw, mh) = wizard["rect"], main["rect"]
            near = abs(wx + ww // 2 - mx - mw // 2) <= 40 and abs(wy + wh // 2 - my - mh // 2) <= 40
            return wizard if near else None
        click(self.new_project_tile("the new-project wizard over the main window",
                                    centred_wizard))
        click(self.map.wait_control("the wizard's last button", top=WIZARD,
                                    label="New project", kind="wxButton"))
        question = self.over_main_window("the question \"Add files\"", "Add files")
        focus(question)
        keys("Escape")  # not now
        poll("the question to close", lambda: not shown_windows("^Add files$"),
             30, self.editor.alive)

    def over_main_window(self, what, title):
        """The window `title` once shown: transient for the main window, above it and
        centred on it."""
        window = native_window(title, self.editor.alive)
        main = self.main_window()
        poll("%s to be stacked" % what, lambda: int(window) in stacking(), 30, self.editor.alive)
        order = stacking()
        if int(main) in order and order.index(int(window)) < order.index(int(main)):
            raise JourneyError("%s is under the main window" % what)
        if transient_for(window) != int(main):
            raise JourneyError("%s is not transient for the main window (%s)"
                               % (what, transient_for(window)))
        self.placed_by_the_editor(window)
        centred_on(what, window, main)
        return window

    def dialogs_over_main_window(self):
        """About and the dialogs of the button row open over the main window."""
        def button(label):
            return lambda: click(self.map.wait_control("the %s button" % label, label=label))
        openers = [("the About box", lambda: self.file_menu("Left", "Up", "Return")),
                   ("the durations dialog", button("Durations")),
                   ("the properties dialog", button("Properties")),
                   ("the music dialog", button("Music"))]
        for what, open_it in openers:
            before = {w["title"] for w in self.map.read()["windows"]}
            open_it()
            opened = self.map.wait(what, lambda m: next(
                (w for w in m["windows"] if w["title"] not in before), None))
            self.over_main_window(what, opened["title"])
            closer = Map.control(self.map.read(), top=opened["title"], label="Cancel") or \
                Map.control(self.map.read(), top=opened["title"], label="Close")
            if not closer:
                raise JourneyError("%s has no Cancel or Close button in the UI map" % what)
            click(closer)
            self.map.wait(what + " to close", lambda m: not any(
                w["title"] == opened["title"] for w in m["windows"]))

    def existing_project_titled(self):
        """The wizard's Existing project asks for the project in a dialog titled as File >
        Load project's; Cancel leaves the wizard."""
        # The tiles draw their labels themselves: the second of the row.
        def tiles(snapshot):
            row = sorted((c for c in snapshot["controls"] if c["top"] == WIZARD and
                          c["class"] == "wxControl" and c["rect"][2:] == [190, 190]),
                         key=lambda c: c["rect"][0])
            return row if len(row) == 3 else None
        tile = self.map.wait("the wizard's three tiles", tiles)[1]
        before = {w["title"] for w in self.map.read()["windows"]}
        click(tile)
        opened = self.map.wait("the open dialog", lambda m: next(
            (w for w in m["windows"] if w["title"] not in before), None))
        if opened["title"] != "Load project":
            raise JourneyError("the open dialog of Existing project is titled \"%s\""
                               % opened["title"])
        self.cancel(opened["title"])

    def readable_theme_tabs(self):
        """The theme tabs and the category caption keep a contrast of 4.5:1."""
        tool("xdotool", "mousemove", "--sync", "1", "1")
        time.sleep(0.5)
        shot = os.path.join(self.root, "main_window.png")
        tool("import", "-window", "root", shot)
        snapshot = self.map.read()
        notebook = Map.control(snapshot, kind="wxNotebook")
        caption = Map.control(snapshot, label="Themes", kind="wxStaticText")
        if not notebook or not caption:
            raise JourneyError("the theme tabs or their caption are not in the UI map")
        x, y, width, _ = notebook["rect"]
        # The tab labels, without the scroll arrows at both ends.
        places = {"the theme tabs": [x + 24, y + 4, width - 48, 24], "the caption": caption["rect"]}
        for what, rect in places.items():
            ratio = text_contrast(shot, rect)
            if ratio < 4.5:
                raise JourneyError("%s have a contrast of %.2f:1 only" % (what, ratio))

    def judge_maximised(self):
        """The main window maximised at the first start against its reviewed picture;
        then back to its own size."""
        main = self.main_window()
        work_area = maximise(main)
        # The manager has maximised it when the frame fills the work area and the
        # editor has laid itself out for that size (the UI map follows).
        def filled():
            frame = geometry(main)
            entry = Map.window(self.map.read() or {"windows": []}, self.map_title(main))
            return (frame[2] >= work_area[2] - 2 and entry
                    and entry["rect"][2] >= work_area[2] - 2)
        poll("the main window to fill the screen", filled, 30, self.editor.alive)
        tool("xdotool", "mousemove", "--sync", "1", "1")
        self.map.settle("the maximised main window")
        shot = os.path.join(self.root, "first_start_maximised.png")
        tool("import", "-window", main, shot)
        self.compare_with_reference(shot, os.path.join(self.args.references,
                                                       "first_start_maximised.png"),
                                    "the maximised main window", self.args.update_references,
                                    mask_preview=True)
        self.file_dialogs_over_maximised(main, work_area)
        tool("wmctrl", "-i", "-r", main, "-b", "remove,maximized_vert,maximized_horz")
        poll("the main window to leave its maximised state",
             lambda: geometry(main)[2] < work_area[2] - 2, 30, self.editor.alive)

    def file_dialogs_over_maximised(self, main, work_area):
        """Add pictures' and Load project's file dialogs and the music list's, each opened
        twice over the maximised main window: centred on it and inside the screen."""
        def music():
            click(self.map.wait_control("the Music button", name="MovieMusicButton"))
            click(self.active_control("the music list's Add button", "Music",
                                      lambda m: Map.control(m, top="Music", label="Add...")))
        openers = [("Choose a file", lambda: click(self.map.wait_control(
                        "the Add pictures button", label="Add pictures"))),
                   ("Load project", lambda: self.menu_item("File", "Load project")),
                   ("Select Soundtrack", music)]
        left, top, width, height = work_area
        for _ in range(2):
            for title, open_it in openers:
                self.main_window_free()
                open_it()
                self.map.wait("the dialog \"%s\"" % title, lambda m: Map.window(m, title))
                dialog = native_window(title, self.editor.alive)
                owner = main if title != "Select Soundtrack" else native_window(
                    "Music", self.editor.alive)
                try:
                    poll("the dialog \"%s\" centred" % title,
                         lambda: centred(geometry(dialog), geometry(owner)), 15,
                         self.editor.alive)
                except JourneyError:
                    pass
                centred_on("the dialog \"%s\"" % title, dialog, owner)
                x, y, w, h = geometry(dialog)
                if x < left or y < top or x + w > left + width or y + h > top + height:
                    raise JourneyError("the dialog \"%s\" %s leaves the screen %s"
                                       % (title, (x, y, w, h), work_area))
                self.cancel(title)
                if title == "Select Soundtrack":
                    click(self.map.wait_control("the Music dialog's Cancel", top="Music",
                                                label="Cancel"))
                    self.map.wait("the Music dialog to close",
                                  lambda m: not Map.window(m, "Music"))

    def cancel(self, title):
        """Cancels the dialog `title` by its Cancel button, clicked again while the dialog
        stays: a click that comes while the manager still frames it is lost."""
        for _ in range(5):
            button = self.active_control("the Cancel button of \"%s\"" % title, title,
                                         lambda m: Map.control(m, top=title, label="Cancel"))
            click(button)
            try:
                self.map.wait("the dialog \"%s\" to close" % title,
                              lambda m: not Map.window(m, title), 10)
                return
            except JourneyError:
                continue
        raise JourneyError("the dialog \"%s\" stayed after Cancel" % title)

    def first_window_fits(self):
        """The first window shows the button row below the slides whole, in one row, and
        every pane usable."""
        snapshot = self.map.read()
        main = next(w for w in snapshot["windows"] if w["title"].startswith(TITLE))
        left, top, width, height = main["rect"]
        row = [c for c in snapshot["controls"] if c["name"] in BUTTON_ROW]
        if len(row) < 10:
            raise JourneyError("the map lists %d buttons of the row only" % len(row))
        middle = centre(row[0]["rect"])[1]
        for control in row:
            x, y, w, h = control["rect"]
            if x < left or x + w > left + width or y + h > top + height:
                raise JourneyError("the first window %s cuts off \"%s\" %s"
                                   % (main["rect"], control["label"], control["rect"]))
            if abs(centre(control["rect"])[1] - middle) > 4:
                raise JourneyError("the first window %s wraps the button row: \"%s\" %s"
                                   % (main["rect"], control["label"], control["rect"]))
        self.panes_usable("the first window")

    def panes_usable(self, what):
        """Every pane of the main window usable, once the window has laid itself out."""
        try:
            self.map.wait("every pane of %s usable" % what,
                          lambda m: unusable_panes(m) == {}, 15)
        except JourneyError:
            raise JourneyError("%s has panes too small to use: %s"
                               % (what, unusable_panes(self.map.read())))

    def kept_maximised_layout(self, main):
        """The main window closed maximised opens maximised at the next start, with every
        pane usable."""
        # The wizard of this start goes first: a new show without files.
        if Map.window(self.map.read(), WIZARD):
            self.new_project_without_files()
        self.main_window_free(alone=True)
        work_area = maximise(main)
        poll("the main window to fill the screen",
             lambda: geometry(main)[2] >= work_area[2] - 2, 30, self.editor.alive)
        self.map.settle("the maximised main window")
        self.quit()
        self.start_editor([], "third")
        self.wizard_over_main_window()
        self.map.wait("the main window maximised", lambda m: next(
            (w for w in m["windows"] if w["title"].startswith(TITLE)
             and w["rect"][2] >= work_area[2] - 2), None))
        self.map.settle("the maximised main window")
        self.panes_usable("the start after closing maximised")
        self.editor.kill()

    def map_title(self, window_id):
        return tool("xdotool", "getwindowname", window_id)

    def help_window(self, what, page, reference=None, linked=None, says=(), leaves_out=()):
        """The help window once it shows `page` (the page's title is the window's): its text
        (the UI map's) holding each of `says` and none of `leaves_out`; judged against its
        reviewed picture when given one; its first link followed to the page `linked` when
        given; then closed."""
        window = native_window(HELP + page, self.editor.alive)
        if says or leaves_out:
            # The window takes the page's title once it shows the page.
            text = self.map.wait("%s to show its page" % what, lambda m: next(
                (c["text"] for c in m["controls"] if c["top"] == HELP + page and c.get("text")),
                None))
            missing = [words for words in says if words not in text]
            named = [words for words in leaves_out if words.lower() in text.lower()]
            if missing or named:
                raise JourneyError("%s leaves out %s and names %s, which its window does not have"
                                   % (what, missing or "nothing", named or "nothing"))
        if reference or linked:
            tool("xdotool", "mousemove", "--sync", "1", "1")
            poll("%s to be stacked" % what, lambda: int(window) in stacking(), 30,
                 self.editor.alive)
            self.map.settle(what)
            shot = os.path.join(self.root, reference or "help.png")
            tool("import", "-window", window, shot)
        if reference:
            self.compare_with_reference(shot, os.path.join(self.args.references, reference),
                                        what, self.args.update_references)
        if linked:
            # The page's first link: its topmost, leftmost pixel of the link colour.
            pixels = [line.split(":", 1)[0] for line in
                      tool("convert", shot, "-depth", "8", "txt:-").splitlines()
                      if "#0000FF" in line]
            if not pixels:
                raise JourneyError("%s shows no link" % what)
            x, y = min((int(p.split(",")[1]), int(p.split(",")[0])) for p in pixels)[::-1]
            left, top = geometry(window)[:2]
            click_at(left + x, top + y)
            window = native_window(HELP + linked, self.editor.alive)
        tool("wmctrl", "-i", "-c", window)
        title = HELP + (linked or page)
        poll("%s to close" % what, lambda: not shown_windows("^%s$" % re.escape(title)),
             30, self.editor.alive)

    def wizard_help(self):
        """The wizard's Help opens its first page's topic; the wizard goes on after."""
        click(self.map.wait_control("the wizard's Help button", top=WIZARD, label="Help",
                                    kind="wxButton"))
        self.help_window("the help of the wizard's first page",
                         "New project: what would you like to do?", "help_wizard_page.png",
                         linked="New project: aspect ratio")

    def settings_help(self):
        """Settings > Common, then its Help button: the settings page."""
        if not self.menu_item("Settings", "Common"):
            raise JourneyError("the Settings menu holds no Common item")
        click(self.map.wait_control("the settings' Help button", top="Settings", label="Help",
                                    kind="wxButton"))
        self.help_window("the help of the settings", "Settings",
                         says=["Default from Subtitle Text Editor", "TV safe zone"],
                         leaves_out=["own file dialog", "Replace missing pictures",
                                     "Picture duration"])
        click(self.map.wait_control("the settings' Cancel button", top="Settings",
                                    label="Cancel"))
        self.map.wait("the settings to close", lambda m: not Map.window(m, "Settings"))

    def language_without_link(self):
        """Settings > Language: the link to more languages is left out while the shipped
        link template gives it no address."""
        if not self.menu_item("Settings", "Language"):
            raise JourneyError("the Settings menu holds no Language item")
        title = "Select Language"
        self.map.wait("the language dialog", lambda m: Map.window(m, title))
        # The dialog lays itself out and is centred on its owner once shown: its Cancel
        # button is read once the map holds still, and clicked again while it stays.
        self.map.settle("the language dialog")
        if Map.control(self.map.read(), top=title,
                       label="Is your language not available? Click here!"):
            raise JourneyError("the language dialog offers a link that opens nothing")
        for _ in range(3):
            click(self.map.wait_control("the language dialog's Cancel button", top=title,
                                        label="Cancel"))
            try:
                self.map.wait("the language dialog to close",
                              lambda m: not Map.window(m, title), 10.0)
                return
            except JourneyError:
                self.map.settle("the language dialog")
        raise JourneyError("the language dialog's Cancel did not close it")

    def help_contents(self):
        # Left from the File menu wraps to "?", whose first item is Contents.
        self.file_menu("Left")
        time.sleep(0.3)
        keys("Return")
        self.help_window("Help > Contents", "Introduction")

    def run(self):
        with open(os.path.join(self.root, "xvfb.log"), "wb") as log:
            self.screen = PrivateScreen(log)
        self.window_manager = None
        try:
            self.make_home()
            self.start_window_manager()
            self.start_editor([], "first")
            self.judge_wizard(self.wizard_over_main_window())
            self.wizard_help()
            self.new_project_without_files()
            self.first_window_fits()
            self.dialogs_over_main_window()
            self.settings_help()
            self.language_without_link()
            self.readable_theme_tabs()
            self.judge_maximised()
            self.help_contents()
            main = self.main_window()
            tool("xdotool", "windowsize", "--sync", main, "1180", "760")
            tool("xdotool", "windowmove", "--sync", main, "130", "90")
            time.sleep(0.5)
            closed_at = geometry(main)
            self.quit()

            self.start_editor([], "second")
            self.wizard_over_main_window()
            self.existing_project_titled()
            # The size and the place exactly, whenever the manager announces
            # its frame: a window that moved by a title bar per start would
            # creep down the screen.
            main = self.main_window()
            try:
                poll("the main window at its place", lambda: geometry(main) == closed_at, 10,
                     self.editor.alive)
            except JourneyError:
                raise JourneyError("the second start opened at %s, the first closed at %s"
                                   % (geometry(main), closed_at))
            self.panes_usable("the second start")
            self.kept_maximised_layout(main)
        except JourneyError:
            self.grab_failure()
            raise
        finally:
            if self.window_manager:
                self.window_manager.terminate()
                self.window_manager.wait()
            self.clean_up()


def main():
    return report("first start", FirstStart(references_arguments(__doc__.split("\n")[0])))


if __name__ == "__main__":
    sys.exit(main())
