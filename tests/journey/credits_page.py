#!/usr/bin/env python3
"""The credits page editor as a person uses it.

Under a private Xvfb (no window manager) the editor makes a 16:9 project of
three photos and opens the credits wizard from the main window: credits at the
end, one scrolling page, a single-colour background, scrolling from bottom to
top. On "Edit credits page" the explanation names that direction, one template
is placed by a double-click on its row and another by dragging its row onto
the page. The page editor is then judged against its reviewed picture.
"""
import os
import sys
import time

from journey import (Journey, JourneyError, Map, centre, click, move_pointer, poll,
                     references_arguments, report, tool)

WIZARD = "Create credit pages"
PHOTOS = 3


class CreditsPage(Journey):
    def make_home(self):
        super().make_home()
        # Fewer photos make the show quicker to build; the credits do not need more.
        folder = os.path.join(self.media, "Holiday")
        for number in range(PHOTOS + 1, 11):
            os.remove(os.path.join(folder, "photo%02d.jpg" % number))

    def next_page(self, what):
        click(self.map.wait_control("Next", top=WIZARD, label="Next >"))
        return self.map.wait_control(what, top=WIZARD, name=what)

    def choose(self, name):
        """Clicks a radio button of the wizard and waits for it to hold."""
        click(self.map.wait_control("the choice " + name, top=WIZARD, name=name))
        self.map.wait(name + " chosen", lambda m: (Map.control(
            m, top=WIZARD, name=name) or {}).get("checked"))

    def open_page_editor(self):
        click(self.map.wait_control("the Credits button", name="CreditsButton"))
        self.map.wait("the credits wizard", lambda m: Map.window(m, WIZARD))
        self.choose("EndRadioButton")
        self.next_page("ScrollingPageRadioButton")
        self.choose("ScrollingPageRadioButton")
        self.next_page("UseColorBackgroundRadioButton")
        self.choose("UseColorBackgroundRadioButton")
        self.choose("ScrollBottomToTopRadioButton")
        self.next_page("EditorPanel")
        explanation = self.map.wait_control("the explanation", top=WIZARD,
                                            name="SecondTextLabel")
        if "from bottom to top" not in explanation["label"]:
            raise JourneyError("the page says \"%s\" after bottom to top was chosen"
                               % explanation["label"])

    def template_rows(self):
        snapshot = self.map.read()
        templates = next((c for c in snapshot["controls"]
                          if c["top"] == WIZARD and c.get("rows")
                          and c["class"] != "wxCheckListBox"), None)
        if not templates or len(templates["rows"]) < 2:
            raise JourneyError("the page offers fewer than two templates: %s" % templates)
        return templates["rows"]

    def page_picture(self, name):
        """The page editor's pixels as a text of ImageMagick's."""
        editor = Map.control(self.map.read(), top=WIZARD, name="EditorPanel")
        path = os.path.join(self.root, name + ".png")
        tool("import", "-window", "root", "-crop", "%dx%d+%d+%d" % tuple(
            editor["rect"][2:] + editor["rect"][:2]), "+repage", path)
        return tool("identify", "-format", "%#", path)

    def wait_page_change(self, what, before):
        """Waits until the page differs from `before` and then holds still."""
        def changed_and_still():
            first = self.page_picture("page")
            if first == before:
                return None
            time.sleep(0.5)
            return first if self.page_picture("page") == first else None
        return poll(what, changed_and_still, 20, self.editor.alive)

    def place_templates(self):
        rows = self.template_rows()
        for row in rows:
            # A name the list cut would end in an ellipsis or lose its last letters.
            if "..." in row["text"] or "\u2026" in row["text"]:
                raise JourneyError("the template name \"%s\" is clipped" % row["text"])
        move_pointer(1, 1)
        empty = self.wait_page_change("the empty page", None)
        x, y = centre(rows[0]["rect"])
        move_pointer(x, y)
        tool("xdotool", "click", "--repeat", "2", "--delay", "80", "1")
        one = self.wait_page_change("the first template on the page", empty)
        # The second template is dragged onto the page, below the first one.
        editor = self.map.wait_control("the page editor", top=WIZARD, name="EditorPanel")
        x, y = centre(rows[1]["rect"])
        ex, ey = centre(editor["rect"])
        move_pointer(x, y)
        tool("xdotool", "mousedown", "1")
        # A hand starts a drag with small moves on the row, as the list expects.
        for step in range(1, 5):
            move_pointer(x - 2 * step, y)
            time.sleep(0.05)
        for step in range(1, 11):
            move_pointer(x + (ex - x) * step // 10,
                         y + (ey + editor["rect"][3] // 4 - y) * step // 10)
            time.sleep(0.05)
        tool("xdotool", "mouseup", "1")
        move_pointer(1, 1)
        self.wait_page_change("the dragged template on the page", one)

    def judge_page_editor(self):
        """The page and its templates (without the wizard's header and buttons)
        against the reviewed picture."""
        move_pointer(1, 1)
        time.sleep(1.5)  # the placing fade has ended
        snapshot = self.map.read()
        page = Map.control(snapshot, top=WIZARD, name="EditorPanel")["rect"]
        templates = Map.control(snapshot, top=WIZARD, name="TemplatePanel")["rect"]
        width = templates[0] + templates[2] - page[0]
        shot = os.path.join(self.root, "credits_page.png")
        tool("import", "-window", "root", "-crop", "%dx%d+%d+%d" % (
            width, page[3], page[0], page[1]), "+repage", shot)
        self.compare_with_reference(shot, os.path.join(self.args.references, "credits_page.png"),
                                    "the credits page editor", self.args.update_references)

    def steps(self):
        self.make_home()
        self.start_editor([], "credits")
        self.new_project()
        self.add_photos(PHOTOS)
        self.open_page_editor()
        self.place_templates()
        self.judge_page_editor()


def main():
    return report("credits page", CreditsPage(references_arguments(__doc__.split("\n")[0])))


if __name__ == "__main__":
    sys.exit(main())
