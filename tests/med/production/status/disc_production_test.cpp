// Disc production end to end under Xvfb: a 10-second description of three
// pictures without menu (or a longer one with the default theme's menu), the
// real DVD or Blu-ray creator (its streams encoded in render workers), the disc
// production dialog and the disc-writer binding over a virtual drive. The folder
// is judged at the moment it is burnt (lsdvd, ffprobe and ffmpeg for a DVD, the
// menu's first frame by ImageMagick, its highlight by spu_columns.py and its
// buttons' colours by libdvdread; bd_info and ffprobe for a Blu-ray), the image
// afterwards by xorriso, isoinfo, lsdvd and bd_info.
#include "med/production/status/moviedisc_encode_status_dialog.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "med/core/error.h"
#include "med/production/disc/anvil_handler.h"
#include "med/production/disc/no_menu_content_producer.h"
#include "med/production/disc_dialog_fixture.h"
#include "med/production/produce_driver.h"
#include "med/shell/movie_editor_app.h"
#include "med/shell/startup_registrations.h"
#include "peru/exception.h"
#include "peru/system.h"
#include "platform/dskb/virtual_drives.h"
#include "support/bluray_judge.h"
#include "support/dvd_judge.h"
#include "support/main_loop.h"
#include "support/outside_tool.h"
#include "support/pinned_environment.h"
#include "support/string_printer.h"
#include "support/temp_folder.h"

namespace med {
namespace {

using dskb2_test::CVirtualDrives;
using lumi_test::runTool;

std::string toolOutput(const std::string& command) { return runTool(command).output; }

/// The binding, recording its erases and judging the disc folder at the
/// moment it is burnt (the run removes it afterwards).
class CJudgingHandler : public CAnvilHandler {
public:
    bool eraseDisc(int32_t drive, wxEvtHandler* target, double speed) override {
        calls.push_back("erase");
        return CAnvilHandler::eraseDisc(drive, target, speed);
    }
    bool burnVideoTs(int32_t drive, const wxFileName& folder, wxEvtHandler* target, double speed,
                     const wxString& title) override {
        judge("burnVideoTs", folder);
        lsdvd = toolOutput("lsdvd -Oy '" + burntFolder + "' 2>/dev/null");
        streams = toolOutput("ffprobe -v error -show_entries stream=codec_name,width,height -of "
                             "csv=p=0 '" +
                             burntFolder + "/VIDEO_TS/VTS_01_1.VOB'");
        for (const auto& entry : std::filesystem::directory_iterator(burntFolder + "/VIDEO_TS"))
            if (entry.path().extension() == ".VOB")
                vobErrors[entry.path().filename().string()] =
                    runTool("ffmpeg -nostdin -v error -xerror -i '" + entry.path().string() +
                            "' -f null - 2>&1")
                        .output;
        if (!menuFrame.empty()) {
            const std::string menu = burntFolder + "/VIDEO_TS/VIDEO_TS.VOB";
            runTool("ffmpeg -nostdin -v error -y -i '" + menu + "' -frames:v 1 '" + menuFrame +
                    "'");
            highlightColumns = toolOutput("python3 '" LUMI_SPU_COLUMNS_SCRIPT "' '" + menu +
                                          "' " + highlightRows);
            lumi_test::readDvdMenus(burntFolder, dvdMenus);
        }
        return CAnvilHandler::burnVideoTs(drive, folder, target, speed, title);
    }
    bool burnBluray(int32_t drive, const wxFileName& folder, wxEvtHandler* target, double speed,
                    const wxString& title) override {
        judge("burnBluray", folder);
        blurayInfo = runTool("bd_info '" + burntFolder + "' 2>&1");
        streams = toolOutput("ffprobe -v error -show_entries "
                             "stream=codec_name,width,height,r_frame_rate -of csv=p=0 '" +
                             burntFolder + "/BDMV/STREAM/00000.m2ts' | grep . | sort -u");
        playlistSeconds = lumi_test::playlistSeconds(burntFolder, 0);
        // Hidden files stay off the disc.
        std::ofstream(burntFolder + "/BDMV/.hidden") << "not for the disc";
        return CAnvilHandler::burnBluray(drive, folder, target, speed, title);
    }

    std::vector<std::string> calls;
    std::string burntFolder, lsdvd, streams;
    /// What FFmpeg reports decoding each VOB of the folder.
    std::map<std::string, std::string> vobErrors;
    /// Where the first frame of the DVD's menu goes, when set; then the columns its highlight
    /// sub-picture covers in `highlightRows` ("first last", frame rows), per colour index.
    std::string menuFrame, highlightRows, highlightColumns;
    /// The DVD's menus as libdvdread reads them, with their buttons' colours.
    std::vector<lumi_test::SDvdMenu> dvdMenus;
    double playlistSeconds = -1;
    lumi_test::SToolResult blurayInfo;

private:
    void judge(const char* what, const wxFileName& folder) {
        calls.push_back(what);
        burntFolder = std::string(folder.GetPath().utf8_str());
    }
};

std::string photo(const std::string& path, double start) {
    const std::string at = std::to_string(start);
    return "<track duration=\"3.4\" start=\"" + at +
           "\" index=\"0\" enabled=\"1\">"
           "<filter duration=\"3.4\" src=\"kenburns/anim_kenburns.seq\">"
           "<boolean name=\"enableshadow\" value=\"0\"/><float name=\"rotation\" value=\"0\"/>"
           "<string name=\"color\" value=\"#000000\"/><uri name=\"first\" value=\"file://" +
           path + "\"/></filter></track>";
}

/// The names in a folder.
std::set<std::string> entriesOf(const wxFileName& folder) {
    std::set<std::string> names;
    std::error_code error;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(folder.GetPath().utf8_str()), error))
        names.insert(entry.path().filename().string());
    return names;
}

class CDiscProductionTest : public med_test::CDiscDialogFixture {
protected:
    /// The produce command's disc road over the test's drive, its dialog closed once its
    /// run ends.
    SProduceServices discRoadServices() {
        SProduceServices services;
        services.anvilHandler = m_handler.get();
        services.onDiscDialog = [this](CMoviediscEncodeStatusDialog& dialog) {
            pressCloseWhenModal(dialog);
        };
        return services;
    }
    static void SetUpTestSuite() {
        CDiscDialogFixture::SetUpTestSuite();
        // The application keeps its temporary folder for the whole program:
        // made now, it lies in a folder of this program's own, outside the
        // one of each test's drives and apart from other runs of the tests.
        static lumi_test::CTempFolder programTemp;
        lumi_test::CPinnedEnvironment environment;
        environment.set("TMPDIR", programTemp.path());
        getMovieEditorApp();
        // The menu pages are drawn from the theme's elements, as in the editor.
        registerImageLoaders();
        registerElementFactories();
    }

    /// The one virtual drive, holding `medium` (dskb2.h codes), used or empty.
    void insertDisc(const std::string& name, int32_t medium, int64_t capacity, bool used) {
        m_drives.writeDriveXml(m_drive, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<drive "
                                        "name=\"Virtual " +
                                            name + "\" medium=\"" + std::to_string(medium) +
                                            "\" capacity=\"" + std::to_string(capacity) +
                                            "\" state=\"" + (used ? "written" : "empty") +
                                            "\">\n  <speed value=\"4\"/>\n</drive>\n");
        m_handler = peru::newObject<CJudgingHandler>();
    }

    /// The content of a 10-second show of three pictures, without menu; 16:9
    /// on a Blu-ray, 4:3 on a DVD.
    peru::P<brm::discmenuxml::CContent> threePictureShow(bool pal, bool bluray, bool bluray720) {
        wxString video, audio;
        threePictureTexts(video, audio);
        return peru::newObject<CNoMenuContentProducer>(pal, bluray, bluray720, bluray, video,
                                                       audio)
            ->produce();
    }
    /// The movie description texts of that show, or of a longer one of as many pictures as
    /// `seconds` needs.
    void threePictureTexts(wxString& videoText, wxString& audioText, int seconds = 10) {
        std::string video;
        for (int i = 0; i * 3.3 < seconds - 0.5; ++i) {
            const std::string picture = m_drives.work("p" + std::to_string(i) + ".jpg");
            EXPECT_EQ(0, runTool("convert -size 320x240 gradient:'#" +
                                 std::string(i ? "2040D0" : "D04020") + "'-'#20A040' '" + picture +
                                 "'")
                             .exitCode);
            video += photo(picture, i * 3.3);
        }
        const std::string duration = "duration=\"" + std::to_string(seconds) + "\"";
        videoText = wxString::FromUTF8("<infile><videotracklist " + duration + " id=\"v\">" +
                                       video + "</videotracklist></infile>");
        audioText = "<infile><audiotracklist " + duration + " id=\"a\"/></infile>";
    }

    /// Produces `content` through the dialog onto the drive; true when burnt.
    /// No temporary folder of the run may remain.
    bool produce(const peru::P<brm::discmenuxml::CContent>& content, const wxString& label,
                 bool bluray) {
        EXPECT_EQ(1u, m_handler->getDriveNames().size());
        const wxFileName temp = getMovieEditorApp()->getTempFolder();
        const std::set<std::string> before = entriesOf(temp);
        auto* dialog = new CMoviediscEncodeStatusDialog(m_frame, m_skins.get(), m_handler.get());
        pressCloseWhenModal(*dialog);
        bool burnt = false;
        try {
            burnt = dialog->runDiscProduction(0, 0, content, label, bluray);
        } catch (const peru::CException& error) {
            ADD_FAILURE() << peru::utf8Of(error.getText());
        } catch (const CError& error) {
            ADD_FAILURE() << error.getCode() << " " << error.getWhat() << ": " << error.getString();
        }
        dialog->Destroy();
        EXPECT_EQ(before, entriesOf(temp));
        EXPECT_FALSE(std::filesystem::exists(m_handler->burntFolder));
        return burnt;
    }

    /// The files on the burnt image.
    std::string imageFiles() const {
        return toolOutput("xorriso -indev '" + m_drives.image(m_drive) +
                          "' -find / -type f 2>/dev/null");
    }

    CVirtualDrives m_drives;
    const std::string m_drive = "a-drive";
    peru::P<CJudgingHandler> m_handler;
};

TEST_F(CDiscProductionTest, ASlideshowBecomesABurntDvd) {
    insertDisc("DVD-RW", 7, 4700372992, true);
    ASSERT_TRUE(produce(threePictureShow(true, false, false), "HOLIDAY", false))
        << m_handler->getLogText();
    EXPECT_EQ((std::vector<std::string>{"erase", "burnVideoTs"}), m_handler->calls);
    EXPECT_NE(std::string::npos, m_handler->lsdvd.find("'length' : 10.")) << m_handler->lsdvd;
    EXPECT_NE(std::string::npos, m_handler->streams.find("mpeg2video,720,576"))
        << m_handler->streams;

    const std::string image = m_drives.image(m_drive);
    int exitCode = -1;
    const std::string lsdvd =
        dskb2_test::output("lsdvd -Oy '" + image + "' 2>/dev/null", &exitCode);
    EXPECT_EQ(0, exitCode) << lsdvd;
    EXPECT_NE(std::string::npos, lsdvd.find("'title' : 'HOLIDAY'")) << lsdvd;
    EXPECT_NE(std::string::npos,
              toolOutput("isoinfo -d -i '" + image + "'").find("Volume id: HOLIDAY"));
    const std::string files = imageFiles();
    EXPECT_NE(std::string::npos, files.find("/VIDEO_TS/VTS_01_1.VOB")) << files;
    // The BD-J files belong to Blu-ray discs only.
    EXPECT_EQ(std::string::npos, files.find("JAR")) << files;
    EXPECT_EQ(std::string::npos, files.find("CERTIFICATE")) << files;
}

struct SBlurayCase {
    const char* name;
    bool bluray720;
    bool pal;
    const char* stream;  // video and sound as ffprobe lists them
    int32_t medium;      // a used BD-RE is erased first, an empty BD-R is not
    bool used;
    std::vector<std::string> calls;
};

void PrintTo(const SBlurayCase& c, std::ostream* out) { *out << c.name; }

class CBlurayProductionTest : public CDiscProductionTest,
                              public testing::WithParamInterface<SBlurayCase> {};

TEST_P(CBlurayProductionTest, ASlideshowBecomesABurntBluray) {
    const SBlurayCase& c = GetParam();
    insertDisc("BD", c.medium, 25025314816, c.used);
    // A used BD-RE is erased before the burn, so it counts as empty too.
    ASSERT_EQ(25025314816u, m_handler->getFreeBytesOnDisc(0));
    ASSERT_TRUE(produce(threePictureShow(c.pal, true, c.bluray720), "HOLIDAY", true))
        << m_handler->getLogText();
    EXPECT_EQ(c.calls, m_handler->calls);

    EXPECT_EQ(0, m_handler->blurayInfo.exitCode) << m_handler->blurayInfo.output;
    EXPECT_EQ(c.stream, m_handler->streams);
    EXPECT_NE(std::string::npos, m_handler->blurayInfo.output.find("HDMV titles         : 1"))
        << m_handler->blurayInfo.output;
    EXPECT_NEAR(10.0, m_handler->playlistSeconds, 0.1);

    const std::string files = imageFiles();
    for (const char* file :
         {"/BDMV/index.bdmv", "/BDMV/MovieObject.bdmv", "/BDMV/PLAYLIST/00000.mpls",
          "/BDMV/CLIPINF/00000.clpi", "/BDMV/STREAM/00000.m2ts"})
        EXPECT_NE(std::string::npos, files.find(file)) << file << " in " << files;
    // A disc without a menu holds nothing of the menu application.
    for (const char* part : {".bdjo", ".jar", "menu.xml", "CERTIFICATE"})
        EXPECT_EQ(std::string::npos, files.find(part)) << part << " in " << files;
    EXPECT_EQ(std::string::npos, files.find(".hidden")) << files;
    int exitCode = -1;
    const std::string info =
        dskb2_test::output("bd_info '" + m_drives.image(m_drive) + "' 2>&1", &exitCode);
    EXPECT_EQ(0, exitCode) << info;
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, CBlurayProductionTest,
    testing::Values(SBlurayCase{"Ntsc720",
                                true,
                                false,
                                "mpeg2video,1280,720,24000/1001,\npcm_bluray,0/0\n",
                                14,
                                true,
                                {"erase", "burnBluray"}},
                    SBlurayCase{"Pal1080",
                                false,
                                true,
                                "mpeg2video,1920,1080,24/1,\npcm_bluray,0/0\n",
                                13,
                                false,
                                {"burnBluray"}}),
    [](const testing::TestParamInfo<SBlurayCase>& info) { return std::string(info.param.name); });

/// The main window's side of the produce command's disc road: the show's texts.
class CDiscRoadHost : public IProduceHost {
public:
    CDiscRoadHost(wxWindow* window, const wxString& video, const wxString& audio)
        : m_window(window), m_video(video), m_audio(audio) {}
    wxWindow* getWindow() override { return m_window; }
    void stopAutosaveTimer() override {}
    void restartAutosaveTimer() override {}
    void stopPreview() override {}
    CEncodeWizard* createEncodeWizard(int) override { return nullptr; }
    void makeMovieDescription(bool isPreview, wxString& video, wxString& audio) override {
        previews.push_back(isPreview);
        video = m_video;
        audio = m_audio;
    }
    double getMovieDuration() override { return 10; }
    void resetForNewProject() override {}
    void openProject() override {}
    std::vector<bool> previews;

private:
    wxWindow* m_window;
    wxString m_video, m_audio;
};

TEST_F(CDiscProductionTest, TheProduceCommandsDiscRoadBurnsTheShowAsADvd) {
    insertDisc("DVD-R", 6, 4700372992, false);
    wxString video, audio;
    threePictureTexts(video, audio);
    CDiscRoadHost host(m_frame, video, audio);
    SProduceServices services = discRoadServices();
    SDiscChoice choice;
    choice.label = "SUMMER";
    choice.pal = true;
    getMovieEditorApp()->setLastAddMenuState(true);
    produceDisc(host, choice, services);
    EXPECT_EQ(std::vector<bool>{false}, host.previews);
    EXPECT_TRUE(m_frame->IsEnabled());
    // The next disc wizard offers the choices of this one: its label, no menu.
    EXPECT_EQ("SUMMER", getMovieEditorApp()->getLastDiscTitle());
    EXPECT_FALSE(getMovieEditorApp()->getLastAddMenuState());
    EXPECT_EQ((std::vector<std::string>{"burnVideoTs"}), m_handler->calls);
    EXPECT_NE(std::string::npos, m_handler->lsdvd.find("'length' : 10.")) << m_handler->lsdvd;
    const std::string lsdvd = toolOutput("lsdvd -Oy '" + m_drives.image(m_drive) + "' 2>/dev/null");
    EXPECT_NE(std::string::npos, lsdvd.find("'title' : 'SUMMER'")) << lsdvd;
    EXPECT_NE(std::string::npos, lsdvd.find("'length' : 10.")) << lsdvd;
}

TEST_F(CDiscProductionTest, TheProduceCommandsDiscRoadBurnsABlurayWithAMenu) {
    insertDisc("BD-R", 13, 25025314816, false);
    wxString video, audio;
    threePictureTexts(video, audio);
    CDiscRoadHost host(m_frame, video, audio);
    SProduceServices services = discRoadServices();
    SDiscChoice choice;
    choice.label = "HOLIDAY";
    choice.menu = true;
    choice.bluray = true;
    choice.bluray720 = true;
    getMovieEditorApp()->setLastAddMenuState(false);
    produceDisc(host, choice, services);
    EXPECT_TRUE(getMovieEditorApp()->getLastAddMenuState());
    ASSERT_EQ((std::vector<std::string>{"burnBluray"}), m_handler->calls)
        << m_handler->getLogText();
    const std::string& info = m_handler->blurayInfo.output;
    EXPECT_EQ(0, m_handler->blurayInfo.exitCode) << info;
    // The menu is the BD-J title; the show and "play all" are movie objects.
    EXPECT_NE(std::string::npos, info.find("BD-J titles         : 1")) << info;
    EXPECT_NE(std::string::npos, info.find("HDMV titles         : 2")) << info;

    const std::string files = imageFiles();
    for (const char* file : {"/BDMV/JAR/00000.jar", "/BDMV/JAR/res/menu.xml",
                             "/BDMV/JAR/res/img/1.png", "/BDMV/BDJO/00000.bdjo"})
        EXPECT_NE(std::string::npos, files.find(file)) << file << " in " << files;
}

TEST_F(CDiscProductionTest, TheProduceCommandsDiscRoadBurnsADvdWithAMenu) {
    // The system object is made by the first thread that asks for it: after an earlier
    // production in the same program, by that production's encoding thread. The menu's
    // pages are drawn on the main thread all the same.
    std::thread([] { peru::getSystem(); }).join();
    insertDisc("DVD-R", 6, 4700372992, false);
    wxString video, audio;
    threePictureTexts(video, audio, 25);
    CDiscRoadHost host(m_frame, video, audio);
    SProduceServices services = discRoadServices();
    services.onDiscDialog = [this](CMoviediscEncodeStatusDialog& dialog) {
        pressCloseWhenModal(dialog);
        // The menu's pictures are drawn on this thread's work loop, which the editor's
        // running toolkit loop serves; here no loop runs, so the wait serves it.
        dialog.setWaitHookForTesting([] { peru::testing::drainMainLoop(); });
    };
    m_handler->menuFrame = m_drives.work("menu.png");
    // The rows of the play button, below the show's picture.
    const int playTop = 455, playHeight = 56;
    m_handler->highlightRows =
        std::to_string(playTop) + " " + std::to_string(playTop + playHeight - 1);
    SDiscChoice choice;
    choice.label = "Holiday";
    choice.menu = true;
    produceDisc(host, choice, services);
    ASSERT_EQ((std::vector<std::string>{"burnVideoTs"}), m_handler->calls)
        << m_handler->getLogText();

    // The menu frame: the disc title in light letters at the top, the show's first slide
    // (red at its top, green at its bottom) on the large button in the middle.
    const std::string& frame = m_handler->menuFrame;
    const auto brightestIn = [&](const char* area) {
        return std::stod(toolOutput("convert '" + frame + "' -crop " + area +
                                    " -colorspace Gray -format '%[fx:maxima]' info:"));
    };
    EXPECT_GT(brightestIn("320x80+200+20"), 0.8) << "the title";
    EXPECT_LT(brightestIn("720x10+0+120"), 0.1) << "dark below the title";
    const auto colourAt = [&](int x, int y) {
        return toolOutput("convert '" + frame + "' -format '%[fx:int(255*p{" + std::to_string(x) +
                          "," + std::to_string(y) + "}.r)],%[fx:int(255*p{" + std::to_string(x) +
                          "," + std::to_string(y) + "}.g)]' info:");
    };
    const auto redOverGreen = [&](int x, int y) {
        const std::string rg = colourAt(x, y);
        return std::stoi(rg) - std::stoi(rg.substr(rg.find(',') + 1));
    };
    EXPECT_GT(redOverGreen(360, 185), 80) << "the first slide's top";
    EXPECT_LT(redOverGreen(360, 390), -80) << "the first slide's bottom";

    // The highlight's lettering covers the columns of the button's light lettering in the
    // menu picture: the highlight is drawn as the picture is, not wider.
    const std::string lettering =
        toolOutput("convert '" + frame + "' -crop 720x" + std::to_string(playHeight) + "+0+" +
                   std::to_string(playTop) +
                   " -colorspace Gray -threshold 75% -trim -format '%w %X' info:");
    const int letteringWidth = std::stoi(lettering);
    const int letteringFirst = std::stoi(lettering.substr(lettering.find('+') + 1));
    // Per colour index "index count first last": the lettering is the index a selected
    // button shows in its lightest colour.
    ASSERT_EQ(1u, m_handler->dvdMenus.size());
    const lumi_test::SDvdMenu& dvdMenu = m_handler->dvdMenus[0];
    ASSERT_EQ(4u, dvdMenu.selectColours.colours.size());
    ASSERT_EQ(4u, dvdMenu.actionColours.colours.size());
    std::istringstream indices(m_handler->highlightColumns);
    int index = 0, count = 0, first = 0, last = 0;
    int lightest = -1, highlightFirst = -1, highlightLast = -1;
    const auto luma = [&](int i) { return int(dvdMenu.selectColours.colours[size_t(i)] >> 16); };
    while (indices >> index >> count >> first >> last)
        if (index >= 0 && index < 4 && dvdMenu.selectColours.contrasts[size_t(index)] > 0 &&
            (lightest < 0 || luma(index) > luma(lightest)))
            lightest = index, highlightFirst = first, highlightLast = last;
    ASSERT_GE(lightest, 0) << m_handler->highlightColumns;
    EXPECT_NEAR(letteringFirst, highlightFirst, 2) << m_handler->highlightColumns;
    EXPECT_NEAR(letteringFirst + letteringWidth - 1, highlightLast, 2)
        << m_handler->highlightColumns;
    // A selected button and one being activated are lit in the theme's two palettes: the
    // same contrasts, and for some visible index another colour.
    EXPECT_EQ(dvdMenu.selectColours.contrasts, dvdMenu.actionColours.contrasts);
    int recoloured = 0;
    for (size_t i = 0; i < 4; ++i)
        if (dvdMenu.selectColours.contrasts[i] > 0 &&
            dvdMenu.selectColours.colours[i] != dvdMenu.actionColours.colours[i])
            ++recoloured;
    EXPECT_GT(recoloured, 0) << ::testing::PrintToString(dvdMenu.selectColours.colours) << " / "
                             << ::testing::PrintToString(dvdMenu.actionColours.colours)
                             << " contrasts "
                             << ::testing::PrintToString(dvdMenu.selectColours.contrasts);
    // Every VOB, menu and title, decodes without a word from FFmpeg: no repeated AC-3 time
    // stamp among them.
    EXPECT_EQ(1u, m_handler->vobErrors.count("VTS_01_1.VOB"));
    for (const auto& [vob, errors] : m_handler->vobErrors)
        EXPECT_EQ("", errors) << vob;
}

}  // namespace
}  // namespace med
