#!/usr/bin/env python3
"""A Blu-ray with a menu burnt by the editor onto a virtual BD-RE, then played.

The refusal journey's steps (bluray_refusal.py) with a roomy BD-RE in the
drive: a 16:9 project of two photos goes through "Burn a disc" with the
Blu-ray 720 entry and the wizard's default "Add a menu to the disc"; the
burnt image is extracted with xorriso and `bdj_menu_check` plays its menu in
libbluray's Java runtime: the hover picture at its button, an arrow key, OK on
the menu's buttons and the top-menu key.
"""
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import bluray_refusal  # noqa: E402
from bluray_refusal import BlurayRefusal  # noqa: E402
from journey import JourneyError, click, poll  # noqa: E402

PHOTOS = 2
DISC_TITLE_PAGE = "med.EncodeWizard.SelectDiscTitle"


class BlurayMenu(BlurayRefusal):
    medium = 14  # BD-RE
    disc_bytes = 25 * 1000 * 1000 * 1000
    photos = PHOTOS

    def make_home(self):
        super().make_home()
        holiday = os.path.join(self.media, "Holiday")
        for name in sorted(os.listdir(holiday))[PHOTOS:]:
            os.remove(os.path.join(holiday, name))

    def burn(self):
        top = "Encoding"
        self.open_burner_page(1)
        click(self.map.wait_control("Next", top=top, label="Next >"))
        self.map.wait("the disc title page", lambda m: self.wizard_page(m) == DISC_TITLE_PAGE)
        menu = self.map.wait_control("the menu choice", top=top, name="AddMenuCheckbox")
        if not menu.get("checked"):
            raise JourneyError("\"Add a menu to the disc\" is not the default")
        last = self.map.wait("the wizard's last button", lambda m: next(
            (c for c in m["controls"] if c["top"] == top and c["class"] == "wxButton"
             and c.get("label") not in ("< Back", "Cancel", "Help", "&Help")
             and c.get("enabled")), None))
        click(last)
        image = os.path.join(self.drives, "bd", "disc.iso")

        def written():
            with open(os.path.join(self.drives, "bd", "drive.xml")) as drive:
                return 'state="written"' in drive.read()
        poll("the burnt disc", written, limit=600, alive=self.editor.alive)
        self.play(image)

    def play(self, image):
        folder = os.path.join(self.root, "disc")
        subprocess.run(["xorriso", "-osirrox", "on", "-indev", image, "-extract", "/", folder],
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        menu = os.path.join(folder, "BDMV", "JAR", "res", "menu.xml")
        if not os.path.exists(menu):
            raise JourneyError("the burnt disc has no menu.xml")
        # The wizard's default menu: a button per movie and one that plays them all.
        check = subprocess.run([os.path.join(self.args.programs, "bdj_menu_check"), folder,
                                "play", "playall"],
                               stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        print("\n".join(line for line in check.stdout.splitlines()
                        if not line.startswith("[") and "WARNING" not in line))
        if check.returncode != 0:
            raise JourneyError("the burnt disc's menu failed the player check")


if __name__ == "__main__":
    sys.exit(bluray_refusal.main(BlurayMenu, "bluray menu", __doc__))
