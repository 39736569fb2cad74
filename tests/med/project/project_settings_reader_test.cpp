// The project reader over the fixtures in tests/data/med/projects (written by
// make_fixtures.py there): what it refuses, the errors it raises, what it
// reads, and the settings rules under a decimal-comma locale.
#include "med/project/project_settings_reader.h"

#include <clocale>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "med/core/error.h"
#include "med/project/project_settings.h"
#include "support/gui_app.h"
#include "support/wx_string_printer.h"

namespace med {
namespace {

// A file that cannot be opened gives no bytes. The check reports it by name, so a missing fixture
// is not mistaken for a document the reader refused.
std::string fixture(const std::string& name) {
    std::ifstream in(std::string(LUMI_PROJECT_DATA_DIR "/") + name, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    EXPECT_FALSE(bytes.str().empty()) << name;
    return bytes.str();
}

// Feeds fixtures to the reader without touching the pictures, sounds or clips they name: a
// resolver made here decides which of them exist.
class CSettingsReaderTest : public lumi_test::CGuiTest {
protected:
    /// A reader of the fixture for "/projects/Show.sedprj"; every file exists
    /// except those below "/missing/". Asked paths are recorded.
    peru::P<CSettingsReader> reader(const std::string& name, bool replaceMissing = false) {
        auto result = peru::newObject<CSettingsReader>(wxFileName("/projects/Show.sedprj"),
                                                       replaceMissing);
        result->setBytes(fixture(name));
        // The lambda holds this, so a reader may not outlive its test.
        result->setFileResolver([this](const wxString& path) {
            // Recorded before the answer is chosen, so paths reported as missing are in the list
            // too.
            m_asked.push_back(path);
            // An empty string tells the reader that the file was not found.
            return path.StartsWith("/missing/") ? wxString() : path;
        });
        return result;
    }

    // Grows over all readers made within one test, so a test can count the questions of several
    // loads together.
    std::vector<wxString> m_asked;
};

// Faults in the outer frame of a document, such as the root, version, title, norm or a setting
// without its key, answer false without raising. Faults inside the sections raise instead.
TEST_F(CSettingsReaderTest, RefusedDocumentsAnswerFalse) {
    for (const char* name :
         {"not_xml.sedprj", "truncated.sedprj", "wrong_root.sedprj", "version_3.sedprj",
          "kind_false.sedprj", "kind_missing.sedprj", "no_title.sedprj",
          "no_display_system.sedprj", "norm_secam.sedprj", "aspect_2_1.sedprj",
          "setting_without_key.sedprj"}) {
        EXPECT_FALSE(reader(name)->loadState()) << name;
    }
    // The near misses that must still load: capital letters in kind and norm, version -1 and
    // left-out attributes.
    for (const char* name : {"valid.sedprj", "capital_kind_and_norm.sedprj",
                             "version_minus_one.sedprj", "defaults.sedprj"}) {
        EXPECT_TRUE(reader(name)->loadState()) << name;
    }
}

// Once the reader is inside a section, a fault raises CError. Code and text are both compared
// exactly, including line ends and the question mark in one of them, so rewording a message in the
// reader breaks this test.
TEST_F(CSettingsReaderTest, FaultsInsideSectionsRaiseTheirIdsAndTexts) {
    struct Case {
        const char* name;
        int id;
        const char* text;
        // Only missing music and recordings are reported here. A missing picture raises the same
        // code but leaves this empty.
        const char* missingFile;
    } cases[] = {
        {"transition_version_0.sedprj", kXmlError,
         "CSettingsReader::readTracks unknown field \"transition\" in saved file for "
         "fileversion 0", ""},
        {"transition_version_minus_1.sedprj", kXmlError,
         "CSettingsReader::readTracks unknown field \"transition\" in saved file for "
         "fileversion -1", ""},
        {"unknown_element.sedprj", kXmlError,
         "CSettingsReader::readTracks unknown field \"slide\" in saved file for fileversion 2",
         ""},
        {"picture_missing.sedprj", kFileNotFoundError, "file:///missing/gone.jpg", ""},
        {"video_start_negative.sedprj", kProjectXmlError,
         "CSettingsReader::readVideoNode starttime value invalid\n", ""},
        {"video_duration_missing.sedprj", kProjectXmlError,
         "CSettingsReader::readVideoNode duration value invalid\n", ""},
        {"music_missing.sedprj", kFileNotFoundError, "file:///missing/song.mp3",
         "file:///missing/song.mp3"},
        {"music_effect_from_negative.sedprj", kProjectXmlError,
         "CSettingsReader::readMusicItems fromPosition value invalid\n", ""},
        {"music_effect_duration_negative.sedprj", kProjectXmlError,
         "CSettingsReader::readMusicItems duration value invalid?\n", ""},
        {"recording_duration_negative.sedprj", kProjectXmlError,
         "CSettingsReader::readMusicItems duration value invalid\n", ""},
        {"recording_traversing.sedprj", kFileNotFoundError, "../x.wav", "../x.wav"},
        {"recording_in_subfolder.sedprj", kFileNotFoundError, "a/b.wav", "a/b.wav"},
        {"subtitle_from_negative.sedprj", kProjectXmlError,
         "CSettingsReader::readSubtitles fromPosition value invalid\n", ""},
        {"real_not_a_number.sedprj", kProjectXmlError, "Error parsing floating point value.", ""},
        {"real_infinite.sedprj", kProjectXmlError, "Error parsing floating point value.", ""},
    };
    for (const Case& c : cases) {
        // Created outside the try block, because the reader is still asked for the missing file
        // after the error.
        peru::P<CSettingsReader> read = reader(c.name);
        try {
            read->loadState();
            // Reached only when nothing was raised. It records the failure and lets the remaining
            // rows run.
            ADD_FAILURE() << c.name << " was read";
        } catch (const CError& error) {
            EXPECT_EQ(error.getCode(), c.id) << c.name;
            EXPECT_STREQ(error.getString(), c.text) << c.name;
            EXPECT_EQ(read->getMissingFile(), wxString::FromUTF8(c.missingFile)) << c.name;
        }
    }
}

// A name with a folder in it, be it "../x.wav" or "a/b.wav", is turned down before the resolver is
// asked. Only the plain name of the third fixture leads to a question.
TEST_F(CSettingsReaderTest, RecordingsAreLookedForOnlyBesideTheProject) {
    for (const char* name : {"recording_traversing.sedprj", "recording_in_subfolder.sedprj",
                             "recording_duration_negative.sedprj"}) {
        // All three loads raise. The errors are dropped here because only the recorded paths
        // matter.
        try {
            reader(name)->loadState();
        } catch (const CError&) {
        }
    }
    // The one question comes from the fixture with the negative duration, so the file is looked up
    // before its duration is checked.
    ASSERT_EQ(m_asked.size(), 1u);
    EXPECT_EQ(m_asked[0], "/projects/Show/rec.wav");
}

// With replaceMissing set, the picture that would otherwise raise stays in the timeline as a
// marked item, and the load succeeds.
TEST_F(CSettingsReaderTest, MissingPictureBecomesAMissingItemWhenReplacing) {
    peru::P<CSettingsReader> read = reader("picture_missing.sedprj", true);
    ASSERT_TRUE(read->loadState());
    const SProjectState& state = read->getState();
    ASSERT_EQ(state.tracks.size(), 1u);
    EXPECT_TRUE(state.tracks[0].missing);
    // The item keeps its original path, so it can still be named or searched for later.
    EXPECT_EQ(state.tracks[0].path, "/missing/gone.jpg");
    // The same path is also collected in a list of its own, which saves callers a walk through the
    // tracks.
    EXPECT_EQ(state.missingPictures, std::vector<wxString>{"/missing/gone.jpg"});
    ASSERT_EQ(read->getLogLines().size(), 1u);
    // The log names the file by its URI, while the state holds the plain path.
    EXPECT_EQ(read->getLogLines()[0], "Not found following file: file:///missing/gone.jpg");
}

// Left-out attributes are no fault. Each one takes a fixed value, such as 30 seconds for pictures
// and blank slides or black for a colour.
TEST_F(CSettingsReaderTest, MissingAttributesTakeTheirDefaults) {
    peru::P<CSettingsReader> read = reader("defaults.sedprj");
    ASSERT_TRUE(read->loadState());
    const SProjectState& state = read->getState();
    EXPECT_EQ(state.version, 2);
    EXPECT_EQ(read->getDefaultTitle(), "My Movie");
    // The default title does not stand in for an empty one. Callers have to choose between the
    // two.
    EXPECT_EQ(read->getTitle(), "");
    ASSERT_EQ(state.tracks.size(), 3u);
    const SProjectTrack& picture = state.tracks[0];
    EXPECT_EQ(picture.path, "/pictures/a.jpg");
    EXPECT_EQ(picture.duration, 30.0);
    EXPECT_EQ(picture.rotation, 0.0);
    EXPECT_TRUE(picture.autoresizable);
    // Without stored values the pointer is null and not a default effect.
    EXPECT_FALSE(picture.kenBurns);
    const SProjectTrack& blank = state.tracks[1];
    EXPECT_EQ(blank.colourText, "#000000");
    EXPECT_EQ(blank.blankKind, 0);
    EXPECT_EQ(blank.duration, 30.0);
    const SProjectTrack& video = state.tracks[2];
    EXPECT_EQ(video.cuts, (ITracklistWriter::CutList{{1.0, 2.0}}));
    // The font fields hold only if this flag is set, so it is checked first.
    ASSERT_TRUE(state.hasSubtitleFont);
    EXPECT_EQ(state.subtitleFont.face, "Arial");
    EXPECT_EQ(state.subtitleFont.size, 12);
    EXPECT_EQ(state.subtitleFont.style, 90);
    EXPECT_EQ(state.subtitleFont.weight, 90);
    EXPECT_FALSE(state.subtitleFont.underlined);

    // Keywords are matched without regard to case here, in contrast to some of the settings
    // values.
    peru::P<CSettingsReader> capitals = reader("capital_kind_and_norm.sedprj");
    ASSERT_TRUE(capitals->loadState());
    EXPECT_EQ(capitals->getState().videoNorm, 1);
    EXPECT_EQ(capitals->getState().aspectRatio, 2);
}

// For a repeated key the first value stays, while a list keeps all its items in file order.
TEST_F(CSettingsReaderTest, SettingEntriesKeepTheFirstValueAndEveryListItem) {
    peru::P<CSettingsReader> read = reader("settings.sedprj");
    ASSERT_TRUE(read->loadState());
    EXPECT_EQ(read->getSetting("pictureduration"), "4.5");
    // An unknown key gives an empty string, so absent and empty settings look the same to the
    // caller.
    EXPECT_EQ(read->getSetting("unknown"), "");
    // A list without items reads as empty and does not raise.
    EXPECT_TRUE(read->getSettingList("randomplugins").empty());
    const wxArrayString three = read->getSettingList("three");
    EXPECT_EQ(wxJoin(three, ','), "a,b,c");
}

// The orders act as indices into the subtitles as stored. With starts 0, 1, 2 and orders 2, 0, 1,
// the first place takes element 2, then come 0 and 1. A duplicate or a missing order discards them
// all, and the file order stays.
TEST_F(CSettingsReaderTest, SubtitleOrderIsUsedOnlyWhenCompleteAndUnique) {
    struct Case {
        const char* name;
        std::vector<double> starts;
    } cases[] = {
        {"orders_2_0_1.sedprj", {2, 0, 1}},
        {"orders_0_0_1.sedprj", {0, 1, 2}},
        {"orders_one_missing.sedprj", {0, 1, 2}},
    };
    for (const Case& c : cases) {
        peru::P<CSettingsReader> read = reader(c.name);
        ASSERT_TRUE(read->loadState()) << c.name;
        // The start time serves as the mark by which each subtitle is recognised after sorting.
        std::vector<double> starts;
        for (const SProjectSubtitle& subtitle : read->getState().subtitles)
            starts.push_back(subtitle.start);
        EXPECT_EQ(starts, c.starts) << c.name;
    }
}

// Numbers in the settings have a decimal point, which must be understood even where the user's
// locale expects a comma.
TEST_F(CSettingsReaderTest, SettingsRulesHoldUnderADecimalCommaLocale) {
    // Copied into a string at once, because the next setlocale call may overwrite the buffer
    // behind the returned pointer.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    // A failed call leaves the locale as it was, so skipping needs no restoring.
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
        GTEST_SKIP() << "locale de_DE.UTF-8 is not installed";
    struct Case {
        // The rows show the rules. A picture duration of zero or an empty one gives 5.0. "True"
        // switches on the fade but not the automatic length, which needs lower case. An enabled
        // background counts in version 2 but not in version 1.
        std::map<wxString, wxString> values;
        int version;
        double pictureDuration, transitionDuration;
        bool autoLength, fade, background, musicOnStart;
    } cases[] = {
        {{{"pictureduration", "0.000000"}}, 2, 5.0, 2.5, false, false, false, true},
        {{{"pictureduration", ""}, {"autolengthenabled", "True"}, {"globalfadeinout", "True"}},
         2, 5.0, 2.5, false, true, false, true},
        {{{"pictureduration", "4.500000"}, {"transitionduration", "1.250000"},
          {"autolengthenabled", "true"}, {"background.enabled", "true"},
          {"credits.music.musicallowedonstartcredits", "false"}},
         2, 4.5, 1.25, true, false, true, false},
        {{{"background.enabled", "true"}}, 1, 5.0, 2.5, false, false, false, true},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        // The tables are filled directly, so only the conversion is tested and no project is
        // parsed.
        SProjectSettingTables tables;
        tables.values = cases[i].values;
        const SProjectSettings settings = readProjectSettings(tables, cases[i].version);
        EXPECT_EQ(settings.pictureDuration, cases[i].pictureDuration) << i;
        EXPECT_EQ(settings.transitionDuration, cases[i].transitionDuration) << i;
        EXPECT_EQ(settings.autoLengthEnabled, cases[i].autoLength) << i;
        EXPECT_EQ(settings.globalFadeInOut, cases[i].fade) << i;
        EXPECT_EQ(settings.backgroundEnabled, cases[i].background) << i;
        EXPECT_EQ(settings.musicOnStartCredits, cases[i].musicOnStart) << i;
        // Stays true in the third row as well, where music on the start credits is off: the two
        // settings are independent.
        EXPECT_TRUE(settings.musicOnEndCredits) << i;
    }
    // The locale belongs to the whole process and has to be put back for later tests. The EXPECT
    // checks above do not leave the function, so this line is reached even after a mismatch.
    std::setlocale(LC_ALL, previous.c_str());
}

}  // namespace
}  // namespace med
