// support/dvd_menu_check.h: the menu of a DVD video folder checked as a person meets it in a
// player (support/dvd_player.h): every button's highlight against the picture it lights (the
// PCI's colours and contrasts over the menu's first picture and sub-picture: the button at
// least as bright selected and activated as unselected, its frame plain to see), OK on a
// button that starts a title (one other than the menu's first selection where there is one),
// then the remote's MENU (root menu) and TITLE MENU keys during the title and the title's
// end, each of which must bring the video manager's menu back with that button selected.
// Tests using it link libdvdnav.
#pragma once

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/dvd_player.h"
#include "support/plain_frame.h"

namespace lumi_test {

/// How a selected button looks beside itself unselected, from luma over its rectangle.
struct SDvdButtonLook {
    int button = 0;  // 1-based
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    double unselected = 0, selected = 0;  // mean luma
    double activated = 0;                 // mean luma as OK is pressed on it
    /// The narrowest edge of the highlight: along the rectangle's middle row and column
    /// inwards from each of its four sides, the first run of pixels whose luma the highlight
    /// changes by at least kDvdFrameStep; the shortest of the four. 0 when a side has none.
    int frameWidth = 0;
    /// The mean luma step of the changed pixels, selected against unselected.
    double frameStep = 0;
};

/// A luma step a viewer sees at once, of the 219 of the studio range.
constexpr int kDvdFrameStep = 40;

/// What one run of the check found.
struct SDvdMenuCheck {
    std::vector<std::string> failures;
    std::vector<SDvdButtonLook> looks;  // of the first menu, in button order
    /// "highlight", "title", "root menu", "title menu", "title end"; and where the title's
    /// button is not the menu's first selection, "return after root menu", "return after
    /// title menu" and "return after title end" for that button selected again.
    std::vector<std::string> checked;
    int firstSelected = 0;  // the menu's selection at the disc's start (1-based)
    int titleButton = 0;    // the button the title was started from; 0 when none did
};

/// Runs the menu of the folder in a player; `blocks` bounds every single wait.
class CDvdMenuCheck {
public:
    explicit CDvdMenuCheck(std::string folder, int blocks = 20000)
        : m_folder(std::move(folder)), m_blocks(blocks) {}

    /// Leaves the highlights unjudged: for menus whose colours a test chose freely.
    CDvdMenuCheck& withoutHighlights() {
        m_highlights = false;
        return *this;
    }

    SDvdMenuCheck run() {
        if (!openDisc())
            return m_result;
        m_player->startGathering();
        if (!waitMenu("the disc's start"))
            return m_result;
        if (m_highlights)
            judgeHighlights();
        m_player->stopGathering();
        if (!startTitle())
            return m_result;
        for (const auto& [key, name] :
             {std::pair{DVD_MENU_Root, "root menu"}, std::pair{DVD_MENU_Title, "title menu"}}) {
            if (!backInTitle())
                return m_result;
            if (dvdnav_menu_call(m_player->handle(), key) != DVDNAV_STATUS_OK) {
                fail(std::string("the ") + name + " key during the title: " + m_player->error());
                continue;
            }
            if (waitMenu(std::string("the ") + name + " key during the title")) {
                m_result.checked.push_back(name);
                judgeReturn(name);
            }
        }
        if (!backInTitle())
            return m_result;
        if (waitMenu("the title's end")) {
            m_result.checked.push_back("title end");
            judgeReturn("title end");
        }
        return m_result;
    }

private:
    void fail(const std::string& what) { m_result.failures.push_back(what); }

    /// A new player at the disc's start; false, failing, when libdvdnav cannot open it.
    bool openDisc() {
        m_owned = std::make_unique<CDvdPlayer>(m_folder);
        m_player = m_owned.get();
        if (m_player->opened())
            return true;
        fail("libdvdnav cannot open the disc: " + m_player->error());
        return false;
    }

    /// The selected button, 0 when libdvdnav has none.
    int highlighted() const {
        int32_t button = 0;
        return dvdnav_get_current_highlight(m_player->handle(), &button) == DVDNAV_STATUS_OK
                   ? int(button)
                   : 0;
    }

    /// The menu that came back must select the button the title was started from.
    void judgeReturn(const std::string& after) {
        if (m_titleButton == m_firstSelected)
            return;  // the first selection shows nothing of a return
        const int shown = highlighted();
        if (shown == m_titleButton)
            m_result.checked.push_back("return after " + after);
        else
            fail("after the " + after + " the menu selects button " + std::to_string(shown) +
                 ", not button " + std::to_string(m_titleButton) + " that started the title");
    }

    /// Plays until the video manager's menu shows its buttons, with a fresh NAV packet.
    bool waitMenu(const std::string& after) {
        const uint64_t seen = m_player->navPackets();
        if (m_player->runUntil(
                [&] {
                    return m_player->inVideoManagerMenu() && m_player->navPackets() > seen &&
                           m_player->buttonCount() > 0;
                },
                m_blocks))
            return true;
        fail("after " + after + " no menu with buttons showed" +
             (m_player->stopped() ? " (the player stopped)" : ""));
        return false;
    }

    /// Plays on until the menu's first sub-picture unit and the picture of its first video
    /// unit are in, then judges each button's highlight.
    void judgeHighlights() {
        uint32_t width = 0, height = 0;
        dvdnav_get_video_resolution(m_player->handle(), &width, &height);
        const uint64_t first = m_player->navPackets();
        m_player->runUntil(
            [&] {
                return m_player->navPackets() > first + 1 &&
                       !m_player->gatheredSubPicture().empty();
            },
            m_blocks);
        const SDvdSubPicture spu = decodeDvdSubPicture(m_player->gatheredSubPicture());
        const SDvdLuma picture =
            decodeFirstPicture(m_player->gatheredVideo(), int(width), int(height));
        pci_t* pci = m_player->pci();
        if (!spu.valid() || picture.y.empty() || !pci) {
            fail("the menu's sub-picture or first picture cannot be decoded");
            return;
        }
        bool passed = true;
        for (int b = 1; b <= m_player->buttonCount(); ++b) {
            // A key action's button runs at once and is never seen selected.
            dvdnav_highlight_area_t area;
            if (pci->hli.btnit[b - 1].auto_action_mode ||
                dvdnav_get_highlight_area(pci, b, 0, &area) != DVDNAV_STATUS_OK)
                continue;
            SDvdButtonLook look = judge(b, area, spu, picture);
            dvdnav_highlight_area_t activated;
            if (dvdnav_get_highlight_area(pci, b, 1, &activated) == DVDNAV_STATUS_OK)
                look.activated = judge(b, activated, spu, picture).selected;
            m_result.looks.push_back(look);
            for (const auto& [state, luma] :
                 {std::pair{"selected", look.selected}, std::pair{"activated", look.activated}})
                if (luma + 0.5 < look.unselected) {
                    fail("button " + std::to_string(b) + " is darker " + state + " (luma " +
                         number(luma) + ") than unselected (" + number(look.unselected) + ")");
                    passed = false;
                }
            if (look.frameWidth < picture.width / kPlainFrameShareOfWidth) {
                fail("button " + std::to_string(b) + "'s highlight changes " +
                     std::to_string(look.frameWidth) +
                     " pixels at its narrowest edge, fewer than " +
                     std::to_string(picture.width / kPlainFrameShareOfWidth));
                passed = false;
            }
        }
        if (passed && !m_result.looks.empty())
            m_result.checked.push_back("highlight");
    }

    static std::string number(double value) {
        char text[32];
        std::snprintf(text, sizeof text, "%.1f", value);
        return text;
    }

    /// The luma of a picture pixel under a sub-picture pixel of colour-table entry `colour`
    /// shown at `contrast` (0 transparent, 15 opaque).
    int mix(int under, int colour, int contrast) const {
        const int luma = int(m_player->colourTable()[colour & 15] >> 16 & 0xff);
        return under + (luma - under) * contrast / 15;
    }

    SDvdButtonLook judge(int button, const dvdnav_highlight_area_t& area, const SDvdSubPicture& spu,
                         const SDvdLuma& picture) const {
        SDvdButtonLook look;
        look.button = button;
        look.x0 = area.sx, look.y0 = area.sy;
        look.x1 = std::min<int>(area.ex, picture.width - 1);
        look.y1 = std::min<int>(area.ey, picture.height - 1);
        // The highlight's colours: code 3 in the highest nibble of each half.
        int colours[4], contrasts[4];
        for (int code = 0; code < 4; ++code) {
            colours[code] = int(area.palette >> (16 + 4 * code) & 15);
            contrasts[code] = int(area.palette >> (4 * code) & 15);
        }
        auto looks = [&](int x, int y, int* unselected, int* selected) {
            const int under = picture.at(x, y);
            const int code = spu.code(x, y);
            *unselected = code < 0 ? under : mix(under, spu.colours[code], spu.contrasts[code]);
            *selected = code < 0 ? under : mix(under, colours[code], contrasts[code]);
        };
        double unselectedSum = 0, selectedSum = 0, stepSum = 0;
        long pixels = 0, changed = 0;
        for (int y = look.y0; y <= look.y1; ++y)
            for (int x = look.x0; x <= look.x1; ++x) {
                int unselected = 0, selected = 0;
                looks(x, y, &unselected, &selected);
                unselectedSum += unselected;
                selectedSum += selected;
                ++pixels;
                if (std::abs(selected - unselected) >= kDvdFrameStep) {
                    stepSum += std::abs(selected - unselected);
                    ++changed;
                }
            }
        if (pixels) {
            look.unselected = unselectedSum / double(pixels);
            look.selected = selectedSum / double(pixels);
        }
        look.frameStep = changed ? stepSum / double(changed) : 0;
        // Each side's run of changed pixels, inwards from the rectangle's edge.
        auto run = [&](int x, int y, int dx, int dy) {
            int count = 0;
            for (; x >= look.x0 && x <= look.x1 && y >= look.y0 && y <= look.y1; x += dx, y += dy) {
                int unselected = 0, selected = 0;
                looks(x, y, &unselected, &selected);
                if (std::abs(selected - unselected) >= kDvdFrameStep)
                    ++count;
                else if (count)
                    break;
            }
            return count;
        };
        const int middleX = (look.x0 + look.x1) / 2, middleY = (look.y0 + look.y1) / 2;
        look.frameWidth = std::min({run(look.x0, middleY, 1, 0), run(look.x1, middleY, -1, 0),
                                    run(middleX, look.y0, 0, 1), run(middleX, look.y1, 0, -1)});
        return look;
    }

    /// OK on a button that starts a title, tried in turn from the disc's start (a button's
    /// command may hand over to its menu's own commands, so only playing it tells): buttons
    /// other than the menu's first selection first. True once the title plays.
    bool startTitle() {
        if (m_titleButton)
            return activate(m_titleButton);
        m_firstSelected = highlighted();
        std::vector<int> candidates;
        for (int b = 1; m_player->pci() && b <= m_player->buttonCount(); ++b)
            if (!m_player->pci()->hli.btnit[b - 1].auto_action_mode)
                candidates.push_back(b);  // a key action's button is never selected
        std::stable_partition(candidates.begin(), candidates.end(),
                              [&](int b) { return b != m_firstSelected; });
        for (size_t i = 0; i < candidates.size(); ++i) {
            if (i > 0 && !(openDisc() && waitMenu("the disc's start")))
                return false;
            dvdnav_button_select_and_activate(m_player->handle(), m_player->pci(), candidates[i]);
            if (m_player->runUntil([&] { return m_player->inTitle(); }, m_blocks)) {
                m_titleButton = candidates[i];
                m_result.firstSelected = m_firstSelected;
                m_result.titleButton = m_titleButton;
                m_result.checked.push_back("title");
                return true;
            }
        }
        fail("the menu has no button that starts a title");
        return false;
    }

    /// OK on the title's button of the menu shown; true once the title plays.
    bool activate(int button) {
        dvdnav_button_select_and_activate(m_player->handle(), m_player->pci(), button);
        if (m_player->runUntil([&] { return m_player->inTitle(); }, m_blocks))
            return true;
        fail("OK on button " + std::to_string(button) + " did not start its title again");
        return false;
    }

    /// Plays into a title again from the menu (the first time: it is playing already) and
    /// a video unit into it, so that a key meets the title as it plays.
    bool backInTitle() {
        if (!m_player->inTitle() && !startTitle())
            return false;
        const uint64_t seen = m_player->navPackets();
        if (m_player->runUntil([&] { return m_player->inTitle() && m_player->navPackets() > seen; },
                               m_blocks))
            return true;
        fail("the title stopped before a key could be pressed during it");
        return false;
    }

    std::string m_folder;
    int m_blocks;
    bool m_highlights = true;
    std::unique_ptr<CDvdPlayer> m_owned;
    CDvdPlayer* m_player = nullptr;
    int m_firstSelected = 0;  // the menu's selection at the disc's start
    int m_titleButton = 0;    // the button whose title the keys are pressed in
    SDvdMenuCheck m_result;
};

}  // namespace lumi_test
