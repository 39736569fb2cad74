#!/usr/bin/env python3
"""The real editor beside a clipboard owner that stops answering.

Under a private Xvfb the editor makes a 16:9 project of two photos. xclip offers a
line of text on the clipboard, and Ctrl+V on the slide pastes it there as a text
element. Then xclip is stopped (SIGSTOP) while it still owns the clipboard: it
answers no question any more, as a frozen or dying program does. The slide's
context menu still opens within seconds, a second Ctrl+V gives up within seconds and
pastes nothing, and the File menu opens right after it.
"""
import argparse
import os
import signal
import subprocess
import sys
import time

import journey
from journey import Journey, JourneyError, Map, centre, click_at, keys, poll, report, tool

PHOTOS = 2
WORDS = "Words from another program"
# The slide's context menu and the File menu each open within this many seconds with
# the owner stopped; the paste gives up within its few seconds before the File menu.
PROMPT = 10.0


class FrozenClipboard(Journey):
    def make_home(self):
        super().make_home()
        # Fewer photos make the show quicker to build; the clipboard needs one slide.
        folder = os.path.join(self.media, "Holiday")
        for number in range(PHOTOS + 1, journey.PHOTOS + 1):
            os.remove(os.path.join(folder, "photo%02d.jpg" % number))

    def texts_on_slide(self, snapshot):
        return [e for e in snapshot["slide"] if e["text"] == WORDS]

    def slide_centre(self):
        return centre(self.map.wait_control("the slide editor", name="VideoPanel")["rect"])

    def paste_on_slide(self):
        """Clicks the slide, so that it has the keys, and presses Ctrl+V."""
        x, y = self.slide_centre()
        click_at(x, y)
        keys("ctrl+v")

    def offer_words(self):
        """xclip owns the clipboard with the words; it is the process returned."""
        path = os.path.join(self.root, "words.txt")
        with open(path, "w") as words:
            words.write(WORDS)
        owner = subprocess.Popen(["xclip", "-quiet", "-selection", "clipboard", "-i", path],
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        poll("xclip to own the clipboard", lambda: tool(
            "xclip", "-o", "-selection", "clipboard", check=False) == WORDS, 20)
        return owner

    def paste_from_a_live_owner(self):
        self.paste_on_slide()
        self.map.wait("the pasted words on the slide", lambda m: self.texts_on_slide(m))

    def judge_stopped_owner(self, owner):
        owner.send_signal(signal.SIGSTOP)
        x, y = self.slide_centre()
        started = time.monotonic()
        click_at(x, y, "3")
        self.wait_popup_menu("the slide's context menu with the owner stopped", PROMPT)
        keys("Escape")
        self.map.wait("the context menu closed", lambda m: m["openMenus"] == 0, PROMPT)
        opened = time.monotonic() - started
        started = time.monotonic()
        self.paste_on_slide()
        self.open_file_menu_within(PROMPT)
        pasted = time.monotonic() - started
        keys("Escape")
        snapshot = self.map.wait("the File menu closed",
                                 lambda m: m if m["openMenus"] == 0 else None, PROMPT)
        if len(self.texts_on_slide(snapshot)) != 1:
            raise JourneyError("a paste from the stopped owner changed the slide: %s"
                               % snapshot["slide"])
        print("context menu after %.1f s, File menu after the paste %.1f s" % (opened, pasted))

    def open_file_menu_within(self, limit):
        """The File menu by its key; the main window is focused once, without the
        retries of `open_file_menu`, which would hide an editor that hangs."""
        self.focus_main_window()
        keys("alt+f")
        self.wait_menu_open(0, limit)

    def steps(self):
        self.make_home()
        self.start_editor([], "frozen clipboard")
        self.new_project()
        self.add_photos(PHOTOS)
        owner = self.offer_words()
        try:
            self.paste_from_a_live_owner()
            self.judge_stopped_owner(owner)
        finally:
            owner.send_signal(signal.SIGCONT)
            owner.terminate()
            owner.wait(10)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--programs", required=True, help="the folder of the built editor")
    parser.add_argument("--keep", help="a folder that keeps the run's files")
    return report("frozen clipboard", FrozenClipboard(parser.parse_args()))


if __name__ == "__main__":
    sys.exit(main())
