#!/usr/bin/env python3
"""A computer without a burner, then a Blu-ray too long for the disc in the drive,
refused by the production wizard.

The journey's editor (journey.py: private Xvfb, empty home, the UI map) makes
a 16:9 project of 10 photos; "Burn a disc" with the Blu-ray 1080 entry. With no
drive at all, leaving the burner page says "No burner found". Then a virtual
BD-R of 20 MB is connected and found when the page is entered again: a show of
50 s cannot fit that disc even at the lowest quality (35 s do), so leaving the
burner page shows the box "Not enough space on disc", naming those seconds, and
the wizard stays on that page, its disc picture one of the skin's at the size it is
drawn at; nothing is encoded and the disc stays empty.
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import journey  # noqa: E402
from journey import (Journey, JourneyError, Map, click, focus, grab_screen, keys,  # noqa: E402
                     native_window, tool)

DISC_BYTES = 20 * 1000 * 1000
BURNER_PAGE = "med.EncodeWizard.SelectBurner"
REFUSAL = "Not enough space on disc"
NO_BURNER = "No burner found"
# The burner page's pictures of the disc in the drive, drawn at the size they are shown at.
DISC_ANIMATIONS = ["insert_disc.anm", "burndone.anm", "burnfailed.anm"]
DISC_PICTURE = 120


class BlurayRefusal(Journey):
    # The virtual drive's disc: a BD-R (medium 13) of DISC_BYTES.
    medium = 13
    disc_bytes = DISC_BYTES
    photos = journey.PHOTOS

    def make_home(self):
        super().make_home()
        # No drive yet: connect_drive adds the virtual BD.
        self.drives = os.path.join(self.root, "drives")
        os.makedirs(self.drives)

    def connect_drive(self):
        os.makedirs(os.path.join(self.drives, "bd"))
        self.insert_disc()

    def insert_disc(self):
        """An empty disc of the class's medium and size in the virtual drive."""
        with open(os.path.join(self.drives, "bd", "drive.xml"), "w") as drive:
            drive.write('<?xml version="1.0" encoding="UTF-8"?>\n'
                        '<drive name="Virtual BD" medium="%d" capacity="%d" state="empty">\n'
                        '  <speed value="4"/>\n</drive>\n' % (self.medium, self.disc_bytes))

    def answer_message(self, title):
        """The text of the message box `title`, which is then answered by its OK."""
        box = native_window(title, self.editor.alive)
        shown = self.map.wait("the text of \"%s\"" % title, lambda m: next(
            (b for b in m.get("messageBoxes", []) if b["title"] == title), None))
        focus(box)
        keys("Return")
        return shown["text"]

    def environment(self):
        environment = super().environment()
        environment["DSKB_VIRTUAL_DRIVES"] = self.drives
        return environment

    @staticmethod
    def wizard_page(snapshot, top="Encoding"):
        return next((c["name"] for c in snapshot["controls"]
                     if c["top"] == top and c["class"] == "wxWizardPage"), None)

    def open_burner_page(self, entry):
        """"Burn a disc", the format list's entry `entry` (0 DVD, 1 Blu-ray 720, 2 Blu-ray
        1080), then Next up to the burner page; with no drive yet Next there says that no
        burner was found, then the virtual BD is connected and found in its drive list (at
        once when it was connected on an earlier visit)."""
        self.file_menu("Up", "Up", "Return")
        self.wait_popup_menu("the produce pop-up")
        keys("Down", "Down", "Return")
        top = "Encoding"
        self.map.wait("the production wizard", lambda m: Map.window(m, top))
        self.map.settle("the wizard")

        page = self.wizard_page
        # The format list: DVD, Blu-ray 720, Blu-ray 1080.
        radios = [c for c in self.map.read()["controls"]
                  if c["top"] == top and c["class"] == "wxRadioButton"]
        if len(radios) != 3:
            raise JourneyError("the disc road offers %d entries, not 3" % len(radios))
        click(radios[entry])
        self.map.wait("the format entry ticked", lambda m: [
            c for c in m["controls"] if c["top"] == top and c["class"] == "wxRadioButton"
        ][entry].get("checked"))
        for _ in range(6):
            if self.map.read() and page(self.map.read()) == BURNER_PAGE:
                break
            before = page(self.map.read())
            click(self.map.wait_control("Next", top=top, label="Next >"))
            self.map.wait("the page after " + str(before),
                          lambda m: page(m) not in (None, before))
        self.map.wait("the burner page", lambda m: page(m) == BURNER_PAGE)

        def drive_list(snapshot):
            return next((c for c in snapshot["controls"]
                         if c["top"] == top and c["name"] == "DriveCombo"), None)

        def virtual_bd_listed(snapshot):
            return any("Virtual BD" in item for item in (drive_list(snapshot) or {}).get(
                "items", []))
        if os.path.isdir(os.path.join(self.drives, "bd")):
            # Connected on an earlier visit: found at once.
            self.map.wait("the virtual BD in the drive list", virtual_bd_listed)
            return
        # Without any burner: the wizard says so, not that a disc is missing. A machine
        # with a burner of its own cannot show this.
        self.map.settle("the burner page")
        if not self.map.wait("the drive list", drive_list).get("items"):
            click(self.map.wait_control("Next", top=top, label="Next >"))
            text = self.answer_message(NO_BURNER)
            if "No CD, DVD or Blu-ray burner was found" not in text:
                raise JourneyError("without a burner the wizard says %r" % text)
            self.map.wait("the burner page kept", lambda m: page(m) == BURNER_PAGE
                          and not m.get("messageBoxes"))
        else:
            print("bluray refusal: this machine has a burner; its absence is not tried",
                  file=sys.stderr)
        # The burner connected; entering the page again finds it.
        self.connect_drive()
        click(self.map.wait_control("Back", top=top, label="< Back"))
        self.map.wait("the page before the burner page", lambda m: page(m) not in (
            None, BURNER_PAGE))
        click(self.map.wait_control("Next", top=top, label="Next >"))
        self.map.wait("the burner page again", lambda m: page(m) == BURNER_PAGE)
        self.map.wait("the virtual BD in the drive list", virtual_bd_listed)

    def burn(self):
        top = "Encoding"
        page = self.wizard_page
        self.open_burner_page(2)
        # Leaving the burner page: the show cannot fit, the wizard says so and stays.
        click(self.map.wait_control("Next", top=top, label="Next >"))
        text = self.answer_message(REFUSAL)
        # Less than a minute fits: the seconds, not "0 minutes".
        allowed = re.search(r"\(Blu-ray\) (\d+) seconds are allowed\.$", text)
        if not allowed or not 0 < int(allowed.group(1)) < 50:
            raise JourneyError("the refusal says %r" % text)
        self.map.wait("the burner page kept", lambda m: page(m) == BURNER_PAGE
                      and Map.window(m, top))
        time.sleep(1)
        if page(self.map.read()) != BURNER_PAGE:
            raise JourneyError("the wizard left the burner page")
        self.judge_disc_picture(top)
        if os.path.exists(os.path.join(self.drives, "bd", "disc.iso")):
            raise JourneyError("something was written to the disc")

    def judge_disc_picture(self, top):
        """The burner page shows a frame of its disc animations as drawn, centred in its
        room: not scaled up, blurred, nor stretched over the room."""
        panel = self.map.wait_control("the disc picture", top=top,
                                      name="SelectBurnerAnimationPanel")["rect"]
        left = panel[0] + (panel[2] - DISC_PICTURE) // 2
        upper = panel[1] + (panel[3] - DISC_PICTURE) // 2
        grab_screen(Map.window(self.map.read(), top)["rect"],
                    os.path.join(self.root, "burner_page.png"))
        shot = grab_screen([left, upper, DISC_PICTURE, DISC_PICTURE],
                           os.path.join(self.root, "disc_picture.png"))
        ground = tool("convert", shot, "-format", "%[pixel:p{0,0}]", "info:").strip()
        skin = os.path.join(self.programs, "skins", "default")
        best = None
        for name in DISC_ANIMATIONS:
            frames = tool("unzip", "-Z1", os.path.join(skin, name)).split()
            for frame in frames:
                drawn = os.path.join(self.root, "frame.png")
                with open(drawn, "wb") as out:
                    out.write(subprocess.run(["unzip", "-p", os.path.join(skin, name), frame],
                                             capture_output=True, check=True).stdout)
                tool("convert", drawn, "-background", ground, "-flatten", drawn)
                done = subprocess.run(["compare", "-metric", "AE", "-fuzz", "12%", drawn, shot,
                                       "null:"], capture_output=True, text=True)
                differing = float(done.stderr.split()[0])
                best = differing if best is None else min(best, differing)
        if best is None or best > 0.02 * DISC_PICTURE * DISC_PICTURE:
            raise JourneyError("the burner page's disc picture is no frame of %s as drawn "
                               "(%s pixels differ)" % (DISC_ANIMATIONS, best))

    def run(self):
        with open(os.path.join(self.root, "xvfb.log"), "wb") as log:
            self.screen = journey.PrivateScreen(log)
        try:
            self.make_home()
            self.start_editor([], "first")
            self.new_project()
            self.add_photos(self.photos)
            self.burn()
        finally:
            if self.editor:
                self.editor.kill()
            self.screen.stop()
            shutil.rmtree(self.root, ignore_errors=True)


def main(journey_class=BlurayRefusal, name="bluray refusal", description=__doc__):
    parser = argparse.ArgumentParser(description=description.split("\n")[0])
    parser.add_argument("--programs", required=True, help="the folder of the built editor")
    arguments = parser.parse_args()
    try:
        journey_class(arguments).run()
    except JourneyError as error:
        print("%s: %s" % (name, error), file=sys.stderr)
        return 1
    print("%s: passed" % name)
    return 0


if __name__ == "__main__":
    sys.exit(main())
