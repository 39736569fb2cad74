// What the writer stores the reader gives back, for every kind of element,
// and every cut-off copy of a saved project is refused.
#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <wx/filename.h>

#include "graphics/graphic_container.h"
#include "med/core/error.h"
#include "med/credits/credits_wizard_result.h"
#include "med/effects/ken_burns.h"
#include "med/effects/ken_burns_params.h"
#include "med/effects/plugin_item.h"
#include "med/project/project_settings.h"
#include "med/project/project_settings_reader.h"
#include "med/project/project_xml_writer.h"
#include "med/timeline_items/empty_item_data.h"
#include "support/gui_app.h"
#include "support/wx_string_printer.h"

namespace med {
namespace {

// Writes a project into memory and reads it back through a second object, so the bytes are the
// only link between the two sides. No project file touches the disk.
class CProjectRoundTripTest : public lumi_test::CGuiTest {
protected:
    /// A project with one element of every kind; `change` alters its settings.
    static std::string savedProject(const std::function<void(SProjectSettings&)>& change = {}) {
        peru::P<CXmlWriter> writer = createXmlWriter(true, 2);
        // An empty log handler keeps the writer's messages out of the test output.
        writer->setLog([](const wxString&) {});
        SProjectSettings settings;
        settings.pictureDuration = 6.5;
        settings.transition = "med.plugins.transition.crossfade";
        // Runs after the values above and before the settings are written, so a test can override
        // them. An empty function counts as false and is skipped.
        if (change)
            change(settings);
        writeProjectSettings(*writer, settings);
        // The characters & and < must be escaped in XML and have to come back unchanged.
        writer->setTitle("Tom & Jerry <live>");
        writer->setVideoNorm(2);
        peru::P<CKenBurnsParams> kenBurns = createKenBurnsParams(kKenBurnsCustom);
        // All six numbers differ, so a swapped axis or a mix-up of start and end is noticed. They
        // are binary fractions and survive the way through text exactly.
        kenBurns->setStart(0.25, -0.5, 0.125);
        kenBurns->setEnd(0.5, 0.75, 1);
        // Cyrillic letters and a space show whether the path keeps its encoding. The file need not
        // exist, as the reader's resolver accepts any path.
        writer->addPicture(wxFileName(wxString::FromUTF8("/p/Фото 1.jpg")), 4, 0, 5, 0.5, *wxBLACK, true, false,
                           false, kenBurns.get());
        peru::P<CAnimationItem> crossfade = CAnimationItem::create();
        // This function returns a value, so the fatal ASSERT form cannot be used in it.
        EXPECT_TRUE(crossfade->load(LUMI_PROGRAM_DATA_DIR "/animations/transition_crossfade.xml"));
        writer->addTransition(crossfade, 4, 1.5, false, true, 0);
        // An unescaped # would start a fragment in a URI and cut the path short. Two cuts show
        // that the list keeps its order.
        writer->addVideo(wxFileName("/v/clip #1.mp4"), {{1, 2}, {3, 4.5}}, 5, 0.5, 9, 0, true,
                         nullptr);
        CEmptyItemData blank;
        blank.setKind(kEmptyItemGradient);
        blank.setColour(wxColour(0x12, 0x34, 0x56));
        writer->addBlankItem(blank, 2.5, 14, 2.5, false);
        peru::P<CCreditsWizardResult> credits;
        CCreditsWizardResult::create(credits);
        credits->addDocument(graphics::CGraphicDocument::create());
        writer->addCredits(*credits, 16, 3, 0);
        peru::P<graphics::CGraphicDocument> document = graphics::CGraphicDocument::create();
        // The first argument is the subtitle's order. The two are written with orders 1 and 0, so
        // the reader has to swap them: the one starting at 1 comes first.
        writer->addSubtitle(1, *document, 2, 3, 0.5, 0);
        writer->addSubtitle(0, *document, 1, 2, -1, 1);
        writer->addMusicEffect(wxFileName("/s/bell.wav"), 1.5, 2, true, "med.bell", "Bell");
        // The folder given here does not survive. The reader looks for the recording by its file
        // name in the folder named after the project.
        writer->addRecording(wxFileName("/elsewhere/rec 1.wav"), 3, 4, true, 0.75);
        writer->addMusic(wxFileName("/m/song.mp3"), 100, 1.25);
        const wxString text = writer->toXmlText();
        // The buffer may point into the text instead of holding a copy, so the text is kept in a
        // variable of its own.
        const wxScopedCharBuffer bytes = text.utf8_str();
        return std::string(bytes.data(), bytes.length());
    }

    // The project path does not have to exist, but it decides where recordings are looked for. The
    // resolver returns every path as it is, so no file counts as missing. Bytes and resolver have
    // to be set before loadState.
    static peru::P<CSettingsReader> reader(const std::string& bytes) {
        auto result = peru::newObject<CSettingsReader>(wxFileName("/projects/Show.sedprj"), false);
        result->setBytes(bytes);
        result->setFileResolver([](const wxString& path) { return path; });
        return result;
    }
};

// Most values differ from what the reader would put in for a missing attribute, so a lost
// attribute fails the comparison.
TEST_F(CProjectRoundTripTest, EveryWrittenElementReadsBack) {
    peru::P<CSettingsReader> read = reader(savedProject());
    ASSERT_TRUE(read->loadState());
    const SProjectState& state = read->getState();
    EXPECT_EQ(read->getTitle(), "Tom & Jerry <live>");
    EXPECT_EQ(state.videoNorm, 2);
    EXPECT_EQ(state.aspectRatio, 1);
    // The reader only collects the settings as text. Turning them into typed values is a second
    // step that also depends on the file version.
    const SProjectSettings settings = readProjectSettings(state.settings, state.version);
    EXPECT_EQ(settings.pictureDuration, 6.5);
    EXPECT_EQ(settings.transition, "med.plugins.transition.crossfade");

    // Transitions and credits are tracks like the others, in the order of writing: picture,
    // transition, video, blank slide, credits. The indices below rely on that.
    ASSERT_EQ(state.tracks.size(), 5u);
    const SProjectTrack& picture = state.tracks[0];
    EXPECT_EQ(picture.path, wxString::FromUTF8("/p/Фото 1.jpg"));
    EXPECT_EQ(picture.rotation, 0.5);
    EXPECT_FALSE(picture.autoresizable);
    ASSERT_TRUE(picture.kenBurns);
    EXPECT_EQ(picture.kenBurns->getStartZ(), 0.125);
    EXPECT_EQ(picture.kenBurns->getEndY(), 0.75);
    EXPECT_EQ(state.tracks[1].transitionId, "med.plugins.transition.crossfade");
    // The flag for a transition chosen by hand has to survive, as well as its id and length.
    EXPECT_TRUE(state.tracks[1].manualTransition);
    EXPECT_EQ(state.tracks[1].duration, 1.5);
    EXPECT_EQ(state.tracks[2].path, "/v/clip #1.mp4");
    EXPECT_EQ(state.tracks[2].startTime, 0.5);
    EXPECT_EQ(state.tracks[2].cuts, (ITracklistWriter::CutList{{1, 2}, {3, 4.5}}));
    // The colour stays text in the state, in the form #RRGGBB.
    EXPECT_EQ(state.tracks[3].colourText, "#123456");
    EXPECT_EQ(state.tracks[3].blankKind, kEmptyItemGradient);
    // The credits are kept as an XML node and not yet turned into objects.
    ASSERT_TRUE(state.tracks[4].credits);
    EXPECT_EQ(state.tracks[4].credits->GetName(), "credits");

    ASSERT_EQ(state.subtitles.size(), 2u);
    // The first element's order (1) names the element made first.
    EXPECT_EQ(state.subtitles[0].start, 1.0);
    EXPECT_EQ(state.subtitles[0].specialUse, 1);
    EXPECT_EQ(state.subtitles[1].start, 2.0);
    ASSERT_EQ(state.musicEffects.size(), 1u);
    EXPECT_EQ(state.musicEffects[0].originalText, "Bell");
    ASSERT_EQ(state.recordings.size(), 1u);
    // Written as "/elsewhere/rec 1.wav", read back below "/projects/Show/", the project's path
    // without its extension.
    EXPECT_EQ(state.recordings[0].path, "/projects/Show/rec 1.wav");
    EXPECT_EQ(state.recordings[0].volume, 0.75);
    ASSERT_EQ(state.music.size(), 1u);
    EXPECT_EQ(state.music[0].volume, 1.25);
}

// Each of the three flags is off in exactly one row, so a flag that always read as true, or two
// that were swapped, would show.
TEST_F(CProjectRoundTripTest, BackgroundSettingsComeBackAsSaved) {
    struct SCase {
        bool enabled, shadows, automatic;
        wxColour colour;
    } const cases[] = {
        // A new slideshow: no background, shadows ticked.
        {false, true, true, *wxBLACK},
        {true, false, true, *wxBLACK},
        {true, true, false, wxColour(0x12, 0x34, 0x56)},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const SCase& c = cases[i];
        // The row is captured by reference. That holds because savedProject calls the function
        // before it returns.
        peru::P<CSettingsReader> read = reader(savedProject([&c](SProjectSettings& saved) {
            saved.backgroundEnabled = c.enabled;
            saved.backgroundCastShadows = c.shadows;
            saved.backgroundAutomaticColour = c.automatic;
            saved.backgroundColour = c.colour;
        }));
        ASSERT_TRUE(read->loadState()) << i;
        const SProjectSettings settings =
            readProjectSettings(read->getState().settings, read->getState().version);
        EXPECT_EQ(settings.backgroundEnabled, cases[i].enabled) << i;
        EXPECT_EQ(settings.backgroundCastShadows, cases[i].shadows) << i;
        EXPECT_EQ(settings.backgroundAutomaticColour, cases[i].automatic) << i;
        // A colour other than black is saved only in the row where the automatic colour is off.
        EXPECT_EQ(settings.backgroundColour, cases[i].colour) << i;
    }
}

// A damaged file has to answer false and must not raise, since an exception would end the test as
// a failure.
TEST_F(CProjectRoundTripTest, EveryCutOffCopyIsRefused) {
    const std::string saved = savedProject();
    // Starts with the empty file and takes a prefix every 97 bytes. The full length is never
    // reached, because that copy would be valid.
    for (size_t length = 0; length < saved.size(); length += 97) {
        peru::P<CSettingsReader> read = reader(saved.substr(0, length));
        EXPECT_FALSE(read->loadState()) << length;
    }
}

}  // namespace
}  // namespace med
