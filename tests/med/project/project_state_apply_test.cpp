// Applying a read project to a timeline under Xvfb: the items arrive in the
// file's order with their values, a saved show reads back into a fresh timeline
// that saves the same text, and a project that fails while its toolkit parts or
// clip probes are made leaves the open timeline as it was.
#include "med/project/project_state_apply.h"

#include <filesystem>
#include <iterator>
#include <string>

#include <gtest/gtest.h>
#include <wx/xml/xml.h>

#include "graphics/document_xml_text.h"
#include "graphics/graphic_container.h"
#include "med/core/error.h"
#include "med/credits/credits_wizard_result.h"
#include "med/effects/text_effect.h"
#include "med/media/movie_disc_handler.h"
#include "med/music/music_item.h"
#include "med/music/music_manager.h"
#include "med/project/project_settings_reader.h"
#include "med/project/project_xml_writer.h"
#include "med/recording/recording_manager.h"
#include "med/row_list_box/dynamic_row_list_box_row_impl.h"
#include "med/timeline/slide_duration.h"
#include "med/timeline/slideshow_track_list_box.h"
#include "med/timeline/track_list_box_fixture.h"
#include "med/timeline_items/track_list_box_music_item.h"
#include "med/timeline_items/track_list_box_picture_item.h"
#include "med/timeline_items/track_list_box_picture_missing_item.h"
#include "med/timeline_items/track_list_box_video_transition_item.h"
#include "peru/i_dynamic_library.h"
#include "peru/wxutil/path_texts.h"
#include "support/outside_tool.h"
#include "support/temp_folder.h"
#include "support/wx_string_printer.h"

namespace med {
namespace {

// The one real image these tests need. The resolver in read() points each path outside /missing/
// at it, so project texts can name made-up files such as /p/a.png.
const char* const kPicture = LUMI_PROJECT_DATA_DIR "/picture.png";

// Adds to the inherited timeline the other objects a project is applied to. The music list and
// text effect belong to the fixture, so a test can look at them after applyProjectState() returns
// or throws.
class CProjectStateApplyTest : public test::CTrackListBoxTest {
protected:
    void SetUp() override {
        // The hooks are taken before registerRecordingManager() and stored only after the
        // inherited SetUp() has run. m_savedHooks therefore ends up with the state from before the
        // registration, whatever the inherited code put there. Moving either line would make the
        // registered state the saved one.
        const SAppHooks saved = getAppHooks();
        registerRecordingManager();
        CTrackListBoxTest::SetUp();
        m_savedHooks = saved;
    }

    /// The state of `text`; every named file is the fixture picture.
    SProjectState read(const std::string& text, bool replaceMissing = false) {
        // The project path is only a name here, since the text comes in through setBytes().
        auto reader =
            peru::newObject<CSettingsReader>(wxFileName("/projects/Show.sedprj"), replaceMissing);
        reader->setBytes(text);
        // An empty answer stands for a file that can't be found. For example /missing/b.png gives
        // an empty string, while /p/a.png gives kPicture.
        reader->setFileResolver([](const wxString& path) {
            return path.StartsWith("/missing/") ? wxString() : wxString(kPicture);
        });
        // An ASSERT macro can't be used in a function that returns a value, so a failed load is
        // recorded and the caller still gets the reader's state.
        EXPECT_TRUE(reader->loadState());
        return reader->getState();
    }

    // The result holds raw pointers into the fixture and a lambda that captures it, so it must not
    // be kept beyond the test. makeMusicItem stays unset here; showTargets() supplies it for
    // projects with music.
    SProjectTargets targets() {
        SProjectTargets result;
        result.trackList = m_box;
        result.musicList = m_music.get();
        result.textEffect = m_effect.get();
        result.recordings = m_app->getRecordingManager();
        // Places the recording copies under the test's temporary folder.
        result.recordingCopyFolder = wxFileName::DirName(m_folders->folder.path("temp/Recording"));
        // A linear search in which the first plugin with the text id wins. The answer is null when
        // no id matches and also when the match is not a CAnimationItem. The plugin manager has to
        // be loaded beforehand, or there is nothing to find.
        result.findTransition = [this](const wxString& textId) -> peru::P<CAnimationItem> {
            CPluginManager* plugins = m_app->getPluginManager();
            for (int i = 0; i < plugins->getItemCount(); ++i)
                if (auto item = plugins->getItemAt(i); item && item->getTextId() == textId)
                    return peru::P<CAnimationItem>(dynamic_cast<CAnimationItem*>(item.get()));
            return nullptr;
        };
        return result;
    }

    // GoogleTest builds a new fixture object for each test, so the music list and the text effect
    // start fresh every time.
    peru::P<CMusicManager> m_music = peru::newObject<CMusicManager>();
    peru::P<CTextEffect> m_effect = peru::newObject<CTextEffect>();
};

// Wraps the given elements in a complete slideshow project. Both arguments are pasted in
// unescaped, so they must already be valid XML. The fixed tail matters to the callers: it shows
// the text effect at tp_center, picks ntsc, and leaves the title name empty with Untitled as its
// default.
std::string project(const std::string& tracks, const std::string& subtitles = "") {
    return "<?xml version=\"1.0\"?><movieeditor slideshow=\"true\" version=\"2\"><tracks>" +
           tracks + "</tracks><effects><setting showTextEffect=\"true\" textPosition=\"tp_center\"/>"
           "</effects><subtitles>" + subtitles +
           "</subtitles><display-system norm=\"ntsc\" aspect-ratio=\"4:3\"/>"
           "<title name=\"\" default=\"Untitled\"/></movieeditor>";
}

TEST_F(CProjectStateApplyTest, ItemsArriveInTheFilesOrderWithTheirValues) {
    // findTransition searches the loaded plugins, so the crossfade element needs this before the
    // state is applied.
    m_app->getPluginManager()->load();
    // One element of each of four kinds of slot. The second picture lies under /missing/, and with
    // replaceMissing on it has to come through as a placeholder in its own slot, keeping the
    // gradient item at index 3.
    const SProjectState state = read(project(
        "<picture filename=\"file:///p/a.png\" duration=\"4\" rotation=\"1.5\" "
        "autoresizable=\"false\"><kenburns><float name=\"startx\" value=\"0.25\"/></kenburns>"
        "</picture><transition name=\"med.plugins.transition.crossfade\" duration=\"1\" "
        "manualtransition=\"true\"/><picture filename=\"file:///missing/b.png\" duration=\"3\"/>"
        "<emptyitem duration=\"2\" type=\"bt_gradient\" color=\"#0000FF\"/>"),
        true);
    SProjectTargets target = targets();
    const SAppliedProject applied = applyProjectState(state, target);

    CDynamicRowListBoxRowImpl& slides = m_box->getSlidesRow();
    // Stops the test on a mismatch because the lines below index into the row. The transition
    // takes a slot like any slide, so two pictures, one transition and one blank make four.
    ASSERT_EQ(slides.getItemCount(), 4);
    auto* first = toTrackListBoxPictureItem(slides.getItem(0).get());
    ASSERT_TRUE(first);
    // An exact comparison works because 1.5, like the 0.25 checked below, has an exact binary form
    // and loses nothing between text and double.
    EXPECT_EQ(first->getRotation(), 1.5);
    EXPECT_FALSE(first->isAutoresizable());
    ASSERT_TRUE(first->getKenBurnsEffect());
    EXPECT_EQ(first->getKenBurnsEffect()->getStartX(), 0.25);
    auto* transition = toTrackListBoxVideoTransitionItem(slides.getItem(1).get());
    ASSERT_TRUE(transition && transition->getTransition());
    EXPECT_EQ(transition->getTransition()->getTextId(), "med.plugins.transition.crossfade");
    EXPECT_TRUE(transition->isManualTransition());
    EXPECT_TRUE(dynamic_cast<CTrackListBoxPictureMissingItem*>(slides.getItem(2).get()));
    // The report names the path written in the project, not a substitute file, so a user could be
    // told what to look for.
    EXPECT_EQ(applied.missingPictures, std::vector<wxString>{"/missing/b.png"});
    // From here on the expected values come from the tail that project() adds: the empty title
    // name asks for a title and offers Untitled, ntsc arrives as 2 and tp_center as 4.
    EXPECT_TRUE(applied.askForTitle);
    EXPECT_EQ(applied.title, "Untitled");
    EXPECT_EQ(applied.videoNorm, 2);
    EXPECT_TRUE(m_effect->isShown());
    EXPECT_EQ(m_effect->getPosition(), 4);
}

TEST_F(CProjectStateApplyTest, FailureWhileMakingTheToolkitPartsChangesNothing) {
    layOutSlides(3);
    // Measured from the row rather than taken as 3, so the test doesn't depend on what else
    // layOutSlides() may put in.
    const int before = m_box->getSlidesRow().getItemCount();
    // The text loads, and the bare credits element makes only the apply step raise. A good picture
    // stands before it, so an implementation that inserted items while making them would already
    // have changed the row.
    const SProjectState state = read(project(
        "<picture filename=\"file:///p/a.png\"/><credits duration=\"3\"/>"));
    SProjectTargets target = targets();
    EXPECT_THROW(applyProjectState(state, target), CError);
    EXPECT_EQ(m_box->getSlidesRow().getItemCount(), before);
    // An equal count could hide a swapped item. The project's first picture resolves to kPicture,
    // so finding p0.jpg in slot 0 shows that the old item is still there.
    EXPECT_EQ(toTrackListBoxPictureItem(m_box->getSlidesRow().getItem(0).get())->getFileName(),
              wxFileName("/pictures/p0.jpg"));
}

TEST_F(CProjectStateApplyTest, TheTextEffectKeepsTheFontFaceItWasSavedWith) {
    // One row holds the font attributes as a project stores them, and the description the effect's
    // font must report afterwards.
    struct SCase {
        const char* font;
        int pointSize, style, weight;
        const char* underlined;
        const char* expected;
    };
    // The comma in the Times row separates the family from the style words. Without it Pango could
    // read Roman as a style and cut the family short.
    const SCase cases[] = {
        // Faces that are not installed stay as written, with their style and size.
        {"Arial 12", 12, 90, 400, "false", "Arial 12"},
        {"Times New Roman, Bold Italic 9", 9, 93, 700, "false", "Times New Roman, Bold Italic 9"},
        {"underlined Arial 12", 12, 90, 400, "true", "underlined Arial 12"},
        {"DejaVu Sans Mono 8", 8, 90, 400, "false", "DejaVu Sans Mono 8"},
        // A description written on Windows gives the default face with the stored values.
        {"0;-16;0;0;0;700;0;0;0;0;0;0;0;Arial", 10, 90, 700, "false", "Arial Bold 10"},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const SCase& c = cases[i];
        // Written out in full because the setting element in project() carries no font attributes.
        const SProjectState state = read(
            "<?xml version=\"1.0\"?><movieeditor slideshow=\"true\" version=\"2\"><tracks/>"
            "<effects><setting font=\"" + std::string(c.font) + "\" pointSize=\"" +
            std::to_string(c.pointSize) + "\" fontStyle=\"" + std::to_string(c.style) +
            "\" fontWeight=\"" + std::to_string(c.weight) + "\" fontUnderlined=\"" +
            c.underlined + "\"/></effects><subtitles/><display-system norm=\"pal\" "
            "aspect-ratio=\"16:9\"/><title name=\"\" default=\"Untitled\"/></movieeditor>");
        SProjectTargets target = targets();
        // All rows go to the same m_effect, so each one must replace its predecessor completely.
        // The underline set by the third row, for instance, has to be gone in the fourth, whose
        // expected text has no underlined prefix.
        applyProjectState(state, target);
        EXPECT_EQ(m_effect->getFont().GetNativeFontInfoDesc(), wxString(c.expected))
            << i << ": " << c.font;
    }
}

/// The project text of a slideshow timeline with the music list.
std::string saveTimeline(CSlideshowTrackListBox& show, const wxString& title) {
    // Version 2 is needed for the round trip, as a version 1 writer leaves transitions out.
    peru::P<CXmlWriter> writer = createXmlWriter(true, 2);
    writer->setLog([](const wxString&) {});
    // Default settings go into every save, so two saved texts with the same title can differ only
    // through the timeline and its music.
    writeProjectSettings(*writer, SProjectSettings());
    writer->setTitle(title);
    // Tracks go before music because the writer numbers both from one running index. Swapping the
    // calls would change the index values in the text.
    show.writeTracks(*writer);
    show.getMusicManager().write(*writer);
    const wxString text = writer->toXmlText();
    // The string is kept in a named variable because a scoped buffer may point into it instead of
    // owning a copy.
    const wxScopedCharBuffer bytes = text.utf8_str();
    return std::string(bytes.data(), bytes.length());
}

/// A library without entry points: every engine call raises.
class CNoEntryPoints : public peru::CObject, public virtual peru::IDynamicLibrary {
public:
    // Together with isLoaded() returning true, this lets the library pass as present, so the
    // failure comes when an engine function is called and not earlier.
    void* getSymbol(const peru::String&) override { return nullptr; }
    bool isLoaded() override { return true; }
};

/// A slideshow whose clip probes raise while `failProbes` is set.
class CProbeFailingShow : public CSlideshowTrackListBox {
public:
    using CSlideshowTrackListBox::CSlideshowTrackListBox;
    // The choice is made at each call, so a show can be filled with working probes and made to
    // fail afterwards by setting failProbes.
    CMovieDiscHandler* getMovieDiscHandler() override {
        return failProbes ? m_broken.get() : CSlideshowTrackListBox::getMovieDiscHandler();
    }
    bool failProbes = false;

private:
    peru::P<CMovieDiscHandler> m_broken = peru::newObject<CMovieDiscHandler>(
        peru::P<peru::IDynamicLibrary>(peru::newObject<CNoEntryPoints>()));
};

/// A saved show with an element of every kind over real media files: a clip,
/// music and a recording made by ffmpeg, pictures, credits and subtitles.
class CProjectRoundTripShowTest : public CProjectStateApplyTest {
protected:
    // Runs once for the suite because making the media is slow. The tests share these files and
    // must not change them.
    static void SetUpTestSuite() {
        CProjectStateApplyTest::SetUpTestSuite();
        s_files = new lumi_test::CTempFolder;
        // A recording is named in the project by its bare file name. For Show.sedprj it is looked
        // up in the neighbouring folder Show, which is why rec 1.wav is made there.
        std::filesystem::create_directories(s_files->path("Show"));
        // A space and Cyrillic letters in the name make the round trip depend on correct URI
        // encoding and decoding.
        std::filesystem::copy_file(kPicture, s_files->path("Фото 1.png"));
        // The commands are joined with &&, so one failing step gives a nonzero exit code for the
        // whole chain. The lengths matter: music.wav lasts the 3 seconds a test expects from the
        // probe, and the 5 second clip and 2 second recording cover the ranges used in
        // fullProject().
        ASSERT_EQ(lumi_test::runTool(
                      "cd '" + s_files->path() +
                      "' && ffmpeg -v error -y -f lavfi -i testsrc=duration=5:size=160x120:rate=25 "
                      "-pix_fmt yuv420p clip.mp4 && ffmpeg -v error -y -f lavfi -i "
                      "sine=frequency=440:duration=3 music.wav && ffmpeg -v error -y -f lavfi -i "
                      "sine=frequency=660:duration=2 'Show/rec 1.wav'")
                      .exitCode,
                  0);
    }
    static void TearDownTestSuite() {
        delete s_files;
        s_files = nullptr;
    }

    // Used for the project text as well as for the expected parts, so both sides spell a path the
    // same way.
    static std::string uriOf(const std::string& path) {
        return std::string(wxutil::pathToURIText(wxString::FromUTF8(path)).utf8_str());
    }

    /// The credits element as the wizard's result writes it.
    static std::string creditsElement(int position) {
        peru::P<CCreditsWizardResult> credits = test::creditsResult(false, position);
        credits->addDocument(graphics::CGraphicDocument::create());
        wxXmlDocument document;
        // The document owns the root after SetRoot(), so it is not deleted here.
        auto* root = new wxXmlNode(wxXML_ELEMENT_NODE, "credits");
        document.SetRoot(root);
        credits->writeXml(root);
        const std::string text = graphics::toXmlText(document);
        // Drops the XML declaration in front, which would not be allowed in the middle of a
        // project. If the element were absent, substr() would throw instead of returning a wrong
        // text.
        return text.substr(text.find("<credits"));
    }

    /// Every kind of element the file knows.
    static std::string fullProject() {
        // The fractions used here, such as 0.25, 1.5 and 2.75, have exact binary forms, so they
        // can be read and printed again without drifting. The two volume factors differ so that
        // the saved text shows whether music and recording kept their own.
        return "<?xml version=\"1.0\"?><movieeditor slideshow=\"true\" version=\"2\"><tracks>" +
               creditsElement(cp_begin) + "<picture filename=\"" +
               uriOf(s_files->path("Фото 1.png")) +
               "\" duration=\"4\" rotation=\"1.5\"><kenburns><float name=\"startx\" "
               "value=\"0.25\"/><float name=\"endz\" value=\"0.5\"/></kenburns></picture>"
               "<transition name=\"med.plugins.transition.crossfade\" duration=\"1\" "
               "manualtransition=\"true\"/><video filename=\"" + uriOf(s_files->path("clip.mp4")) +
               "\" starttime=\"0.5\" duration=\"3\"><cuts><cut from=\"1\" to=\"1.5\"/>"
               "<cut from=\"2.25\" to=\"2.75\"/></cuts></video><picture filename=\"" +
               uriOf(kPicture) + "\" duration=\"5\" autoresizable=\"false\"/><emptyitem "
               "duration=\"2\" type=\"bt_gradient\" color=\"#0000FF\"/>" + creditsElement(cp_end) +
               "</tracks><musicitems><music filename=\"" + uriOf(s_files->path("music.wav")) +
               "\" volumeFactor=\"1.25\"/><musicEffect filename=\"" +
               uriOf(s_files->path("music.wav")) + "\" fromposition=\"1\" duration=\"2\" "
               "textid=\"med.bell\" originaltext=\"Bell\"/><recording filename=\"rec 1.wav\" "
               "fromposition=\"2\" duration=\"1.5\" volumeFactor=\"0.75\"/></musicitems>"
               "<subtitles><subtitle fromposition=\"1\" duration=\"2\" fadeduration=\"0.5\" "
               "order=\"0\"><documentdata/></subtitle></subtitles><display-system norm=\"pal\" "
               "aspect-ratio=\"16:9\"/><title name=\"\" default=\"Untitled\"/></movieeditor>";
    }

    // Redirects only the track list and the music list to the show. The text effect and the
    // recording manager remain those of the fixture and are shared by every show a test makes.
    SProjectTargets showTargets(CProbeFailingShow& show) {
        SProjectTargets target = targets();
        target.trackList = &show;
        target.musicList = &show.getMusicManager();
        // Music is probed through the application's handler and not the show's, so failProbes
        // affects the clips alone.
        target.makeMusicItem = [this](const wxFileName& file, double volume) {
            return peru::newObject<CMusicItem>(file, nullptr, volume,
                                               m_app->getMovieDiscHandler());
        };
        return target;
    }

    /// A fresh slideshow holding `text`, read as the project file in the folder.
    CProbeFailingShow* showOf(const std::string& text) {
        // The frame is passed as the parent, and a wxWidgets parent destroys its child windows, so
        // callers use the pointer without deleting it.
        auto* show = new CProbeFailingShow(m_frame, nullptr, CSlideDuration::create(*m_app),
                                           peru::newObject<CMusicManager>(), m_app, m_skin);
        show->getItemResolver()->stop();
        applyTo(*show, text);
        return show;
    }

    void applyTo(CProbeFailingShow& show, const std::string& text) {
        // No file resolver is set, unlike in read(), so the project's paths lead to the real
        // media. The reader's path places the project in the temporary folder, next to the folder
        // with the recording.
        auto reader = peru::newObject<CSettingsReader>(
            wxFileName(wxString::FromUTF8(s_files->path("Show.sedprj"))), false);
        reader->setBytes(text);
        // This ends only applyTo(); showOf() would still return its show, without the project's
        // items.
        ASSERT_TRUE(reader->loadState()) << text;
        SProjectTargets target = showTargets(show);
        applyProjectState(reader->getState(), target);
    }

    static lumi_test::CTempFolder* s_files;
};
lumi_test::CTempFolder* CProjectRoundTripShowTest::s_files = nullptr;

TEST_F(CProjectRoundTripShowTest, SavedShowReadIntoAFreshTimelineSavesTheSameText) {
    ASSERT_TRUE(m_app->getPluginManager()->load());
    // The comparison starts from the first save, not from the handwritten project, because saving
    // changes the form of values: a cut from 2.25 is written as 2.250000. From then on the text
    // has to be stable.
    const std::string first = saveTimeline(*showOf(fullProject()), "Tom & Jerry <1>");
    const std::string second = saveTimeline(*showOf(first), "Tom & Jerry <1>");
    EXPECT_EQ(first, second);
    // Equal texts alone would also result if both saves dropped the same element, so each kind is
    // looked up in the first one.
    for (const std::string& part :
         {std::string("<kenburns>"), std::string("med.plugins.transition.crossfade"),
          std::string("<emptyitem"), std::string("<subtitle"), uriOf(s_files->path("Фото 1.png")),
          std::string("<cut from=\"2.250000\" to=\"2.750000\"/>"), std::string("<credits"),
          std::string("originaltext=\"Bell\""), std::string("volumeFactor=\"1.250000\""),
          std::string("filename=\"rec 1.wav\""), std::string("volumeFactor=\"0.750000\""),
          std::string("Tom &amp; Jerry &lt;1&gt;")})
        EXPECT_NE(first.find(part), std::string::npos) << part << "\n" << first;
    // Both credits, and the music's length as the engine probed it.
    EXPECT_NE(first.find("<credits", first.find("<credits") + 1), std::string::npos) << first;
    // fullProject() gives this element no duration, so 3.000000 can only come from probing the 3
    // second file.
    EXPECT_NE(first.find("<music filename=\"" + uriOf(s_files->path("music.wav")) +
                         "\" duration=\"3.000000\""),
              std::string::npos)
        << first;
}

TEST_F(CProjectRoundTripShowTest, AClipProbeThatRaisesLeavesTheOpenShowAsItWas) {
    ASSERT_TRUE(m_app->getPluginManager()->load());
    CProbeFailingShow* show = showOf(fullProject());
    // The saved text serves as a snapshot of tracks, subtitles and music together.
    const std::string before = saveTimeline(*show, "Show");
    const int recordings = m_app->getRecordingManager()->getCount();
    // Set only now, since showOf() needed working probes to take in its own clip.
    show->failProbes = true;
    // The clip comes last among the tracks, after everything else was made.
    const std::string other = project(
        "<picture filename=\"" + uriOf(kPicture) + "\" duration=\"7\"/><video filename=\"" +
            uriOf(s_files->path("clip.mp4")) + "\" starttime=\"0\" duration=\"1\"/>",
        "<subtitle fromposition=\"0\" duration=\"1\" order=\"0\"><documentdata/></subtitle>");
    // The steps of applyTo() are repeated here so that loading must succeed and only the apply
    // step is expected to throw.
    auto reader = peru::newObject<CSettingsReader>(
        wxFileName(wxString::FromUTF8(s_files->path("Show.sedprj"))), false);
    reader->setBytes(other);
    ASSERT_TRUE(reader->loadState());
    SProjectTargets target = showTargets(*show);
    EXPECT_THROW(applyProjectState(reader->getState(), target), CError);
    EXPECT_EQ(saveTimeline(*show, "Show"), before);
    EXPECT_EQ(m_app->getRecordingManager()->getCount(), recordings);
    // The rejected project asks for the text effect to be shown, while fullProject() has no
    // effects element. A shown effect would mean it was changed before the clip probe raised.
    EXPECT_FALSE(m_effect->isShown());
}

}  // namespace
}  // namespace med
