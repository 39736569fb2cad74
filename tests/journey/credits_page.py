#!/usr/bin/env python3
"""The credits page editor as a person uses it.

Under a private Xvfb (no window manager) the editor makes a 16:9 project of
three photos and opens the credits wizard from the main window: credits at the
end, one scrolling page, a single-colour background, scrolling from bottom to
top. On "Edit credits page" the explanation names that direction, the template
thumbnails show their texts on their light ground, one template is placed by a
double-click on its row and another by dragging its row onto the page. The page
editor is then judged against its reviewed picture. A line typed through "New
text" shows its colour in the text dialog's swatch; the credits are created. Then credits at the beginning on a light picture get a line
the same way. The saved show holds each line in the colour its swatch showed,
standing out against the page's black and against the picture.
"""
import base64
import os
import sys
import time
from xml.etree import ElementTree

from journey import (Journey, JourneyError, Map, centre, click, click_at, grab_screen, keys,
                     move_pointer, poll, references_arguments, report, share_of, tool,
                     type_text)

WIZARD = "Create credit pages"
DIALOG = "Text Editor"
PHOTOS = 3
TEXT = "Photos: Anna Berg"
# A light picture behind the second credits.
LIGHT_PICTURE = "light.png"


def colour_of(text):
    return tuple(int(text[i:i + 2], 16) for i in (1, 3, 5))


def contrast(first, second):
    """The contrast ratio of two colours, from their relative luminances."""
    def luminance(colour):
        linear = [(c / 255) / 12.92 if c <= 10 else ((c / 255 + 0.055) / 1.055) ** 2.4
                  for c in colour]
        return 0.2126 * linear[0] + 0.7152 * linear[1] + 0.0722 * linear[2]
    lighter, darker = sorted((luminance(first), luminance(second)), reverse=True)
    return (lighter + 0.05) / (darker + 0.05)


def saved_text_colour(credits, text):
    """The colour the saved credits draw `text` in: the innermost colour of its rich
    text (stored as base64 text of the toolkit's XML), none without that text."""
    for attachment in credits.iter("attachment-richtextbuffer"):
        packed = "".join(attachment.text.split())
        rich = ElementTree.fromstring(base64.b64decode(packed + "=" * (-len(packed) % 4)))
        for layout in rich:
            for paragraph in layout:
                inherited = paragraph.get("textcolor", layout.get("textcolor", "#000000"))
                for run in paragraph:
                    if run.text and text in run.text:
                        return colour_of(run.get("textcolor", inherited))
    return None


def judge_text_colour(credits, ground, swatch, what):
    """The saved credits hold the typed line in a colour that stands out against `ground`
    (`what` names it) and that its swatch showed."""
    shown = saved_text_colour(credits, TEXT)
    if shown is None:
        raise JourneyError("the saved credits hold no text \"%s\"" % TEXT)
    if contrast(shown, ground) < 4.5:
        raise JourneyError("\"%s\" is saved in %s on %s %s" % (TEXT, shown, what, ground))
    if max(abs(a - b) for a, b in zip(shown, swatch)) > 16:
        raise JourneyError("the swatch showed %s while the text is %s" % (swatch, shown))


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
        """Clicks a radio button of the wizard and waits for it to hold. A click that comes
        while the wizard still lays out the page it turned to is lost and the button stays
        as it was (the map then is not written again): it is clicked once more, as a
        person does; a second click on a chosen button changes nothing."""
        self.map.settle("the wizard's page")
        for attempt in range(3):
            click(self.map.wait_control("the choice " + name, top=WIZARD, name=name))
            try:
                self.map.wait(name + " chosen", lambda m: (Map.control(
                    m, top=WIZARD, name=name) or {}).get("checked"), 10.0)
                return
            except JourneyError:
                if attempt == 2:
                    raise

    def scrolling_credits(self, position, background):
        """The credits wizard opened and led to scrolling credits at `position` on a
        background of the kind `background` (each a radio button's name)."""
        click(self.map.wait_control("the Credits button", name="CreditsButton"))
        self.map.wait("the credits wizard", lambda m: Map.window(m, WIZARD))
        self.choose(position)
        self.next_page("ScrollingPageRadioButton")
        self.choose("ScrollingPageRadioButton")
        self.next_page(background)
        self.choose(background)

    def open_page_editor(self):
        self.scrolling_credits("EndRadioButton", "UseColorBackgroundRadioButton")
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
        # The second template is dragged onto the page, below the first one. A drag the
        # busy editor did not take (the button came up before it had seen the moves) left
        # the page as it was, and a person drags again.
        for attempt in range(3):
            self.drag_template(rows[1])
            try:
                self.wait_page_change("the dragged template on the page", one)
                return
            except JourneyError:
                if attempt == 2:
                    raise

    def drag_template(self, row):
        """The template `row` dragged from the list into the page's upper half."""
        editor = self.map.wait_control("the page editor", top=WIZARD, name="EditorPanel")
        x, y = centre(row["rect"])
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

    def new_text(self, text):
        """"New text" on the page, `text` typed into the text dialog; returns the colour
        its swatch shows once the text is typed."""
        editor = self.map.wait_control("the page editor", top=WIZARD, name="EditorPanel")
        # The first of the new-element buttons drawn at the editor's top left.
        click_at(editor["rect"][0] + 44, editor["rect"][1] + 41)
        self.active_control("the text dialog", DIALOG, lambda m: Map.window(m, DIALOG))
        type_text(text)
        swatch = self.map.wait_control("the colour swatch", top=DIALOG, kind="wxOwnerDrawnComboBox")
        path = os.path.join(self.root, "swatch.png")

        def shown_colour():
            grab_screen([swatch["rect"][0] + 4, swatch["rect"][1] + swatch["rect"][3] // 2, 4,
                         1], path)
            return tool("convert", path, "-scale", "1x1!", "-format",
                        "%[fx:int(255*r)],%[fx:int(255*g)],%[fx:int(255*b)]", "info:")
        # The swatch follows the text at the dialog's idle time: its colour once it holds.
        self.map.settle("the text dialog")
        seen = []
        shown = poll("the swatch to hold its colour", lambda: (
            seen.append(shown_colour()) or (len(seen) > 1 and seen[-1] == seen[-2]) and seen[-1]),
            20, self.editor.alive)
        keys("ctrl+Return")
        self.map.wait("the text dialog to close", lambda m: not Map.window(m, DIALOG))
        return tuple(int(v) for v in shown.split(","))

    def create_credits(self):
        click(self.map.wait_control("Create", top=WIZARD, label="Create"))
        self.map.wait("the credits wizard to close", lambda m: not Map.window(m, WIZARD))

    def judge_thumbnails(self):
        """The templates' texts stand out against their thumbnails' light ground."""
        for row in self.template_rows():
            # The thumbnail (128 x 72) stands centred above the name.
            x, y = row["rect"][:2]
            path = grab_screen([x + 6, y + 4, 124, 66], os.path.join(self.root, "thumbnail.png"))
            dark = share_of(path, "intensity < 0.4")
            if dark < 0.003:
                raise JourneyError("the template thumbnail \"%s\" shows no text that stands out"
                                   " (%.4f of it dark)" % (row["text"], dark))

    def saved_credits(self, background):
        """The saved show's credits on a background of the kind `background`."""
        saved = list(ElementTree.parse(self.project).getroot().iter("credits"))
        kinds = [c.get("background") for c in saved]
        credits = next((c for c in saved if c.get("background") == background), None)
        if credits is None:
            raise JourneyError("the saved show holds no credits on %s (credits on %s)" % (
                background, kinds or "nothing"))
        return credits

    def judge_saved_text(self, swatch):
        """The saved credits: the typed text in a colour that stands out against the
        page's background colour, and the colour its swatch showed."""
        credits = self.saved_credits("bt_singlecolor")
        judge_text_colour(credits, colour_of(credits.get("color", "#000000")), swatch,
                          "the page's colour")

    def credits_on_a_picture(self):
        """Credits at the beginning on a light picture, a line typed through "New text"."""
        self.scrolling_credits("StartRadioButton", "UseBackgroundImageRadioButton")
        click(self.map.wait_control("Browse", top=WIZARD, name="BrowseBackgroundImageButton",
                                    enabled=True))
        self.pick("Open image file", self.media, os.path.basename(LIGHT_PICTURE), "*.png")
        self.map.wait("the picture chosen", lambda m: (Map.control(
            m, top=WIZARD, name="ImageFileTextCtrl") or {}).get("value", "").endswith(
                LIGHT_PICTURE))
        self.next_page("EditorPanel")
        swatch = self.new_text(TEXT)
        self.create_credits()
        return swatch

    def judge_text_on_the_picture(self, swatch):
        """The line on the light picture stands out against the picture's mean colour."""
        credits = self.saved_credits("bt_image")
        mean = tool("convert", os.path.join(self.media, LIGHT_PICTURE), "-scale", "1x1!",
                    "-format", "%[fx:int(255*r)],%[fx:int(255*g)],%[fx:int(255*b)]", "info:")
        judge_text_colour(credits, tuple(int(v) for v in mean.split(",")), swatch,
                          "the picture's mean colour")

    def steps(self):
        self.make_home()
        tool("convert", "-size", "640x360", "gradient:#fbf6ea-#e2dccb",
             os.path.join(self.media, LIGHT_PICTURE))
        self.start_editor([], "credits")
        self.new_project()
        self.add_photos(PHOTOS)
        self.open_page_editor()
        self.judge_thumbnails()
        self.place_templates()
        self.judge_page_editor()
        swatch = self.new_text(TEXT)
        self.create_credits()
        on_picture = self.credits_on_a_picture()
        self.save_as()
        self.judge_saved_text(swatch)
        self.judge_text_on_the_picture(on_picture)


def main():
    return report("credits page", CreditsPage(references_arguments(__doc__.split("\n")[0])))


if __name__ == "__main__":
    sys.exit(main())
