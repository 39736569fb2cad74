// The disc-menu content producer over a main page the page builder made from
// the test theme (tests/data/authed_data/menu.authedtheme) with three movies:
// every file it writes is judged by xmllint, unzip, pngcheck and python3-PIL.
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "authed/data/disc_menu_content_producer.h"
#include "authed/data/movie_file.h"
#include "authed/data/theme.h"
#include "brm/discmenuxml/button.h"
#include "brm/discmenuxml/state.h"
#include "graphics/skin/skin.h"
#include "peru/pathes.h"
#include "peru/uri.h"
#include "support/outside_tool.h"
#include "support/string_printer.h"
#include "support/temp_folder.h"
#include "theme_fixture.h"

namespace authed::data {
namespace disc_menu_themed_page_test {
namespace {

using peru::utf8Of;

// Carries one themed main menu page through the whole chain from project to written files. The
// movies from clip() must be in the project before the theme format is applied, because the page
// is laid out from the project's movie list, and the page must be added before the producer runs.
// The content the producer returns then leads to what is checked: infile ids, XML text, resource
// zip and button pictures. The temporary folder given to the producer stays in scope until the
// last check.
peru::P<CMovie> clip(const char* title, int32_t id) {
    peru::P<CMovieFile> movie = peru::newObject<CMovieFile>();
    movie->setTitle(title);
    movie->setId(id);
    movie->setFileName(wxFileName(wxString::Format("/media/%s.mp4", title)));
    movie->setDuration(8);
    movie->setWidth(1024);
    movie->setHeight(576);
    return movie;
}

using DiscMenuThemedPageTest = CThemeFixture;

TEST_F(DiscMenuThemedPageTest, EveryFileOfABuiltMainPageIsSound) {
    peru::P<CTheme> theme = peru::newObject<CTheme>();
    ASSERT_TRUE(theme->load(skins, dataFile("menu.authedtheme"), false));
    peru::P<CProject> project = peru::newObject<CProject>();
    project->setTvStandard(kTvPal);
    // The ids 11, 22 and 33 come back below as the infile ids movie11, movie22 and movie33.
    for (auto [title, id] : {std::pair{"Alpha", 11}, {"Beta", 22}, {"Gamma", 33}})
        project->addMovie(clip(title, id));
    peru::P<CPage> page = peru::newObject<CPage>();
    page->setName("Main");
    page->setMain(true);
    page->setUsage(kUsageMainMenu);
    page->getDocument()->setContentBox({0, 0, 1050, 576});
    int32_t counter = 0;
    peru::P<CThemeFormat> format = theme->getFormat(kScreen16To9, kUsageMainMenu);
    ASSERT_TRUE(format);
    page->applyThemeFormat(*theme, *format, *page->getDocument(), &counter, project->getMovies(),
                           {}, "Our Holiday", -1);
    project->addPage(page);

    lumi_test::CTempFolder folder;
    peru::P<CDiscMenuContentProducer> producer = peru::newObject<CDiscMenuContentProducer>(
        project, wxFileName::DirName(wxString::FromUTF8(folder.path())));
    const peru::P<brm::discmenuxml::CContent> content = producer->produceDiscMenu();

    std::vector<std::string> ids;
    for (int32_t i = 0; i < content->getInfiles()->getInfileCount(); ++i)
        ids.push_back(utf8Of(content->getInfiles()->getInfile(i)->getId()));
    // Three movies and two page infiles make five. The check stops the test before begin() + 3 or
    // end() - 2 could leave a shorter vector. Further infiles may stand between the two groups
    // without failing the test.
    ASSERT_GE(ids.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(ids.begin(), ids.begin() + 3),
              (std::vector<std::string>{"movie11", "movie22", "movie33"}));
    EXPECT_EQ(std::vector<std::string>(ids.end() - 2, ids.end()),
              (std::vector<std::string>{"mainpage", "mainpage_hover"}));

    const std::string text = utf8Of(content->toXmlString());
    // With --noout xmllint prints no document, so its exit code alone tells whether the text
    // parses.
    EXPECT_EQ(lumi_test::runTool("xmllint --noout @FILE@ 2>&1", text).exitCode, 0);
    const std::string archive(producer->getResourceZipFile().GetFullPath().utf8_str());
    EXPECT_EQ(lumi_test::runTool("unzip -tq '" + archive + "' 2>&1").exitCode, 0);

    const brm::discmenuxml::CPage& node = *content->getMenu()->getPages()->getPage(0);
    ASSERT_EQ(node.getButtonCount(), 4);  // play all and one per movie
    // Play all comes on top of the three movies, hence four buttons, and only the first state of
    // each is examined.
    for (int32_t i = 0; i < node.getButtonCount(); ++i) {
        SCOPED_TRACE(utf8Of(node.getButton(i)->getId()));
        const brm::discmenuxml::CState& state = *node.getButton(i)->getState(0);
        // A state names its picture by URI, while the tools need a file path. The path is quoted
        // in the commands so that spaces do not split it.
        const std::string picture =
            utf8Of(peru::uriToPath(peru::makeURI(state.getSource()).get(), false));
        EXPECT_EQ(lumi_test::runTool("pngcheck -q '" + picture + "' 2>&1").exitCode, 0);
        const lumi_test::SToolResult box = lumi_test::runTool(
            "/usr/bin/python3 '" LUMI_TEST_DATA_DIR "/png_visible_box.py' '" + picture + "'");
        // The numbers are parsed only after the script succeeded; otherwise its error text would
        // be read as a box.
        ASSERT_EQ(box.exitCode, 0) << box.output;
        double x, y, width, height;
        std::istringstream(box.output) >> x >> y >> width >> height;
        // The visible pixels must fill exactly the rectangle the XML states. A state at 100, 50
        // with size 200 by 40 needs the script to print 100 50 200 40.
        EXPECT_EQ(
            std::vector<double>({x, y, width, height}),
            std::vector<double>({state.getX(), state.getY(), state.getWidth(), state.getHeight()}));
        // Two empty boxes would also compare equal, so the width has to be positive.
        EXPECT_GT(width, 0);
    }
}

}  // namespace
}  // namespace disc_menu_themed_page_test
}  // namespace authed::data
