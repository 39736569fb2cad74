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
from journey import Journey, JourneyError, centre, click_at, keys, poll, report, tool

PHOTOS = 2
WORDS = "Words from another program"
# The slide's context menu and the File menu each open within this many seconds with
# the owner stopped (the toolkit's own question waited 30 s for each form, twice for
# text); the paste gives up within its few seconds before the File menu.
PROMPT = 20.0
# A click or key sent while the editor is busy under load may be lost: it is sent again
# after this many seconds, within PROMPT.
RETRY = 5.0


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
        """Ctrl+V until the words are on the slide (a key sent before the slide had the
        keys is lost); the slide's map then."""
        for _ in range(5):
            self.paste_on_slide()
            try:
                return self.map.wait("the pasted words on the slide",
                                     lambda m: m if self.texts_on_slide(m) else None, RETRY * 2)
            except JourneyError:
                continue
        raise JourneyError("Ctrl+V did not paste the words of a live owner")

    def within(self, what, send, opened):
        """Sends `send()` until `opened` holds on the map, again after RETRY seconds, for
        PROMPT seconds at most; the seconds it took."""
        started = time.monotonic()
        while True:
            send()
            left = PROMPT - (time.monotonic() - started)
            try:
                self.map.wait(what, opened, max(0.5, min(RETRY, left)))
                return time.monotonic() - started
            except JourneyError:
                if time.monotonic() - started > PROMPT:
                    raise
                keys("Escape")

    def judge_stopped_owner(self, owner, pasted):
        owner.send_signal(signal.SIGSTOP)
        x, y = self.slide_centre()
        menu = self.within("the slide's context menu with the owner stopped",
                           lambda: click_at(x, y, "3"),
                           lambda m: m["openMenus"] > 0 and not any(
                               menu["open"] for menu in m["menus"]))
        keys("Escape")
        self.map.wait("the context menu closed", lambda m: m["openMenus"] == 0, PROMPT)
        self.paste_on_slide()

        def file_menu():
            self.focus_main_window()
            keys("alt+f")
        after_paste = self.within("the File menu after a paste from the stopped owner",
                                  file_menu, lambda m: m["menus"][0]["open"])
        keys("Escape")
        snapshot = self.map.wait("the File menu closed",
                                 lambda m: m if m["openMenus"] == 0 else None, PROMPT)
        if len(self.texts_on_slide(snapshot)) != len(self.texts_on_slide(pasted)):
            raise JourneyError("a paste from the stopped owner changed the slide: %s"
                               % snapshot["slide"])
        print("context menu after %.1f s, File menu after the paste %.1f s"
              % (menu, after_paste))

    def steps(self):
        self.make_home()
        self.start_editor([], "frozen clipboard")
        self.new_project()
        self.add_photos(PHOTOS)
        owner = self.offer_words()
        try:
            self.judge_stopped_owner(owner, self.paste_from_a_live_owner())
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
