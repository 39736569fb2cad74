#!/usr/bin/env python3
"""A Blu-ray the production wizard lets through fits its disc, one just too large is
refused before anything is encoded, and Abort while a disc is written stops the write.

The refusal journey's steps (bluray_refusal.py) with a show of five detailed 1920x1080
photos and the Blu-ray 1080 entry with the wizard's default menu. A virtual BD-R whose
space sits just below what the show and its menu need passes the burner page (the show
alone would fit) and is refused at Finish with "Not enough space on disc"; nothing is
written. The disc then holds just a little more than that, and Finish again burns the
show: the image fits the disc and ffmpeg decodes each of its two streams whole. The
written disc then becomes a used BD-RE of 50 MB, written at its slowest speed (the disc
library paces a virtual drive's write by it): Abort while the disc is written asks "Stop
writing the disc?", saying that the disc's old contents are gone, and Yes stops the
write: the status dialog says that the process was aborted and the disc is not left
written. A DVD+R
too small for the show as a DVD is told, once the DVD is made and before anything is
written, how many megabytes the movie needs and the disc holds.
"""
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import bluray_refusal  # noqa: E402
import journey  # noqa: E402
from bluray_refusal import BlurayRefusal  # noqa: E402
from journey import JourneyError, Map, click, keys, poll  # noqa: E402

PHOTOS = 5
DISC_TITLE_PAGE = "med.EncodeWizard.SelectDiscTitle"
REFUSAL = "Not enough space on disc"
QUESTION = "Stop writing the disc?"
# What the show and its 10-s menu take at the lowest quality of 1080, by hand: 2 MiB of
# small files and file system, 756144 bytes for each of the two streams' buffers and last
# units, and a second of 1080 at the lowest quality with its sound and packing.
MENU_SECONDS = 10
FIXED_BYTES = 2 * 1048576 + 2 * 756144
BYTES_PER_SECOND = 632246
# Less than a second of the show either side of that.
MARGIN = 400000


class DiscFit(BlurayRefusal):
    medium = 13  # BD-R
    photos = PHOTOS
    speeds = [4]  # times the medium's base speed

    def make_home(self):
        super().make_home()
        holiday = os.path.join(self.media, "Holiday")
        for name in sorted(os.listdir(holiday))[PHOTOS:]:
            os.remove(os.path.join(holiday, name))
        for number, name in enumerate(sorted(os.listdir(holiday)), 1):
            self.make_detailed_photo(number, os.path.join(holiday, name))
        self.disc_bytes = 20 * 1000 * 1000
        self.connect_drive()

    @staticmethod
    def make_detailed_photo(number, path):
        """Photo `number` at 1920x1080 with the fine detail of a real photo, taken on May
        `number`: a plain colour would leave the encoder room that a photo does not."""
        journey.tool("convert", "-seed", str(number), "-size", "1920x1080", "plasma:fractal",
                     "-fill", "white", "-pointsize", "400", "-gravity", "center", "-annotate",
                     "0", str(number), path)
        journey.tool("exiftool", "-q", "-overwrite_original",
                     "-DateTimeOriginal=2024:05:%02d 10:00:00" % number, path)

    def insert_disc(self, state="empty"):
        """A disc of the class's medium, size and speeds in the virtual drive."""
        with open(os.path.join(self.drives, "bd", "drive.xml"), "w") as drive:
            drive.write('<?xml version="1.0" encoding="UTF-8"?>\n'
                        '<drive name="Virtual BD" medium="%d" capacity="%d" state="%s">\n%s'
                        '</drive>\n' % (self.medium, self.disc_bytes, state, "".join(
                            '  <speed value="%g"/>\n' % speed for speed in self.speeds)))

    def drive_state(self):
        with open(os.path.join(self.drives, "bd", "drive.xml")) as drive:
            return re.search(r'state="(\w+)"', drive.read()).group(1)

    def image(self):
        return os.path.join(self.drives, "bd", "disc.iso")

    def last_button(self, top):
        return self.map.wait("the wizard's last button", lambda m: next(
            (c for c in m["controls"] if c["top"] == top and c["class"] == "wxButton"
             and c.get("label") not in ("< Back", "Cancel", "Help", "&Help")
             and c.get("enabled")), None))

    def to_disc_title_page(self, slowest=False):
        """"Burn a disc" with the Blu-ray 1080 entry up to the disc title page, its menu
        left ticked; the speed list's last (slowest) speed when `slowest`."""
        top = "Encoding"
        self.open_burner_page(2)
        if slowest:
            speeds = self.map.wait_control("the speed list", top=top, name="SpeedCombo",
                                           enabled=True)
            # The list's arrow at its right end opens it; its text field would not.
            x, y, width, height = speeds["rect"]
            journey.click_at(x + width - height // 2, y + height // 2)
            keys(*(["Down"] * (len(speeds["items"]) - 1)), "Return")
        click(self.map.wait_control("Next", top=top, label="Next >"))
        self.map.wait("the disc title page", lambda m: self.wizard_page(m) == DISC_TITLE_PAGE)
        if not self.map.wait_control("the menu choice", top=top,
                                     name="AddMenuCheckbox").get("checked"):
            raise JourneyError("the disc title page offers no menu")
        return top

    def close_status_dialog(self):
        def close(snapshot):
            return next((c for c in snapshot["controls"] if c["name"] == "AbortButton"
                         and not c["top"].startswith(journey.TITLE) and c["enabled"]
                         and c["label"].replace("&", "") == "Close"), None)
        button = self.map.wait("the disc status dialog's Close", close, 300)
        click(button)
        self.map.wait("the disc status dialog to close",
                      lambda m: not Map.window(m, button["top"]))

    def refused_then_burnt(self, needed):
        """Just below what the show and its menu need: refused at Finish, the disc left
        empty; just above: burnt, its image within the disc, every stream decoded."""
        self.disc_bytes = needed - MARGIN
        self.insert_disc()
        top = self.to_disc_title_page()
        click(self.last_button(top))
        text = self.answer_message(REFUSAL)
        if "(Blu-ray)" not in text or "seconds are allowed" not in text:
            raise JourneyError("the refusal says %r" % text)
        self.map.wait("the disc title page kept", lambda m: self.wizard_page(
            m) == DISC_TITLE_PAGE and not m.get("messageBoxes"))
        if self.drive_state() != "empty" or os.path.exists(self.image()):
            raise JourneyError("the refused show reached the disc")

        self.disc_bytes = needed + MARGIN
        self.insert_disc()
        click(self.last_button(top))
        poll("the burnt disc", lambda: self.drive_state() == "written", limit=600,
             alive=self.editor.alive)
        self.close_status_dialog()
        size = os.path.getsize(self.image())
        if size > self.disc_bytes:
            raise JourneyError("the image of %d bytes is larger than the disc's %d" % (
                size, self.disc_bytes))
        folder = os.path.join(self.root, "disc")
        subprocess.run(["xorriso", "-osirrox", "on", "-indev", self.image(), "-extract", "/",
                        folder], check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        streams = sorted(os.listdir(os.path.join(folder, "BDMV", "STREAM")))
        if len(streams) != 2:
            raise JourneyError("the disc holds the streams %s, not the show's and the menu's" %
                               streams)
        for stream in streams:
            decoded = subprocess.run(["ffmpeg", "-nostdin", "-v", "error", "-xerror", "-i",
                                      os.path.join(folder, "BDMV", "STREAM", stream), "-f",
                                      "null", "-"], capture_output=True, text=True)
            if decoded.returncode != 0:
                raise JourneyError("%s does not decode: %s" % (stream, decoded.stderr[-500:]))

    def dvd_told_before_writing(self):
        """A DVD+R too small for the produced DVD: the encoded show is not written, and a
        box says how many megabytes it needs and the disc holds."""
        if os.path.exists(self.image()):
            os.remove(self.image())
        self.medium, self.disc_bytes = 8, 5 * 1000 * 1000  # DVD+R
        self.insert_disc()
        top = "Encoding"
        self.open_burner_page(0)
        click(self.map.wait_control("Next", top=top, label="Next >"))
        self.map.wait("the disc title page", lambda m: self.wizard_page(m) == DISC_TITLE_PAGE)
        click(self.last_button(top))
        text = self.answer_message(REFUSAL)
        told = re.match(r"The movie needs (\d+) MB, the disc holds 4 MB\. Nothing was written "
                        r"to the disc\. .*a lower quality.*shorter.*more free space\.$", text)
        if not told or int(told.group(1)) <= 4:
            raise JourneyError("the DVD too large for its disc is told %r" % text)
        self.close_status_dialog()
        if self.drive_state() != "empty" or os.path.exists(self.image()):
            raise JourneyError("the DVD too large for its disc reached it")

    def aborted_while_written(self):
        """The written disc as a used BD-RE written at its slowest speed: erased, then Abort
        while it is written asks first, says that the old contents are gone, and Yes stops
        the write."""
        # At half the medium's speed the write lasts about 12 s, long enough for the click
        # and the question on a busy machine; at 1x a loaded run saw it end before the click.
        self.medium, self.speeds, self.disc_bytes = 14, [4, 0.5], 50 * 1000 * 1000
        self.insert_disc("written")
        top = self.to_disc_title_page(slowest=True)
        click(self.last_button(top))
        abort = self.map.wait("the disc being written", lambda m: next(
            # The dialog's own button: a click through its parent's listing of it raises
            # the main window over the dialog.
            (c for c in m["controls"] if c["name"] == "AbortButton" and c["enabled"]
             and not c["top"].startswith(journey.TITLE)
             and c["label"].replace("&", "") == "Abort" and any(
                 l["name"] == "MessageLabel" and l["top"] == c["top"]
                 and l["label"] == "writing disc" for l in m["controls"])), None), 120)
        click(abort)
        box = journey.native_window(QUESTION, self.editor.alive)
        text = self.map.wait("the text of the question", lambda m: next(
            (b["text"] for b in m.get("messageBoxes", []) if b["title"] == QUESTION), None))
        if "its old contents are gone" not in text:
            raise JourneyError("the question while the disc is written says %r" % text)
        journey.focus(box)
        keys("alt+y")
        self.map.wait("the write stopped", lambda m: any(
            c["name"] == "MessageLabel" and c["label"] == "process aborted"
            for c in m["controls"]), 120)
        self.close_status_dialog()
        if self.drive_state() == "written":
            raise JourneyError("the stopped write left the disc written")

    def burn(self):
        self.save_as()
        needed = FIXED_BYTES + int((self.show_length() + MENU_SECONDS) * BYTES_PER_SECOND)
        self.refused_then_burnt(needed)
        self.aborted_while_written()
        self.dvd_told_before_writing()


if __name__ == "__main__":
    sys.exit(bluray_refusal.main(DiscFit, "disc fit", __doc__))
