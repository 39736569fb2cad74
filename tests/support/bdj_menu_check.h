// support/bdj_menu_check.h: the menu of a Blu-ray folder checked as a person meets it in a
// player (support/bdj_player.h): the first page's focused button in its hover picture at its
// rectangle (its frame plain to see) and the others in their normal pictures, an arrow key
// moving the hover, and OK on a "page" (and the "back" button there), a "play" (at its
// chapter, and back on the page with that button focused when the movie ends) and a
// "playall" button, each followed by the top-menu key that brings the first page back; every
// key reaches a component with the focus (libbluray hands keys to the focus owner too, and
// drops them, logged, without one). What the
// overlay must show comes from the disc's own "menu.xml" and "res/img" pictures, which
// ImageMagick decodes. Tests using it link libbluray and TinyXML.
#pragma once

#include <tinyxml.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/bdj_player.h"
#include "support/outside_tool.h"
#include "support/plain_frame.h"

namespace lumi_test {

struct SDiscMenuAction {
    std::string type, target, clip;
    int chapter = 0;
};

struct SDiscMenuButton {
    std::string id, normal, hover;
    double x = 0, y = 0, width = 0, height = 0;
    std::vector<SDiscMenuAction> actions[5];  // select, left, right, up, down
};

struct SDiscMenuPage {
    std::string id, focused, background;
    std::vector<SDiscMenuButton> buttons;

    const SDiscMenuButton* find(const std::string& button) const {
        for (const SDiscMenuButton& candidate : buttons)
            if (candidate.id == button)
                return &candidate;
        return nullptr;
    }
    const SDiscMenuButton* firstFocus() const {
        const SDiscMenuButton* focus = find(focused);
        return focus || buttons.empty() ? focus : &buttons.front();
    }
};

struct SDiscMenu {
    int width = 0, height = 0;
    std::vector<SDiscMenuPage> pages;

    const SDiscMenuPage* find(const std::string& page) const {
        for (const SDiscMenuPage& candidate : pages)
            if (candidate.id == page)
                return &candidate;
        return nullptr;
    }
};

/// The menu description of a BDMV folder, or nullopt where it cannot be read.
inline std::optional<SDiscMenu> readDiscMenu(const std::string& root) {
    TiXmlDocument document;
    if (!document.LoadFile((root + "/BDMV/JAR/res/menu.xml").c_str()))
        return std::nullopt;
    const TiXmlElement* menu = document.RootElement();
    const TiXmlElement* display = menu ? menu->FirstChildElement("display-settings") : nullptr;
    const TiXmlElement* pages = menu ? menu->FirstChildElement("pages") : nullptr;
    if (!display || !pages)
        return std::nullopt;
    SDiscMenu result;
    display->QueryIntAttribute("width", &result.width);
    display->QueryIntAttribute("height", &result.height);
    auto text = [](const TiXmlElement* element, const char* name) {
        const char* value = element->Attribute(name);
        return std::string(value ? value : "");
    };
    static const char* const lists[] = {"onSelect", "onLeft", "onRight", "onUp", "onDown"};
    for (const TiXmlElement* page = pages->FirstChildElement("page"); page;
         page = page->NextSiblingElement("page")) {
        SDiscMenuPage entry{text(page, "id"), text(page, "focused-id"), "", {}};
        if (const TiXmlElement* background = page->FirstChildElement("background"))
            entry.background = text(background, "infile-id");
        for (const TiXmlElement* element = page->FirstChildElement("button"); element;
             element = element->NextSiblingElement("button")) {
            SDiscMenuButton button;
            button.id = text(element, "id");
            element->QueryDoubleAttribute("x", &button.x);
            element->QueryDoubleAttribute("y", &button.y);
            element->QueryDoubleAttribute("width", &button.width);
            element->QueryDoubleAttribute("height", &button.height);
            if (const TiXmlElement* states = element->FirstChildElement("states"))
                for (const TiXmlElement* state = states->FirstChildElement(); state;
                     state = state->NextSiblingElement())
                    (text(state, "name") == "hover" ? button.hover : button.normal) =
                        text(state, "src");
            for (int key = 0; key < 5; ++key)
                if (const TiXmlElement* list = element->FirstChildElement(lists[key]))
                    for (const TiXmlElement* action = list->FirstChildElement(); action;
                         action = action->NextSiblingElement()) {
                        SDiscMenuAction entryAction{text(action, "type"), text(action, "target"),
                                                    text(action, "infile-id"), 0};
                        action->QueryIntAttribute("chapter", &entryAction.chapter);
                        button.actions[key].push_back(entryAction);
                    }
            entry.buttons.push_back(button);
        }
        result.pages.push_back(entry);
    }
    return result;
}

/// A decoded picture, RGBA bytes.
struct SDiscPicture {
    int width = 0, height = 0;
    std::string rgba;
};

inline std::optional<SDiscPicture> decodePicture(const std::string& path) {
    SDiscPicture picture;
    const SToolResult size = runTool("identify -format '%w %h' '" + path + "' 2>/dev/null");
    if (size.exitCode != 0 ||
        std::sscanf(size.output.c_str(), "%d %d", &picture.width, &picture.height) != 2)
        return std::nullopt;
    picture.rgba = runTool("convert '" + path + "' -depth 8 rgba:- 2>/dev/null").output;
    if (picture.rgba.size() != size_t(picture.width) * size_t(picture.height) * 4)
        return std::nullopt;
    return picture;
}

/// The pixel rectangle of a button, rounded as the application places it.
struct SPixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

inline SPixelRect pixelRect(const SDiscMenu& menu, const SDiscMenuButton& button) {
    return {int(std::lround(button.x * menu.width)), int(std::lround(button.y * menu.height)),
            int(std::lround(button.width * menu.width)),
            int(std::lround(button.height * menu.height))};
}

/// True when the frame shows the picture at the top-left corner of the rectangle: every
/// pixel within 2 levels per channel, pixels transparent in both counting as equal.
inline bool frameShows(const SBdjFrame& frame, const SDiscPicture& picture, const SPixelRect& at) {
    if (frame.width <= 0 || at.x + picture.width > frame.width ||
        at.y + picture.height > frame.height)
        return false;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const unsigned char* p = reinterpret_cast<const unsigned char*>(picture.rgba.data()) +
                                     (size_t(y) * picture.width + x) * 4;
            const uint32_t argb = frame.at(at.x + x, at.y + y);
            const int alpha = int(argb >> 24);
            if (alpha == 0 && p[3] == 0)
                continue;
            const int channels[4][2] = {{alpha, p[3]},
                                        {int(argb >> 16 & 0xFF), p[0]},
                                        {int(argb >> 8 & 0xFF), p[1]},
                                        {int(argb & 0xFF), p[2]}};
            for (const auto& channel : channels)
                if (std::abs(channel[0] - channel[1]) > 2)
                    return false;
        }
    return true;
}

/// The narrowest side of what the overlay draws over a button: the fewest pixels, along the
/// rectangle's middle row and column inwards from each of its sides, of the first run of
/// pixels at least half opaque. 0 when a side has none.
inline int overlayFrameWidth(const SBdjFrame& frame, const SPixelRect& at) {
    const int x0 = std::max(0, at.x), y0 = std::max(0, at.y);
    const int x1 = std::min(frame.width, at.x + at.width) - 1;
    const int y1 = std::min(frame.height, at.y + at.height) - 1;
    if (x1 < x0 || y1 < y0)
        return 0;
    auto run = [&](int x, int y, int dx, int dy) {
        int count = 0;
        for (; x >= x0 && x <= x1 && y >= y0 && y <= y1; x += dx, y += dy) {
            if (frame.at(x, y) >> 24 >= 128)
                ++count;
            else if (count)
                break;
        }
        return count;
    };
    const int middleX = (x0 + x1) / 2, middleY = (y0 + y1) / 2;
    return std::min({run(x0, middleY, 1, 0), run(x1, middleY, -1, 0), run(middleX, y0, 0, 1),
                     run(middleX, y1, 0, -1)});
}

/// A disc without a menu as a person meets it: from the first play its titles play in order,
/// each its playlist, and after the last libbluray ends the stream (the disc stops) without
/// spinning at the title's end. What failed; empty when all passed.
inline std::vector<std::string> checkPlainDisc(const std::string& root,
                                               std::chrono::milliseconds limit) {
    std::vector<std::string> failures;
    const size_t logged = CBdjLog::get().size();
    CBdjPlayer player(root);
    const BLURAY_DISC_INFO* info = player.opened() ? bd_get_disc_info(player.handle()) : nullptr;
    if (!info || info->num_titles == 0 || !player.play())
        return {"libbluray cannot open or start the disc, or it has no title"};
    uint64_t after = 0;
    for (uint32_t title = 1; title <= info->num_titles; ++title) {
        SBdjEvent event;
        if (!player.waitEvent(after, BD_EVENT_TITLE, title, limit, &event) ||
            !player.waitEvent(event.number, BD_EVENT_PLAYLIST, -1, limit, &event)) {
            failures.push_back("title " + std::to_string(title) + " did not play in its turn");
            return failures;
        }
        after = event.number;
    }
    if (!player.waitEnded(limit))
        failures.push_back("the disc did not stop after its last title");
    if (CBdjLog::get().count("_resume_from_play_pl", logged) > 0)
        failures.push_back("libbluray spun at the end of the last title");
    return failures;
}

/// What one run of the check found.
struct SMenuCheck {
    std::vector<std::string> failures;
    double firstMenuMs = -1;           // bd_play to the first page on the overlay
    int focusFrame = 0;                // overlayFrameWidth of the first page's focus
    std::vector<double> keyMs;         // an arrow key to its redrawn overlay
    std::vector<std::string> checked;  // "page", "back", "return", "play", "playall" as passed
};

/// Runs the menu of the folder in a player; `limit` bounds every single wait.
class CMenuCheck {
public:
    CMenuCheck(std::string root, std::chrono::milliseconds limit)
        : m_root(std::move(root)), m_limit(limit) {}

    SMenuCheck run() {
        const std::optional<SDiscMenu> menu = readDiscMenu(m_root);
        if (!menu || menu->pages.empty()) {
            fail("the disc has no readable menu.xml with pages");
            return m_result;
        }
        m_menu = *menu;
        m_first = m_menu.find("mainpage") ? m_menu.find("mainpage") : &m_menu.pages.front();
        const SDiscMenuButton* focus = m_first->firstFocus();
        if (!focus) {
            fail("the first page has no button");
            return m_result;
        }
        const size_t logged = CBdjLog::get().size();
        CBdjPlayer player(m_root);
        m_player = &player;
        if (!player.opened() || !player.play()) {
            fail("libbluray cannot open or start the disc");
            return m_result;
        }
        SBdjFrame frame;
        if (!waitHover(0, *m_first, *focus, &frame)) {
            fail("the first page's focused button \"" + focus->id + "\" never showed hovered");
            return m_result;
        }
        m_result.firstMenuMs = milliseconds(player.started(), frame.flushed);
        m_result.focusFrame = overlayFrameWidth(frame, pixelRect(m_menu, *focus));
        if (m_result.focusFrame < frame.width / kPlainFrameShareOfWidth)
            fail("the focused button \"" + focus->id + "\" shows a frame of " +
                 std::to_string(m_result.focusFrame) + " pixels, too thin to see at once");
        m_focus = focus;
        moveOnce(*focus);
        for (const char* kind : {"page", "play", "playall"})
            tryOk(kind);
        const std::vector<std::string> lines = CBdjLog::get().lines();
        for (size_t i = logged; i < lines.size(); ++i)
            for (const char* fault : {"menu fault:", "no focus owner", "Exception"})
                if (lines[i].find(fault) != std::string::npos)
                    fail("the player logged: " + lines[i]);
        return m_result;
    }

private:
    void fail(const std::string& what) { m_result.failures.push_back(what); }

    static double milliseconds(std::chrono::steady_clock::time_point from,
                               std::chrono::steady_clock::time_point to) {
        return std::chrono::duration<double, std::milli>(to - from).count();
    }

    const SDiscPicture* picture(const std::string& name) {
        auto found = m_pictures.find(name);
        if (found == m_pictures.end()) {
            std::optional<SDiscPicture> decoded =
                name.empty() ? std::nullopt : decodePicture(m_root + "/BDMV/JAR/res/img/" + name);
            found = m_pictures.emplace(name, decoded).first;
        }
        return found->second ? &*found->second : nullptr;
    }

    /// Waits for a frame after `after` with the button hovered and every other button of the
    /// page in its normal picture where it has one, not hovered where its hover differs.
    bool waitHover(uint64_t after, const SDiscMenuPage& page, const SDiscMenuButton& button,
                   SBdjFrame* found = nullptr) {
        const SDiscPicture* hover = picture(button.hover);
        if (!hover) {
            fail("the picture \"" + button.hover + "\" of button \"" + button.id +
                 "\" cannot be decoded");
            return false;
        }
        return m_player->waitFrame(
            after,
            [&](const SBdjFrame& frame) {
                if (!frameShows(frame, *hover, pixelRect(m_menu, button)))
                    return false;
                for (const SDiscMenuButton& other : page.buttons) {
                    if (&other == &button)
                        continue;
                    const SDiscPicture* otherHover = picture(other.hover);
                    const SDiscPicture* otherNormal = picture(other.normal);
                    if (otherHover && other.hover != other.normal &&
                        frameShows(frame, *otherHover, pixelRect(m_menu, other)))
                        return false;
                    if (otherNormal && !frameShows(frame, *otherNormal, pixelRect(m_menu, other)))
                        return false;
                }
                return true;
            },
            m_limit, found);
    }

    /// The first arrow key of the focused button that selects another button.
    void moveOnce(const SDiscMenuButton& focus) {
        static const uint32_t keys[] = {0, BD_VK_LEFT, BD_VK_RIGHT, BD_VK_UP, BD_VK_DOWN};
        for (int key : {4, 2, 3, 1}) {
            for (const SDiscMenuAction& action : focus.actions[key]) {
                const SDiscMenuButton* target = m_first->find(action.target);
                if (action.type != "select" || !target)
                    continue;
                SBdjFrame frame;
                const uint64_t before = m_player->lastFrameNumber();
                const auto pressed = std::chrono::steady_clock::now();
                m_player->press(keys[key]);
                if (!waitHover(before, *m_first, *target, &frame)) {
                    fail("an arrow key did not move the hover picture to \"" + target->id + "\"");
                    return;
                }
                m_result.keyMs.push_back(milliseconds(pressed, frame.flushed));
                m_focus = target;
                return;
            }
        }
    }

    /// The arrow keys from the current focus to the button (breadth first over "select").
    std::optional<std::vector<std::pair<uint32_t, const SDiscMenuButton*>>>
    pathTo(const SDiscMenuButton& goal) {
        static const uint32_t keys[] = {0, BD_VK_LEFT, BD_VK_RIGHT, BD_VK_UP, BD_VK_DOWN};
        std::map<const SDiscMenuButton*, std::pair<const SDiscMenuButton*, uint32_t>> came;
        std::deque<const SDiscMenuButton*> queue{m_focus};
        came[m_focus] = {nullptr, 0};
        while (!queue.empty()) {
            const SDiscMenuButton* at = queue.front();
            queue.pop_front();
            if (at == &goal) {
                std::vector<std::pair<uint32_t, const SDiscMenuButton*>> path;
                for (const SDiscMenuButton* step = at; came[step].first; step = came[step].first)
                    path.insert(path.begin(), {came[step].second, step});
                return path;
            }
            for (int key = 1; key < 5; ++key)
                for (const SDiscMenuAction& action : at->actions[key]) {
                    const SDiscMenuButton* next = m_first->find(action.target);
                    if (action.type == "select" && next && !came.count(next)) {
                        came[next] = {at, keys[key]};
                        queue.push_back(next);
                    }
                    if (action.type == "select" && next)
                        break;  // the first select of a list is the one that runs
                }
        }
        return std::nullopt;
    }

    /// OK on the first reachable button of the first page whose OK list starts with `kind`.
    void tryOk(const std::string& kind) {
        for (const SDiscMenuButton& button : m_first->buttons) {
            if (button.actions[0].empty() || button.actions[0].front().type != kind)
                continue;
            const auto path = pathTo(button);
            if (!path)
                continue;
            for (const auto& [key, target] : *path) {
                const uint64_t before = m_player->lastFrameNumber();
                m_player->press(key);
                if (!waitHover(before, *m_first, *target)) {
                    fail("the way to \"" + button.id + "\" stopped before \"" + target->id + "\"");
                    return;
                }
            }
            m_focus = &button;
            if (checkOk(button.actions[0].front()))
                m_result.checked.push_back(kind);
            backToFirstPage();
            return;
        }
    }

    bool checkOk(const SDiscMenuAction& action) {
        const uint64_t frameBefore = m_player->lastFrameNumber();
        const uint64_t eventBefore = m_player->lastEventNumber();
        m_player->press(BD_VK_ENTER);
        if (action.type == "page") {
            const SDiscMenuPage* page = m_menu.find(action.target);
            const SDiscMenuButton* focus = page ? page->firstFocus() : nullptr;
            if (!focus || !waitHover(frameBefore, *page, *focus)) {
                fail("OK on a page button did not show page \"" + action.target + "\"");
                return false;
            }
            // A "back" button there leads to the page shown before, with its focus anew.
            if (!focus->actions[0].empty() && focus->actions[0].front().type == "back") {
                const uint64_t shown = m_player->lastFrameNumber();
                m_player->press(BD_VK_ENTER);
                if (!waitHover(shown, *m_first, *m_first->firstFocus())) {
                    fail("OK on the back button of page \"" + page->id +
                         "\" did not show the first page");
                    return false;
                }
                m_result.checked.push_back("back");
            }
            return true;
        }
        const uint32_t title = action.type == "play" ? 3 : 2;
        SBdjEvent started;
        if (!m_player->waitEvent(eventBefore, BD_EVENT_TITLE, title, m_limit, &started)) {
            fail("OK on a " + action.type + " button did not start title " + std::to_string(title));
            return false;
        }
        const int64_t playlist = action.type == "play" ? std::atoi(action.clip.c_str()) : -1;
        SBdjEvent played;
        if (!m_player->waitEvent(started.number, BD_EVENT_PLAYLIST, playlist, m_limit, &played)) {
            fail("title " + std::to_string(title) + " did not play " +
                 (playlist < 0 ? std::string("a playlist") : "playlist " + action.clip));
            return false;
        }
        if (action.type == "play" && action.chapter > 0 && !startsAtChapter(action, played))
            return false;
        if (action.type == "play") {
            // At the movie's end the menu comes back where it was.
            const uint64_t playing = m_player->lastFrameNumber();
            if (!m_player->waitEvent(played.number, BD_EVENT_TITLE, 1, m_limit) ||
                !waitHover(playing, *m_first, *m_focus)) {
                fail("the menu did not come back with \"" + m_focus->id +
                     "\" focused when its movie ended");
                return false;
            }
            m_result.checked.push_back("return");
        }
        return true;
    }

    /// True when the played playlist went to the action's chapter: chapter n is the
    /// playlist's chapter n + 1 (the first is the movie's start), and the seek lands on the
    /// key frame at the mark or at most half a second before it.
    bool startsAtChapter(const SDiscMenuAction& action, const SBdjEvent& played) {
        const int playlist = std::atoi(action.clip.c_str());
        BLURAY_TITLE_INFO* info = bd_get_playlist_info(m_player->handle(), uint32_t(playlist), 0);
        const int64_t mark = info && uint32_t(action.chapter) < info->chapter_count
                                 ? int64_t(info->chapters[action.chapter].start / 2)
                                 : -1;
        if (info)
            bd_free_title_info(info);
        SBdjEvent seek;
        if (mark < 0 || !m_player->waitEvent(played.number, BD_EVENT_SEEK, -1, m_limit, &seek) ||
            int64_t(seek.param) > mark || int64_t(seek.param) < mark - 22500) {
            fail("playlist " + action.clip + " did not start at its chapter " +
                 std::to_string(action.chapter));
            return false;
        }
        return true;
    }

    void backToFirstPage() {
        const uint64_t before = m_player->lastFrameNumber();
        m_player->topMenu();
        m_focus = m_first->firstFocus();
        if (!waitHover(before, *m_first, *m_focus))
            fail("the top-menu key did not bring the first page back");
    }

    std::string m_root;
    std::chrono::milliseconds m_limit;
    SDiscMenu m_menu;
    const SDiscMenuPage* m_first = nullptr;
    const SDiscMenuButton* m_focus = nullptr;
    CBdjPlayer* m_player = nullptr;
    std::map<std::string, std::optional<SDiscPicture>> m_pictures;
    SMenuCheck m_result;
};

}  // namespace lumi_test
