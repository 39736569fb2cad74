#!/usr/bin/env python3
"""The show's preview in the real editor, driven by xdotool alone.

Under a private Xvfb with openbox, an empty home and the ALSA null device, the
editor opens a 16:9 project of four photos joined by crossfades with a minute of
music (written here; journey.py makes its project through the windows), then the
preview's play button is pressed. Within two seconds the preview shows a photo
in place of its dark stopped picture, and two screenshots a second apart show
different time displays. The transition settings play their sample of the
chosen crossfade (colour that moves). The show plays to its end, where the bar shows play
beside a time display it does not cover, and plays again. Three titles go in as a person
types them: New text (a click into the empty text, then typed), Insert > Text (typed over
a selection) and Insert > Circular Text (pasted, then typed); the saved show holds them as
typed, each inside the photo, as is the picture information of every photo. The theme's
white title is typed over with a longer one: the text field shows it on a dark field and the
dialog's preview only what is typed; once confirmed the slide, the saved show and a frame of a
produced AVI show it on two lines, and its label on the timeline names it at once. Each text
dialog stands centred on the main window, as do Settings and the progress window of
adding a file; the "?" beside the safe zone in Settings explains it. Then File > Load
project opens a show whose transitions were drawn, picked by hand and one the catalogue
no longer has; saved, loaded and saved again, it keeps its
transitions each time. The editor's log of the run never says that a part "is not part
of this build".
"""
import argparse
import base64
import html
import os
import re
import subprocess
import sys
import time
import urllib.parse

import journey
from first_start import centred, geometry
from journey import (JourneyError, Map, centre, click, click_at, focus, keys, poll, share_of, tool,
                     type_text)

PHOTOS = 4
MISSING_PART = "is not part of this build"
# The photos are strong colours (chroma about 0.3 once faded in); the stopped preview is
# a dark grey-blue with a grey play sign (below 0.06).
PHOTO_CHROMA = 0.1


TEXT_EDITOR = "Text Editor"
# The shipped theme's white title, typed over in the text dialog: in the title's 34-point
# font it needs two lines of the title's box. A two-line box holds at least two of the
# font's 12-unit ems.
THEME_TITLE = "Happy Birthday!"
SUBTITLE = "Sunny days at the lake"
TWO_LINES = 24
LONG_SUBTITLE = ("Two hundred characters typed as one subtitle: the summer at the lake, the "
                 "boat, the jetty, the swims at dawn, the storms at night and the long "
                 "evenings on the porch with our friends, and all the rest.")
# White text (the title, a label on the timeline), as a screenshot or a frame shows it.
WHITE = "r>0.85 && g>0.85 && b>0.85"
# What each text dialog is given, and the text it must leave: typed into the empty text
# after a click into it, typed over a selection, pasted and typed after.
TITLES = ["Summer Holiday 2025", "Third text", "Summer Holiday 2025!"]


def overlay(snapshot, name):
    return next((item for item in snapshot["overlay"] if item["name"] == name), None)


def crop(shot, rect, path):
    x, y, width, height = rect
    tool("convert", shot, "-crop", "%dx%d+%d+%d" % (width, height, x, y), "+repage", path)
    return path


def chroma(path):
    """The mean chroma of the picture, 0 (grey) to 1."""
    return float(tool("convert", path, "-colorspace", "HCL", "-channel", "G", "-separate",
                      "+channel", "-format", "%[fx:mean]", "info:"))


def saved_texts(text):
    """Each text element (plain or circular) of a saved show's text: its box (left, top,
    width, height, in page units) and its words."""
    for match in re.finditer(r'<text(?:-circle)? [^>]*>\s*'
                             r'<center x="([-\d.]+)" y="([-\d.]+)"/>\s*'
                             r'<size width="([\d.]+)" height="([\d.]+)"/>.*?'
                             r'<attachment-richtextbuffer>\s*<!\[CDATA\[(.*?)\]\]>',
                             text, re.S):
        cx, cy, w, h = (float(value) for value in match.groups()[:4])
        data = "".join(match.group(5).split())
        rich = base64.b64decode(data + "=" * (-len(data) % 4)).decode("utf-8", "replace")
        words = html.unescape("".join(re.findall(r"<text[^>]*>([^<]*)</text>", rich)))
        yield cx - w / 2, cy - h / 2, w, h, words


def between_handles(rect):
    """The left half of a selected element's screen rectangle, inside its handles."""
    x, y, width, height = rect
    return [x + 10, y + 10, width // 2 - 20, height - 20]


def clear_of_buttons(rect, snapshot):
    """`rect` without the slide editor's buttons (New text, New image, ...) that stand over
    its left part: their white labels are no text of the slide's."""
    x, y, width, height = rect
    right = x + width
    for item in snapshot["overlay"]:
        left, top, w, h = item["rect"]
        if left <= x < left + w and top < y + height and y < top + h:
            x = left + w + 2
    return [x, y, max(1, right - x), height]


def geometry_of(rect):
    return "%dx%d+%d+%d" % (rect[2], rect[3], rect[0], rect[1])


def white_profile(picture, rect, rows=True, condition=WHITE):
    """The share of white pixels (else of those `condition` holds for) in each row (else
    each column) of `rect` of the picture."""
    return journey.condition_profile(picture, condition, geometry_of(rect), rows)


def white_on_band(picture, rect):
    """The white of the rows of `rect` that the theme's pink title band fills: the
    title's ink alone, without the white of the photo and its texts above the band."""
    band = [share > 0.3
            for share in white_profile(picture, rect, condition=journey.THEME_PINK)]
    white = white_profile(picture, rect)
    return sum(w for w, inside in zip(white, band) if inside)


def text_lines(picture, rect):
    """The lines of white text in `rect`: runs of rows with white in them."""
    lines, inside = 0, False
    for share in white_profile(picture, rect):
        if share > 0.01 and not inside:
            lines += 1
        inside = share > 0.01
    return lines


def white_extent(picture, rect):
    """The columns from the first to the last one with white in them (0 for none)."""
    columns = [i for i, share in enumerate(white_profile(picture, rect, False)) if share > 0]
    return columns[-1] - columns[0] + 1 if columns else 0


def differing_pixels(first, second):
    done = subprocess.run(["compare", "-metric", "AE", first, second, "null:"],
                          capture_output=True, text=True)
    return float(done.stderr.split()[0])


class PreviewJourney(journey.Journey):
    def __init__(self, arguments):
        super().__init__(arguments)
        self.window_manager = None

    def start_window_manager(self):
        environment = dict(os.environ, DISPLAY=self.screen.display, HOME=self.home)
        self.window_manager = journey.start_openbox(environment,
                                                    os.path.join(self.root, "openbox.log"))

    def write_project(self, crossfade_seconds=1.0):
        """Four photos with crossfades of `crossfade_seconds` between them and the chord as
        music."""
        def uri(path):
            return "file://" + urllib.parse.quote(path)
        photos = sorted(os.listdir(os.path.join(self.media, "Holiday")))
        slides = [
            '<picture filename="%s" duration="3.000000" rotation="0.000000" '
            'autoresizable="false"/>' %
            uri(os.path.join(self.media, "Holiday", name)) for name in photos]
        # Durations of their own, so that the show plays to its end in nine seconds.
        crossfade = ('<transition name="med.plugins.transition.crossfade" duration="%f" '
                     'autoresizable="false"/>' % crossfade_seconds)
        with open(self.project, "w", encoding="utf-8") as project:
            project.write(
                '<?xml version="1.0" encoding="UTF-8"?>\n'
                '<movieeditor slideshow="true" version="2">\n'
                ' <tracks>%s</tracks>\n <settings></settings>\n <effects/>\n'
                ' <musicitems><music filename="%s"/></musicitems>\n'
                ' <subtitles></subtitles>\n'
                ' <display-system norm="pal" aspect-ratio="16:9"/>\n'
                ' <title default="" name="Preview"/>\n</movieeditor>\n' %
                (crossfade.join(slides), uri(os.path.join(self.media, "chord.wav"))))

    def write_reopened_project(self, path):
        """Four photos and end credits; a drawn push, bars picked by hand, then a transition
        no longer in the catalogue; random transitions from wipe and clock, which the push
        is not one of (the list was chosen after it was drawn)."""
        def uri(name):
            return "file://" + urllib.parse.quote(name)
        photos = sorted(os.listdir(os.path.join(self.media, "Holiday")))
        slides = ['<picture filename="%s" duration="3.000000" rotation="0.000000"/>' %
                  uri(os.path.join(self.media, "Holiday", name)) for name in photos]
        between = ['<transition name="med.plugins.transition.%s" duration="1.000000" '
                   'manualtransition="%s"/>' % (name, manual)
                   for name, manual in [("push", "false"), ("bars", "true"),
                                        ("retired", "false")]]
        tracks = "".join(slide + (between[i] if i < len(between) else "")
                         for i, slide in enumerate(slides))
        credits = ('<credits type="ct_scrolling" background="bt_singlecolor" color="#000000" '
                   'direction="cd_bottomToTop" position="cp_end" duration="2.000000" '
                   'fadeinout="false"><documents><document version="1"><bounding-box x="0" '
                   'y="0" width="0" height="0"/></document></documents></credits>')
        with open(path, "w", encoding="utf-8") as project:
            project.write(
                '<?xml version="1.0" encoding="UTF-8"?>\n'
                '<movieeditor slideshow="true" version="2">\n'
                ' <tracks>%s%s</tracks>\n <settings><setting key="randomplugins" count="2">'
                '<item value="med.plugins.transition.wipe"/>'
                '<item value="med.plugins.transition.clock"/></setting></settings>\n'
                ' <effects/>\n <subtitles></subtitles>\n'
                ' <display-system norm="pal" aspect-ratio="16:9"/>\n'
                ' <title default="" name="Reopened"/>\n</movieeditor>\n' % (tracks, credits))

    @staticmethod
    def transitions_of(path):
        """The project's transitions in their order: (name, picked by hand)."""
        text = open(path, encoding="utf-8").read()
        return re.findall(r'<transition name="([^"]*)"[^>]*manualtransition="(\w+)"', text)

    def load_project(self, path):
        """File > Load project, the file picked in the editor's dialog."""
        self.menu_item("File", "Load project")
        self.pick("Load project", os.path.dirname(path), os.path.basename(path))
        self.map.wait("the loaded show's title", lambda m: any(
            path in w["title"] and not w["title"].endswith("*") for w in m["windows"]))
        self.map.wait("%d pictures after the load" % PHOTOS,
                      lambda m: len(journey.Map.pictures(m)) == PHOTOS)
        self.map.settle("the loaded show")

    def save_project(self, path):
        before = os.stat(path).st_mtime_ns
        time.sleep(0.01)  # a later modification time even on coarse clocks
        self.menu_item("File", "Save project")
        self.wait_saved(path, before)

    def reopened_show_keeps_its_transitions(self):
        path = os.path.join(self.home, "Reopened.sedprj")
        self.write_reopened_project(path)
        # The missing one stands in as the first of the random list: the same each time.
        wanted = [("med.plugins.transition.push", "false"), ("med.plugins.transition.bars", "true"),
                  ("med.plugins.transition.wipe", "false")]
        for turn in ("first", "second"):
            self.load_project(path)
            self.save_project(path)
            got = self.transitions_of(path)
            if got != wanted:
                raise JourneyError("the %s reopening saved the transitions %s, not %s" %
                                   (turn, got, wanted))

    def screenshot(self, name):
        path = os.path.join(self.root, name + ".png")
        tool("import", "-display", self.screen.display, "-window", "root", path)
        return path

    def log_text(self):
        folder = os.path.join(self.home, "tmp", "lumivista-%d" % os.geteuid(), "tlm_tmp")
        try:
            with open(os.path.join(folder, "med.log"), "rb") as log:
                return log.read().decode(errors="replace")
        except OSError:
            return ""

    def placed_preview(self):
        """The map once the window manager has taken and placed the main window and the
        window takes input alone, with the preview's play button. The editor shows its window
        and loads the show before a busy window manager may have framed it: the map until
        then has the window where the editor put it, and the manager moves it after."""
        window = self.main_window()
        poll("the window manager to take the main window", lambda: "window state: Normal" in tool(
            "xprop", "-id", window, "WM_STATE", check=False), 60, self.editor.alive)
        self.main_window_free(alone=True)
        self.map.settle("the placed main window")
        return self.map.wait("the preview's play button",
                             lambda m: m if overlay(m, "PreviewPlayButton") else None)

    def play(self):
        """Presses play and judges the picture and the time display."""
        snapshot = self.placed_preview()
        panel = Map.control(snapshot, name="PreviewPanel")
        time_display = overlay(snapshot, "PreviewTimeDisplay")
        if not panel or not time_display:
            raise JourneyError("the preview shows no time display")
        x, y, width, _ = panel["rect"]
        # The middle of the picture above the control bar, where the photo lies whatever
        # the panel's shape.
        height = time_display["rect"][1] - y
        picture = [x + width * 3 // 10, y + height * 3 // 10, width * 4 // 10, height * 4 // 10]

        tool("xdotool", "windowraise", self.main_window())
        stopped = self.screenshot("stopped")
        if chroma(crop(stopped, picture, stopped + ".picture.png")) > PHOTO_CHROMA:
            raise JourneyError("the stopped preview already shows colour")
        button = overlay(snapshot, "PreviewPlayButton")["rect"]
        click_at(*centre(button))
        pressed = time.monotonic()
        # Screenshots for two seconds, judged afterwards: judging takes longer.
        shots = []
        while time.monotonic() - pressed < 2.0:
            shots.append(self.screenshot("playing-%02d" % len(shots)))
        self.editor.alive()
        if not any(chroma(crop(shot, picture, shot + ".picture.png")) > PHOTO_CHROMA
                   for shot in shots):
            if overlay(self.map.read(), "PreviewStopButton"):
                raise JourneyError("no photo in the preview within 2 s of play (%d screenshots)"
                                   % len(shots))
            raise JourneyError("play at %s did not start the preview (the map then: %s)" % (
                button, self.map.summary()))

        first = crop(self.screenshot("first"), time_display["rect"],
                     os.path.join(self.root, "time1.png"))
        time.sleep(1.0)
        second = crop(self.screenshot("second"), time_display["rect"],
                      os.path.join(self.root, "time2.png"))
        if differing_pixels(first, second) == 0:
            raise JourneyError("the time display stood still for a second of playing")
        self.editor.alive()

    def play_to_the_end(self):
        """The show plays to its end: the panel stops, the bar shows play again, and play
        plays once more."""
        self.map.wait("the play button back at the show's end", lambda m: overlay(
            m, "PreviewPlayButton") and not overlay(m, "PreviewStopButton"), 40)
        self.time_beside_play()
        click_at(*centre(overlay(self.map.read(), "PreviewPlayButton")["rect"]))
        stop = self.map.wait("the stop button of a second play",
                             lambda m: overlay(m, "PreviewStopButton"), 20)
        click_at(*centre(stop["rect"]))
        self.map.wait("the play button after stop", lambda m: overlay(m, "PreviewPlayButton"))

    def time_beside_play(self):
        """The time display and the play button of the narrow preview do not overlap."""
        snapshot = self.map.read()
        (tx, ty, tw, th) = overlay(snapshot, "PreviewTimeDisplay")["rect"]
        (px, py, pw, ph) = overlay(snapshot, "PreviewPlayButton")["rect"]
        if tx < px + pw and px < tx + tw and ty < py + ph and py < ty + th:
            raise JourneyError("the time display %s lies under the play button %s" % (
                (tx, ty, tw, th), (px, py, pw, ph)))

    def centred_window(self, title, limit=10, shown_centred=False):
        """The window `title` once shown, standing centred on the main window; when
        `shown_centred`, already where the X server first shows it, not first at the
        screen's corner or centred for a size it has not yet."""
        window = journey.native_window(title, self.editor.alive)
        first = geometry(window)
        main = self.main_window()
        if shown_centred and not centred(first, geometry(main)):
            raise JourneyError("%s is first shown at %s, not centred on the main window %s" % (
                title, first, geometry(main)))
        try:
            poll("%s centred on the main window" % title,
                 lambda: centred(geometry(window), geometry(main)), limit, self.editor.alive)
        except JourneyError:
            raise JourneyError("%s %s is not centred on the main window %s" % (
                title, geometry(window), geometry(main))) from None
        return window

    def insert_menu(self, label):
        """Insert > `label` by the menu's mnemonic: arrow keys that cross the menu bar also
        reach the slide."""
        self.focus_main_window()
        keys("alt+i")
        self.wait_menu_open(2)
        items = [item for item in self.map.read()["menus"][2]["items"]
                 if not item.get("separator") and item["enabled"]]
        position = [item["label"] for item in items].index(label)
        keys(*(["Up"] * (len(items) - position)), "Return")

    def open_text_editor(self, open_it, patience=15.0):
        """Runs `open_it` (a click, a double click or the menu's keys) and waits for the
        text dialog. When it has not come after `patience` seconds and a map written since
        shows the main window active and taking input alone, the busy editor lost the
        input: it is sent once more, as a person does."""
        for attempt in range(3):
            open_it()
            try:
                journey.native_window(TEXT_EDITOR, self.editor.alive, patience)
                break
            except JourneyError:
                self.map.fresh()
                snapshot = self.map.wait("a fresh map", lambda m: m)
                idle = self.takes_input(snapshot) and len(snapshot["windows"]) == 1 and \
                    snapshot["windows"][0].get("active") and not journey.shown_windows(
                        "^%s$" % re.escape(TEXT_EDITOR))
                if not idle or attempt == 2:
                    break
        return self.centred_window(TEXT_EDITOR, shown_centred=True)

    def close_text_editor(self):
        """Ok in the text dialog, and its close. When it is still open after 10 s and a
        map written since shows it active, the busy editor lost the click: it is clicked
        once more, as a person does."""
        for attempt in range(3):
            # A click sent again may find the dialog closing after all, late.
            ok = self.map.wait("its Ok button", lambda m: Map.control(
                m, top=TEXT_EDITOR, label="Ok") or (attempt > 0 and not Map.window(
                    m, TEXT_EDITOR) and "closed"))
            if ok == "closed":
                return
            click(ok)
            try:
                self.map.wait("the text dialog to close",
                              lambda m: not Map.window(m, TEXT_EDITOR), 10.0)
                return
            except JourneyError:
                self.map.fresh()
                snapshot = self.map.wait("a fresh map", lambda m: m)
                if attempt == 2 or not (Map.window(snapshot, TEXT_EDITOR) or {}).get("active"):
                    break
        self.map.wait("the text dialog to close", lambda m: not Map.window(m, TEXT_EDITOR))

    def text_dialog(self, open_it, *steps):
        """Opens the text dialog with `open_it`, clicks into its text field, runs the
        steps (text to type or keys to press) and answers Ok."""
        self.open_text_editor(open_it)
        field = self.active_control("its text field", TEXT_EDITOR, lambda m: Map.control(
            m, top=TEXT_EDITOR, kind="wxRichTextCtrl"))
        click(field)
        for step in steps:
            if isinstance(step, tuple):
                keys(*step)
            else:
                type_text(step)
        self.close_text_editor()

    def titles(self):
        """Three titles typed as a person types them, through the slide's New text, Insert >
        Text and Insert > Circular Text; the saved show holds them as typed, the texts
        inside the visible photo."""
        # The pointer leaves the slide: it gives the photo's buttons no highlight.
        journey.move_pointer(1, 1)
        self.text_dialog(lambda: click(self.map.wait(
            "the New text button", lambda m: overlay(m, "NewTextButton"))),
                         TITLES[0], ("ctrl+a", "ctrl+c"))
        self.text_dialog(lambda: self.insert_menu("Text"), "Third txet",
                         ("shift+Left",) * 4, "text")
        self.text_dialog(lambda: self.insert_menu("Circular Text"), ("ctrl+v",), "!")
        self.picture_information()
        self.save_again()
        self.judge_titles()

    def picture_information(self):
        """Picture info with each photo's file name (at the bottom right)."""
        click(self.map.wait_control("the Picture info button", label="Picture info"))
        top = "Effect settings"
        for name in ["ShowTextEffectCheckBox", "FilenameCheckBox"]:
            click(self.active_control("its choice " + name, top, lambda m: Map.control(
                m, top=top, name=name, enabled=True)))
            self.map.wait(name + " chosen", lambda m: (Map.control(
                m, top=top, name=name) or {}).get("checked"))
        click(self.map.wait_control("its OK button", top=top, name="OkButton"))
        self.map.wait("the effect settings and their refresh to close", lambda m: len(
            m["windows"]) == 1)

    def judge_titles(self):
        with open(self.project, encoding="utf-8") as project:
            text = project.read()
        box = re.search(r'<content-box x="([-\d.]+)" y="([-\d.]+)" width="([\d.]+)" '
                        r'height="([\d.]+)"', text)
        if not box:
            raise JourneyError("the saved show holds no subtitle")
        x0, y0, width, height = (float(value) for value in box.groups())
        # The 4:3 photos fill the 16:9 picture's height, between black bars.
        photo = (x0 + (width - height * 4 / 3) / 2, y0, height * 4 / 3, height)
        found = []
        information = 0
        for subtitle in re.finditer(r'<subtitle [^>]*specialuse="(\d+)"[^>]*>(.*?)</subtitle>',
                                    text, re.S):
            words = self.texts_inside(subtitle.group(2), photo)
            if subtitle.group(1) == "2":
                information += len(words)
            else:
                found += words
        if sorted(found) != sorted(TITLES):
            raise JourneyError("the saved texts are %s, typed were %s" % (found, TITLES))
        if information != PHOTOS:
            raise JourneyError("%d picture information texts for %d photos" % (information,
                                                                             PHOTOS))

    @staticmethod
    def texts_inside(text, photo):
        """The words of each text element of a subtitle's document; raises unless each lies
        inside the photo."""
        found = []
        for left, top, w, h, words in saved_texts(text):
            words = words.strip('"')
            found.append(words)
            if not (photo[0] <= left and left + w <= photo[0] + photo[2] and
                    photo[1] <= top and top + h <= photo[1] + photo[3]):
                raise JourneyError("the text \"%s\" at %s leaves the photo %s" % (
                    words, (left, top, w, h), photo))
        return found

    def theme_title_typed_over(self):
        """The theme's white title, typed over as a person does: its text field shows white
        text on a dark field, the dialog's preview only the text typed so far, and once
        confirmed the whole of it shows in its grown box (the slide, the saved show and a
        produced frame show two lines), and the title's label on the timeline names it.
        Two hundred characters then show whole in smaller letters, and a single word."""
        journey.move_pointer(1, 1)
        self.lay_theme(self.shipped_themes(), "slide_theme")
        title = self.map.wait("the theme's title on the slide", lambda m: next(
            (e for e in m["slide"] if e["text"] == THEME_TITLE), None))
        label = self.map.wait("the title's label on the timeline", lambda m: next(
            (i for i in m["timeline"] if i["kind"] == "CTrackListBoxSubtitleItem" and
             i["text"] == THEME_TITLE), None))
        # Its bar in its lane of the subtitle row.
        bar = [label["rect"][0], label["rect"][1] + 16 * label["lane"], label["rect"][2], 16]
        label_before = poll("the title's label drawn", lambda: white_extent(
            self.screenshot("label_before"), bar), 10, self.editor.alive)
        field = self.open_text_dialog(title)
        preview = Map.control(self.map.read(), top=TEXT_EDITOR, kind="wxWindow")
        # Ink of the title on its band; the photo's own white and its texts above stay.
        shown = white_on_band(self.screenshot("title_dialog"), preview["rect"])
        click(field)
        keys("ctrl+a")
        type_text("Sunny")

        def typed():
            shot = self.screenshot("title_typed")
            white = share_of(shot, WHITE, geometry_of(field["rect"]))
            typed_ink = white_on_band(shot, preview["rect"])
            return 0.002 < white < 0.5 and 0 < typed_ink < 0.8 * shown
        try:
            poll("the typed word alone, readable", typed, 10, self.editor.alive)
        except JourneyError:
            shot = os.path.join(self.root, "title_typed.png")
            raise JourneyError(
                "typing \"Sunny\" over \"%s\": the field is %.2f white, the preview %.4f "
                "(%.4f before) (%s)" % (THEME_TITLE, share_of(shot, WHITE, geometry_of(
                    field["rect"])), white_on_band(shot, preview["rect"]), shown,
                    self.root)) from None
        type_text(SUBTITLE[len("Sunny"):])
        title = self.confirm_text(SUBTITLE)
        poll("the typed title on two lines of the slide", lambda: text_lines(
            self.screenshot("title_slide"), self.slide_text_area(title)) >= 2, 10,
             self.editor.alive)
        poll("the label naming the typed title", lambda: white_extent(
            self.screenshot("label_after"), bar) > label_before + 20, 10,
             self.editor.alive)
        self.save_again()
        box = self.saved_box(SUBTITLE)
        self.produce()
        frame = os.path.join(self.root, "title_frame.png")
        tool("ffmpeg", "-v", "error", "-y", "-ss", "%.2f" % (label["from"] + 1.5), "-i",
             self.movie, "-frames:v", "1", frame)
        lines = text_lines(frame, box)
        if lines < 2:
            raise JourneyError("the produced frame shows %d line(s) of \"%s\" in %s (%s)" % (
                lines, SUBTITLE, box, frame))
        # Two hundred characters: more lines than the page holds at the title's size, so
        # its fonts shrink until the page holds them.
        title = self.edit_title(SUBTITLE, LONG_SUBTITLE)
        poll("the long title on its lines of the slide", lambda: text_lines(
            self.screenshot("long_title_slide"), self.slide_text_area(title)) >= 4, 10,
             self.editor.alive)
        self.save_again()
        self.saved_box(LONG_SUBTITLE)
        # A single word fits the box it finds.
        title = self.edit_title(LONG_SUBTITLE, "Lake")
        poll("the word on one line of the slide", lambda: text_lines(
            self.screenshot("word_slide"), self.slide_text_area(title)) == 1, 10,
             self.editor.alive)
        self.save_again()

    def slide_text_area(self, element):
        """Where the slide shows the text of `element`, inside its handles and clear of the
        slide editor's buttons."""
        return clear_of_buttons(between_handles(element["rect"]), self.map.read())

    def edit_title(self, old, new):
        """The slide's text `old` typed over with `new` in the text dialog; the slide's
        text `new` from the map."""
        click(self.open_text_dialog(self.map.wait("the text \"%s\" on the slide" % old,
                                                  lambda m: next((e for e in m["slide"]
                                                                  if e["text"] == old), None))))
        keys("ctrl+a")
        type_text(new)
        return self.confirm_text(new)

    def open_text_dialog(self, element):
        """The text dialog of the slide's `element` by a double click; its text field."""
        # Off the middle of the text, where a selected element has a handle.
        x, y, width, height = element["rect"]

        def double_click():
            journey.move_pointer(x + width // 4, y + height // 2)
            tool("xdotool", "click", "--repeat", "2", "--delay", "80", "1")
        self.open_text_editor(double_click)
        return self.active_control("its text field", TEXT_EDITOR, lambda m: Map.control(
            m, top=TEXT_EDITOR, kind="wxRichTextCtrl"))

    def confirm_text(self, words):
        """Ok in the text dialog; the slide's text `words` from the map."""
        self.close_text_editor()
        journey.move_pointer(1, 1)
        return self.map.wait("the text \"%s\" on the slide" % words, lambda m: next(
            (e for e in m["slide"] if e["text"] == words), None))

    def saved_box(self, words):
        """The box of the saved text `words`, in pixels of the show's 640 x 360 frame, once
        judged to hold two lines of its font inside the page."""
        with open(self.project, encoding="utf-8") as project:
            text = project.read()
        page = [float(v) for v in re.search(
            r'<content-box x="([-\d.]+)" y="([-\d.]+)" width="([\d.]+)" height="([\d.]+)"',
            text).groups()]
        for left, top, w, h, found in saved_texts(text):
            if words not in found:
                continue
            left, top = left - page[0], top - page[1]
            if h < TWO_LINES or top < -0.01 or top + h > page[3] + 0.01:
                raise JourneyError("the saved \"%s\" stands in %.1f x %.1f at %.1f, %.1f of "
                                   "the %s page" % (words, w, h, left, top, page[2:]))
            scale = 640 / page[2]
            return [round(left * scale), round(top * scale), round(w * scale),
                    round(h * scale)]
        raise JourneyError("the saved show holds no text \"%s\"" % words)

    def settings_centred(self):
        if not self.menu_item("Settings", "Common"):
            raise JourneyError("the Settings menu holds no Common item")
        self.centred_window("Settings", shown_centred=True)
        self.safe_zone_explained()
        click(self.active_control("its Cancel button", "Settings", lambda m: Map.control(
            m, top="Settings", label="Cancel")))
        self.map.wait("the settings to close", lambda m: not Map.window(m, "Settings"))

    def safe_zone_explained(self):
        """The "?" beside the safe zone's choice says what the safe zone is. A click that
        comes while the manager still moves the dialog is lost and made again."""
        def explanation(snapshot):
            return next((box for box in snapshot.get("messageBoxes", [])
                         if box["title"] == "TV safe zone"), None)
        box = None
        for _ in range(3):
            click(self.map.wait_control("the safe zone's ?", top="Settings", label="?"))
            try:
                box = self.map.wait("the safe zone's explanation", explanation, 10.0)
                break
            except JourneyError:
                continue
        if not box:
            raise JourneyError("the \"?\" beside the safe zone shows nothing")
        if "safe zone" not in box["text"]:
            raise JourneyError("the safe zone's explanation says \"%s\"" % box["text"])
        focus(journey.native_window(box["title"], self.editor.alive))
        keys("Return")
        self.map.wait("the explanation to close", lambda m: not explanation(m))

    def opening_files_centred(self):
        """The progress window of adding files stands centred on the main window. The one
        file added is a pipe, so that the window stays while it is judged; then a photo
        goes through the pipe and lies at its path for every later read."""
        folder = os.path.join(self.media, "Late")
        os.makedirs(folder)
        pipe = os.path.join(folder, "late.jpg")
        os.mkfifo(pipe)
        photo = os.path.join(self.root, "late.jpg")
        self.make_photo(PHOTOS + 1, photo)
        with open(photo, "rb") as source:
            content = source.read()
        click(self.map.wait_control("the Add pictures button", label="Add pictures"))
        self.pick("Choose a file", self.media, "Late")
        self.centred_window("Opening files...")

        def reader():
            try:
                return os.open(pipe, os.O_WRONLY | os.O_NONBLOCK)
            except OSError:
                return None  # the editor has not opened the pipe yet
        end = poll("the editor to read the pipe", reader, 30, self.editor.alive)
        os.replace(photo, pipe)
        os.set_blocking(end, True)
        os.write(end, content)
        os.close(end)
        self.map.wait("%d pictures" % (PHOTOS + 1),
                      lambda m: len(journey.Map.pictures(m)) == PHOTOS + 1, 60)

    def transition_preview(self):
        """The transition settings play their sample of the chosen crossfade."""
        top = self.choose_crossfade()
        panel = self.map.wait_control("its preview", top=top, name="PreviewPanel")["rect"]
        middle = [panel[0] + panel[2] // 4, panel[1] + panel[3] // 4, panel[2] // 2,
                  panel[3] // 2]
        shots = []

        def moving_picture():
            shots.append(crop(self.screenshot("sample"), middle,
                              os.path.join(self.root, "sample%02d.png" % len(shots))))
            return len(shots) > 1 and chroma(shots[-1]) > PHOTO_CHROMA and \
                differing_pixels(shots[-2], shots[-1]) > 0
        poll("a moving sample in the transition settings", moving_picture, 10.0,
             self.editor.alive)
        journey.click(self.map.wait_control("its OK button", top=top, name="OKButton"))
        self.map.wait("the transition settings to close",
                      lambda m: not journey.Map.window(m, top))

    def open_show(self):
        """The editor started under openbox on the written show."""
        self.start_window_manager()
        self.make_home()
        self.write_project()
        self.start_editor(["-open", self.project], "first")
        self.map.wait("%d pictures after -open" % PHOTOS,
                      lambda m: len(journey.Map.pictures(m)) == PHOTOS)

    def steps(self):
        self.open_show()
        self.play()
        self.play_to_the_end()
        self.titles()
        self.theme_title_typed_over()
        self.settings_centred()
        self.reopened_show_keeps_its_transitions()
        self.transition_preview()
        self.opening_files_centred()
        self.log_names_no_missing_part()

    def log_names_no_missing_part(self):
        log = self.log_text()
        if not log:
            raise JourneyError("the editor wrote no log")
        missing = [line for line in log.splitlines() if MISSING_PART in line]
        if missing:
            raise JourneyError("the log names missing parts: %s" % missing)

    def clean_up(self):
        if self.window_manager:
            self.window_manager.terminate()
            self.window_manager.wait()
        super().clean_up()


def main(journey_class=PreviewJourney, name="preview", description=__doc__):
    """Runs a journey over this show (this one, or one that reuses its steps)."""
    parser = argparse.ArgumentParser(description=description.split("\n")[0])
    parser.add_argument("--programs", required=True, help="the folder of the built editor")
    parser.add_argument("--keep", help="a folder that keeps the run's files")
    journey.PHOTOS = PHOTOS
    return journey.run_journey(journey_class, name, parser.parse_args())


if __name__ == "__main__":
    sys.exit(main())
