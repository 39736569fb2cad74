// The disc's menu application run by libbluray's Java runtime on discs the real Blu-ray
// creator writes (two movies, a looping background, a first page of three buttons and a
// second page): the hover pictures on the overlay pixel for pixel, the arrow keys, OK on
// "page", "play" and "playall" and the top-menu key, at 1280x720 and 1920x1080; a menu read
// only in part; a disc without a menu playing its movies in order; the signed JAR.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "brm/discmenuxml/action.h"
#include "brm/discmenuxml/content.h"
#include "brm/discmenuxml/page.h"
#include "brm/discmenuxml/state.h"
#include "brm/filesystem/bluray/bluray_disc_fixture.h"
#include "brm/filesystem/bluray/disc_creator.h"
#include "peru/array.h"
#include "peru/uri_to_path.h"
#include "support/bdj_menu_check.h"
#include "support/program_folder.h"
#include "support/temp_folder.h"

namespace lumi_test {
namespace {

using brm::discmenuxml::CAction;
using brm::discmenuxml::CButton;
using brm::discmenuxml::CPage;
using brm::discmenuxml::CState;

constexpr std::chrono::milliseconds kLimit{20000};

struct SButtonPlan {
    const char* id;
    int row;
    int type;  // CAction::TYPE_...
    const char* target;
    const char* up;
    const char* down;
};

/// A disc written by the creator, its movies encoded in process: 1.5 s each, one picture.
class CBdjDisc {
public:
    CBdjDisc(int width, int height, bool withMenu) : m_width(width), m_height(height) {
        std::filesystem::create_directories(m_folder.path("out"));
        std::filesystem::create_directories(m_folder.path("tmp"));
        EXPECT_EQ(0, runTool("ffmpeg -nostdin -v error -f lavfi -i testsrc=s=320x180 "
                             "-frames:v 1 '" +
                             m_folder.path("picture.png") + "'")
                         .exitCode);
        peru::P<CDisplaySettings> display = m_content->getDisplaySettings();
        display->setFormat(CDisplaySettings::FORMAT_BLURAY);
        display->setAspect(CDisplaySettings::ASPECT_169);
        display->setDisplayFormat(CDisplaySettings::DISPLAY_PAL);
        display->setWidth(width);
        display->setHeight(height);
        addMovie("first", CInfile::TYPE_MOVIE);
        addMovie("second", CInfile::TYPE_MOVIE);
        if (withMenu) {
            addMovie("back", CInfile::TYPE_BACKGROUND);
            addPage("mainpage", "play",
                    {{"play", 0, CAction::TYPE_PLAY, "first", nullptr, "more"},
                     {"more", 1, CAction::TYPE_PAGE, "second", "play", "all"},
                     {"all", 2, CAction::TYPE_PLAYALL, nullptr, "more", nullptr}});
            addPage("second", "again",
                    {{"again", 0, CAction::TYPE_BACK, nullptr, nullptr, "other"},
                     {"other", 1, CAction::TYPE_PLAY, "second", "again", nullptr}});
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
    void addMovie(const std::string& id, int32_t type) {
        const std::string track = "<track duration=\"1.5\" start=\"0\" index=\"0\" enabled=\"1\">"
                                  "<filter duration=\"1.5\" src=\"kenburns/anim_kenburns.seq\">"
                                  "<uri name=\"first\" value=\"file://" +
                                  m_folder.path("picture.png") + "\"/></filter></track>";
        addInfile(*m_content->getInfiles(), id, type,
                  type == CInfile::TYPE_MOVIE ? CInfile::SUBTYPE_SLIDESHOW
                                              : CInfile::SUBTYPE_BACKGROUND,
                  m_width, m_height, movieDescription(1.5, track));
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
        EXPECT_EQ(0, runTool("convert -size " + std::to_string(height - 8) + "x" +
                             std::to_string(width - 8) + " 'gradient:rgba(" + colour +
                             ",0," + blue + ",0.5)-rgba(" + colour + ",255," + blue +
                             ",1)' -rotate 90 -bordercolor none -border 4 'PNG32:" + path + "'")
                         .exitCode);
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
            for (const auto& [name, hover] : {std::pair{CState::NAME_NORMAL, false},
                                              std::pair{CState::NAME_HOVER, true}}) {
                peru::P<CState> state = peru::newObject<CState>();
                state->setName(name);
                const std::string file =
                    picture(std::string(id) + "-" + plan.id + (hover ? "-hover" : ""), plan.row,
                            hover);
                state->setSource(peru::String(file.c_str()));
                button->addState(state);
            }
            peru::P<CAction> action = peru::newObject<CAction>();
            action->setType(plan.type);
            if (plan.type == CAction::TYPE_PLAY)
                action->setInfileId(peru::String(plan.target));
            else if (plan.target)
                action->setTarget(peru::String(plan.target));
            button->addSelectAction(action);
            for (const auto& [neighbour, add] :
                 {std::pair{plan.up, &CButton::addUpAction},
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
    CTempFolder m_folder;
    peru::P<brm::discmenuxml::CContent> m_content = peru::newObject<brm::discmenuxml::CContent>();
};

class CBdjMenuTest : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(CBdjMenuTest, TheMenuOfACreatedDiscAnswersTheRemote) {
    const CBdjDisc disc(GetParam().first, GetParam().second, true);
    const size_t logged = CBdjLog::get().size();
    const SMenuCheck check = CMenuCheck(disc.root(), kLimit).run();
    for (const std::string& failure : check.failures)
        ADD_FAILURE() << failure;
    EXPECT_EQ((std::vector<std::string>{"page", "play", "playall"}), check.checked);
    EXPECT_EQ(1u, check.keyMs.size());
    EXPECT_EQ(0u, CBdjLog::get().count("menu fault:", logged));
    RecordProperty("first_menu_ms", int(check.firstMenuMs));
    RecordProperty("key_ms", int(check.keyMs.empty() ? -1 : check.keyMs.front()));

    // The disc's identity file carries the BD-J object's organisation.
    CBdjPlayer player(disc.root());
    const BLURAY_DISC_INFO* info = bd_get_disc_info(player.handle());
    ASSERT_NE(nullptr, info);
    EXPECT_EQ(1u, info->bdj_detected);
    EXPECT_STREQ("7fff0001", info->bdj_org_id);
    EXPECT_EQ(32u, std::strlen(info->bdj_disc_id));
    EXPECT_STRNE("00000000000000000000000000000000", info->bdj_disc_id);
    EXPECT_EQ(readBytes(programFolder() + "/bdj/app.discroot.crt"),
              readBytes(disc.path("CERTIFICATE/app.discroot.crt")));
}

INSTANTIATE_TEST_SUITE_P(Displays, CBdjMenuTest,
                         ::testing::Values(std::pair{1280, 720}, std::pair{1920, 1080}),
                         [](const auto& info) { return std::to_string(info.param.second) + "p"; });

/// The first page as the disc's writer printed it, with `buttons` in place of its buttons.
std::string menuWithButtons(const std::string& menuXml, const std::string& buttons) {
    const size_t page = menuXml.find("<page ");
    const size_t first = menuXml.find("<button ", page);
    const size_t end = menuXml.find("</page>", page);
    return menuXml.substr(0, first) + buttons + menuXml.substr(end);
}

TEST(CBdjMenuFaultTest, AMenuReadInPartShowsWhatItCanAndOkPlaysAll) {
    const CBdjDisc disc(1280, 720, true);
    const std::string menuXml = readBytes(disc.path("BDMV/JAR/res/menu.xml"));
    const std::string picture = "1.png";  // the first button's normal picture
    const std::string rect = "x=\"0.1000\" y=\"0.1000\" width=\"0.2500\" height=\"0.1000\"";
    const struct {
        const char* name;
        std::string menu;
        size_t faults;
        bool showsPicture;  // picture 1 at the first button's place
    } cases[] = {
        {"a page without buttons", menuWithButtons(menuXml, ""), 1, false},
        {"a button without hover, one whose OK opens an unknown page, a missing picture",
         menuWithButtons(menuXml,
                         "<button " + rect + " id=\"play\"><states><state name=\"hover\" src=\"" +
                             picture + "\"/></states><onSelect><action type=\"page\" "
                                       "target=\"nowhere\"/></onSelect></button>"
                             "<button x=\"0.1\" y=\"0.3\" width=\"0.25\" height=\"0.1\" id=\"b\">"
                             "<states><state name=\"normal\" src=\"2.png\"/></states></button>"
                             "<button x=\"0.1\" y=\"0.5\" width=\"0.25\" height=\"0.1\" id=\"c\">"
                             "<states><state name=\"hover\" src=\"99.png\"/></states></button>"),
         3, true},
        {"a menu that is no XML", "<menu><pages>", 1, false},
    };
    const std::optional<SDiscPicture> first = decodePicture(disc.path("BDMV/JAR/res/img/1.png"));
    ASSERT_TRUE(first);
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        writeBytes(disc.path("BDMV/JAR/res/menu.xml"), test.menu);
        const size_t logged = CBdjLog::get().size();
        CBdjPlayer player(disc.root());
        ASSERT_TRUE(player.play());
        if (test.showsPicture) {
            EXPECT_TRUE(player.waitFrame(
                0,
                [&](const SBdjFrame& frame) {
                    return frameShows(frame, *first, {128, 72, 320, 72});
                },
                kLimit));
        }
        if (std::string(test.name) != "a menu that is no XML") {
            // The page's background plays behind whatever the page could show.
            EXPECT_TRUE(player.waitEvent(0, BD_EVENT_PLAYLIST, 2, kLimit));
            player.press(BD_VK_ENTER);
        }
        EXPECT_TRUE(player.waitEvent(0, BD_EVENT_TITLE, 2, kLimit));
        EXPECT_EQ(test.faults, CBdjLog::get().count("menu fault:", logged));
    }
}

TEST(CBdjMenuFaultTest, ADiscWithoutMenuPlaysItsMoviesInOrder) {
    const CBdjDisc disc(1280, 720, false);
    CBdjPlayer player(disc.root());
    ASSERT_TRUE(player.play());
    SBdjEvent second;
    ASSERT_TRUE(player.waitEvent(0, BD_EVENT_PLAYLIST, 1, kLimit, &second));
    std::vector<std::pair<uint32_t, uint32_t>> order;
    for (const SBdjEvent& event : player.events())
        if ((event.type == BD_EVENT_TITLE && event.param != BLURAY_TITLE_FIRST_PLAY) ||
            event.type == BD_EVENT_PLAYLIST)
            order.emplace_back(event.type, event.param);
    EXPECT_EQ((std::vector<std::pair<uint32_t, uint32_t>>{{BD_EVENT_TITLE, 1},
                                                          {BD_EVENT_PLAYLIST, 0},
                                                          {BD_EVENT_TITLE, 2},
                                                          {BD_EVENT_PLAYLIST, 1}}),
              order);
}

TEST(CBdjJarTest, TheInstalledApplicationIsCompiledAndSigned) {
    const std::string bdj = programFolder() + "/bdj/";
    const SToolResult verified = runTool("jarsigner -verify '" + bdj + "00000.jar' 2>&1");
    EXPECT_EQ(0, verified.exitCode) << verified.output;
    EXPECT_NE(std::string::npos, verified.output.find("jar verified.")) << verified.output;
    EXPECT_EQ(std::string::npos, verified.output.find("unsigned")) << verified.output;
    const std::string entries = runTool("unzip -l '" + bdj + "00000.jar'").output;
    for (const char* entry : {"tolmerra/bdj/MasterXlet.class", "META-INF/APPCERT.RSA"})
        EXPECT_NE(std::string::npos, entries.find(entry)) << entries;
    // The shipped disc-root certificate is the signer's.
    const auto fingerprint = [](const std::string& option) {
        const std::string text = runTool("keytool -printcert " + option + " 2>&1").output;
        const size_t at = text.find("SHA256:");
        return at == std::string::npos ? std::string("none") : text.substr(at, 103);
    };
    EXPECT_EQ(fingerprint("-file '" + bdj + "app.discroot.crt'"),
              fingerprint("-jarfile '" + bdj + "00000.jar'"));
    // Class files of Java 7, the oldest the JDK writes, for the players' Java ME.
    EXPECT_NE(std::string::npos,
              runTool("javap -v -cp '" + bdj + "00000.jar' tolmerra.bdj.MasterXlet")
                  .output.find("major version: 51"));
}

}  // namespace
}  // namespace lumi_test
