#!/usr/bin/env python3
"""A Blu-ray with a menu burnt by the editor onto a virtual BD-RE, then played;
before it, a damaged project and a damaged menu theme are refused.

The refusal journey's steps (bluray_refusal.py) with a roomy BD-RE in the
drive: a 16:9 project of two photos. The editor runs from a copy of the
program folder made of hard links whose disc-menu theme holds, on its pages, a
movie image of a stored movie file whose name holds a path (the 55-byte movie
of the fuzz corpus). Loading a project whose slide holds that movie says
"could not read the project xml" and keeps the show; "Burn a disc" with the
damaged theme says which theme could not be loaded and why, and writes
nothing. Neither brings up the toolkit's assertion dialog or logs a failed
assertion. Then the shipped theme is put back: the show goes through "Burn a
disc" with the Blu-ray 720 entry and the wizard's default "Add a menu to the
disc"; the burnt image is extracted with xorriso and `bdj_menu_check` plays
its menu in libbluray's Java runtime: the hover picture at its button, an
arrow key (every key reaching a focused component), OK on the menu's buttons,
the return to the button of a movie at its end, and the top-menu key. The show
is burnt again as a Blu-ray with the menu choice cleared: the disc holds no BD-J
object, JAR or certificate (bd_info: one movie title, no BD-J) and plays its
movie and stops. An empty DVD+RW then
goes into the drive and the show through "Burn a disc" with the DVD entry and
its default menu: lsdvd reads the extracted disc's title and ffmpeg decodes each
of its pictures, and `dvd_menu_check` plays its menu in libdvdnav: each button lit at
least as brightly as unselected, its frame plain to see, and the remote's MENU and TITLE
MENU keys during the movie and the movie's end bringing the menu back with the button
selected that started the movie, "Play" rather than the thumbnail the menu opens on. A
DVD without a menu is then begun
and aborted: the next disc wizard offers no menu, as the person chose last. The editor
then quits normally and its settings keep that choice.
"""
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import zipfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import bluray_refusal  # noqa: E402
import journey  # noqa: E402
from bluray_refusal import BlurayRefusal  # noqa: E402
from journey import JourneyError, Map, click, keys, poll, shown_windows  # noqa: E402

PHOTOS = 2
DISC_TITLE_PAGE = "med.EncodeWizard.SelectDiscTitle"
MENU_THEME = os.path.join("themes", "menu", "simplemenu.authedtheme")
# A stored movie file whose name holds a path: a damaged file, never written so.
DAMAGED_MOVIE = b'<movie type="movie-file"><filename name="a/b"/></movie>'
DAMAGED_IMAGE = b'<animation type-name="movie-image">' + DAMAGED_MOVIE + b"</animation>"
DAMAGED_PROJECT = "Damaged.sedprj"
PROJECT_REFUSAL = "could not read the project xml"
READER_REFUSAL = 'The file name "a/b" holds a path.'
ASSERTION = "wx assertion failed"
QUESTION = "Close window?"


class BlurayMenu(BlurayRefusal):
    medium = 14  # BD-RE
    disc_bytes = 25 * 1000 * 1000 * 1000
    photos = PHOTOS

    def make_home(self):
        super().make_home()
        holiday = os.path.join(self.media, "Holiday")
        for name in sorted(os.listdir(holiday))[PHOTOS:]:
            os.remove(os.path.join(holiday, name))
        self.write_damaged_project(os.path.join(self.home, DAMAGED_PROJECT),
                                   os.path.join(holiday, sorted(os.listdir(holiday))[0]))
        self.programs = self.linked_programs()
        self.damage_theme()

    # The damaged files.

    @staticmethod
    def write_damaged_project(path, photo):
        """A project of one photo whose slide document holds the damaged movie."""
        with open(path, "wb") as project:
            project.write(
                b'<?xml version="1.0" encoding="UTF-8"?>\n'
                b'<movieeditor slideshow="true" version="2">\n'
                b' <tracks><picture filename="' + pathlib.Path(photo).as_uri().encode() +
                b'" duration="4.000000" rotation="0.000000"/></tracks>\n'
                b' <settings></settings>\n <effects/>\n <musicitems></musicitems>\n'
                b' <subtitles><subtitle fromposition="0.000000" duration="4.000000"'
                b' fadeduration="1.000000" specialuse="0" order="0"><documentdata version="1">'
                b'<animation type="movie-image">' + DAMAGED_MOVIE + b'</animation>'
                b'</documentdata></subtitle></subtitles>\n'
                b' <display-system norm="pal" aspect-ratio="16:9"/>\n'
                b' <title default="" name="Damaged"/>\n</movieeditor>\n')

    def linked_programs(self):
        """A copy of the program folder made of hard links, on the folder's own file
        system: in the run folder when links reach it from there, else beside the program
        folder (two mounts of one file system share a device number and refuse links)."""
        programs = os.path.abspath(self.args.programs)
        copy = os.path.join(self.root, "bin")
        if os.stat(self.root).st_dev == os.stat(programs).st_dev and subprocess.run(
                ["cp", "-al", programs, copy], stderr=subprocess.DEVNULL).returncode == 0:
            return copy
        shutil.rmtree(copy, ignore_errors=True)
        parent = tempfile.mkdtemp(prefix="lumi-programs-", dir=os.path.dirname(programs))
        self.outside_copy = parent
        copy = os.path.join(parent, "bin")
        subprocess.run(["cp", "-al", programs, copy], check=True)
        return copy

    def damage_theme(self):
        """The copy's menu theme becomes a new file (its link to the built one is cut
        first) whose every page holds the damaged movie."""
        target = os.path.join(self.programs, MENU_THEME)
        os.remove(target)
        with zipfile.ZipFile(os.path.join(self.args.programs, MENU_THEME)) as shipped, \
                zipfile.ZipFile(target, "w") as damaged:
            for name in shipped.namelist():
                data = shipped.read(name)
                if name == "theme.xml":
                    data = data.replace(b"</graphic-document>",
                                        DAMAGED_IMAGE + b"</graphic-document>")
                    if DAMAGED_IMAGE not in data:
                        raise JourneyError("the shipped menu theme has no page to damage")
                damaged.writestr(name, data)

    def restore_theme(self):
        target = os.path.join(self.programs, MENU_THEME)
        os.remove(target)
        os.link(os.path.join(self.args.programs, MENU_THEME), target)

    # Judges.

    def no_assertion(self):
        """The editor runs, with no toolkit assertion dialog on the screen and none in its
        log: the dialog would stop a person at a damaged file."""
        self.editor.alive()
        # The toolkit's dialog has no title of its own: its window bears the program's name.
        if shown_windows("^lumivista$"):
            raise JourneyError("a toolkit assertion dialog shows")
        self.no_assertion_in_log()

    def no_assertion_in_log(self):
        failed = [line for line in self.log_text().splitlines() if ASSERTION in line]
        if failed:
            raise JourneyError("the log has failed toolkit assertions: %s" % failed[:3])

    def answer_refusal(self, title):
        """The text of the message box `title`, answered by its OK; no assertion on the
        way."""
        box = journey.native_window(title, self.no_assertion)
        shown = self.map.wait("the text of \"%s\"" % title, lambda m: next(
            (b for b in m.get("messageBoxes", []) if b["title"] == title), None))
        journey.focus(box)
        keys("Return")
        self.map.wait("the box \"%s\" to close" % title, lambda m: not any(
            b["title"] == title for b in m.get("messageBoxes", [])))
        return shown["text"]

    def show_kept(self, what):
        """After the refusal of `what` the show's photos are still on the timeline and the
        main window takes commands again."""
        self.map.wait("the show's %d photos after %s" % (PHOTOS, what),
                      lambda m: len(Map.pictures(m)) == PHOTOS)
        self.no_assertion()

    # Steps.

    def damaged_project_refused(self):
        """File > Load project with the damaged project: a changed show is given up when
        asked, and the refusal keeps it."""
        self.load_project_dialog()
        self.pick("Load project", self.home, DAMAGED_PROJECT)
        text = self.answer_refusal("Error")
        if text != PROJECT_REFUSAL:
            raise JourneyError("the damaged project is refused with %r" % text)
        self.show_kept("the damaged project")

    def disc_title_page(self, entry):
        """"Burn a disc" with the format entry `entry` up to the disc title page; its
        "Add a menu to the disc"."""
        top = "Encoding"
        self.open_burner_page(entry)
        click(self.map.wait_control("Next", top=top, label="Next >"))
        self.map.wait("the disc title page", lambda m: self.wizard_page(m) == DISC_TITLE_PAGE)
        return self.map.wait_control("the menu choice", top=top, name="AddMenuCheckbox")

    def through_disc_wizard(self, entry=1, menu=True, offered=True):
        """"Burn a disc" with the format entry `entry` (Blu-ray 720 unless told): the wizard
        must offer "Add a menu to the disc" as `offered` (ticked by default, then as the
        last disc had it), which is set to `menu`, then the wizard's last button."""
        top = "Encoding"
        choice = self.disc_title_page(entry)
        if bool(choice.get("checked")) != offered:
            raise JourneyError("\"Add a menu to the disc\" is %s, not the last choice" % (
                "ticked" if choice.get("checked") else "unticked"))
        if menu != offered:
            click(choice)
            self.map.wait("the menu choice set", lambda m: (Map.control(
                m, top=top, name="AddMenuCheckbox") or {}).get("checked", not menu) == menu)
        last = self.map.wait("the wizard's last button", lambda m: next(
            (c for c in m["controls"] if c["top"] == top and c["class"] == "wxButton"
             and c.get("label") not in ("< Back", "Cancel", "Help", "&Help")
             and c.get("enabled")), None))
        click(last)

    def load_project_dialog(self):
        """File > Load project by keys, the question whether the changed show may go
        answered Yes. Home goes to the menu's first item, pressed twice: the first key
        after the menu opened can be lost; Down goes on to "Load project"."""
        self.open_file_menu()
        keys("Home", "Home", "Down", "Return")
        if self.question_or("Load project") == QUESTION:
            keys("Return")
            self.question_or("Load project")

    def question_or(self, title, ended=None, limit=60):
        """Waits for the question whether a changed show may go, for the map's window
        `title` (when given) or for `ended()` to be true; QUESTION once the question has
        the focus, else None."""
        def either():
            if self.editor.process.poll() is None:
                asked = shown_windows("^%s$" % re.escape(QUESTION))
                if asked:
                    return asked[0]
            if ended and ended():
                return "other"
            snapshot = self.map.read() if title else None
            return "other" if snapshot and Map.window(snapshot, title) else None
        found = poll("\"%s\" or the question \"%s\"" % (title or "the end", QUESTION),
                     either, limit)
        if found == "other":
            return None
        journey.focus(found)
        return QUESTION

    def drive_state(self):
        with open(os.path.join(self.drives, "bd", "drive.xml")) as drive:
            return re.search(r'state="(\w+)"', drive.read()).group(1)

    def damaged_theme_refused(self):
        """The disc production with the damaged menu theme stops at once with a box that
        names the theme and its damage; nothing reaches the disc."""
        self.through_disc_wizard()
        text = self.answer_refusal("An error occured")
        theme = os.path.join(self.programs, MENU_THEME)
        cause = "could not load the disc menu theme %s: %s" % (theme, READER_REFUSAL)
        if not text.startswith(cause + "\n"):
            raise JourneyError("the damaged menu theme is refused with %r, not %r" % (
                text, cause))
        self.show_kept("the damaged menu theme")
        if self.drive_state() != "empty":
            raise JourneyError("the refused production left the disc %s" % self.drive_state())

    def burn(self):
        self.damaged_project_refused()
        self.damaged_theme_refused()
        self.restore_theme()
        self.through_disc_wizard()
        image = os.path.join(self.drives, "bd", "disc.iso")
        poll("the burnt disc", lambda: self.drive_state() == "written", limit=600,
             alive=self.editor.alive)
        self.play(image)
        self.close_status_dialog()
        self.burn_plain_bluray(image)
        self.burn_dvd(image)
        self.menu_choice_remembered()
        self.quit_unsaved()
        self.judge_stored_menu_choice()

    def extract(self, image, name):
        """The burnt image's files, in the folder `name` of the journey's root."""
        folder = os.path.join(self.root, name)
        subprocess.run(["xorriso", "-osirrox", "on", "-indev", image, "-extract", "/", folder],
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        return folder

    def burn_plain_bluray(self, image):
        """The show burnt again as a Blu-ray onto an empty BD-RE, the wizard's menu choice
        cleared: the disc plays its movie and stops after it (libbluray ends the stream)."""
        os.remove(image)
        self.insert_disc()
        self.through_disc_wizard(menu=False)
        poll("the burnt disc without a menu", lambda: self.drive_state() == "written",
             limit=600, alive=self.editor.alive)
        folder = self.extract(image, "plain")
        self.judge_plain_files(folder)
        check = subprocess.run([os.path.join(self.args.programs, "bdj_menu_check"), folder,
                                "stops"],
                               stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        print("\n".join(line for line in check.stdout.splitlines()
                        if not line.startswith("[") and "WARNING" not in line))
        if check.returncode != 0:
            raise JourneyError("the disc burnt without a menu failed the player check")
        self.close_status_dialog()

    def judge_plain_files(self, folder):
        """A disc without a menu holds only what it plays: no BD-J object, JAR, menu or
        certificate; bd_info finds its one movie title and no BD-J."""
        menu_parts = []
        for parent, _, names in os.walk(folder):
            for name in names:
                path = os.path.relpath(os.path.join(parent, name), folder)
                if re.search(r"(^|/)(BDJO|JAR|CERTIFICATE)/", path):
                    menu_parts.append(path)
        if menu_parts:
            raise JourneyError("the disc burnt without a menu holds the menu's files %s" %
                               sorted(menu_parts))
        info = subprocess.run(["bd_info", folder], stdout=subprocess.PIPE,
                              stderr=subprocess.STDOUT, text=True).stdout
        for line in (r"^HDMV titles\s*:\s*1$", r"^BD-J titles\s*:\s*0$",
                     r"^BD-J detected\s*:\s*no$"):
            if not re.search(line, info, re.M):
                raise JourneyError("bd_info on the disc burnt without a menu lacks %r: %s" % (
                    line, info))

    def burn_dvd(self, image):
        """The show burnt as a DVD with the default menu onto an empty DVD+RW, written
        to the drive's `image` as the Blu-ray disc was."""
        os.remove(image)
        self.medium, self.disc_bytes = 9, 4700 * 1000 * 1000
        self.insert_disc()
        # The plain Blu-ray before it left the menu choice unticked.
        self.through_disc_wizard(0, offered=False)
        poll("the burnt DVD", lambda: self.drive_state() == "written", limit=600,
             alive=self.editor.alive)
        folder = self.extract(image, "dvd")
        titles = subprocess.run(["lsdvd", "-v", folder], stdout=subprocess.PIPE,
                                stderr=subprocess.DEVNULL, text=True).stdout
        lengths = re.findall(r"^Title: \d+, Length: (\d+):(\d+):(\d+\.\d+)", titles, re.M)
        if not lengths:
            raise JourneyError("lsdvd finds no title on the burnt DVD: %r" % titles)
        hours, minutes, seconds = lengths[0]
        length = int(hours) * 3600 + int(minutes) * 60 + float(seconds)
        rate = re.search(r"FPS: ([\d.]+)", titles)
        rate = float(rate.group(1)) if rate else 0
        if not os.path.exists(os.path.join(folder, "VIDEO_TS", "VIDEO_TS.VOB")):
            raise JourneyError("the burnt DVD has no menu")
        # Every picture of the title decodes, and as many as its length holds.
        decoded = subprocess.run(
            ["ffmpeg", "-v", "error", "-i", os.path.join(folder, "VIDEO_TS", "VTS_01_1.VOB"),
             "-map", "0:v", "-f", "framemd5", "-"],
            stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        pictures = sum(1 for line in decoded.stdout.splitlines() if not line.startswith("#"))
        if decoded.returncode != 0 or decoded.stderr.strip():
            raise JourneyError("the burnt DVD's title does not decode: %s" % decoded.stderr[-300:])
        if length < 2 or abs(pictures - length * rate) > 2:
            raise JourneyError("the burnt DVD's title lasts %.2f s with %d pictures" % (
                length, pictures))
        print("bluray menu: the DVD's title lasts %.2f s, %d pictures" % (length, pictures))
        self.play_dvd(folder)
        self.close_status_dialog()

    def play_dvd(self, folder):
        """The burnt DVD's menu in libdvdnav (dvd_menu_check): each button lit at least as
        brightly as unselected with a frame plain to see, OK on a movie's button other than
        the one the menu opens on, then the remote's MENU and TITLE MENU keys during the
        movie and the movie's end bring the menu back with that button selected."""
        check = subprocess.run([os.path.join(self.args.programs, "dvd_menu_check"), folder],
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        print("\n".join("dvd " + line for line in check.stdout.splitlines()
                        if line.startswith(("passed:", "failed:", "button "))))
        if check.returncode != 0:
            raise JourneyError("the burnt DVD's menu failed the player check")
        passed = set(re.findall(r"^passed: (.*)$", check.stdout, re.M))
        for returned in ("return after root menu", "return after title menu",
                         "return after title end"):
            if returned not in passed:
                raise JourneyError("the burnt DVD's menu was not judged for a %s: its menu "
                                   "offers no second button to start the movie from" % returned)

    def menu_choice_remembered(self):
        """A DVD without a menu, its production aborted at once: the next disc wizard
        offers no menu, as the person chose last; it is cancelled."""
        self.through_disc_wizard(0, menu=False)

        def button(label):
            return lambda m: next((c for c in m["controls"] if c["name"] == "AbortButton"
                                   and not c["top"].startswith(journey.TITLE) and c["enabled"]
                                   and c["label"].replace("&", "") == label), None)
        click(self.map.wait("the disc status dialog's Abort", button("Abort"), 120))
        # A click that comes once the encoded DVD is being written asks first whether to
        # stop: not stopped, the write ends as a click during the encoding would not.
        asked = poll("the question whether to stop or the status dialog's Close", lambda: (
            shown_windows("^Stop writing the disc\\?$") or button("Close")(
                self.map.read() or {"controls": []})), 120, self.editor.alive)
        if isinstance(asked, list):
            journey.focus(asked[0])
            keys("Escape")
        self.close_status_dialog()
        top = "Encoding"
        if self.disc_title_page(0).get("checked"):
            raise JourneyError("after a disc without a menu the wizard offers one")
        click(self.map.wait_control("Cancel", top=top, label="Cancel"))
        self.map.wait("the wizard to close", lambda m: not Map.window(m, top))

    def judge_stored_menu_choice(self):
        """The settings the editor wrote at its end keep the last menu choice."""
        path = os.path.join(self.home, ".config", "lumivista", "registry", "HKCU.xml")
        stored = re.search(r'name="med\.lastaddmenustate"[^>]*', open(path).read())
        # A number of the settings file: its bytes in hexadecimal digits.
        if not stored or not re.search(r'\bdata="0+"', stored.group(0)):
            raise JourneyError("the settings keep the menu choice as %r" % (
                stored.group(0) if stored else None))

    def close_status_dialog(self):
        """The disc status dialog's button reads Close once the disc is made."""
        def close(snapshot):
            return next((c for c in snapshot["controls"] if c["name"] == "AbortButton"
                         and not c["top"].startswith(journey.TITLE) and c["enabled"]
                         and c["label"].replace("&", "") == "Close"), None)
        button = self.map.wait("the disc status dialog's Close", close, 120)
        click(button)
        self.map.wait("the disc status dialog to close",
                      lambda m: not Map.window(m, button["top"]))

    def quit_unsaved(self):
        """File > Quit by its key, a changed show given up when asked; the editor ends
        normally. A key that comes before the main window takes keys again is lost: it is
        pressed again while no question shows."""
        for _ in range(3):
            self.focus_main_window()
            keys("ctrl+q")
            try:
                if self.question_or(None, lambda: self.editor.process.poll() is not None,
                                    15) == QUESTION:
                    keys("Return")
                break
            except JourneyError:
                continue
        code = self.editor.wait_end()
        if code != 0:
            raise JourneyError("the editor ended with %d: %s" % (code, self.editor.tail()))
        self.no_assertion_in_log()

    def play(self, image):
        folder = self.extract(image, "disc")
        menu = os.path.join(folder, "BDMV", "JAR", "res", "menu.xml")
        if not os.path.exists(menu):
            raise JourneyError("the burnt disc has no menu.xml")
        # The wizard's default menu: a button per movie and one that plays them all; the
        # menu comes back on a movie's button when the movie ends.
        check = subprocess.run([os.path.join(self.args.programs, "bdj_menu_check"), folder,
                                "play", "return", "playall"],
                               stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        print("\n".join(line for line in check.stdout.splitlines()
                        if not line.startswith("[") and "WARNING" not in line))
        if check.returncode != 0:
            raise JourneyError("the burnt disc's menu failed the player check")

    def run(self):
        self.outside_copy = None
        try:
            super().run()
        finally:
            if self.outside_copy:
                shutil.rmtree(self.outside_copy, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(bluray_refusal.main(BlurayMenu, "bluray menu", __doc__))
