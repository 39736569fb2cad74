#!/usr/bin/env python3
"""A folder tree with folders the user may not read, added as a person adds it.

The editor runs as an unprivileged user (root, whom no mode stops, drops to the user
"nobody" with setpriv and hands the home over to it). A new project's "Add files" picks
the folder "Tree": it holds a photo, a folder the user may not read at its top and one
three levels down, a link whose folder is gone and a folder of photos beside them. Every
readable photo comes onto the timeline, then one message box names both locked folders
and nothing else; the editor runs on and its log names them too, and no picture of the
window (the File menu's among them) as missing.
"""
import argparse
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from journey import (Editor, Journey, JourneyError, Map, click, focus, keys,  # noqa: E402
                     native_window, run_journey)

# The unprivileged user the editor runs as when the journey runs as root.
NOBODY = 65534
MANY = 4
LOCKED = ["locked", os.path.join("a", "b", "c", "locked")]
CAPTION = "Error while opening"


class AddingFolders(Journey):
    def __init__(self, arguments):
        super().__init__(arguments)
        self.tree = os.path.join(self.media, "Tree")
        self.uid = NOBODY if os.geteuid() == 0 else os.geteuid()

    def make_home(self):
        super().make_home()
        photos = [os.path.join(self.tree, "a.jpg"), os.path.join(self.tree, "a/b/c/deep.jpg")]
        photos += [os.path.join(self.tree, "many", "p%d.jpg" % i) for i in range(MANY)]
        hidden = [os.path.join(self.tree, folder, "hidden.jpg") for folder in LOCKED]
        for number, path in enumerate(photos + hidden, 1):
            os.makedirs(os.path.dirname(path), exist_ok=True)
            self.make_photo(number, path, size="320x240")
        os.symlink(os.path.join(self.tree, "vanished"), os.path.join(self.tree, "gone"))
        self.readable = len(photos)
        if self.uid != os.geteuid():
            # The editor writes its map beside the home and everything below it.
            for folder, _, files in os.walk(self.root):
                os.chown(folder, self.uid, self.uid)
                for name in files:
                    os.chown(os.path.join(folder, name), self.uid, self.uid, follow_symlinks=False)
        for folder in LOCKED:
            os.chmod(os.path.join(self.tree, folder), 0)

    def clean_up(self):
        # A user who is not root may remove the locked folders only once they open again.
        for folder in LOCKED:
            path = os.path.join(self.tree, folder)
            if os.path.isdir(path):
                os.chmod(path, 0o755)
        super().clean_up()

    def start_editor(self, arguments, name):
        if self.uid == os.geteuid():
            return super().start_editor(arguments, name)
        if os.path.exists(self.map.path):
            os.remove(self.map.path)
        drop = ["--reuid=%d" % self.uid, "--regid=%d" % self.uid, "--clear-groups",
                os.path.join(self.programs, "lumivista")]
        self.editor = Editor("setpriv", drop + arguments, self.environment(), self.root, name)
        self.map.editor = self.editor
        os.environ["DISPLAY"] = self.screen.display

    def log_text(self):
        texts = [open(self.editor.err_path, "rb").read().decode(errors="replace")]
        own = os.path.join(self.home, "tmp", "lumivista-%d" % self.uid, "tlm_tmp", "med.log")
        if os.path.exists(own):
            texts.append(open(own, "rb").read().decode(errors="replace"))
        return "\n".join(texts)

    def add_tree(self):
        """"Add files" of the new project picks the folder "Tree"; the order dialog's OK."""
        self.pick("Choose a file", self.media, "Tree")
        order = "File order"
        self.map.wait("the file order dialog", lambda m: Map.window(m, order))
        click(self.map.wait_control("its OK button enabled", top=order, label="OK",
                                    enabled=True))

    def judge_report(self):
        """The box that names the locked folders comes once the readable photos are on the
        timeline; it names both, and neither the link nor a readable folder."""
        box = native_window(CAPTION, self.editor.alive, limit=90)
        shown = self.map.wait("the text of \"%s\"" % CAPTION, lambda m: next(
            (b for b in m.get("messageBoxes", []) if b["title"] == CAPTION), None))
        pictures = len(Map.pictures(self.map.read()))
        if pictures != self.readable:
            raise JourneyError("%d pictures on the timeline while the box shows, not %d"
                               % (pictures, self.readable))
        text = shown["text"] + shown.get("secondary", "")
        lines = [line for line in text.splitlines() if line.startswith(self.tree)]
        expected = [os.path.join(self.tree, folder) for folder in LOCKED]
        if sorted(line.rstrip("/") for line in lines) != sorted(expected):
            raise JourneyError("the box names %s, not the locked folders %s: %r"
                               % (lines, expected, text))
        focus(box)
        keys("Return")
        self.map.wait("the box to close", lambda m: not m.get("messageBoxes"))
        self.editor.alive()
        log = self.log_text()
        for folder in expected:
            if folder not in log:
                raise JourneyError("the log does not name %s" % folder)
        if "is not part of this build" in log:
            raise JourneyError("the log names a missing part")
        # The menus' pictures are built with the main window.
        missing = re.findall(r'The skin picture "[^"]*" (?:is missing|does not decode)', log)
        if missing:
            raise JourneyError("pictures of the window are missing: %s" % missing)

    def steps(self):
        self.make_home()
        self.start_editor([], "first")
        self.new_project()
        self.add_tree()
        self.judge_report()

def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--programs", required=True, help="the folder of the built editor")
    parser.add_argument("--keep", help="a folder that keeps the run's files")
    return run_journey(AddingFolders, "adding_folders", parser.parse_args())


if __name__ == "__main__":
    sys.exit(main())
