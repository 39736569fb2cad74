// The show's movie description from a scripted timeline walk (pictures, transitions, a
// subtitle, credits, music and a recording): the two texts judged by xmllint, the video
// part rendered by the engine stand-in and its sound measured by ffprobe.
#include "med/production/writers/movie_description.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "med/media/movie_disc_handler.h"
#include "med/production/engine_render.h"
#include "med/production/scripted_show.h"
#include "med/shell/movie_editor_app.h"
#include "quorvane.h"
#include "support/pinned_environment.h"
#include "support/temp_folder.h"

namespace med {
namespace {

// Runs makeMovieDescription over a scripted show and checks the two texts it fills, one for video
// and one for audio. Each test first adjusts the show, such as its music or an empty timeline, and
// then generates both texts. They are examined by XPath and, where timing matters, by rendering
// the frames or the sound. The show also keeps the writers it handed out, which lets one test see
// what each was given.
class CMovieDescriptionTest : public CScriptedShowFilesTest {
protected:
    void SetUp() override {
        CScriptedShowFilesTest::SetUp();
        // After a fatal failure in the base SetUp the services and files may be incomplete, so the
        // show is not built.
        if (HasFatalFailure())
            return;
        show = std::make_unique<CScriptedShow>(m_services, files);
        show->music->addItem(
            peru::newObject<CMusicItem>(wxFileName(files.path("song.wav")), nullptr, 1.0));
    }

    /// The sound of the audio text as raw 16-bit stereo at 48 kHz; false on an error.
    static bool renderSound(const std::string& audio, std::string& bytes) {
        // The parameters borrow the text through c_str(), so the audio string must stay alive
        // until the extractor is released.
        quorvane_audio_extractor_params p{48000, 0, audio.c_str(), "C:\\", "", "", ""};
        quorvane_audio_extractor* x = MovieDisc_getAudioExtractor(nullptr, nullptr, &p, 0, 0);
        if (!x)
            return false;
        x->vtbl->start(x);
        // A null chunk marks the end of the sound. Each chunk is released after its bytes are
        // copied, and the extractor itself last.
        while (quorvane_audio_chunk* chunk = x->vtbl->nextChunk(x)) {
            bytes.append(static_cast<const char*>(chunk->vtbl->getData(chunk)),
                         size_t(chunk->vtbl->getByteLength(chunk)));
            chunk->vtbl->release(chunk);
        }
        x->vtbl->release(x);
        return true;
    }

    std::unique_ptr<CScriptedShow> show;
};

TEST_F(CMovieDescriptionTest, VideoTextOmitsTheAudioPartAndTheAudioTextTheVideoPart) {
    show->music->setMusicAllowedOnEndCredits(false);
    wxString video, audio;
    makeMovieDescription(*show, true, video, audio);
    const std::string videoBytes = video.utf8_string(), audioBytes = audio.utf8_string();
    ASSERT_TRUE(wellFormed(videoBytes)) << videoBytes;
    ASSERT_TRUE(wellFormed(audioBytes)) << audioBytes;
    EXPECT_EQ("0", xpath(videoBytes, "count(//audiotracklist)"));
    EXPECT_EQ("0", xpath(audioBytes, "count(//videotracklist)"));
    EXPECT_EQ("10.4", xpath(videoBytes, "number(/infile/videotracklist/@duration)"));
    // The recording, and the music up to the closing credits it must not play under.
    EXPECT_EQ("1", xpath(audioBytes, "count(//audio[contains(@src, \"voice.wav\")])"));
    // At least one, because the writer may split the music into several pieces.
    EXPECT_LE(1, std::stoi(xpath(audioBytes, "count(//audio[contains(@src, \"song.wav\")])")));
    // Looks for a music piece that ends after 8.5 seconds, where the closing credits begin; the
    // extra 0.0001 absorbs rounding in the written numbers.
    EXPECT_EQ("0", xpath(audioBytes, "count(//track[audio[contains(@src, \"song.wav\")] and "
                                     "@start + audio/@duration > 8.5001])"));
}

TEST_F(CMovieDescriptionTest, CreditsAtBothEndsReachOnlyTheAudioWriter) {
    wxString video, audio;
    makeMovieDescription(*show, false, video, audio);
    // The first writer makes the video text and the second the audio text. The audio writer is
    // told of both ends: a null entry for the missing opening credits, then the closing ones.
    ASSERT_EQ(2u, show->writers.size());
    EXPECT_TRUE(show->writers[0]->credits.empty());
    ASSERT_EQ(2u, show->writers[1]->credits.size());
    EXPECT_FALSE(show->writers[1]->credits[0]);
    EXPECT_EQ(show->closing, show->writers[1]->credits[1]);
}

TEST_F(CMovieDescriptionTest, EngineRendersTheShowFrameForFrameWithSoundAsLong) {
    show->music->setMusicAllowedOnEndCredits(true);
    wxString video, audio;
    makeMovieDescription(*show, true, video, audio);
    // Rounds to the nearest frame, since length times 25 may fall just below a whole number in
    // floating point.
    EXPECT_EQ(int(std::lround(kScriptedShowLength * 25)), renderedFrames(video.utf8_string()));

    std::string sound;
    ASSERT_TRUE(renderSound(audio.utf8_string(), sound));
    // Raw samples have no header, so ffprobe must be told the same format, rate and channel count
    // that renderSound produced.
    const lumi_test::SToolResult probe = lumi_test::runTool(
        "ffprobe -v error -f s16le -ar 48000 -ac 2 -show_entries format=duration -of csv=p=0 "
        "@FILE@",
        sound);
    ASSERT_EQ(0, probe.exitCode) << probe.output;
    // The sound may differ from the show's length by at most one frame, 0.04 seconds.
    EXPECT_NEAR(kScriptedShowLength, std::stod(probe.output), 1.0 / 25);
}

TEST_F(CMovieDescriptionTest, EmptyTimelineRendersDespiteTheFadeBeforeTheStart) {
    show->empty = true;
    // Replaces the manager filled in SetUp, so the song does not give the empty show any sound.
    show->music = peru::newObject<CMusicManager>();
    wxString video, audio;
    makeMovieDescription(*show, true, video, audio);
    const std::string bytes = video.utf8_string();
    ASSERT_TRUE(wellFormed(bytes));
    // The track starts one second before zero, and the text must still be well formed and render,
    // giving no frames.
    EXPECT_EQ("-1", xpath(bytes, "number(/infile/videotracklist/track/@start)"));
    EXPECT_TRUE(wellFormed(audio.utf8_string()));
    EXPECT_EQ(0, renderedFrames(bytes)) << bytes;
}

}  // namespace
}  // namespace med
