// The disc's menu application run by libbluray's Java runtime on discs the real Blu-ray
// creator writes (two movies, a looping background, a first page of three buttons and a
// second page): the hover pictures on the overlay pixel for pixel, the arrow keys (by the
// event manager and the focus), OK on "page", "play" and "playall" and the top-menu key, at
// 1280x720 and 1920x1080; the return from a movie to the page and button it started from,
// with the page history; a menu read only in part, a page without buttons; a disc without a
// menu playing its movies in order and stopping; the signed JAR.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "brm/filesystem/bluray/bdj_disc_fixture.h"
#include "support/bdj_menu_check.h"
#include "support/program_folder.h"
#include "support/temp_folder.h"

namespace lumi_test {
namespace {

constexpr std::chrono::milliseconds kLimit{20000};

class CBdjMenuTest : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(CBdjMenuTest, TheMenuOfACreatedDiscAnswersTheRemote) {
    const CBdjDisc disc(GetParam().first, GetParam().second, true);
    const size_t logged = CBdjLog::get().size();
    const SMenuCheck check = CMenuCheck(disc.root(), kLimit).run();
    for (const std::string& failure : check.failures)
        ADD_FAILURE() << failure;
    EXPECT_EQ((std::vector<std::string>{"back", "page", "return", "play", "playall"}),
              check.checked);
    EXPECT_EQ(1u, check.keyMs.size());
    EXPECT_EQ(0u, CBdjLog::get().count("menu fault:", logged));
    EXPECT_EQ(0u, CBdjLog::get().count("no focus owner", logged));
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

std::string repeated(const std::string& text, int times) {
    std::string result;
    for (int i = 0; i < times; ++i)
        result += text;
    return result;
}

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
        bool read = true;   // false: nothing of the menu can be read, all movies play at once
    } cases[] = {
        {"a page without buttons", menuWithButtons(menuXml, ""), 1, false},
        {"a button without hover, one whose OK opens an unknown page, a missing picture",
         menuWithButtons(menuXml,
                         "<button " + rect + " id=\"play\"><states><state name=\"hover\" src=\"" +
                             picture +
                             "\"/></states><onSelect><action type=\"page\" "
                             "target=\"nowhere\"/></onSelect></button>"
                             "<button x=\"0.1\" y=\"0.3\" width=\"0.25\" height=\"0.1\" id=\"b\">"
                             "<states><state name=\"normal\" src=\"2.png\"/></states></button>"
                             "<button x=\"0.1\" y=\"0.5\" width=\"0.25\" height=\"0.1\" id=\"c\">"
                             "<states><state name=\"hover\" src=\"99.png\"/></states></button>"),
         3, true},
        {"a menu that is no XML", "<menu><pages>", 1, false, false},
        {"a menu nested deeper than any menu", "<menu>" + repeated("<pages>", 100000), 1, false,
         false},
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
        if (test.read) {
            // The page's background plays behind whatever the page could show, looped.
            SBdjEvent background;
            EXPECT_TRUE(player.waitEvent(0, BD_EVENT_PLAYLIST, 2, kLimit, &background));
            EXPECT_TRUE(player.waitEvent(background.number, BD_EVENT_PLAYLIST, 2, kLimit));
            player.press(BD_VK_ENTER);
        }
        EXPECT_TRUE(player.waitEvent(0, BD_EVENT_TITLE, 2, kLimit));
        EXPECT_EQ(test.faults, CBdjLog::get().count("menu fault:", logged));
    }
}

TEST(CBdjMenuFaultTest, ADiscWithoutMenuPlaysItsMoviesInOrderAndStops) {
    for (const auto& [movies, seconds] : {std::pair{2, 1.5}, std::pair{1, 1.0}}) {
        SCOPED_TRACE(std::to_string(movies) + " movies");
        const CBdjDisc disc(1280, 720, false, movies, seconds);
        for (const std::string& failure : checkPlainDisc(disc.root(), kLimit))
            ADD_FAILURE() << failure;
        // Each title plays its own movie.
        CBdjPlayer player(disc.root());
        ASSERT_TRUE(player.play());
        ASSERT_TRUE(player.waitEvent(0, BD_EVENT_PLAYLIST, movies - 1, kLimit));
        std::vector<std::pair<uint32_t, uint32_t>> order, expected;
        for (const SBdjEvent& event : player.events())
            if ((event.type == BD_EVENT_TITLE && event.param != BLURAY_TITLE_FIRST_PLAY) ||
                event.type == BD_EVENT_PLAYLIST)
                order.emplace_back(event.type, event.param);
        for (uint32_t movie = 0; movie < uint32_t(movies); ++movie) {
            expected.emplace_back(BD_EVENT_TITLE, movie + 1);
            expected.emplace_back(BD_EVENT_PLAYLIST, movie);
        }
        EXPECT_EQ(expected, order);
    }
}

/// True when the frame shows `button` of `page` hovered and the page's other buttons normal.
bool showsHovered(const SBdjFrame& frame, const std::string& root, const SDiscMenu& menu,
                  const SDiscMenuPage& page, const std::string& button) {
    for (const SDiscMenuButton& other : page.buttons) {
        const std::string name = other.id == button ? other.hover : other.normal;
        const std::optional<SDiscPicture> picture =
            decodePicture(root + "/BDMV/JAR/res/img/" + name);
        if (!picture || !frameShows(frame, *picture, pixelRect(menu, other)))
            return false;
    }
    return true;
}

TEST(CBdjMenuReturnTest, AMovieEndsOnThePageAndButtonItStartedFromWithThePageHistory) {
    const CBdjDisc disc(1280, 720, true);
    const std::optional<SDiscMenu> menu = readDiscMenu(disc.root());
    ASSERT_TRUE(menu);
    const SDiscMenuPage& main = *menu->find("mainpage");
    const SDiscMenuPage& second = *menu->find("second");
    const size_t logged = CBdjLog::get().size();
    CBdjPlayer player(disc.root());
    ASSERT_TRUE(player.play());
    const auto shows = [&](const SDiscMenuPage& page, const std::string& button) {
        return [&, button](const SBdjFrame& frame) {
            return showsHovered(frame, disc.root(), *menu, page, button);
        };
    };
    ASSERT_TRUE(player.waitFrame(0, shows(main, "play"), kLimit));
    // Down to "more", OK opens the second page, Down to "other", whose OK plays a movie.
    for (const auto& [key, page, button] :
         {std::tuple{BD_VK_DOWN, &main, "more"}, std::tuple{BD_VK_ENTER, &second, "again"},
          std::tuple{BD_VK_DOWN, &second, "other"}}) {
        const uint64_t before = player.lastFrameNumber();
        player.press(key);
        ASSERT_TRUE(player.waitFrame(before, shows(*page, button), kLimit)) << button;
    }
    const uint64_t eventBefore = player.lastEventNumber();
    player.press(BD_VK_ENTER);
    SBdjEvent played;
    ASSERT_TRUE(player.waitEvent(eventBefore, BD_EVENT_PLAYLIST, 0, kLimit, &played));
    const uint64_t playing = player.lastFrameNumber();
    ASSERT_TRUE(player.waitEvent(played.number, BD_EVENT_TITLE, 1, kLimit));
    EXPECT_TRUE(player.waitFrame(playing, shows(second, "other"), kLimit));
    // The history came back with the page: "again" goes back to the first page.
    for (const auto& [key, page, button] :
         {std::tuple{BD_VK_UP, &second, "again"}, std::tuple{BD_VK_ENTER, &main, "play"}}) {
        const uint64_t before = player.lastFrameNumber();
        player.press(key);
        ASSERT_TRUE(player.waitFrame(before, shows(*page, button), kLimit)) << button;
    }
    // The top-menu key opens the first page, not the place of the last movie.
    const uint64_t beforeTop = player.lastFrameNumber();
    player.topMenu();
    EXPECT_TRUE(player.waitFrame(beforeTop, shows(main, "play"), kLimit));
    EXPECT_EQ(0u, CBdjLog::get().count("no focus owner", logged));
    EXPECT_EQ(0u, CBdjLog::get().count("menu fault:", logged));
}

TEST(CBdjMenuFaultTest, APageWithoutButtonsAnswersKeysWithoutAnException) {
    const CBdjDisc disc(1280, 720, true);
    std::string menuXml = readBytes(disc.path("BDMV/JAR/res/menu.xml"));
    // "more" opens a page without buttons.
    const std::string opensSecond = "type=\"page\" target=\"second\"";
    const size_t at = menuXml.find(opensSecond);
    ASSERT_NE(std::string::npos, at);
    menuXml.replace(at, opensSecond.size(), "type=\"page\" target=\"empty\"");
    const size_t end = menuXml.rfind("</pages>");
    ASSERT_NE(std::string::npos, end);
    menuXml.insert(end, "<page id=\"empty\" focused-id=\"\"></page>");
    writeBytes(disc.path("BDMV/JAR/res/menu.xml"), menuXml);
    const std::optional<SDiscMenu> menu = readDiscMenu(disc.root());
    ASSERT_TRUE(menu);
    const SDiscMenuPage& main = *menu->find("mainpage");
    const size_t logged = CBdjLog::get().size();
    CBdjPlayer player(disc.root());
    ASSERT_TRUE(player.play());
    const auto shows = [&](const std::string& button) {
        return [&, button](const SBdjFrame& frame) {
            return showsHovered(frame, disc.root(), *menu, main, button);
        };
    };
    ASSERT_TRUE(player.waitFrame(0, shows("play"), kLimit));
    uint64_t before = player.lastFrameNumber();
    player.press(BD_VK_DOWN);
    ASSERT_TRUE(player.waitFrame(before, shows("more"), kLimit));
    before = player.lastFrameNumber();
    player.press(BD_VK_ENTER);
    ASSERT_TRUE(player.waitFrame(
        before,
        [](const SBdjFrame& frame) {
            for (uint32_t pixel : frame.pixels)
                if (pixel >> 24)
                    return false;
            return true;
        },
        kLimit));
    // Nothing to focus: arrows do nothing, OK plays all, the top menu brings the first page.
    const uint64_t eventBefore = player.lastEventNumber();
    player.press(BD_VK_DOWN);
    player.press(BD_VK_ENTER);
    EXPECT_TRUE(player.waitEvent(eventBefore, BD_EVENT_TITLE, 2, kLimit));
    before = player.lastFrameNumber();
    player.topMenu();
    EXPECT_TRUE(player.waitFrame(before, shows("play"), kLimit));
    EXPECT_EQ(0u, CBdjLog::get().count("Exception", logged));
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
