// The slideshow writer's descriptions for the Ken Burns and transition dialogs'
// previews over the shipped catalogue: xmllint judges the two parts, the engine
// stand-in renders the pictures.
#include "med/production/writers/dialog_preview_writers.h"

#include <string>

#include <gtest/gtest.h>

#include "med/effects/effect_hooks.h"
#include "med/effects/ken_burns.h"
#include "med/effects/plugin_manager.h"
#include "med/production/engine_render.h"
#include "med/production/scripted_show.h"
#include "med/shell/movie_editor_app.h"
#include "med/transitions/transition_preview.h"

namespace med {
namespace {

// Writes preview descriptions for one effect and one transition, then judges each result twice.
// XPath queries on the text check its structure and values, and rendering the video part checks
// that it yields the expected number of frames. The fixture prepares the picture files and loads
// the plugin catalogue, which has to happen before a writer runs. Each preview comes as two texts,
// and both tests pass the audio one to the same helper.
class CDialogPreviewWritersTest : public CScriptedShowFilesTest {
protected:
    void SetUp() override {
        // The writers take the catalogue of the application object, as in the program.
        registerEffectHooks();
        // The hooks are registered before the base class sets up the scripted files and before the
        // catalogue is loaded below.
        CScriptedShowFilesTest::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so it has to be
        // checked here before going on.
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(getMovieEditorApp()->getPluginManager());
        ASSERT_TRUE(getMovieEditorApp()->getPluginManager()->load());
    }

    // The audio text must hold one audio track list and no video, the mirror image of what the
    // video text holds. The assertion ends only this helper, and the calling test carries on.
    void expectAudioPartOnly(const wxString& audio) {
        const std::string bytes = audio.utf8_string();
        ASSERT_TRUE(wellFormed(bytes)) << bytes;
        EXPECT_EQ("0", xpath(bytes, "count(//videotracklist)"));
        EXPECT_EQ("1", xpath(bytes, "count(//audiotracklist)"));
    }
};

TEST_F(CDialogPreviewWritersTest, KenBurnsPreviewIsThePictureOnWhiteWithItsMovement) {
    auto values = peru::newObject<CKenBurnsParams>(kKenBurnsCustom);
    // Start and end differ in the first and third values, so a writer that mixed up the two
    // positions would show in endx and endz below.
    values->setStart(0.25, 0.5, 1.0);
    values->setEnd(0.75, 0.5, 2.0);
    const SKenBurnsPreviewTexts texts = writeKenBurnsPreview(
        SKenBurnsPreviewPicture{wxFileName(files.path("p0.jpg")), 3.0, 90.0, values});
    const std::string video = texts.videoText.utf8_string();
    ASSERT_TRUE(wellFormed(video)) << video;
    EXPECT_EQ("0", xpath(video, "count(//audiotracklist)"));
    const std::string filter = "/infile/videotracklist/track/filter";
    EXPECT_EQ("1", xpath(video, "count(" + filter + ")"));
    EXPECT_EQ("1", xpath(video, "count(" + filter + "/*[@name=\"first\"][contains(@value, "
                                "\"p0.jpg\")])"));
    EXPECT_EQ("#FFFFFF", xpath(video, "string(" + filter + "/string[@name=\"color\"]/@value)"));
    // number() compares by value, so 90 and 90.0 in the text are both accepted.
    EXPECT_EQ("90", xpath(video, "number(" + filter + "/float[@name=\"rotation\"]/@value)"));
    EXPECT_EQ("0.75", xpath(video, "number(" + filter + "/float[@name=\"endx\"]/@value)"));
    EXPECT_EQ("2", xpath(video, "number(" + filter + "/float[@name=\"endz\"]/@value)"));
    expectAudioPartOnly(texts.audioText);
    // Three seconds at 25 frames per second.
    EXPECT_EQ(75, renderedFrames(video));
}

TEST_F(CDialogPreviewWritersTest, TransitionPreviewJoinsTheTwoPicturesForFiveSeconds) {
    STransitionPreviewSample sample;
    sample.firstPicture = wxFileName(files.path("p0.jpg"));
    sample.secondPicture = wxFileName(files.path("p1.jpg"));
    // The first transition the dialogs offer.
    const CPluginManager& plugins = *getMovieEditorApp()->getPluginManager();
    // The loop stops at the first match because the condition tests sample.transition. If nothing
    // is offered it stays null, and the assertion below ends the test.
    for (int i = 0; i < plugins.getItemCount() && !sample.transition; ++i)
        if (isOfferedTransition(*plugins.getItemAt(i)))
            sample.transition = plugins.getItemAt(i);
    ASSERT_TRUE(sample.transition);
    const STransitionPreviewTexts texts = writeTransitionPreview(sample);
    const std::string video = texts.videoText.utf8_string();
    ASSERT_TRUE(wellFormed(video)) << video;
    EXPECT_EQ("3", xpath(video, "count(/infile/videotracklist/track)"));
    // The transition starts at second 1 and lasts 3, which leaves one second before and one after
    // it within the five-second preview.
    EXPECT_EQ("1", xpath(video, "count(//track[@start=1 and @duration=3]/filter[contains(@src, "
                                "\"" + sample.transition->getFile().GetFullName().utf8_string() +
                                "\")])"));
    expectAudioPartOnly(texts.audioText);
    // Five seconds at 25 frames per second.
    EXPECT_EQ(125, renderedFrames(video));
}

}  // namespace
}  // namespace med
