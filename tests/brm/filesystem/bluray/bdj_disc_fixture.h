// brm/filesystem/bluray/bdj_disc_fixture.h: a menu disc written by the real Blu-ray creator
// for the menu application's tests and benchmark: two movies and a looping background of
// 1.5 s (one picture each, encoded in process; the movies with a chapter at 1 s, a key frame), a
// first page of three buttons ("play" plays the second movie from its chapter 1, "more" opens the
// second page, "all" plays all) and a second page of two ("again" goes back, "other" plays the
// first movie), each button with a "normal" and a "hover" picture of its pixel size.
#pragma once

#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "brm/discmenuxml/action.h"
#include "brm/discmenuxml/content.h"
#include "brm/discmenuxml/page.h"
#include "brm/discmenuxml/state.h"
#include "brm/filesystem/bluray/bluray_disc_fixture.h"
#include "brm/filesystem/bluray/disc_creator.h"
#include "peru/array.h"
#include "peru/uri_to_path.h"
#include "support/outside_tool.h"
#include "support/program_folder.h"
#include "support/temp_folder.h"

namespace lumi_test {

using brm::discmenuxml::CAction;
using brm::discmenuxml::CButton;
using brm::discmenuxml::CPage;
using brm::discmenuxml::CState;

struct SButtonPlan {
    const char* id;
    int row;
    int type;  // CAction::TYPE_...
    const char* target;
    const char* up;
    const char* down;
};

/// The disc in a temporary folder; `withMenu` false leaves out the background and pages,
/// `movies` and `seconds` give fewer or shorter movies.
class CBdjDisc {
public:
    CBdjDisc(int width, int height, bool withMenu, int movies = 2, double seconds = 1.5)
        : m_width(width), m_height(height), m_seconds(seconds) {
        std::filesystem::create_directories(m_folder.path("out"));
        std::filesystem::create_directories(m_folder.path("tmp"));
        make("ffmpeg -nostdin -v error -f lavfi -i testsrc=s=320x180 -frames:v 1 '" +
             m_folder.path("picture.png") + "'");
        peru::P<CDisplaySettings> display = m_content->getDisplaySettings();
        display->setFormat(CDisplaySettings::FORMAT_BLURAY);
        display->setAspect(CDisplaySettings::ASPECT_169);
        display->setDisplayFormat(CDisplaySettings::DISPLAY_PAL);
        display->setWidth(width);
        display->setHeight(height);
        addMovie("first", CInfile::TYPE_MOVIE);
        if (movies > 1)
            addMovie("second", CInfile::TYPE_MOVIE);
        if (withMenu) {
            addMovie("back", CInfile::TYPE_BACKGROUND);
            addPage("mainpage", "play",
                    {{"play", 0, CAction::TYPE_PLAY, "second", nullptr, "more"},
                     {"more", 1, CAction::TYPE_PAGE, "second", "play", "all"},
                     {"all", 2, CAction::TYPE_PLAYALL, nullptr, "more", nullptr}});
            addPage("second", "again",
                    {{"again", 0, CAction::TYPE_BACK, nullptr, nullptr, "other"},
                     {"other", 1, CAction::TYPE_PLAY, "first", "again", nullptr}});
        }
        peru::P<peru::IArray> folders = peru::newObject<peru::CArray>();
        peru::P<peru::IArray> files = peru::newObject<peru::CArray>();
        const std::string bdj = programFolder() + "/bdj/";
        brm::filesystem::bluray::createDiscCreator(
            false, peru::pathToURIViaSystem(peru::String((bdj + "00000.jar").c_str())).get(),
            peru::pathToURIViaSystem(peru::String((bdj + "app.discroot.crt").c_str())).get())
            ->create(m_folder.uri("out/").get(), m_folder.uri("tmp").get(), folders.get(),
                     files.get(), nullptr, nullptr, nullptr, m_content.get(), int32_t(0xD0E3F00), 5,
                     nullptr);
    }

    std::string root() const { return m_folder.path("out"); }
    std::string path(const std::string& name) const { return m_folder.path("out/" + name); }

private:
    static void make(const std::string& command) {
        if (runTool(command).exitCode != 0)
            throw std::runtime_error("the fixture's command failed: " + command);
    }

    void addMovie(const std::string& id, int32_t type) {
        const double seconds = type == CInfile::TYPE_MOVIE ? m_seconds : 1.5;
        const std::string duration = "duration=\"" + secondsText(seconds) + "\"";
        const std::string track = "<track " + duration +
                                  " start=\"0\" index=\"0\" enabled=\"1\">"
                                  "<filter " +
                                  duration +
                                  " src=\"kenburns/anim_kenburns.seq\">"
                                  "<uri name=\"first\" value=\"file://" +
                                  m_folder.path("picture.png") + "\"/></filter></track>";
        peru::P<CInfile> infile = addInfile(
            *m_content->getInfiles(), id, type,
            type == CInfile::TYPE_MOVIE ? CInfile::SUBTYPE_SLIDESHOW : CInfile::SUBTYPE_BACKGROUND,
            m_width, m_height, movieDescription(seconds, track));
        if (type == CInfile::TYPE_MOVIE && seconds > 1.0)
            infile->addChapter(1.0);
    }

    /// A picture of the button's pixel size: a colour field with a transparent frame and a
    /// gradient, so that a picture drawn off its place or blended shows.
    std::string picture(const std::string& name, int row, bool hover) {
        const std::string path = m_folder.path(name + ".png");
        const int width = int(std::lround(0.25 * m_width));
        const int height = int(std::lround(0.1 * m_height));
        const std::string colour = hover ? "250" : "60";
        const std::string blue = std::to_string(40 * row);
        // A gradient across the width (made vertical, then turned).
        make("convert -size " + std::to_string(height - 8) + "x" + std::to_string(width - 8) +
             " 'gradient:rgba(" + colour + ",0," + blue + ",0.5)-rgba(" + colour + ",255," + blue +
             ",1)' -rotate 90 -bordercolor none -border 4 'PNG32:" + path + "'");
        return path;
    }

    void addPage(const char* id, const char* focused, const std::vector<SButtonPlan>& buttons) {
        peru::P<CPage> page = peru::newObject<CPage>();
        page->setId(peru::String(id));
        page->setFocusedId(peru::String(focused));
        page->getBackground()->setInfileId(peru::String("back"));
        for (const SButtonPlan& plan : buttons) {
            peru::P<CButton> button = peru::newObject<CButton>();
            button->setId(peru::String(plan.id));
            button->setRect(0.1, 0.1 + 0.2 * plan.row, 0.25, 0.1);
            for (const auto& [name, hover] :
                 {std::pair{CState::NAME_NORMAL, false}, std::pair{CState::NAME_HOVER, true}}) {
                peru::P<CState> state = peru::newObject<CState>();
                state->setName(name);
                const std::string file = picture(
                    std::string(id) + "-" + plan.id + (hover ? "-hover" : ""), plan.row, hover);
                state->setSource(peru::String(file.c_str()));
                button->addState(state);
            }
            peru::P<CAction> action = peru::newObject<CAction>();
            action->setType(plan.type);
            if (plan.type == CAction::TYPE_PLAY) {
                action->setInfileId(peru::String(plan.target));
                action->setChapter(plan.row == 0 ? 1 : 0);
            } else if (plan.target)
                action->setTarget(peru::String(plan.target));
            button->addSelectAction(action);
            for (const auto& [neighbour, add] : {std::pair{plan.up, &CButton::addUpAction},
                                                 std::pair{plan.down, &CButton::addDownAction}}) {
                if (!neighbour)
                    continue;
                peru::P<CAction> select = peru::newObject<CAction>();
                select->setType(CAction::TYPE_SELECT);
                select->setTarget(peru::String(neighbour));
                ((*button).*add)(select);
            }
            page->addButton(button);
        }
        m_content->getMenu()->getPages()->addPage(page);
    }

    int m_width, m_height;
    double m_seconds;
    CTempFolder m_folder;
    peru::P<brm::discmenuxml::CContent> m_content = peru::newObject<brm::discmenuxml::CContent>();
};

}  // namespace lumi_test
