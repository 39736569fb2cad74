// The disc-menu content producer over hand-built projects (action buttons of
// the skin test package's "test-button"): infiles, page and button nodes,
// menu lengths, palettes, and the files it writes, judged by xmllint,
// unzip, pngcheck and python3-PIL.
#include "authed/data/disc_menu_content_producer.h"

#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/image.h>

#include "authed/data/graphic_action_button.h"
#include "authed/data/graphic_movie_image.h"
#include "authed/data/movie_file.h"
#include "brm/discmenuxml/action.h"
#include "brm/discmenuxml/button.h"
#include "brm/discmenuxml/state.h"
#include "graphics/skin/graphic_element_skin_factory.h"
#include "graphics/skin/package.h"
#include "graphics/skin/packages.h"
#include "graphics/skin/skin.h"
#include "moviedisc/infilexml/audio.h"
#include "moviedisc/infilexml/authoring_filter.h"
#include "moviedisc/infilexml/boolean.h"
#include "moviedisc/infilexml/filter.h"
#include "moviedisc/infilexml/loop.h"
#include "moviedisc/infilexml/string.h"
#include "moviedisc/infilexml/track.h"
#include "moviedisc/infilexml/video.h"
#include "peru/cast.h"
#include "peru/pathes.h"
#include "peru/uri.h"
#include "support/gui_app.h"
#include "support/outside_tool.h"
#include "support/string_printer.h"
#include "support/temp_folder.h"

namespace authed::data {
namespace {

using brm::discmenuxml::CButton;
using brm::discmenuxml::CContent;
using brm::discmenuxml::CInfile;
using peru::utf8Of;
using DiscAction = brm::discmenuxml::CAction;

/// The page documents' content box; the DVD PAL 16:9 menu is 1050 x 576.
const graphics::SRect kPageBox(0, 0, 160, 90);

std::string pathOfUri(const peru::String& uri) {
    return utf8Of(peru::uriToPath(peru::makeURI(uri).get(), false));
}

/// The parameter's text of a filter; empty when it has none of that name.
std::string filterParameter(const moviedisc::infilexml::CFilter& filter, const char* name) {
    for (int32_t i = 0; i < filter.getParameterCount(); ++i) {
        auto* text = peru::query<moviedisc::infilexml::CString>(filter.getParameter(i).get());
        if (text && utf8Of(text->getName()) == name)
            return utf8Of(text->getValue());
    }
    return {};
}

/// The value of the filter's true-or-false parameter; nullopt when it has none of that name.
std::optional<bool> filterFlag(const moviedisc::infilexml::CFilter& filter, const char* name) {
    for (int32_t i = 0; i < filter.getParameterCount(); ++i) {
        auto* flag = peru::query<moviedisc::infilexml::CBoolean>(filter.getParameter(i).get());
        if (flag && utf8Of(flag->getName()) == name)
            return flag->getValue();
    }
    return std::nullopt;
}

moviedisc::infilexml::CFilter* firstFilter(const CInfile& infile) {
    return peru::query<moviedisc::infilexml::CFilter>(
        infile.getMovieDescription()->getVideoTracklist()->getTrack(0)->getItem().get());
}

std::vector<std::string> infileIds(const CContent& content) {
    std::vector<std::string> ids;
    for (int32_t i = 0; i < content.getInfiles()->getInfileCount(); ++i)
        ids.push_back(utf8Of(content.getInfiles()->getInfile(i)->getId()));
    return ids;
}

peru::P<CInfile> infileWithId(const CContent& content, const std::string& id) {
    for (int32_t i = 0; i < content.getInfiles()->getInfileCount(); ++i)
        if (utf8Of(content.getInfiles()->getInfile(i)->getId()) == id)
            return content.getInfiles()->getInfile(i);
    return nullptr;
}

/// The select target of every action of a key, "" for one without target.
std::vector<std::string> targets(const CButton& button, CButton::EKey key) {
    std::vector<std::string> found;
    for (int32_t i = 0; i < button.getActionCount(key); ++i)
        found.push_back(utf8Of(button.getAction(key, i)->getTarget()));
    return found;
}

class DiscMenuProducerTest : public lumi_test::CGuiTest {
protected:
    static void SetUpTestSuite() {
        CGuiTest::SetUpTestSuite();
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
            wxInitAllImageHandlers();
    }

    void SetUp() override {
        skins = peru::newObject<graphics::skin::CPackages>();
        peru::P<graphics::skin::CPackage> package = graphics::skin::CPackage::create();
        package->load(wxFileName(wxString::FromUTF8(LUMI_SKIN_DATA_DIR) + "/test.grskn"));
        skins->addPackage(package);
        ASSERT_TRUE(skins->findSkin("test-button"));
        project = peru::newObject<CProject>();
        project->setTvStandard(kTvPal);
    }

    peru::P<CPage> addPage(const wxString& name, bool main, int32_t usage = kUsageMainMenu) {
        peru::P<CPage> page = peru::newObject<CPage>();
        page->setName(name);
        page->setMain(main);
        page->setUsage(usage);
        page->getDocument()->setContentBox(kPageBox);
        project->addPage(page);
        return page;
    }

    peru::P<CMovieFile> addMovie(int32_t id, double duration) {
        peru::P<CMovieFile> movie = peru::newObject<CMovieFile>();
        movie->setId(id);
        movie->setTitle(wxString::Format("Clip %d", id));
        movie->setFileName(wxFileName(wxString::Format("/media/clip%d.mp4", id)));
        movie->setDuration(duration);
        movie->setWidth(720);
        movie->setHeight(576);
        project->addMovie(movie);
        return movie;
    }

    peru::P<CGraphicActionButton> addButton(CPage& page, double x, double y, int32_t type) {
        peru::P<CGraphicActionButton> button =
            peru::newObject<CGraphicActionButton>(skins->findSkin("test-button").get());
        button->setCenter({x, y});
        button->setSize({40, 12});
        button->getAction()->setType(type);
        page.getDocument()->add(button.get());
        return button;
    }

    peru::P<CContent> produce() {
        producer = peru::newObject<CDiscMenuContentProducer>(
            project, wxFileName::DirName(wxString::FromUTF8(folder.path())));
        return producer->produceDiscMenu();
    }

    std::vector<std::string> filesWithSuffix(const std::string& suffix) const {
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            const std::string name = entry.path().filename().string();
            if (name.size() > suffix.size() && name.compare(0, 6, "authed") == 0 &&
                name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
                files.push_back(entry.path().string());
        }
        return files;
    }

    peru::P<graphics::skin::CPackages> skins;
    peru::P<CProject> project;
    peru::P<CDiscMenuContentProducer> producer;
    lumi_test::CTempFolder folder;
};

/// PIL's answer for a button picture: visible box, then the centre pixel.
struct SPictureFacts {
    double x = -1, y = -1, width = -1, height = -1;
    int red = -1, green = -1, blue = -1, alpha = -1;
};

SPictureFacts judgePicture(const std::string& path) {
    const lumi_test::SToolResult result = lumi_test::runTool(
        "/usr/bin/python3 '" LUMI_TEST_DATA_DIR "/png_visible_box.py' '" + path + "'");
    EXPECT_EQ(result.exitCode, 0) << result.output;
    SPictureFacts facts;
    std::istringstream(result.output) >> facts.x >> facts.y >> facts.width >> facts.height >>
        facts.red >> facts.green >> facts.blue >> facts.alpha;
    return facts;
}

TEST_F(DiscMenuProducerTest, MainPageWithPlayButtonGivesMovieBackgroundAndHover) {
    peru::P<CMovieFile> movie = addMovie(0, 12);
    movie->setNormalizeAudio(true);
    peru::P<CChapter> chapter = createChapter();
    chapter->setTimestamp(4.5);
    movie->addChapter(chapter);
    peru::P<CPage> main = addPage(wxString::FromUTF8("Hauptmenü"), true);
    peru::P<CGraphicActionButton> play = addButton(*main, 80, 45, kActionPlay);
    play->getAction()->setMovieId(0);
    play->getAction()->setChapter(1);

    const peru::P<CContent> content = produce();
    EXPECT_EQ(infileIds(*content),
              (std::vector<std::string>{"movie0", "mainpage", "mainpage_hover"}));
    const peru::P<CInfile> movieInfile = infileWithId(*content, "movie0");
    EXPECT_EQ(movieInfile->getType(), CInfile::TYPE_MOVIE);
    EXPECT_EQ(movieInfile->getSubtype(), CInfile::SUBTYPE_MOVIE);
    EXPECT_TRUE(movieInfile->getNormalizeAudio());
    EXPECT_EQ(utf8Of(movieInfile->getTitle()), "Clip 0");
    EXPECT_EQ(movieInfile->getWidth(), 720);
    ASSERT_EQ(movieInfile->getChapterCount(), 1);
    EXPECT_DOUBLE_EQ(movieInfile->getChapter(0), 4.5);

    const peru::P<CInfile> background = infileWithId(*content, "mainpage");
    EXPECT_EQ(background->getType(), CInfile::TYPE_BACKGROUND);
    EXPECT_EQ(background->getSubtype(), CInfile::SUBTYPE_BACKGROUND);
    EXPECT_EQ(utf8Of(background->getTitle()), "Hauptmenü");
    const std::string archive(producer->getResourceZipFile().GetFullPath().utf8_str());
    ASSERT_TRUE(firstFilter(*background));
    EXPECT_EQ(pathOfUri(peru::String::fromUTF8(
                  filterParameter(*firstFilter(*background), "attachments").c_str(), -1)),
              archive);
    const peru::P<CInfile> hover = infileWithId(*content, "mainpage_hover");
    EXPECT_EQ(hover->getType(), CInfile::TYPE_HOVER);
    ASSERT_TRUE(firstFilter(*hover));
    EXPECT_EQ(filterParameter(*firstFilter(*hover), "state"), "hover_low");
    // The highlight is transparent where the buttons draw nothing; the page
    // below it is the bottom layer, drawn without alpha.
    EXPECT_EQ(filterFlag(*firstFilter(*hover), "noalpha"), false);
    EXPECT_EQ(filterFlag(*firstFilter(*background), "noalpha"), true);

    const brm::discmenuxml::CDisplaySettings& display = *content->getDisplaySettings();
    EXPECT_EQ(display.getWidth(), 1050);
    EXPECT_EQ(display.getHeight(), 576);
    EXPECT_EQ(display.getFormat(), brm::discmenuxml::CDisplaySettings::FORMAT_DVD);
    EXPECT_EQ(display.getDisplayFormat(), brm::discmenuxml::CDisplaySettings::DISPLAY_PAL);
    EXPECT_EQ(display.getAspect(), brm::discmenuxml::CDisplaySettings::ASPECT_169);

    ASSERT_EQ(content->getMenu()->getPages()->getPageCount(), 1);
    const peru::P<brm::discmenuxml::CPage> page = content->getMenu()->getPages()->getPage(0);
    EXPECT_EQ(utf8Of(page->getBackground()->getInfileId()), "mainpage");
    EXPECT_EQ(utf8Of(page->getHover()->getInfileId()), "mainpage_hover");
    EXPECT_EQ(utf8Of(page->getFocusedId()), "mainpage.button0");
    ASSERT_EQ(page->getButtonCount(), 1);
    const peru::P<CButton> button = page->getButton(0);
    EXPECT_DOUBLE_EQ(button->getX(), 60.0 / 160);
    EXPECT_DOUBLE_EQ(button->getY(), 39.0 / 90);
    EXPECT_DOUBLE_EQ(button->getWidth(), 40.0 / 160);
    EXPECT_DOUBLE_EQ(button->getHeight(), 12.0 / 90);
    ASSERT_EQ(button->getActionCount(CButton::KEY_SELECT), 1);
    const peru::P<DiscAction> action = button->getAction(CButton::KEY_SELECT, 0);
    EXPECT_EQ(action->getType(), DiscAction::TYPE_PLAY);
    EXPECT_EQ(utf8Of(action->getInfileId()), "movie0");
    EXPECT_EQ(action->getChapter(), 1);
    // The test skin's "hover_low" state: its picture, the caption's white
    // and its shadow's black, packed alpha, red, green, blue.
    const brm::discmenuxml::CDVDPalette& palette = *page->getPalette();
    EXPECT_EQ(palette.get(0), 0xffc88200u);
    EXPECT_EQ(palette.get(1), 0xffffffffu);
    EXPECT_EQ(palette.get(2), 0xff000000u);

    // The document: xmllint accepts it and it reads back into the same tree.
    const std::string text = utf8Of(content->toXmlString());
    EXPECT_EQ(lumi_test::runTool("xmllint --noout @FILE@ 2>&1", text).exitCode, 0);
    folder.write("again.xml",
                 utf8Of(CContent::fromXmlString(content->toXmlString())->toXmlString()));
    const lumi_test::SToolResult same =
        lumi_test::runTool("python3 '" LUMI_TEST_DATA_DIR "/same_xml_tree.py' @FILE@ '" +
                               folder.path("again.xml") + "'",
                           text);
    EXPECT_EQ(same.exitCode, 0) << same.output;

    // The files: one sound archive and one sound PNG per button, whose
    // visible pixels PIL finds exactly in the state's rectangle.
    EXPECT_EQ(filesWithSuffix("tmp.zip"), std::vector<std::string>{archive});
    EXPECT_EQ(lumi_test::runTool("unzip -tq '" + archive + "' 2>&1").exitCode, 0);
    ASSERT_EQ(button->getStateCount(), 1);
    const peru::P<brm::discmenuxml::CState> state = button->getState(0);
    EXPECT_EQ(state->getName(), brm::discmenuxml::CState::NAME_HOVER);
    const std::string picture = pathOfUri(state->getSource());
    EXPECT_EQ(filesWithSuffix("tmp.png"), std::vector<std::string>{picture});
    EXPECT_EQ(lumi_test::runTool("pngcheck -q '" + picture + "' 2>&1").exitCode, 0);
    const SPictureFacts facts = judgePicture(picture);
    EXPECT_EQ(facts.x, state->getX());
    EXPECT_EQ(facts.y, state->getY());
    EXPECT_EQ(facts.width, state->getWidth());
    EXPECT_EQ(facts.height, state->getHeight());
    EXPECT_GT(state->getWidth(), 200);  // 40 of 160 units on 1050 pixels
    EXPECT_EQ(std::vector<int>({facts.red, facts.green, facts.blue}),
              std::vector<int>({200, 130, 0}));  // drawn in "hover_low"
}

TEST_F(DiscMenuProducerTest, BlurayHasNoHoverLayerAndDrawsTheHoverState) {
    project->setDiscType(kDiscBluray1080);
    project->setTvStandard(kTvNtsc);
    project->setScreenType(kScreen4To3);
    addMovie(7, 12);
    peru::P<CPage> main = addPage("Menu", true);
    addButton(*main, 80, 45, kActionPlayAll);

    const peru::P<CContent> content = produce();
    EXPECT_EQ(infileIds(*content), (std::vector<std::string>{"movie7", "mainpage"}));
    EXPECT_EQ(content->getDisplaySettings()->getFormat(),
              brm::discmenuxml::CDisplaySettings::FORMAT_BLURAY);
    EXPECT_EQ(content->getDisplaySettings()->getWidth(), 1920);
    EXPECT_EQ(content->getDisplaySettings()->getDisplayFormat(),
              brm::discmenuxml::CDisplaySettings::DISPLAY_NTSC);
    EXPECT_EQ(content->getDisplaySettings()->getAspect(),
              brm::discmenuxml::CDisplaySettings::ASPECT_43);
    const peru::P<brm::discmenuxml::CPage> page = content->getMenu()->getPages()->getPage(0);
    EXPECT_TRUE(page->getHover()->getInfileId()->isEmpty());
    for (int32_t i = 0; i < page->getPalette()->getCount(); ++i)
        EXPECT_EQ(page->getPalette()->get(i), 0u) << "no colours are collected";
    const peru::P<CButton> button = page->getButton(0);
    EXPECT_EQ(button->getAction(CButton::KEY_SELECT, 0)->getType(), DiscAction::TYPE_PLAYALL);
    const SPictureFacts facts = judgePicture(pathOfUri(button->getState(0)->getSource()));
    EXPECT_EQ(std::vector<int>({facts.red, facts.green, facts.blue}),
              std::vector<int>({255, 160, 0}));  // drawn in "hover"
}

TEST_F(DiscMenuProducerTest, ButtonsAreNamedByPageAndLinkedToTheirNeighbours) {
    peru::P<CPage> main = addPage("Main", true);
    peru::P<CGraphicActionButton> toPage = addButton(*main, 80, 45, kActionChangePage);
    toPage->getAction()->setChangePageType(kGotoPage);
    toPage->getAction()->setPage("SCENES");  // page names ignore case
    for (const char* name : {"one", "two", "three"})
        addPage(name, false, kUsageSubMenu);
    peru::P<CPage> scenes = addPage("Scenes", false, kUsageSubMenu);
    peru::P<CGraphicActionButton> back = addButton(*scenes, 30, 45, kActionChangePage);
    back->getAction()->setChangePageType(kGoBack);
    peru::P<CGraphicActionButton> lost = addButton(*scenes, 80, 45, kActionChangePage);
    lost->getAction()->setChangePageType(kGotoPage);
    lost->getAction()->setPage("gone");
    peru::P<CGraphicActionButton> home = addButton(*scenes, 130, 45, kActionChangePage);
    home->getAction()->setChangePageType(kGotoMainPage);
    home->addTag("focused-control");
    addButton(*scenes, 80, 80, kActionUndefined);
    peru::P<CGraphicActionButton> noMovie = addButton(*scenes, 80, 10, kActionPlay);
    noMovie->getAction()->setMovieId(12345);

    const peru::P<CContent> content = produce();
    ASSERT_EQ(content->getMenu()->getPages()->getPageCount(), 2);
    const peru::P<brm::discmenuxml::CPage> page = content->getMenu()->getPages()->getPage(1);
    EXPECT_EQ(utf8Of(page->getId()), "page4");
    EXPECT_EQ(utf8Of(page->getFocusedId()), "page4.button2");
    ASSERT_EQ(page->getButtonCount(), 5);
    std::vector<std::string> names;
    for (int32_t i = 0; i < 5; ++i)
        names.push_back(utf8Of(page->getButton(i)->getId()));
    EXPECT_EQ(names, (std::vector<std::string>{"page4.button0", "page4.button1", "page4.button2",
                                               "page4.button3", "page4.button4"}));
    EXPECT_EQ(
        targets(*content->getMenu()->getPages()->getPage(0)->getButton(0), CButton::KEY_SELECT),
        std::vector<std::string>{"page4"});

    const struct {
        int32_t button;
        std::vector<std::string> select, left, right, up, down;
    } cases[] = {
        // back: a "back" action; nothing to its left, the middle to its right
        {0, {""}, {}, {"page4.button1"}, {}, {}},
        // lost page: a page action without target; neighbours on all sides
        {1, {""}, {"page4.button0"}, {"page4.button2"}, {"page4.button4"}, {"page4.button3"}},
        // main page: its target; no wrap-around to the right
        {2, {"mainpage"}, {"page4.button1"}, {}, {}, {}},
        // undefined action and a movie the project lacks: no select action;
        // the row's ends lie within 45 degrees of left and right
        {3, {}, {"page4.button0"}, {"page4.button2"}, {"page4.button1"}, {}},
        {4, {}, {"page4.button0"}, {"page4.button2"}, {}, {"page4.button1"}},
    };
    for (const auto& c : cases) {
        const CButton& button = *page->getButton(c.button);
        EXPECT_EQ(targets(button, CButton::KEY_SELECT), c.select) << c.button;
        EXPECT_EQ(targets(button, CButton::KEY_LEFT), c.left) << c.button;
        EXPECT_EQ(targets(button, CButton::KEY_RIGHT), c.right) << c.button;
        EXPECT_EQ(targets(button, CButton::KEY_UP), c.up) << c.button;
        EXPECT_EQ(targets(button, CButton::KEY_DOWN), c.down) << c.button;
    }
    EXPECT_EQ(page->getButton(0)->getAction(CButton::KEY_SELECT, 0)->getType(),
              DiscAction::TYPE_BACK);
    EXPECT_EQ(page->getButton(1)->getAction(CButton::KEY_SELECT, 0)->getType(),
              DiscAction::TYPE_PAGE);
    // The main page is produced once although a button leads back to it.
    EXPECT_EQ(infileIds(*content),
              (std::vector<std::string>{"mainpage", "mainpage_hover", "page4", "page4_hover"}));
}

TEST_F(DiscMenuProducerTest, PagesAndMoviesNoButtonReachesProduceNothing) {
    addMovie(3, 12);
    addPage("Lonely", false);
    peru::P<CPage> main = addPage("Main", true);
    main->getDocument()->getXDatas()->setInt("dvd.color.1", 0x00ff00);
    main->getDocument()->getXDatas()->setInt("dvd.color.0", 0x0000ff);
    main->getDocument()->getXDatas()->setInt("dvd.colour", 0xffffff);  // not a palette key

    const peru::P<CContent> content = produce();
    EXPECT_EQ(infileIds(*content), std::vector<std::string>{"mainpage"});
    ASSERT_EQ(content->getMenu()->getPages()->getPageCount(), 1);
    const peru::P<brm::discmenuxml::CPage> page = content->getMenu()->getPages()->getPage(0);
    EXPECT_EQ(page->getButtonCount(), 0);
    EXPECT_TRUE(page->getFocusedId()->isEmpty());
    EXPECT_TRUE(page->getHover()->getInfileId()->isEmpty());
    // Only the extra data fills the palette: keys in ascending order, red in
    // the lowest byte.
    EXPECT_EQ(page->getPalette()->get(0), 0xffff0000u);
    EXPECT_EQ(page->getPalette()->get(1), 0xff00ff00u);
    EXPECT_EQ(page->getPalette()->get(2), 0u);
    EXPECT_TRUE(filesWithSuffix("tmp.png").empty());
}

TEST_F(DiscMenuProducerTest, SkinWithoutLowHighlightAddsNoColours) {
    peru::P<CPage> main = addPage("Main", true);
    peru::P<CGraphicActionButton> button = addButton(*main, 80, 45, kActionUndefined);
    button->setSkin(skins->findSkin("test-shape").get());  // only a "normal" state

    const peru::P<CContent> content = produce();
    const peru::P<brm::discmenuxml::CPage> page = content->getMenu()->getPages()->getPage(0);
    for (int32_t i = 0; i < page->getPalette()->getCount(); ++i)
        EXPECT_EQ(page->getPalette()->get(i), 0u);
    // Whatever the skin draws for a state it lacks, PIL agrees on the box.
    const peru::P<brm::discmenuxml::CState> state = page->getButton(0)->getState(0);
    const SPictureFacts facts = judgePicture(pathOfUri(state->getSource()));
    EXPECT_EQ(
        std::vector<double>({facts.x, facts.y, facts.width, facts.height}),
        std::vector<double>({state->getX(), state->getY(), state->getWidth(), state->getHeight()}));
}

TEST_F(DiscMenuProducerTest, ExtraDataColoursReplaceTheButtonColours) {
    peru::P<CPage> main = addPage("Main", true);
    addButton(*main, 80, 45, kActionUndefined);
    for (int i = 0; i < 3; ++i)
        main->getDocument()->getXDatas()->setInt(wxString::Format("dvd.color.%d", i),
                                                 0x102030 * (i + 1));

    const peru::P<CContent> content = produce();
    const brm::discmenuxml::CDVDPalette& palette =
        *content->getMenu()->getPages()->getPage(0)->getPalette();
    EXPECT_EQ(palette.get(0), 0xff302010u);
    EXPECT_EQ(palette.get(1), 0xff604020u);
    EXPECT_EQ(palette.get(2), 0xff906030u);
    EXPECT_TRUE(content->getMenu()->getPages()->getPage(0)->getActionPalette()->isTransparent())
        << "without action colours of its own an activated button is lit as a selected one";

    // The theme's action colours go to the page's action palette, the selected ones stay.
    main->getDocument()->getXDatas()->setInt("dvd.action.color.0", 0x0078c8);
    main->getDocument()->getXDatas()->setInt("dvd.action.color.1", 0xffffff);
    const peru::P<CContent> again = produce();
    const peru::P<brm::discmenuxml::CPage> page = again->getMenu()->getPages()->getPage(0);
    EXPECT_EQ(page->getActionPalette()->get(0), 0xffc87800u);
    EXPECT_EQ(page->getActionPalette()->get(1), 0xffffffffu);
    EXPECT_EQ(page->getActionPalette()->get(2), 0u);
    EXPECT_EQ(page->getPalette()->get(0), 0xff302010u);
}

TEST_F(DiscMenuProducerTest, MenuLengthFollowsUsageAndLongMusic) {
    const struct {
        int32_t usage;
        double musicSeconds, percent, expected;
    } cases[] = {
        {kUsageChapter, 0, 0, 5},      {kUsageMainMenu, 0, 0, 10},    {kUsageMainMenu, 35, 100, 30},
        {kUsageMainMenu, 25, 100, 20}, {kUsageMainMenu, 15, 100, 10}, {kUsageMainMenu, 35, 5, 10},
        {kUsageChapter, 35, 100, 30},  {kUsageMainMenu, 70, 50, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "usage " << c.usage << ", music " << c.musicSeconds
                                        << " s at " << c.percent << " %");
        project = peru::newObject<CProject>();
        project->setTvStandard(kTvPal);
        peru::P<CPage> main = addPage("Main", true, c.usage);
        if (c.musicSeconds > 0) {
            main->getMusic()->setFileName(wxFileName("/media/music/Lied 1.mp3"));
            main->getMusic()->setDuration(c.musicSeconds);
            main->getMusic()->setDurationPercent(c.percent);
        }
        const peru::P<CContent> content = produce();
        const peru::P<moviedisc::infilexml::CInfile> description =
            infileWithId(*content, "mainpage")->getMovieDescription();
        EXPECT_DOUBLE_EQ(description->getVideoTracklist()->getDuration(), c.expected);
        if (c.musicSeconds == 0)
            continue;
        const moviedisc::infilexml::CAudioTracklist& audio = *description->getAudioTracklist();
        ASSERT_EQ(audio.getTrackCount(), 1);
        auto* sound = peru::query<moviedisc::infilexml::CAudio>(audio.getTrack(0)->getItem().get());
        ASSERT_TRUE(sound);
        EXPECT_EQ(utf8Of(sound->getSource()), "file:///media/music/Lied%201.mp3");
        EXPECT_DOUBLE_EQ(sound->getDuration(), std::min(c.expected, c.musicSeconds));
        EXPECT_DOUBLE_EQ(audio.getTrack(0)->getDuration(), c.expected);
    }
}

TEST_F(DiscMenuProducerTest, MusicOfAMovieTakesThatMoviesSound) {
    peru::P<CMovieFile> movie = addMovie(9, 6);
    movie->setAudioDuration(6);
    peru::P<CPage> main = addPage("Main", true);
    main->getMusic()->setMovie(movie);
    main->getMusic()->setDuration(6);
    main->getMusic()->setDurationPercent(100);

    const peru::P<CContent> content = produce();
    EXPECT_EQ(infileIds(*content), std::vector<std::string>{"mainpage"});
    const moviedisc::infilexml::CAudioTracklist& audio =
        *infileWithId(*content, "mainpage")->getMovieDescription()->getAudioTracklist();
    const peru::P<moviedisc::infilexml::CInfile> filled = movie->writeFilledDescription(0, 10);
    EXPECT_DOUBLE_EQ(audio.getDuration(),
                     std::min(10.0, filled->getAudioTracklist()->getDuration()));
    ASSERT_EQ(audio.getTrackCount(), filled->getAudioTracklist()->getTrackCount());
    ASSERT_GE(audio.getTrackCount(), 2);  // the 6 s of sound twice over 10 s
    for (int32_t i = 0; i < audio.getTrackCount(); ++i) {
        auto* sound = peru::query<moviedisc::infilexml::CAudio>(audio.getTrack(i)->getItem().get());
        ASSERT_TRUE(sound);
        EXPECT_EQ(utf8Of(sound->getSource()), "file:///media/clip9.mp4");
        EXPECT_DOUBLE_EQ(audio.getTrack(i)->getStart(),
                         filled->getAudioTracklist()->getTrack(i)->getStart());
    }
}

/// The video a track plays, directly or in a loop; null for other items.
moviedisc::infilexml::CVideo* videoOf(const moviedisc::infilexml::CTrack& track) {
    peru::P<moviedisc::infilexml::CTrackItem> item = track.getItem();
    if (auto* loop = peru::query<moviedisc::infilexml::CLoop>(item.get()))
        item = loop->getItem();
    return peru::query<moviedisc::infilexml::CVideo>(item.get());
}

TEST_F(DiscMenuProducerTest, OnlyAFullFrameMovieImageWithAMovieBecomesAMovieTrack) {
    const struct {
        double x;
        bool withMovie, movieTrack;
    } cases[] = {{0.005, true, true}, {0.02, true, false}, {0.005, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << (c.withMovie ? "" : " without movie"));
        project = peru::newObject<CProject>();
        project->setTvStandard(kTvPal);
        peru::P<CMovieFile> movie = addMovie(5, 4);
        movie->setTreat169(true);
        peru::P<CPage> main = addPage("Main", true);
        peru::P<CGraphicMovieImage> image =
            peru::newObject<CGraphicMovieImage>(c.withMovie ? movie : nullptr);
        image->setCenter({80 + c.x, 45});
        image->setSize({160, 90});
        main->getDocument()->add(image.get());

        const peru::P<CContent> content = produce();
        const peru::P<moviedisc::infilexml::CInfile> page =
            infileWithId(*content, "mainpage")->getMovieDescription();
        const moviedisc::infilexml::CTrack& first = *page->getVideoTracklist()->getTrack(0);
        if (!c.movieTrack) {
            // Drawn by the page's authoring filter, not as a black movie frame.
            EXPECT_TRUE(peru::query<moviedisc::infilexml::CAuthoringFilter>(first.getItem().get()));
            EXPECT_EQ(infileIds(*content), std::vector<std::string>{"mainpage"});
            continue;
        }
        // The movie plays in a loop over the menu; shown but never played,
        // it becomes a "dependent" infile without sound.
        ASSERT_TRUE(videoOf(first));
        EXPECT_EQ(utf8Of(videoOf(first)->getInfileId()), "movie5");
        EXPECT_EQ(videoOf(first)->getForcedPixelAspectNum(), 4);
        EXPECT_DOUBLE_EQ(first.getDuration(), 10);
        EXPECT_EQ(infileIds(*content), (std::vector<std::string>{"movie5", "mainpage"}));
        const peru::P<CInfile> dependent = infileWithId(*content, "movie5");
        EXPECT_EQ(dependent->getType(), CInfile::TYPE_DEPENDENT);
        EXPECT_EQ(dependent->getSubtype(), CInfile::SUBTYPE_MOVIE);
        EXPECT_EQ(dependent->getWidth(), 720);
        EXPECT_FALSE(dependent->getMovieDescription()->getAudioTracklist());
        EXPECT_EQ(lumi_test::runTool("xmllint --noout @FILE@ 2>&1", utf8Of(content->toXmlString()))
                      .exitCode,
                  0);
    }
}

TEST_F(DiscMenuProducerTest, BackgroundMovieLengthensTheMenuAndPlayedMoviesStayMovies) {
    peru::P<CMovieFile> movie = addMovie(8, 14);
    movie->setMinDuration(14);
    peru::P<CPage> main = addPage("Main", true);
    peru::P<CGraphicMovieImage> image = peru::newObject<CGraphicMovieImage>(movie);
    image->setCenter({80, 45});
    image->setSize({160, 90});
    image->addTag("background");
    main->getDocument()->add(image.get());
    addButton(*main, 80, 45, kActionPlay)->getAction()->setMovieId(8);

    const peru::P<CContent> content = produce();
    EXPECT_EQ(infileIds(*content),
              (std::vector<std::string>{"movie8", "mainpage", "mainpage_hover"}));
    EXPECT_EQ(infileWithId(*content, "movie8")->getType(), CInfile::TYPE_MOVIE);
    EXPECT_DOUBLE_EQ(infileWithId(*content, "mainpage")
                         ->getMovieDescription()
                         ->getVideoTracklist()
                         ->getDuration(),
                     14);
    EXPECT_DOUBLE_EQ(infileWithId(*content, "mainpage_hover")
                         ->getMovieDescription()
                         ->getVideoTracklist()
                         ->getDuration(),
                     14);
}

TEST_F(DiscMenuProducerTest, VisibleRectangleCountsBothEdgePixels) {
    const struct {
        std::vector<std::pair<int, int>> visible;
        graphics::SRect expected;
    } cases[] = {
        {{}, {0, 0, 0, 0}},
        {{{3, 2}}, {3, 2, 1, 1}},
        {{{1, 4}, {6, 1}}, {1, 1, 6, 4}},
        {{{0, 0}, {7, 5}}, {0, 0, 8, 6}},
    };
    for (const auto& c : cases) {
        wxImage image(8, 6);
        image.InitAlpha();
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 8; ++x)
                image.SetAlpha(x, y, 0);
        for (const auto& [x, y] : c.visible)
            image.SetAlpha(x, y, 1);
        const graphics::SRect rect = visiblePixelRect(image);
        EXPECT_EQ(
            std::vector<double>({rect.x, rect.y, rect.width, rect.height}),
            std::vector<double>({c.expected.x, c.expected.y, c.expected.width, c.expected.height}))
            << c.visible.size() << " visible";
    }
}

}  // namespace
}  // namespace authed::data
