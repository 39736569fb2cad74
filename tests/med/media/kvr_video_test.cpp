// The video frame grabber over the framework stand-in: pictures judged against FFmpeg's
// own by ImageMagick's PSNR, sizes, end of stream, ranges, seeks with and without a new
// graph, crafted and stalled decoders, failed opens and damaged files.
#include "med/media/kvr_video.h"

#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/image.h>

#include "med/core/error.h"
#include "med/media/movie_disc_handler.h"
#include "med/media/movie_disc_handler_movie_info.h"
#include "support/gui_app.h"
#include "support/outside_tool.h"
#include "support/temp_folder.h"

namespace med {
namespace {

// A width of 640 at 16:9 gives 640 x 360, the size of the clips themselves, so pictures in mode 0
// can be compared without a change of scale.
constexpr int kDisplayWidth = 640;
constexpr double kWide = 16.0 / 9.0;

/// Clips made once for the suite by FFmpeg's own tools.
class CKVRVideoTest : public lumi_test::CGuiTest {
protected:
    // The base set-up runs first, and the image handlers are needed before any picture can be
    // saved as PNG. Both clips hold the same ten seconds at 30 frames a second, so the same times
    // can be tried on either codec.
    static void SetUpTestSuite() {
        lumi_test::CGuiTest::SetUpTestSuite();
        wxInitAllImageHandlers();
        s_folder = new lumi_test::CTempFolder;
        const std::string source = "ffmpeg -v error -y -f lavfi -i testsrc2=d=10:s=640x360:r=30 ";
        ASSERT_EQ(0, run(source + "-c:v mpeg4 -q:v 2 '" + clip("clip.avi") + "'"));
        ASSERT_EQ(0, run(source + "-c:v libx264 -pix_fmt yuv420p '" + clip("clip.mp4") + "'"));
    }
    static void TearDownTestSuite() {
        delete s_folder;
        s_folder = nullptr;
    }

    // Returns the raw status of std::system, which is good only for a comparison with 0.
    static int run(const std::string& command) { return std::system(command.c_str()); }
    static std::string clip(const std::string& name) { return s_folder->path(name); }

    /// Media information naming `decoder` of `module`.
    static peru::P<CMovieDiscHandlerMovieInfo> infoNaming(const std::string& decoder,
                                                          const std::string& module) {
        const std::string xml = "<media-info><decodeinfo-video decoder='" + decoder +
                                "' dll='" + module + "'/></media-info>";
        return peru::newObject<CMovieDiscHandlerMovieInfo>(xml.c_str(), nullptr, 0, 0);
    }
    // The module is the same for each decoder name given here, and no manager is passed, so these
    // videos are closed by no sweep.
    static peru::P<CKVRVideo> videoOf(const std::string& path, const std::string& decoder,
                                      int sizeMode = 0) {
        return peru::newObject<CKVRVideo>(wxFileName(path), sizeMode, kDisplayWidth, kWide,
                                          infoNaming(decoder, "tlm_lumitest.dll"), nullptr);
    }

    /// ImageMagick's PSNR of our picture against FFmpeg's at the same time, scaled to
    /// our size or by `filter`. Tiny pictures of the busy test pattern differ by scaler
    /// alone: `filter` pictures are compared after box-averaging both to a third, which
    /// still tells frames apart.
    static double psnrAgainstFfmpeg(const wxImage& picture, const std::string& path, double time,
                                    const std::string& filter = {}) {
        // Both names are used again by each comparison, so a call overwrites the pictures of the
        // one before it.
        const std::string ours = s_folder->path("ours.png");
        const std::string theirs = s_folder->path("theirs.png");
        EXPECT_TRUE(picture.SaveFile(ours, wxBITMAP_TYPE_PNG));
        const std::string size =
            std::to_string(picture.GetWidth()) + "x" + std::to_string(picture.GetHeight());
        const std::string scaling = filter.empty() ? "-s " + size : "-vf " + filter;
        EXPECT_EQ(0, run("ffmpeg -v error -y -ss " + std::to_string(time) + " -i '" + path +
                         "' -frames:v 1 " + scaling + " '" + theirs + "'"));
        if (!filter.empty()) {
            // The exclamation mark makes ImageMagick take the size exactly instead of keeping the
            // aspect. A 90 x 50 picture becomes 30 x 16, and both files must end up equal in size
            // to be compared.
            const std::string third = std::to_string(picture.GetWidth() / 3) + "x" +
                                      std::to_string(picture.GetHeight() / 3) + "!";
            for (const std::string& file : {ours, theirs})
                EXPECT_EQ(0, run("convert '" + file + "' -filter box -resize " + third + " '" +
                                 file + "'"));
        }
        // The compare tool writes its metric to the error stream, hence the redirection; "null:"
        // discards the difference picture.
        lumi_test::SToolResult r =
            lumi_test::runTool("compare -metric PSNR '" + ours + "' '" + theirs + "' null: 2>&1");
        // Identical pictures have an infinite PSNR, reported here as 100 so that the result stays
        // finite. Output that doesn't start with a number becomes 0 and so fails the "at least"
        // checks.
        return r.output.rfind("inf", 0) == 0 ? 100.0 : std::atof(r.output.c_str());
    }

    // Looks at the three colour bytes of each pixel and ignores alpha. The cast comes first so
    // that the product is formed in size_t rather than int. The image must be valid.
    static bool isBlack(const wxImage& image) {
        const unsigned char* p = image.GetData();
        return std::all_of(p, p + size_t(image.GetWidth()) * image.GetHeight() * 3,
                           [](unsigned char c) { return c == 0; });
    }

    static lumi_test::CTempFolder* s_folder;
};

lumi_test::CTempFolder* CKVRVideoTest::s_folder = nullptr;

// Modes 2 and 3 expect even heights: 90 / (16/9) = 50.6 gives 50, 90 / (4/3) = 67.5 gives 68, and
// 50 / (4/3) = 37.5 gives 38. Mode 1 drops the fraction, so 53.5 gives 53.
TEST(CKVRVideoSizeTest, PictureSizePerModeAndAspect) {
    struct SCase {
        int mode;
        double aspect;
        wxSize expected;
    } const cases[] = {
        {1, 16.0 / 9.0, {96, 54}},  {1, 4.0 / 3.0, {96, 72}},   {2, 16.0 / 9.0, {90, 50}},
        {2, 4.0 / 3.0, {90, 68}},   {3, 16.0 / 9.0, {50, 28}},  {3, 4.0 / 3.0, {50, 38}},
        {0, 16.0 / 9.0, {854, 480}}, {0, 4.0 / 3.0, {768, 576}}, {4, 16.0 / 9.0, {1024, 576}},
        // An odd height stays odd in mode 1 only.
        {1, 96.0 / 53.5, {96, 53}}, {2, 90.0 / 49.5, {90, 50}},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const SCase& c = cases[i];
        // Only modes 0 and 4 take their width from this argument: 854 at 16:9 gives 480 lines and
        // 1024 gives 576. Modes 1 to 3 expect 96, 90 and 50 although 1024 is passed.
        const int width = c.mode == 0 ? (c.aspect > 1.5 ? 854 : 768) : 1024;
        EXPECT_EQ(c.expected, CKVRVideo::pictureSize(c.mode, width, c.aspect)) << "case " << i;
    }
}

TEST_F(CKVRVideoTest, PicturesMatchFfmpegsOwn) {
    peru::P<CMovieDiscHandler> engine = peru::newObject<CMovieDiscHandler>();
    for (const char* name : {"clip.avi", "clip.mp4"}) {
        // This constructor takes the disc handler in place of ready media information, so the test
        // names no decoder itself.
        peru::P<CKVRVideo> video = peru::newObject<CKVRVideo>(wxFileName(clip(name)), 0, *engine,
                                                              kDisplayWidth, kWide, nullptr);
        for (double time : {0.0, 2.5, 7.0}) {
            wxBitmap* bitmap = video->getFrameBitmap(time);
            ASSERT_NE(nullptr, bitmap) << name << " at " << time;
            EXPECT_EQ(wxSize(640, 360), bitmap->GetSize());
            // The limit of 30 dB leaves room for small differences in decoding and colour
            // conversion, which keep the two pictures from being identical.
            EXPECT_GE(psnrAgainstFfmpeg(bitmap->ConvertToImage(), clip(name), time), 30.0)
                << name << " at " << time;
        }
    }
}

TEST_F(CKVRVideoTest, SmallModesKeepThePicture) {
    peru::P<CKVRVideo> video = videoOf(clip("clip.mp4"), "ffmpeg05.decoder", 2);
    wxImage image = video->getFrameImage(2.5);
    ASSERT_TRUE(image.IsOk());
    EXPECT_EQ(wxSize(90, 50), image.GetSize());
    // The graph's resizer keeps the picture's shape (16:9 in 90 x 50) with a black border.
    const std::string fit = "scale=88:50,pad=90:50:0:0";
    // Fifty lines at 16:9 would be 88.9 wide, so FFmpeg's picture is scaled to 88 columns and
    // placed at the left edge, with two black columns padded on the right.
    EXPECT_GE(psnrAgainstFfmpeg(image, clip("clip.mp4"), 2.5, fit), 25.0);
    // A picture 0.2 s later, six frames on, must miss the same limit; otherwise the check above
    // would also accept a wrong frame.
    EXPECT_LT(psnrAgainstFfmpeg(image, clip("clip.mp4"), 2.7, fit), 25.0);
}

TEST_F(CKVRVideoTest, TimeBeyondTheEndGivesTheBlackDisplayPicture) {
    peru::P<CKVRVideo> video = videoOf(clip("clip.avi"), "ffmpeg05.decoder");
    // The clip lasts ten seconds, so no frame exists at 30. The substitute has the display size
    // here, unlike the 100 x 100 one expected from a decoder that yields nothing.
    wxBitmap* bitmap = video->getFrameBitmap(30.0);
    ASSERT_NE(nullptr, bitmap);
    EXPECT_EQ(wxSize(640, 360), bitmap->GetSize());
    EXPECT_TRUE(isBlack(bitmap->ConvertToImage()));
    // The video stays usable for earlier times.
    EXPECT_FALSE(isBlack(video->getFrameImage(1.0)));
}

/// Records the offered times; keeps every other frame and stops after `stopAfter`.
class CRecordingListener : public CKVRVideo::IBitmapRangeListener {
public:
    explicit CRecordingListener(size_t stopAfter = 0) : m_stopAfter(stopAfter) {}
    // The two answers are independent: the return value says whether this frame is kept, and the
    // flag whether more are wanted. Counting after the push makes the first, third and fifth
    // frames the kept ones.
    bool onFrame(CKVRVideo::SFrame* frame, bool* stop) override {
        times.push_back(frame->time);
        withBitmap += frame->bitmap != nullptr;
        // A limit of 0 means that the listener never asks to stop.
        if (m_stopAfter && times.size() == m_stopAfter)
            *stop = true;
        return times.size() % 2 == 1;
    }
    std::vector<double> times;
    int withBitmap = 0;

private:
    size_t m_stopAfter;
};

TEST_F(CKVRVideoTest, RangeOffersAscendingFramesWithinItsTimes) {
    peru::P<CKVRVideo> video = videoOf(clip("clip.avi"), "ffmpeg05.decoder", 3);
    CRecordingListener listener;
    const CKVRVideo::TFrameList& kept = video->getFrameRange(2.0, 4.0, &listener);
    // The bounds allow one offer either way around 50, which is 25 for each second of the
    // two-second range, fewer than the clip's own 30.
    ASSERT_GE(listener.times.size(), 49u);
    EXPECT_LE(listener.times.size(), 51u);
    EXPECT_TRUE(std::is_sorted(listener.times.begin(), listener.times.end()));
    // The small tolerance absorbs rounding in frame times that fall on the edges of the range.
    EXPECT_GE(listener.times.front(), 2.0 - 1e-6);
    EXPECT_LE(listener.times.back(), 4.0 + 1e-6);
    EXPECT_EQ(int(listener.times.size()), listener.withBitmap);
    // Rounds up because the first offer is kept: 50 offers leave 25 frames, and 51 leave 26.
    EXPECT_EQ((listener.times.size() + 1) / 2, kept.size());
    EXPECT_EQ(wxSize(50, 28), kept.front()->image.GetSize());

    // The list checked above is a reference, not a copy, so its checks are finished before the
    // same video is asked for another range. Once the third offer sets the flag, no fourth may
    // follow.
    CRecordingListener stopping(3);
    video->getFrameRange(5.0, 8.0, &stopping);
    EXPECT_EQ(3u, stopping.times.size());
}

TEST_F(CKVRVideoTest, OnlyAnEarlierTimeRebuildsTheGraph) {
    peru::P<CKVRVideo> video = videoOf(clip("clip.mp4"), "lumitest.decoder");
    ASSERT_NE(nullptr, video->getFrameBitmap(5.0));
    // Taken after the first picture, so the build made by opening is already in the count. Going
    // from 5.0 back to 2.0 must add one, and going on from 2.0 to 7.0 none.
    const int builds = video->getGraphBuildCountForTesting();
    ASSERT_NE(nullptr, video->getFrameBitmap(2.0));
    EXPECT_EQ(builds + 1, video->getGraphBuildCountForTesting());
    wxImage later = video->getFrameImage(7.0);
    EXPECT_EQ(builds + 1, video->getGraphBuildCountForTesting());
    // Keeping the graph is only right if the seek still lands on the wanted frame, so the picture
    // is judged as well as the count.
    EXPECT_GE(psnrAgainstFfmpeg(later, clip("clip.mp4"), 7.0), 30.0);

    // The FFmpeg-named decoder builds a fresh graph for every seek.
    peru::P<CKVRVideo> ffmpeg = videoOf(clip("clip.mp4"), "ffmpeg05.decoder");
    ffmpeg->getFrameImage(1.0);
    const int first = ffmpeg->getGraphBuildCountForTesting();
    ffmpeg->getFrameImage(3.0);
    EXPECT_EQ(first + 1, ffmpeg->getGraphBuildCountForTesting());
}

TEST_F(CKVRVideoTest, DecoderThatNeverProducesEndsWithTheBlackSubstitute) {
    peru::P<CKVRVideo> video = videoOf(clip("clip.avi"), "lumitest.stalled");
    wxBitmap* bitmap = video->getFrameBitmap(1.0);
    ASSERT_NE(nullptr, bitmap);
    EXPECT_EQ(wxSize(100, 100), bitmap->GetSize());
    EXPECT_TRUE(isBlack(bitmap->ConvertToImage()));
    CRecordingListener listener;
    // The substitute picture belongs to single requests only: a range from the same decoder keeps
    // no frames at all.
    EXPECT_TRUE(video->getFrameRange(0.0, 2.0, &listener).empty());
}

TEST_F(CKVRVideoTest, FailedOpenRaisesAndLeavesNothingBehind) {
    struct SCase {
        std::string file, decoder, module, text;
    } const cases[] = {
        {clip("missing.avi"), "ffmpeg05.decoder", "tlm_ffmpeg05.dll",
         "CKVRVideo: could not build KVR Graph with decoder: ffmpeg05.decoder"},
        {clip("clip.avi"), "nosuch.decoder", "tlm_nosuch.dll",
         "CKVRVideo: could not build KVR Graph with decoder: nosuch.decoder"},
    };
    for (const SCase& c : cases) {
        peru::P<CKVRVideo> video = peru::newObject<CKVRVideo>(
            wxFileName(c.file), 0, kDisplayWidth, kWide, infoNaming(c.decoder, c.module), nullptr);
        // Makes one attempt on the same video object, which must raise the same error each time
        // and be closed afterwards. A failed open may therefore neither leave the object half open
        // nor change what the next attempt reports.
        auto failOpen = [&] {
            try {
                video->getFrameBitmap(1.0);
                ADD_FAILURE() << c.decoder << ": no error";
            } catch (const CError& e) {
                EXPECT_EQ(9, e.getCode());
                EXPECT_EQ(c.text, e.getString());
            }
            EXPECT_FALSE(video->isOpen());
        };
        // Three attempts come before the baseline, so that memory allocated once and then kept
        // isn't counted as a leak.
        for (int i = 0; i < 3; ++i)
            failOpen();
        // A context with its loaded modules, graph and nodes is some kilobytes; twenty
        // leaked builds would be far above this margin.
        const size_t before = mallinfo2().uordblks;
        for (int i = 0; i < 20; ++i)
            failOpen();
        // uordblks is the number of bytes in use from malloc. The margin of 16 KiB over twenty
        // attempts comes to about 819 bytes for each.
        EXPECT_LT(mallinfo2().uordblks, before + 16 * 1024) << c.decoder;
    }
    // Without media information no decoder is known.
    peru::P<CMovieDiscHandler> engine = peru::newObject<CMovieDiscHandler>();
    peru::P<CKVRVideo> unknown = peru::newObject<CKVRVideo>(
        wxFileName(clip("missing.avi")), 0, *engine, kDisplayWidth, kWide, nullptr);
    EXPECT_THROW(unknown->open(), CError);
}

TEST_F(CKVRVideoTest, DamagedFilesGiveAnErrorOrABlackPicture) {
    // The fixed seed gives the same noise on each run, so a failure can be repeated.
    std::mt19937 random(7);
    std::string noise(200000, '\0');
    for (char& c : noise)
        c = static_cast<char>(random());
    lumi_test::writeBytes(clip("noise.mp4"), noise);
    lumi_test::writeBytes(clip("empty.mp4"), "");
    const std::string whole = lumi_test::readBytes(clip("clip.mp4"));
    // FFmpeg writes the index of an MP4 at its end by default, so the first half holds picture
    // data without the index needed to find it.
    lumi_test::writeBytes(clip("cut.mp4"), whole.substr(0, whole.size() / 2));
    // A transport stream whose picture size changes half-way.
    ASSERT_EQ(0, run("ffmpeg -v error -y -f lavfi -i testsrc2=d=2:s=320x240:r=25 -c:v mpeg2video '" +
                     clip("a.ts") + "' && ffmpeg -v error -y -f lavfi -i testsrc2=d=2:s=640x360:r=25 "
                     "-c:v mpeg2video '" + clip("b.ts") + "' && cat '" + clip("a.ts") + "' '" +
                     clip("b.ts") + "' > '" + clip("changing.ts") + "'"));
    for (const char* name : {"noise.mp4", "empty.mp4", "cut.mp4", "changing.ts"}) {
        peru::P<CKVRVideo> video = videoOf(clip(name), "ffmpeg05.decoder", 1);
        // For the joined stream of two plus two seconds, these times fall in the first picture
        // size, in the second, and past the end.
        for (double time : {0.5, 3.0, 9.0}) {
            try {
                wxImage image = video->getFrameImage(time);
                if (image.IsOk()) {
                    // Mode 1 pictures are 96 wide; a substitute may have another size but must
                    // then be black. An invalid image is accepted too, and so is a CError with
                    // code 9, while an exception of another type fails the test.
                    EXPECT_TRUE(image.GetWidth() == 96 || isBlack(image)) << name << " " << time;
                }
            } catch (const CError& e) {
                EXPECT_EQ(9, e.getCode()) << name;
            }
        }
        CRecordingListener listener;
        try {
            video->getFrameRange(0.0, 5.0, &listener);
        } catch (const CError&) {
            // Opening refused the file: nothing more to judge.
        }
    }
}

}  // namespace
}  // namespace med
