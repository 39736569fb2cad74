// Music items over a scripted engine (volume factors, decoder remark) and over the engine
// stand-in with sox-made files (durations judged by soxi).
#include "med/music/music_item.h"

#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "med/media/movie_disc_handler.h"
#include "med/shell/app_hooks.h"
#include "med/shell/movie_editor_app.h"
#include "peru/dynamic_library_loader.h"
#include "support/outside_tool.h"
#include "support/pinned_environment.h"
#include "support/temp_folder.h"

namespace {

using med::CMovieDiscHandler;
using med::CMusicItem;

// 4.25 has an exact binary form, so the test can compare the duration for equality.
const char kFourSeconds[] = "<media-info><audio duration='4.25'/></media-info>";
// Same form with a decodeinfo-audio part added. An item built over this answer reports a poor
// decoder, one built over the plain answer does not.
const char kPoorDecoder[] =
    "<media-info><audio duration='3'/><decodeinfo-audio decoder='customds.decoder'>"
    "<metadata><bool key='dmoused' value='1'/></metadata></decodeinfo-audio></media-info>";

// Fetches one of the scripted engine's exported functions by name. The cast is unchecked, so F has
// to match the exported signature exactly. The local library reference ends with this call, so the
// returned pointer is good only while something else, here a disc handler, keeps the library
// loaded.
template <class F> F fakeSwitch(const char* name) {
    auto library =
        peru::getDynamicLibraryLoader()->loadLibrary(peru::String("med_fake_media_engine.dll"));
    return reinterpret_cast<F>(library->getSymbol(peru::String(name)));
}

class CFakeEngineMusicItemTest : public ::testing::Test {
protected:
    // Sets what the engine says from now on, for every item built later. A null text is passed
    // with the flag 1, which stands for no answer at all; otherwise the flag is 0. The tests also
    // count on this call to forget the last analysed path, because they expect an empty path after
    // it.
    void answer(const char* xml, double gain) {
        fakeSwitch<void (*)(const char*, int)>("fake_setMediaInfoXml")(xml, xml == nullptr);
        fakeSwitch<void (*)(double)>("fake_setGain")(gain);
    }
    std::string lastAnalysedPath() {
        return fakeSwitch<const char* (*)()>("fake_lastAnalysedPath")();
    }
    // The file need not exist, as the answers are scripted. Reading happens while the item is
    // built, so answer() has to be called before this.
    peru::P<CMusicItem> item(double volumeFactor) {
        return peru::newObject<CMusicItem>(wxFileName("/music/My Song.mp3"), nullptr, volumeFactor,
                                           handler.get());
    }

    peru::P<CMovieDiscHandler> handler =
        peru::newObject<CMovieDiscHandler>(wxString("med_fake_media_engine.dll"));
};

TEST_F(CFakeEngineMusicItemTest, StoredFactorsWithinTheRangeAreKeptOthersAreMeasured) {
    struct Case {
        double given, gain, expected;
        bool analysed;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // A given factor from 0 to 2, both ends included, is kept and the loudness is not analysed.
    // Any other value, NaN too, is replaced by the measured gain, which is itself limited to that
    // range: 3.7 becomes 2.0 and -0.5 becomes 0.0. A measured NaN gives the neutral 1.0.
    const Case cases[] = {
        {0.0, 0.7, 0.0, false},  {2.0, 0.7, 2.0, false}, {1.3, 0.7, 1.3, false},
        {2.5, 0.7, 0.7, true},   {-1.0, 0.4, 0.4, true}, {-1.0, 3.7, 2.0, true},
        {-1.0, -0.5, 0.0, true}, {-1.0, nan, 1.0, true}, {nan, 0.9, 0.9, true},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        answer(kFourSeconds, cases[i].gain);
        peru::P<CMusicItem> music = item(cases[i].given);
        EXPECT_DOUBLE_EQ(cases[i].expected, music->getVolumeFactor()) << "case " << i;
        // An empty path means that no analysis was asked for, which tells a kept factor from a
        // measured one that happens to be equal.
        EXPECT_EQ(cases[i].analysed, !lastAnalysedPath().empty()) << "case " << i;
    }
    // The engine is given a file URI, not a plain path, so the space arrives as %20.
    EXPECT_EQ("file:///music/My%20Song.mp3", lastAnalysedPath());
}

TEST_F(CFakeEngineMusicItemTest, NamesDurationAndDecoderRemarkComeFromTheEngine) {
    answer(kFourSeconds, 1.0);
    peru::P<CMusicItem> music = item(1.0);
    EXPECT_EQ("My Song", music->getTitle());
    EXPECT_EQ("file:///music/My%20Song.mp3", music->getPath());
    EXPECT_EQ("/music/My Song.mp3", music->getFile().GetFullPath());
    EXPECT_DOUBLE_EQ(4.25, music->getDuration());
    EXPECT_TRUE(music->isValid());
    EXPECT_FALSE(music->isPoorDecoderUsed());

    answer(kPoorDecoder, 1.0);
    EXPECT_TRUE(item(1.0)->isPoorDecoderUsed());

    // No answer: an invalid item, still measured.
    answer(nullptr, 0.5);
    // Validity and loudness are separate: without media information the item is invalid and lasts
    // 0 seconds, yet the gain of 0.5 is still taken.
    peru::P<CMusicItem> unread = item(-1.0);
    EXPECT_FALSE(unread->isValid());
    EXPECT_DOUBLE_EQ(0.0, unread->getDuration());
    EXPECT_DOUBLE_EQ(0.5, unread->getVolumeFactor());
}

TEST_F(CFakeEngineMusicItemTest, CopiesCarryEveryValueWithoutReading) {
    answer(kPoorDecoder, 1.5);
    peru::P<CMusicItem> music = item(-1.0);
    // The engine's answers change between building and cloning. A clone that read again would be
    // invalid, last 0 seconds and have the factor 0.1, instead of the 3.0 and 1.5 expected below.
    answer(nullptr, 0.1);
    peru::P<CMusicItem> copy = music->clone();
    EXPECT_NE(music.get(), copy.get());
    EXPECT_EQ(music->getTitle(), copy->getTitle());
    EXPECT_EQ(music->getPath(), copy->getPath());
    EXPECT_EQ(music->getFile(), copy->getFile());
    EXPECT_DOUBLE_EQ(3.0, copy->getDuration());
    EXPECT_DOUBLE_EQ(1.5, copy->getVolumeFactor());
    EXPECT_TRUE(copy->isPoorDecoderUsed());
    EXPECT_TRUE(lastAnalysedPath().empty());
}

// A null handler is allowed. The -1.0 asks for a measurement that cannot be made, so the factor
// becomes 1.0.
TEST_F(CFakeEngineMusicItemTest, WithoutAnEngineNothingIsRead) {
    CMusicItem music(wxFileName("/music/a.mp3"), nullptr, -1.0, nullptr);
    EXPECT_FALSE(music.isValid());
    EXPECT_DOUBLE_EQ(1.0, music.getVolumeFactor());
}

// The application object's item notes a poor decoder in the application.
TEST(CMusicItemApplicationTest, APoorDecoderSetsTheApplicationsFlag) {
    lumi_test::CTempFolder home;
    lumi_test::CPinnedEnvironment environment;
    environment.set("TMPDIR", home.path());
    environment.set("XDG_DATA_HOME", home.path());
    // The hook is replaced before the application is fetched, so that the handler it creates is
    // the scripted one and the items made below are answered by it.
    med::getAppHooks().createMovieDiscHandler = [] {
        return med::THeld<CMovieDiscHandler>::of(
            peru::newObject<CMovieDiscHandler>(wxString("med_fake_media_engine.dll")));
    };
    // The application's handler keeps the scripted library loaded for the switches.
    ASSERT_TRUE(med::getMovieEditorApp());
    fakeSwitch<void (*)(const char*, int)>("fake_setMediaInfoXml")(kFourSeconds, 0);
    EXPECT_TRUE(med::createMusicItem("/music/a.mp3", nullptr, 1.0)->isValid());
    // Read before the poor answer is set, which shows that an item with an ordinary decoder leaves
    // the flag alone and that the second item is what raises it.
    EXPECT_FALSE(med::getMovieEditorApp()->isPoorAudioDecoderFound());
    fakeSwitch<void (*)(const char*, int)>("fake_setMediaInfoXml")(kPoorDecoder, 0);
    EXPECT_TRUE(med::createMusicItem("/music/a.mp3", nullptr, 1.0)->isPoorDecoderUsed());
    EXPECT_TRUE(med::getMovieEditorApp()->isPoorAudioDecoderFound());
}

// The engine stand-in measures sox's files.
class CStandInMusicItemTest : public ::testing::Test {
protected:
    // Asks soxi for the length in seconds. The quotes keep a path with spaces in one piece; a path
    // with a single quote in it would break the command. std::stod reads the leading number and
    // ignores the line end, but it throws if the tool printed no number.
    double soxiSeconds(const std::string& path) {
        lumi_test::SToolResult result = lumi_test::runTool("soxi -D '" + path + "'");
        EXPECT_EQ(0, result.exitCode) << path;
        return std::stod(result.output);
    }

    lumi_test::CTempFolder folder;
    peru::P<CMovieDiscHandler> handler =
        peru::newObject<CMovieDiscHandler>(wxString("quorvane.dll"));
};

TEST_F(CStandInMusicItemTest, DurationsEqualSoxisAndLoudnessIsMeasured) {
    // Names and sox effects are paired by index. The names cover a space and letters outside
    // ASCII, and the last sound is well under a second long.
    const std::string names[] = {"tone 440.wav", "Grüße.mp3", "short.wav"};
    const char* synth[] = {"synth 3.5 sine 440 vol 0.1", "synth 2.25 sine 660 vol 0.8",
                           "synth 0.3 square 220 vol 0.5"};
    for (size_t i = 0; i < std::size(names); ++i) {
        const std::string path = folder.path(names[i]);
        ASSERT_EQ(0, lumi_test::run("sox -n -r 44100 -c 2 '" + path + "' " + synth[i]));
        CMusicItem music(wxFileName(wxString::FromUTF8(path)), nullptr, -1.0, handler.get());
        EXPECT_TRUE(music.isValid()) << names[i];
        EXPECT_NEAR(soxiSeconds(path), music.getDuration(), 0.010) << names[i];
        EXPECT_GE(music.getVolumeFactor(), 0.0) << names[i];
        EXPECT_LE(music.getVolumeFactor(), 2.0) << names[i];
        EXPECT_FALSE(music.isPoorDecoderUsed());
    }
    // The quiet tone needs more gain than the loud one.
    CMusicItem quiet(wxFileName(wxString::FromUTF8(folder.path(names[0]))), nullptr, -1.0,
                     handler.get());
    CMusicItem loud(wxFileName(wxString::FromUTF8(folder.path(names[1]))), nullptr, -1.0,
                    handler.get());
    // Both tones are measured because -1.0 is out of range. The first was made with volume 0.1 and
    // the second with 0.8, so the first has to get the larger factor.
    EXPECT_GT(quiet.getVolumeFactor(), loud.getVolumeFactor());
}

TEST_F(CStandInMusicItemTest, CorruptAndEmptyFilesGiveInvalidItems) {
    folder.write("zeros.mp3", std::string(4096, '\0'));
    folder.write("empty.mp3", "");
    folder.write("text.wav", "this is no sound at all");
    // The last name is not written above, so a file that does not exist is covered along with the
    // unreadable ones.
    for (const char* name : {"zeros.mp3", "empty.mp3", "text.wav", "missing.mp3"}) {
        CMusicItem music(wxFileName(wxString::FromUTF8(folder.path(name))), nullptr, -1.0,
                         handler.get());
        EXPECT_FALSE(music.isValid()) << name;
        // Even with an engine at hand, a file it cannot read gets the neutral factor and not the
        // -1.0 that was passed in.
        EXPECT_DOUBLE_EQ(1.0, music.getVolumeFactor()) << name;
    }
}

}  // namespace
