#!/usr/bin/env python3
"""A person's first use of the editor, driven by xdotool alone.

Under a private Xvfb (1600x1200, 96 dpi) with an empty home, empty XDG folders
and the ALSA null device, the editor makes a 16:9 project, takes 10 photos in
one folder pick, the shipped "Birthday" theme on photo 1 (laid on, undone and
laid on again from the theme list), a 60-s chord as music, crossfades
everywhere and a custom Ken Burns on photo 3; the project is saved, the editor
quits, comes back with "-open" and produces an AVI file, then starts a second
one and aborts it: after quitting, the temporary folder holds no render
worker's report. ffprobe, ffmpeg, xmlstarlet and ImageMagick judge the results.

Positions come from the UI map the editor writes when LUMI_TEST_UI_MAP is set;
windows the toolkit draws itself (message boxes, the save dialog, menus) are
found by their titles and answered by keys. Every wait polls a condition with
a bound.
"""
import argparse
import fnmatch
import json
import os
import re
import select
import shutil
import subprocess
import sys
import tempfile
import time

TITLE = "Tolmerra Lumivista 3"
PHOTOS = 10
# The theme laid on photo 1, and the share of a picture's pixels in the pink of its title
# band (over a photo or a dark ground) that tells whether the band shows.
THEME = "Birthday"
THEME_PINK = "r>0.7 && g<0.43 && b>0.35 && b>g+0.08"
SCREEN = "1600x1200x24"


class JourneyError(Exception):
    pass


def tool(*command, check=True):
    """Runs an outside tool; its standard output, stripped."""
    done = subprocess.run(command, capture_output=True, text=True)
    if check and done.returncode != 0:
        raise JourneyError("%s failed (%d): %s" % (" ".join(command), done.returncode,
                                                   done.stderr.strip()))
    return done.stdout.strip()


def shown_windows(pattern):
    """The ids of the visible windows whose title matches `pattern`. xdotool walks the
    window tree and dies of an X error when a window in it goes away meanwhile (a dialog
    closing), saying nothing of the others: the walk is then made again."""
    for _ in range(20):
        done = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", pattern],
                              capture_output=True, text=True)
        if "X Error" not in done.stderr:
            return done.stdout.split()
        time.sleep(0.05)
    raise JourneyError("xdotool could not walk the windows: %s" % done.stderr.strip())


def poll(what, condition, limit=60.0, alive=None):
    """The first true value of `condition()`, polled every 0.1 s for `limit` seconds."""
    deadline = time.monotonic() + limit
    while True:
        if alive is not None:
            alive()
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise JourneyError("timed out waiting for " + what)
        time.sleep(0.1)


def start_openbox(environment, log_path):
    """openbox on the environment's display, once it is ready. It names itself on the
    root window before it has taken the windows already there and before its event
    loop runs, and a window mapped in between can stay unmanaged; it runs its startup
    command after."""
    ready = log_path + ".ready"
    with open(log_path, "wb") as log:
        process = subprocess.Popen(["openbox", "--sm-disable", "--startup", "touch " + ready],
                                   env=environment, stdout=log, stderr=log)
    poll("openbox to be ready", lambda: os.path.exists(ready) or process.poll() is not None, 60)
    if process.poll() is not None:
        raise JourneyError("openbox ended at its start (%d)" % process.returncode)
    return process


class PrivateScreen:
    """An Xvfb of its own; the server picks a free display number."""

    def __init__(self, log):
        read_end, write_end = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", SCREEN, "-dpi", "96",
             "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_end,), stdout=log, stderr=log)
        os.close(write_end)
        number = b""
        deadline = time.monotonic() + 30
        while not number.endswith(b"\n"):
            ready, _, _ = select.select([read_end], [], [], max(0, deadline - time.monotonic()))
            if not ready:
                raise JourneyError("Xvfb did not start")
            chunk = os.read(read_end, 16)
            if not chunk:
                raise JourneyError("Xvfb ended at its start")
            number += chunk
        os.close(read_end)
        self.display = ":" + number.decode().strip()

    def stop(self):
        self.process.terminate()
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()


class Editor:
    """One run of the editor, its output in files."""

    def __init__(self, program, arguments, environment, folder, name):
        self.err_path = os.path.join(folder, name + ".err")
        with open(os.path.join(folder, name + ".out"), "wb") as out, \
                open(self.err_path, "wb") as err:
            self.process = subprocess.Popen([program] + arguments, env=environment,
                                            stdin=subprocess.DEVNULL, stdout=out, stderr=err)

    def alive(self):
        if self.process.poll() is not None:
            raise JourneyError("the editor ended (%d): %s" % (self.process.returncode,
                                                              self.tail()))

    def tail(self):
        with open(self.err_path, "rb") as err:
            return err.read()[-2000:].decode(errors="replace")

    def ended_within(self, limit):
        """The exit code once the editor has ended within `limit` seconds; None while it
        runs on."""
        try:
            return self.process.wait(limit)
        except subprocess.TimeoutExpired:
            return None

    def wait_end(self, limit=60):
        code = self.ended_within(limit)
        if code is None:
            raise JourneyError("the editor did not end; %s" % self.main_thread())
        return code

    def main_thread(self):
        """Where the editor's main thread stands, for a wait that timed out: the
        functions of its stack, innermost first."""
        if self.process.poll() is not None:
            return "the editor has ended"
        done = subprocess.run(["gdb", "-p", str(self.process.pid), "-batch", "-nx",
                               "-ex", "set print frame-arguments none",
                               "-ex", "thread apply 1 bt 30"],
                              capture_output=True, text=True, timeout=120)
        frames = re.findall(r"^#\d+\s+(?:0x[0-9a-f]+ in )?(\S+)", done.stdout, re.M)
        return "its main thread in " + (" < ".join(frames) if frames else "(no stack)")

    def kill(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()


class Map:
    """The editor's UI map: windows, controls, timeline items, overlay buttons, status."""

    def __init__(self, path):
        self.path = path
        self.editor = None

    def read(self):
        try:
            with open(self.path, encoding="utf-8") as text:
                return json.load(text)
        except (OSError, ValueError):
            return None

    def wait(self, what, condition, limit=60.0):
        def check():
            snapshot = self.read()
            return condition(snapshot) if snapshot else None
        try:
            return poll(what, check, limit, self.editor.alive if self.editor else None)
        except JourneyError as error:
            raise JourneyError("%s (the map then: %s)" % (error, self.summary())) from None

    def summary(self):
        """What a timed-out wait saw last: the windows and message boxes, the timeline, the
        map's age."""
        snapshot = self.read()
        if not snapshot:
            return "no map"
        windows = ", ".join("\"%s\"%s" % (w["title"], " active" if w.get("active") else "")
                            for w in snapshot["windows"])
        # A message box the toolkit draws is no window of the map's: its text says why.
        boxes = "".join("; message box \"%s\": %r %r" % (
            box["title"], box["text"], box.get("secondary", ""))
            for box in snapshot.get("messageBoxes", []))
        age = time.time() - os.stat(self.path).st_mtime
        stuck = "; " + self.editor.main_thread() if self.editor and age > 10 else ""
        return "windows %s%s; %d timeline items; written %.1f s before%s" % (
            windows or "none", boxes, len(snapshot["timeline"]), age, stuck)

    def settle(self, what, quiet=0.5, limit=30.0):
        """Waits until the map has not changed for `quiet` seconds: lists that load
        in steps have stopped reloading."""
        def quiet_now():
            try:
                return time.time() - os.stat(self.path).st_mtime >= quiet
            except OSError:
                return False
        poll(what + " to settle", quiet_now, limit, self.editor.alive if self.editor else None)

    def fresh(self):
        """Removes the map: the next one read was written after this call (the editor writes
        a missing map again at its next look, changed or not)."""
        try:
            os.remove(self.path)
        except FileNotFoundError:
            pass

    @staticmethod
    def window(snapshot, title):
        for window in snapshot["windows"]:
            if window["title"] == title:
                return window
        return None

    @staticmethod
    def control(snapshot, top=None, name=None, label=None, kind=None, enabled=None):
        for control in snapshot["controls"]:
            if enabled is not None and control["enabled"] != enabled:
                continue
            if top is not None and control["top"] != top:
                continue
            if name is not None and control["name"] != name:
                continue
            # Button labels keep their mnemonic marks.
            if label is not None and control["label"].replace("&", "") != label:
                continue
            if kind is not None and control["class"] != kind:
                continue
            return control
        return None

    def wait_control(self, what, limit=60.0, **query):
        return self.wait(what, lambda snapshot: self.control(snapshot, **query), limit)

    @staticmethod
    def pictures(snapshot):
        items = [item for item in snapshot["timeline"] if item["kind"].endswith("PictureItem")]
        return sorted(items, key=lambda item: item["from"])


def centre(rect):
    return rect[0] + rect[2] // 2, rect[1] + rect[3] // 2


def pointer():
    """Where the pointer stands."""
    place = dict(line.split("=") for line in tool("xdotool", "getmouselocation",
                                                   "--shell").split())
    return int(place["X"]), int(place["Y"])


def move_pointer(x, y):
    """Moves the pointer to (x, y). xdotool's "--sync" waits for the pointer to leave
    the spot it stood on, up to 15 s: a pointer that stands there already steps a pixel
    aside first, so that the window under it hears the pointer come as from a hand."""
    if pointer() == (x, y):
        tool("xdotool", "mousemove", "--sync", str(x + 1 if x == 0 else x - 1), str(y))
    tool("xdotool", "mousemove", "--sync", str(x), str(y))


def click_at(x, y, button="1"):
    move_pointer(x, y)
    tool("xdotool", "click", button)


def click(control):
    """Clicks the middle of a mapped control, its dialog raised first: without a
    window manager a closing dialog can leave its parent under the main window."""
    if control.get("top"):
        ids = shown_windows("^%s$" % re.escape(control["top"]))
        if ids:
            focus(ids[0])
    click_at(*centre(control["rect"]))


def native_window(title, alive, limit=60.0):
    """The id of a visible window the toolkit draws itself, by its exact title."""
    def found():
        ids = shown_windows("^%s$" % re.escape(title))
        return ids[0] if ids else None
    return poll("the window \"%s\"" % title, found, limit, alive)


def geometry(window_id):
    """(x, y, width, height) of a client window on the root."""
    values = {}
    for line in tool("xwininfo", "-id", window_id).splitlines():
        key, _, value = line.strip().partition(":")
        values[key] = value.strip()
    return (int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"]),
            int(values["Width"]), int(values["Height"]))


def stands_at(rect, native):
    """Whether a window's rectangle in the map is where the X server has it: the same
    place within the frame's decoration."""
    return rect is not None and all(abs(a - b) <= 40 for a, b in zip(rect[:2], native[:2]))


def focus(window_id):
    """Focuses the window; false when it went away meanwhile."""
    # Under a window manager a window is activated through it; without one, raised and
    # focused directly.
    try:
        activated = subprocess.run(["xdotool", "windowactivate", "--sync", window_id],
                                   capture_output=True, text=True, timeout=5)
        if activated.returncode == 0 and not activated.stderr.strip():
            return True
    except subprocess.TimeoutExpired:
        pass  # a window the manager will not activate is raised and focused below
    return all(subprocess.run(command, capture_output=True).returncode == 0 for command in (
        ["xdotool", "windowraise", window_id], ["xdotool", "windowfocus", "--sync", window_id]))


def keys(*names):
    tool("xdotool", "key", "--delay", "80", *names)


def type_text(text):
    tool("xdotool", "type", "--delay", "8", text)


def field_beside(snapshot, top, caption):
    """The text field on the row of the static text `caption`."""
    label = Map.control(snapshot, top=top, label=caption, kind="wxStaticText")
    if not label:
        return None
    row = centre(label["rect"])[1]
    for control in snapshot["controls"]:
        if control["top"] == top and control["class"] == "wxTextCtrl":
            y0, height = control["rect"][1], control["rect"][3]
            if y0 <= row <= y0 + height:
                return control
    return None


def grab_screen(rect, path):
    """A screenshot of a rectangle of the screen."""
    tool("import", "-window", "root", "-crop", "%dx%d+%d+%d" % tuple(rect[2:] + rect[:2]),
         "+repage", path)
    return path


def condition_mask(picture, condition, crop=None):
    """Whether `condition` holds for each pixel of `picture` (in `crop`, a geometry), row
    by row: (width, height, flags). `condition` is written as an ImageMagick expression of
    r, g, b and intensity (its Rec. 709 luma of the stored values), each 0 to 1, joined by
    && and ||. It is judged here once per colour: ImageMagick's -fx interprets it for every
    pixel, seconds of a core for one screen grab, and the journeys poll such grabs."""
    region = ["-crop", crop, "+repage"] if crop else []
    done = subprocess.run(["convert", picture, *region, "-depth", "8", "ppm:-"],
                          capture_output=True)
    if done.returncode != 0:
        raise JourneyError("convert %s failed: %s" % (picture, done.stderr.decode(
            errors="replace").strip()))
    magic, width, height, _, pixels = done.stdout.split(maxsplit=4)
    if magic != b"P6":
        raise JourneyError("convert gave no pixels of %s" % picture)
    width, height = int(width), int(height)
    code = compile(condition.replace("&&", " and ").replace("||", " or "), condition, "eval")
    verdicts = {}

    def holds(pixel):
        r, g, b = (value / 255 for value in pixel)
        verdict = bool(eval(code, {"__builtins__": {}, "abs": abs}, {
            "r": r, "g": g, "b": b, "intensity": 0.212656 * r + 0.715158 * g + 0.072186 * b}))
        verdicts[pixel] = verdict
        return verdict
    pixels = pixels[:width * height * 3]
    flags = [verdicts[pixel] if pixel in verdicts else holds(pixel)
             for pixel in zip(pixels[0::3], pixels[1::3], pixels[2::3])]
    return width, height, flags


def share_of(picture, condition, crop=None):
    """The share of the pixels of `picture` (in `crop`, a geometry) for which the
    expression `condition` (see `condition_mask`) holds."""
    width, height, flags = condition_mask(picture, condition, crop)
    return sum(flags) / len(flags) if flags else 0.0


def condition_profile(picture, condition, crop, rows=True):
    """The share of the pixels in `crop` of `picture` for which `condition` holds, in each
    row (else each column)."""
    width, height, flags = condition_mask(picture, condition, crop)
    if rows:
        return [sum(flags[y * width:(y + 1) * width]) / width for y in range(height)]
    return [sum(flags[x::width]) / height for x in range(width)]


class Journey:
    def __init__(self, arguments):
        self.args = arguments
        # The folder the editor starts from; a journey may run a copy of the built one.
        self.programs = arguments.programs
        self.root = tempfile.mkdtemp(prefix="lumi-journey-")
        self.home = os.path.join(self.root, "home")
        self.media = os.path.join(self.home, "Media")
        self.project = os.path.join(self.home, "Journey.sedprj")
        self.movie = os.path.join(self.home, "Journey.avi")
        self.map = Map(os.path.join(self.root, "ui-map.json"))
        self.screen = None
        self.editor = None

    # Set-up.

    def make_home(self):
        for folder in ["", ".config", ".local/share", ".cache", "run", "tmp"]:
            os.makedirs(os.path.join(self.home, folder), exist_ok=True)
        os.chmod(os.path.join(self.home, "run"), 0o700)
        with open(os.path.join(self.home, ".asoundrc"), "w") as asound:
            asound.write("pcm.!default { type null }\nctl.!default { type null }\n")
        photos = os.path.join(self.media, "Holiday")
        os.makedirs(photos)
        for number in range(1, PHOTOS + 1):
            self.make_photo(number, os.path.join(photos, "photo%02d.jpg" % number))
        # A held G major chord, one minute long, peaking at -3 dBFS.
        tool("sox", "-n", "-r", "44100", "-c", "2", os.path.join(self.media, "chord.wav"),
             "synth", "60", "sin", "G3", "sin", "B3", "sin", "D4", "remix", "-", "gain", "-n",
             "-3", "channels", "2")

    def make_photo(self, number, path, size="800x600", hue_step=36):
        """Photo `number`: its number on a colour of its own, taken on May `number`."""
        tool("convert", "-size", size, "xc:hsl(%d,60%%,45%%)" % (number * hue_step),
             "-fill", "white", "-pointsize", "160", "-gravity", "center",
             "-annotate", "0", str(number), path)
        tool("exiftool", "-q", "-overwrite_original",
             "-DateTimeOriginal=2024:05:%02d 10:00:00" % number, path)

    def environment(self):
        environment = dict(os.environ)
        for name in ["WAYLAND_DISPLAY", "XAUTHORITY", "SESSION_MANAGER", "DBUS_SESSION_BUS_ADDRESS"]:
            environment.pop(name, None)
        environment.update({
            "DISPLAY": self.screen.display,
            "HOME": self.home,
            "XDG_CONFIG_HOME": os.path.join(self.home, ".config"),
            "XDG_DATA_HOME": os.path.join(self.home, ".local/share"),
            "XDG_CACHE_HOME": os.path.join(self.home, ".cache"),
            "XDG_RUNTIME_DIR": os.path.join(self.home, "run"),
            "TMPDIR": os.path.join(self.home, "tmp"),
            "NO_AT_BRIDGE": "1",
            "JACK_NO_START_SERVER": "1",
            "LUMI_SPLASH_MS": "50",
            "LUMI_TEST_UI_MAP": self.map.path,
        })
        return environment

    def log_text(self):
        """The editor's standard error and its own log in its temporary folder."""
        texts = [open(self.editor.err_path, "rb").read().decode(errors="replace")]
        own = os.path.join(self.home, "tmp", "lumivista-%d" % os.getuid(), "tlm_tmp", "med.log")
        if os.path.exists(own):
            texts.append(open(own, "rb").read().decode(errors="replace"))
        return "\n".join(texts)

    def start_editor(self, arguments, name):
        if os.path.exists(self.map.path):
            os.remove(self.map.path)
        self.editor = Editor(os.path.join(self.programs, "lumivista"), arguments,
                             self.environment(), self.root, name)
        self.map.editor = self.editor
        os.environ["DISPLAY"] = self.screen.display

    # Steps.

    def new_project(self):
        click(self.new_project_tile("the new-project wizard",
                                    lambda m: Map.window(m, "New project")))
        self.map.wait("16:9 chosen", lambda m: (Map.control(
            m, top="New project", label="16:9") or {}).get("checked"))
        click(self.map.wait_control("the wizard's last button", top="New project",
                                    label="New project", kind="wxButton"))
        # "Would you like to add files now?": yes.
        question = native_window("Add files", self.editor.alive)
        focus(question)
        keys("Return")

    def new_project_tile(self, what, wizard_found):
        """Clicks the start page's "New project" tile; the next page's 16:9 choice. A click
        that comes before the window manager has put the wizard where the map says lands
        beside it: the tile is clicked again, at the wizard's place read anew, until the next
        page shows."""
        for _ in range(5):
            wizard = self.map.wait(what, wizard_found)
            click_at(wizard["rect"][0] + 108, wizard["rect"][1] + 164)
            try:
                return self.map.wait_control("the 16:9 choice", 10.0, top="New project",
                                             label="16:9")
            except JourneyError:
                continue
        raise JourneyError("the new-project wizard's tile did not answer")

    def pick(self, dialog, folder, entry, pattern=None):
        """In the editor's file dialog: goes to `folder`, lists the files matching
        `pattern` when given (else those of the dialog's filter), then picks the row
        `entry`."""
        self.map.wait("the dialog \"%s\"" % dialog, lambda m: Map.window(m, dialog))
        field = self.active_control("its file name field", dialog,
                                    lambda m: field_beside(m, dialog, "File name:"))

        def name_field(snapshot):
            return field_beside(snapshot, dialog, "File name:") or {}

        def enter(text):
            """Types `text` into the name field, then Return once the field shows it: keys
            that went elsewhere are not taken for the dialog's answer. When the field does
            not show it after 10 s, keys the busy editor lost left it short: it is typed
            anew over what it holds, as a person does."""
            for attempt in range(3):
                click(field)
                if attempt:
                    keys("ctrl+a")
                type_text(text)
                try:
                    self.map.wait("\"%s\" in the file name field" % text,
                                  lambda m: name_field(m).get("value") == text,
                                  10.0 if attempt < 2 else 60.0)
                    break
                except JourneyError:
                    if attempt == 2:
                        raise
            keys("Return")
        # Until the dialog has taken the typed folder (it empties the field then) its list
        # may still show the rows of the folder it opened in; the new listing replaces
        # them, and a click meanwhile only focuses the list.
        enter(folder)
        self.map.wait("the folder %s taken" % folder, lambda m: name_field(m).get("value") == "")

        def listed(snapshot):
            """The list's rows once it lists the pattern's files (a pattern stays in the
            field): every row a match or a folder, whose names have no extension here."""
            for control in snapshot["controls"]:
                if control["top"] == dialog and "rows" in control:
                    names = [item["text"] for item in control["rows"]]
                    if not pattern or all(fnmatch.fnmatch(name.lower(), pattern.lower())
                                          or "." not in name for name in names):
                        return control["rows"]
            return []
        if pattern:
            enter(pattern)

        def row(snapshot):
            return next((item for item in listed(snapshot) if item["text"] == entry), None)
        self.map.wait("the row \"%s\"" % entry, row)
        self.map.settle("the folder's listing")
        click_at(*centre(self.map.wait("the row \"%s\"" % entry, row)["rect"]))
        # The dialog takes the rows of the list that had the focus last.
        self.map.wait("the row \"%s\" selected in the focused list" % entry, lambda m: any(
            c.get("focused") and any(r["selected"] and r["text"] == entry for r in c["rows"])
            for c in m["controls"] if c["top"] == dialog and "rows" in c))
        self.map.settle("the chosen row")
        click(self.map.wait_control("its Ok button", top=dialog, label="Ok"))
        self.map.wait("the dialog \"%s\" to close" % dialog,
                      lambda m: not Map.window(m, dialog))

    def active_control(self, what, dialog, find):
        """`find` on the map once the new dialog `dialog` has the focus and holds still.
        The map lists a dialog as soon as the toolkit shows it; until the window manager
        has framed and mapped it a click goes to the window under it, and the manager may
        still move it after it took the focus."""
        window = native_window(dialog, self.editor.alive)
        focus(window)
        self.map.wait("the dialog \"%s\" to take the focus" % dialog,
                      lambda m: (Map.window(m, dialog) or {}).get("active"))
        # A quiet map is not a fresh one: a busy editor may write its next look long after
        # the manager moved the dialog, and its controls would be clicked where it stood.
        self.map.wait("the dialog \"%s\" where it stands" % dialog, lambda m: stands_at(
            (Map.window(m, dialog) or {}).get("rect"), geometry(window)))
        self.map.settle("the dialog \"%s\"" % dialog)
        return self.map.wait(what, find)

    def add_photos(self, count=PHOTOS):
        self.pick("Choose a file", self.media, "Holiday")
        order = "File order"
        self.map.wait("the file order dialog", lambda m: Map.window(m, order))
        self.choose_in_radio_box(order, "SortOrderRadioBox", "Date taken")
        # While the dates are read a status dialog holds every other window disabled,
        # and a click on OK then is lost.
        click(self.map.wait_control("its OK button enabled", top=order, label="OK",
                                    enabled=True))
        self.map.wait("%d pictures on the timeline" % count,
                      lambda m: len(Map.pictures(m)) == count and not Map.window(m, order))

    def choose_in_radio_box(self, top, name, item):
        """A radio box's buttons are no windows of their own: its first one is clicked
        (below the box's caption), then keys move to `item`."""
        box = self.map.wait_control("the choice %s" % name, top=top, name=name)
        index = box["items"].index(item)
        x, y, _, height = box["rect"]
        row = (height - 28) / len(box["items"])
        click(box)
        click_at(x + 16, int(y + 22 + row / 2))
        self.map.wait("the first choice of %s" % name, lambda m: Map.control(
            m, top=top, name=name)["selection"] == 0)
        # Down moves the focus along the buttons; space chooses the focused one.
        keys(*(["Down"] * index), "space")
        self.map.wait("\"%s\" chosen" % item, lambda m: Map.control(
            m, top=top, name=name)["selection"] == index)

    def choose_music(self):
        click(self.map.wait_control("the Music button", name="MovieMusicButton"))
        click(self.active_control("the music list's Add button", "Music", lambda m: Map.control(
            m, top="Music", label="Add...")))
        self.pick("Select Soundtrack", self.media, "chord.wav")
        # OK again while the dialog stays: a click that comes as the file dialog closes
        # can be lost.
        for _ in range(5):
            focus(native_window("Music", self.editor.alive))
            click(self.map.wait_control("the Music dialog's OK", top="Music", label="OK"))
            try:
                self.map.wait("the Music dialog to close",
                              lambda m: not Map.window(m, "Music"), 3.0)
                return
            except JourneyError:
                continue
        raise JourneyError("the Music dialog stayed open")

    def crossfade_everywhere(self):
        top = self.choose_crossfade()
        click(self.map.wait_control("its OK button", top=top, name="OKButton"))
        self.map.wait("the transition settings to close", lambda m: not Map.window(m, top))

    @staticmethod
    def takes_input(snapshot):
        """Whether the main window takes input: a save holds it disabled while a worker
        writes, a modal dialog while it is open, and a click on it then is lost."""
        return any(c["enabled"] for c in snapshot["controls"] if c["top"].startswith(TITLE))

    def main_window_free(self, alone=False):
        """The map, written from now on, once it shows the main window taking input (and,
        when `alone`, no other window)."""
        self.map.fresh()
        return self.map.wait("the main window to take input" + (" alone" if alone else ""),
                             lambda m: m if self.takes_input(m) and (
                                 not alone or len(m["windows"]) == 1) else None)

    def open_by_click(self, what, button, title, patience=15.0):
        """Clicks the main window's control `button` (a query of `Map.control`) once the
        window takes input, and waits for the window `title` it opens. When it has not
        come after `patience` seconds and a map written since shows the main window still
        active and taking input with no other window, the click was lost: it is sent once
        more."""
        self.main_window_free()
        click(self.map.wait_control(what, enabled=True, **button))
        opened = lambda m: Map.window(m, title)  # noqa: E731
        try:
            return self.map.wait(title, opened, patience)
        except JourneyError:
            self.map.fresh()
            snapshot = self.map.wait("a fresh map", lambda m: m)
        if not self.takes_input(snapshot) or len(snapshot["windows"]) != 1 or \
                not snapshot["windows"][0].get("active") or \
                shown_windows("^%s$" % re.escape(title)):
            return self.map.wait(title, opened)
        click(self.map.wait_control(what, enabled=True, **button))
        return self.map.wait(title + " after a second click", opened)

    def choose_crossfade(self):
        """Opens the transition settings and chooses the crossfade; their title."""
        top = "Transition settings"
        self.open_by_click("the Properties button", {"name": "PropertiesButton"}, top)
        random = self.map.wait_control("the random choice", top=top,
                                       name="RandomTransitionCheckbox")
        if random.get("checked"):
            click(random)
            self.map.wait("random transitions off", lambda m: not Map.control(
                m, top=top, name="RandomTransitionCheckbox").get("checked"))
        listing = self.map.wait("the transition list", lambda m: (lambda c: c if c and c[
            "enabled"] else None)(Map.control(m, top=top, name="TransitionListbox")))
        index = listing["items"].index("Crossfade")
        click(listing)
        keys("Home", *(["Down"] * index))
        self.map.wait("Crossfade chosen", lambda m: Map.control(
            m, top=top, name="TransitionListbox")["selection"] == index)
        return top

    def ken_burns_on_photo_3(self):
        third = Map.pictures(self.map.read())[2]
        # The ruler above the timeline's rows sets the position.
        x = centre(third["rect"])[0]
        click_at(x, third["rect"][1] - 12)
        def on_photo_3(snapshot):
            match = re.search(r"Position: (\d+):(\d+)", " ".join(snapshot["status"]))
            at = int(match.group(1)) * 60 + int(match.group(2)) if match else -1
            return int(third["from"]) <= at < third["to"]
        self.map.wait("the position on photo 3", on_photo_3)
        button = self.map.wait("the Ken Burns button", lambda m: next(
            (b for b in m["overlay"] if b["name"] == "KenBurnsButton"), None))
        click(button)
        top = "Edit KenBurns effect"
        self.map.wait("the Ken Burns dialog", lambda m: Map.window(m, top))
        click(self.map.wait_control("its OK button", top=top, label="OK"))
        self.map.wait("the Ken Burns dialog to close", lambda m: not Map.window(m, top))

    def move_to(self, picture, what):
        """The position onto `picture` (a timeline item of the map) by the ruler above the
        timeline's rows; the status bar's position then lies on it."""
        click_at(centre(picture["rect"])[0], picture["rect"][1] - 12)

        def on_it(snapshot):
            match = re.search(r"Position: (\d+):(\d+)", " ".join(snapshot["status"]))
            at = int(match.group(1)) * 60 + int(match.group(2)) if match else -1
            return int(picture["from"]) <= at < picture["to"]
        self.map.wait("the position on " + what, on_it)

    def shipped_themes(self):
        folder = os.path.join(self.args.programs, "themes", "slideshow")
        return sorted(name[:-len(".medtheme")] for name in (
            os.listdir(folder) if os.path.isdir(folder) else []) if name.endswith(".medtheme"))

    @staticmethod
    def theme_list(snapshot, names):
        """The theme list on the main window's first theme page: the list whose rows
        name the themes."""
        return next((c for c in snapshot["controls"] if c["top"].startswith(TITLE) and
                     c.get("rows") and [r["text"] for r in c["rows"]] == names), None)

    def judge_theme_list(self, names):
        """The list names every shipped theme in order; its rows lie one below the other,
        the first one's thumbnail (96 pixels high) inside the list, and that thumbnail shows
        the theme's pink title band."""
        if len(names) < 16:
            raise JourneyError("%d themes ship: %s" % (len(names), names))
        listing = self.map.wait("the theme list naming %s" % names,
                                lambda m: self.theme_list(m, names))
        x, y, width, height = listing["rect"]
        rows = listing["rows"]
        first = rows[0]["rect"]
        if not (x <= first[0] and y <= first[1] and first[0] + first[2] <= x + width and
                first[1] + 96 <= y + height):
            raise JourneyError("the first theme %s leaves the list %s" % (first,
                                                                         listing["rect"]))
        for upper, lower in zip(rows, rows[1:]):
            if lower["rect"][1] < upper["rect"][1] + upper["rect"][3]:
                raise JourneyError("the themes %s and %s overlap" % (upper, lower))
        move_pointer(1, 1)
        shot = os.path.join(self.root, "theme_list.png")
        crop = "%dx%d+%d+%d" % (first[2], first[3], first[0] - x, first[1] - y)
        poll("the first theme's thumbnail", lambda: share_of(grab_screen(
            listing["rect"], shot), THEME_PINK, crop) > 0.05, 20, self.editor.alive)
        return listing

    def slide_pink(self, name):
        move_pointer(1, 1)
        slide = Map.control(self.map.read(), name="VideoPanel")
        return share_of(grab_screen(slide["rect"], os.path.join(self.root, name + ".png")),
                        THEME_PINK)

    def wait_slide(self, what, condition, name):
        poll(what, lambda: condition(self.slide_pink(name)), 30, self.editor.alive)

    @staticmethod
    def undo_label(snapshot):
        """The label of the Edit menu's Undo item, or None."""
        edit = next((m for m in snapshot["menus"] if m["title"] == "Edit"), {})
        return next((i["label"] for i in edit.get("items", [])
                     if i.get("label", "").startswith("Undo")), None)

    def lay_theme(self, names, name):
        """Double-clicks the theme's row; the slide shows its band. A double-click the busy
        editor split into two single clicks lays nothing: when the band has not come after
        10 s and a map written since shows the main window taking input with no undo of a
        theme offered, the row is double-clicked once more. Where the undo is offered the
        theme went on and is only drawn late, so it never goes on twice."""
        laid = "Undo: change theme"
        before = self.undo_label(self.map.read())
        for attempt in range(3):
            listing = self.map.wait("the theme list", lambda m: self.theme_list(m, names))
            row = listing["rows"][names.index(THEME)]["rect"]
            move_pointer(row[0] + row[3] // 2, row[1] + row[3] // 2)
            tool("xdotool", "click", "--repeat", "2", "--delay", "80", "1")
            if before == laid or attempt == 2:
                break
            try:
                poll("the theme on photo 1", lambda: self.slide_pink(name) > 0.05, 10,
                     self.editor.alive)
                return
            except JourneyError:
                self.map.fresh()
                snapshot = self.map.wait("a fresh map", lambda m: m)
                if self.undo_label(snapshot) == laid or not self.takes_input(snapshot):
                    break
        self.wait_slide("the theme on photo 1", lambda pink: pink > 0.05, name)

    def theme_on_photo_1(self):
        """The theme list shows the shipped themes; the theme goes on the first slide,
        Edit > Undo takes it off, and it goes on again for the production."""
        names = self.shipped_themes()
        self.judge_theme_list(names)
        self.wait_slide("photo 1 without a theme", lambda pink: pink < 0.002, "slide_plain")
        self.lay_theme(names, "slide_theme")
        if not self.menu_item("Edit", "Undo: change theme"):
            raise JourneyError("Edit > Undo of the theme is not offered: %s" % [
                i.get("label") for m in self.map.read()["menus"] if m["title"] == "Edit"
                for i in m["items"]])
        self.wait_slide("the theme undone", lambda pink: pink < 0.002, "slide_undone")
        self.lay_theme(names, "slide_theme_again")
        # Back to the show: photo 1 on the timeline takes the keys from the theme list.
        click(Map.pictures(self.map.read())[0])
        self.map.wait("the theme list without the focus", lambda m: not any(
            c.get("focused") for c in m["controls"] if c.get("rows") and
            [r["text"] for r in c["rows"]] == names))

    def main_window(self):
        """The main window's id, found by the start of its title: a change or a save marks
        the title anew between a look at the map and the search."""
        self.map.wait("the main window", lambda m: next(
            (w for w in m["windows"] if w["title"].startswith(TITLE)), None))
        return poll("the main window on the screen", lambda: next(
            iter(shown_windows("^" + re.escape(TITLE))), None), 60, self.editor.alive)

    def focus_main_window(self):
        """Focuses the main window, looked for again when the window found by its title
        went away before it took the focus."""
        poll("the main window to take the focus", lambda: focus(self.main_window()), 60,
             self.editor.alive)

    def wait_menu_open(self, index, limit=60.0):
        """Waits for the menu bar's menu `index` to show: keys pressed before a menu has
        opened go to the window under it."""
        self.map.wait("the menu bar's menu %d to open" % index,
                      lambda m: m["menus"][index]["open"], limit)

    def open_file_menu(self):
        """The main window's File menu by its key. A key that came before the window had
        the focus went elsewhere: when the menu does not open, the window is focused and
        the key pressed again."""
        for _ in range(5):
            self.focus_main_window()
            keys("alt+f")
            try:
                self.wait_menu_open(0, 15.0)
                return
            except JourneyError:
                continue
        raise JourneyError("the File menu did not open")

    def wait_popup_menu(self, what, limit=60.0):
        """Waits for a pop-up menu, the menu bar's menus all closed."""
        self.map.wait(what, lambda m: m["openMenus"] > 0 and
                      not any(menu["open"] for menu in m["menus"]), limit)

    def file_menu(self, *moves):
        """File menu by keys: Up from nothing wraps to its last item (Quit)."""
        self.open_file_menu()
        keys(*moves)

    def menu_item(self, title, label):
        """Runs the item `label` of the menu `title` by keys; false when the menu holds no
        such enabled item. The File menu opens by its mnemonic, the bar's other menus are
        reached the shorter way round (Left wraps to the last); Up wraps from the first
        item and from none alike to the last, so counting up from the end does not depend
        on whether the toolkit selected the first item on opening."""
        menus = self.map.read()["menus"]
        index = next((i for i, menu in enumerate(menus) if menu["title"] == title), None)
        if index is None:
            return False
        selectable = [item for item in menus[index]["items"]
                      if not item.get("separator") and item["enabled"]]
        position = next((i for i, item in enumerate(selectable) if item["label"] == label), None)
        if position is None:
            return False
        self.open_file_menu()
        if 2 * index <= len(menus):
            steps = [("Right", step) for step in range(1, index + 1)]
        else:
            steps = [("Left", (len(menus) - step) % len(menus))
                     for step in range(1, len(menus) - index + 1)]
        for move, opened in steps:
            keys(move)
            self.wait_menu_open(opened)
        keys(*(["Up"] * (len(selectable) - position)), "Return")
        return True

    def save_as(self):
        self.file_menu("Up", "Up", "Up", "Up", "Return")
        dialog = native_window("Save project", self.editor.alive)
        focus(dialog)
        keys("ctrl+a")
        type_text(self.project)
        keys("Return")
        self.map.wait("the title naming the project",
                      lambda m: any(self.project in w["title"] and not w["title"].endswith("*")
                                    for w in m["windows"]))

    def save_again(self):
        before = os.stat(self.project).st_mtime_ns
        time.sleep(0.01)  # a later modification time even on coarse clocks
        self.file_menu("Up", "Up", "Up", "Up", "Return")
        self.wait_saved(self.project, before, "the second save")

    def wait_saved(self, path, before, what="the save"):
        """Waits for a save to its end: `path` written anew (its modification time no longer
        `before`), then the main window taking input again. The file is written by a worker
        while the window waits disabled, and a click that comes in between is lost."""
        poll(what + " to write the project", lambda: os.path.exists(path) and os.stat(
            path).st_mtime_ns != before, 30, self.editor.alive)
        self.main_window_free()

    def quit(self):
        """File > Quit by its key, which nothing else takes. A key that comes before the
        window takes keys again (after a menu or a dialog closed) is lost, and the
        editor idles on: the key is pressed again while the main window still shows."""
        code = None
        for _ in range(3):
            shown = shown_windows("^" + re.escape(TITLE))
            if not shown:
                break  # hidden: on its way out
            focus(shown[0])
            keys("ctrl+q")
            code = self.editor.ended_within(20)
            if code is not None:
                break
        if code is None:
            code = self.editor.wait_end()
        if code != 0:
            raise JourneyError("the editor ended with %d: %s" % (code, self.editor.tail()))

    def start_production(self, top, path):
        """On the production wizard's last page: `path` as the target file, then Produce."""
        produce = self.map.wait_control("the Produce button", top=top, label="Produce")
        target = self.map.wait("the target file field", lambda m: Map.control(
            m, top=top, kind="wxTextCtrl"))
        click(target)
        keys("ctrl+a")
        type_text(path)
        click(produce)

    def open_production_wizard(self):
        """The production wizard for a file, opened by the footer's button; its title."""
        # The button opens the produce pop-up under the pointer, nothing selected. A click
        # the busy editor lost (no pop-up after 10 s, and a map written since shows none
        # while the main window takes input) is sent once more, as a person does.
        for attempt in range(3):
            click(self.map.wait_control("the Produce button",
                                        name="MovieEditorFooterPanel_EncodeButton"))
            try:
                self.wait_popup_menu("the produce pop-up", 10.0)
                break
            except JourneyError:
                self.map.fresh()
                snapshot = self.map.wait("a fresh map", lambda m: m)
                if attempt == 2 or snapshot["openMenus"] > 0 or not self.takes_input(snapshot):
                    self.wait_popup_menu("the produce pop-up")
                    break
        keys("Down", "Return")
        top = "Encoding"
        self.map.wait("the production wizard", lambda m: Map.window(m, top))
        self.active_control("the production wizard", top, lambda m: Map.window(m, top))
        return top

    def close_finished(self, limit):
        """Closes the finished dialog of a production that ends within `limit` seconds by
        its Close button, once the dialog has the focus and holds still: a window manager
        frames and places it after the map first lists it, and a click at a place read too
        early lands above the button, on "Open another project" (a loaded machine met a
        "Load project" dialog after a production). Only the main window may stay."""
        self.map.wait("the finished dialog", lambda m: Map.window(m, "Finished"), limit)
        click(self.active_control("the finished dialog's Close button", "Finished",
                                  lambda m: Map.control(m, top="Finished", name="CloseButton")))
        self.map.wait("the finished dialog to close", lambda m: not Map.window(m, "Finished"))
        self.main_window_free(alone=True)

    def through_wizard(self, top, index, label, path, lowest_quality=False):
        """On the production wizard's first page: the format `label`, the `index`-th of the
        catalogue, its first profile, the wizard's default quality (its lowest with
        `lowest_quality`) and `path` as the target file, then Produce."""
        # The formats stand in the catalogue's order, each a radio button beside its picture.
        def choices(snapshot):
            found = [c for c in snapshot["controls"]
                     if c["top"] == top and c["class"] == "wxRadioButton"]
            return sorted(found, key=lambda c: c["rect"][1]) if len(found) > index else None
        click(self.map.wait("the format " + label, choices)[index])
        self.map.wait("the format %s chosen" % label, lambda m: (choices(m) or [{}] * (
            index + 1))[index].get("checked"))
        self.past_the_format(top, path, lowest_quality)

    def past_the_format(self, top, path, lowest_quality):
        """From the wizard's first page with its format chosen: the first profile, the
        default quality (the lowest with `lowest_quality`) and `path`, then Produce."""
        click(self.map.wait_control("Next", top=top, label="Next >"))
        self.map.wait("the profile page", lambda m: (Map.control(
            m, top=top, label="< Back") or {}).get("enabled"))
        click(self.map.wait_control("Next", top=top, label="Next >"))
        slider = self.map.wait_control("the quality slider", top=top, kind="wxSlider")
        if lowest_quality:
            click(slider)
            keys("Home")
        click(self.map.wait_control("Next", top=top, label="Next >"))
        self.start_production(top, path)

    def produce(self):
        # The footer's button, as a person finds it: the File menu's keys, counted from its
        # end, met a "Load project" dialog instead on a loaded machine.
        top = self.open_production_wizard()
        # AVI is the first format and chosen already; its one profile follows.
        self.past_the_format(top, self.movie, lowest_quality=True)
        self.close_finished(240)

    def produce_and_abort(self):
        """The show into AVI again, stopped by the status dialog's Abort once the frames
        pass: the dialog ends with its Close button, and no finished dialog follows."""
        # The footer's button: keys for the File menu can reach the main window before it
        # has the focus back from the finished dialog.
        top = self.open_production_wizard()
        self.through_wizard(top, 0, "AVI video", os.path.join(self.home, "Aborted.avi"))

        # The status dialog's own button: a dialog's controls are listed under its parent
        # window too, and a click through that one raises the main window over the dialog.
        def status_button(label):
            return lambda m: next((c for c in m["controls"] if c["name"] == "AbortButton"
                                   and c["top"] != top and not c["top"].startswith(TITLE)
                                   and c["enabled"] and c["label"].replace("&", "") == label),
                                  None)
        abort = self.map.wait("the status dialog's Abort", status_button("Abort"), 120)
        # Once frames pass, as a person stops a production under way.
        self.map.wait("the production under way", lambda m: re.match(r"[1-9]\d*% processed", (
            Map.control(m, top=abort["top"], name="ProgressLabel") or {}).get("label", "")), 120)
        click(abort)
        close = self.map.wait("the aborted production's Close", status_button("Close"), 120)
        status = close["top"]
        click(close)
        self.map.wait("the status dialog to close", lambda m: not Map.window(m, status))
        if Map.window(self.map.read(), "Finished"):
            raise JourneyError("an aborted production ended in the finished dialog")

    def judge_no_worker_report(self):
        """Neither the production nor the aborted one left a render worker's report: an
        abort is no error."""
        left = [os.path.join(folder, name)
                for folder, _, names in os.walk(os.path.join(self.home, "tmp"))
                for name in names if name.startswith("vornexa_") and name.endswith("_log")]
        if left:
            raise JourneyError("worker reports left behind: %s" % "; ".join(
                "%s: %r" % (path, open(path, "rb").read()[:200]) for path in left))

    # Judges.

    def judge_project(self):
        def count(expression):
            return int(tool("xmlstarlet", "sel", "-t", "-v", "count(%s)" % expression,
                            self.project))
        checks = {
            "pictures": (count("/movieeditor/tracks/picture"), PHOTOS),
            "crossfades": (count("/movieeditor/tracks/transition[contains(@name,'crossfade')]"),
                           PHOTOS - 1),
            "transitions": (count("/movieeditor/tracks/transition"), PHOTOS - 1),
            "Ken Burns on picture 3": (count("/movieeditor/tracks/picture[3]/kenburns"), 1),
            "Ken Burns elsewhere": (count("/movieeditor/tracks/picture/kenburns"), 1),
            "music": (count("/movieeditor/musicitems/*"), 1),
        }
        # The theme's elements once, as the shipped 16:9 page holds them.
        page = subprocess.run(
            ["unzip", "-p", os.path.join(self.args.programs, "themes", "slideshow",
                                         THEME + ".medtheme"), "theme.xml"],
            capture_output=True, check=True).stdout
        checks["theme elements"] = (
            count("//documentdata/*[tags/med.theme]"),
            int(subprocess.run(["xmlstarlet", "sel", "-t", "-v",
                                "count(/theme/formats/format_169/graphicdocument/*[@unique])"],
                               input=page, capture_output=True, check=True).stdout))
        wrong = {name: got for name, (got, want) in checks.items() if got != want}
        if wrong:
            raise JourneyError("the saved project differs: %s" % wrong)

    def show_length(self):
        return float(tool("xmlstarlet", "sel", "-t", "-v",
                          "/movieeditor/moviedisc-xml/infile/videotracklist/@duration",
                          self.project))

    def judge_movie(self, status):
        probe = json.loads(tool("ffprobe", "-v", "error", "-show_streams", "-show_format",
                                "-of", "json", self.movie))
        streams = probe["streams"]
        if "avi" not in probe["format"]["format_name"]:
            raise JourneyError("container %s" % probe["format"]["format_name"])
        kinds = sorted(stream["codec_type"] for stream in streams)
        if kinds != ["audio", "video"]:
            raise JourneyError("streams: %s" % kinds)
        video = next(stream for stream in streams if stream["codec_type"] == "video")
        if video["r_frame_rate"] != "25/1" or (video["width"], video["height"]) != (640, 360):
            raise JourneyError("video: %s %dx%d" % (video["r_frame_rate"], video["width"],
                                                    video["height"]))
        length = self.show_length()
        duration = float(video["duration"])
        if abs(duration - length) > 0.04:
            raise JourneyError("video of %.3f s for a show of %.3f s" % (duration, length))
        # The status bar shows whole seconds.
        match = re.search(r"Duration: (\d+):(\d+)", " ".join(status))
        if not match or int(match.group(1)) * 60 + int(match.group(2)) != int(length):
            raise JourneyError("status bar %s for a show of %.3f s" % (status, length))
        # Photo 1 at one second: the theme's title band across the bottom, none over the
        # photo's middle.
        frame = os.path.join(self.root, "theme_frame.png")
        tool("ffmpeg", "-v", "error", "-y", "-ss", "1", "-i", self.movie, "-frames:v", "1", frame)
        band, middle = share_of(frame, THEME_PINK, "640x80+0+275"), share_of(
            frame, THEME_PINK, "400x120+120+110")
        if band < 0.25 or middle > 0.01:
            raise JourneyError("the theme's band covers %.2f of the frame's bottom and %.2f of "
                               "its middle (%s)" % (band, middle, frame))
        volume = tool("sh", "-c", "ffmpeg -nostats -i \"$1\" -vn -af volumedetect -f null - "
                      "2>&1 | sed -n 's/.*mean_volume: //p'", "-", self.movie)
        if not volume or float(volume.split()[0]) <= -40:
            raise JourneyError("mean volume %s" % volume)

    def without_preview(self, picture, name):
        """A copy of a main window picture with the preview panel blacked out: whether the
        panel already shows the show's first frame depends on when its player drew it."""
        snapshot = self.map.read()
        main = next((w for w in snapshot["windows"] if w["title"].startswith(TITLE)), None)
        panel = Map.control(snapshot, name="PreviewPanel")
        if not main or not panel:
            return picture
        x, y = panel["rect"][0] - main["rect"][0], panel["rect"][1] - main["rect"][1]
        copy = os.path.join(self.root, name)
        tool("convert", picture, "-fill", "black", "-draw", "rectangle %d,%d %d,%d" % (
            x - 4, y - 4, x + panel["rect"][2] + 4, y + panel["rect"][3] + 4), copy)
        return copy

    def overlay_buttons_apart(self):
        """At the window's minimum size the buttons over the slide neither overlap
        nor leave the slide editor."""
        snapshot = self.map.read()
        editor = Map.control(snapshot, name="VideoPanel")["rect"]
        rects = {b["name"]: b["rect"] for b in snapshot["overlay"] if not b["name"].startswith("Preview")}
        for name, (x, y, w, h) in rects.items():
            if x < editor[0] or y < editor[1] or x + w > editor[0] + editor[2] or y + h > editor[1] + editor[3]:
                raise JourneyError("%s %s leaves the slide editor %s" % (name, (x, y, w, h), editor))
            for other, (ox, oy, ow, oh) in rects.items():
                if other > name and x < ox + ow and ox < x + w and y < oy + oh and oy < y + h:
                    raise JourneyError("%s overlaps %s" % (name, other))

    def judge_screenshot(self):
        self.overlay_buttons_apart()
        window = self.main_window()
        # No button under the pointer lights up.
        move_pointer(1, 1)
        shot = os.path.join(self.root, "main_window.png")
        earlier = os.path.join(self.root, "main_window.earlier.png")
        tool("import", "-window", window, earlier)

        def unchanged():
            # The thumbnails come from a worker: the picture counts once it holds still
            # for a second.
            time.sleep(1.0)
            tool("import", "-window", window, shot)
            same = subprocess.run(["compare", "-metric", "AE", earlier, shot, "null:"],
                                  capture_output=True, text=True).stderr.strip() == "0"
            shutil.copyfile(shot, earlier)
            return same
        poll("the reopened main window to hold still", unchanged, 60, self.editor.alive)
        self.compare_with_reference(shot, self.args.reference, "the main window",
                                    self.args.update_reference, mask_preview=True)

    def compare_with_reference(self, shot, reference, what, update=False, mask_preview=False,
                               limit=0.005):
        """Fails when more than `limit` of the pixels (0.5%) differ by more than 3% from
        the reviewed picture; with `update` the shot becomes the reference."""
        if update:
            shutil.copyfile(shot, reference)
            return
        if mask_preview:
            reference = self.without_preview(reference, "reference.png")
            shot = self.without_preview(shot, "judged.png")
        done = subprocess.run(["compare", "-metric", "AE", "-fuzz", "3%", reference,
                               shot, os.path.join(self.root, "difference.png")],
                              capture_output=True, text=True)
        size = tool("identify", "-format", "%w %h", reference).split()
        try:
            differing = float(done.stderr.split()[0])
        except (IndexError, ValueError):
            raise JourneyError("compare: %s" % done.stderr.strip())
        share = differing / (int(size[0]) * int(size[1]))
        if share >= limit:
            kept = os.path.join(self.args.keep or self.root, os.path.basename(shot))
            if self.args.keep:
                shutil.copyfile(shot, kept)
            raise JourneyError("%s differs in %.2f%% of its pixels (%s)" %
                               (what, share * 100, kept))

    # The whole journey.

    def run(self):
        """The steps under a screen of their own; the run folder goes (or is kept) after."""
        with open(os.path.join(self.root, "xvfb.log"), "wb") as log:
            self.screen = PrivateScreen(log)
        try:
            self.steps()
        except JourneyError:
            self.grab_failure()
            raise
        finally:
            self.clean_up()

    def grab_failure(self):
        """What the screen showed, for the kept run folder."""
        subprocess.run(["import", "-display", self.screen.display, "-window", "root",
                        os.path.join(self.root, "failure.png")], capture_output=True)

    def clean_up(self):
        if self.editor:
            self.editor.kill()
        self.screen.stop()
        if self.args.keep:
            shutil.copytree(self.root, os.path.join(self.args.keep, "run"),
                            dirs_exist_ok=True, symlinks=True)
        shutil.rmtree(self.root, ignore_errors=True)

    def steps(self):
        self.make_home()
        self.start_editor([], "first")
        self.new_project()
        self.add_photos()
        self.theme_on_photo_1()
        self.choose_music()
        self.crossfade_everywhere()
        self.ken_burns_on_photo_3()
        self.save_as()
        self.judge_project()
        first = open(self.project, "rb").read()
        self.save_again()
        if open(self.project, "rb").read() != first:
            raise JourneyError("a second save changed the project file")
        self.quit()

        self.start_editor(["-open", self.project], "second")
        self.map.wait("10 pictures after -open", lambda m: len(Map.pictures(m)) == PHOTOS)
        self.map.wait("the reopened title", lambda m: any(
            self.project in w["title"] for w in m["windows"]))
        self.judge_screenshot()
        status = self.map.read()["status"]
        self.produce()
        self.judge_movie(status)
        self.produce_and_abort()
        self.quit()
        self.judge_no_worker_report()


def run_journey(journey_class, name, arguments):
    """Runs one journey; its exit status, with one line that says how it went."""
    return report(name, journey_class(arguments))


def report(name, journey):
    """Runs `journey`; the exit code, with one line on how it ended."""
    try:
        journey.run()
    except JourneyError as error:
        print("%s: %s" % (name, error), file=sys.stderr)
        return 1
    print("%s: passed" % name)
    return 0


def references_arguments(description):
    """The arguments of a journey judged against a folder of reviewed pictures."""
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("--programs", required=True, help="the folder of the built editor")
    parser.add_argument("--references", required=True,
                        help="the folder of the reviewed pictures")
    parser.add_argument("--update-references", action="store_true",
                        help="write the shots to --references instead")
    parser.add_argument("--keep", help="a folder that keeps the run's files")
    return parser.parse_args()


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--programs", required=True, help="the folder of the built editor")
    parser.add_argument("--reference", required=True, help="the reviewed main window picture")
    parser.add_argument("--update-reference", action="store_true",
                        help="write the reopened main window to --reference instead")
    parser.add_argument("--keep", help="a folder that keeps the run's files")
    return run_journey(Journey, "journey", parser.parse_args())


if __name__ == "__main__":
    sys.exit(main())
