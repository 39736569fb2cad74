// Menu movie animations through the real movie engine on a 2 s clip that
// ffmpeg makes: poster, hand-over, frames judged against ffmpeg's own decode,
// the measured delay, seeking to a chapter, stopping (also during an
// extraction), a failing engine, the record's own texts, and where the last
// reference and the pictures go.
#include "authed/data/movie_animation.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/graphics.h>
#include <wx/image.h>
#include <wx/xml/xml.h>

#include "authed/data/movie_file.h"
#include "graphics/pixels.h"
#include "moviedisc/handler/movie_disc_handler.h"
#include "support/gui_app.h"
#include "support/outside_tool.h"
#include "support/temp_folder.h"

namespace authed::data {
namespace {

constexpr int kWidth = 160;
constexpr int kHeight = 120;
/// Frames per second the tests ask of the engine: its interval (100 ms) is
/// told apart from the 40 ms default.
constexpr int kRate = 10;

/// True when `done` holds within five seconds.
bool waitFor(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

/// Descriptors of this process open on `path`: the engine holds one while an
/// extractor over the clip has not been closed.
int openDescriptors(const std::string& path) {
    int count = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
        std::error_code ignored;
        count += std::filesystem::read_symlink(entry.path(), ignored) == path;
    }
    return count;
}

/// The frame at `seconds` as ffmpeg decodes it, in RGB.
wxImage ffmpegFrame(const std::string& clip, double seconds) {
    const lumi_test::SToolResult raw =
        lumi_test::runTool("ffmpeg -nostdin -v error -i '" + clip + "' -ss " +
                           std::to_string(seconds) + " -frames:v 1 -f rawvideo -pix_fmt rgb24 -");
    wxImage image(kWidth, kHeight);
    if (raw.output.size() == size_t(kWidth) * kHeight * 3)
        std::copy(raw.output.begin(), raw.output.end(), image.GetData());
    return image;
}

/// Mean difference of the colour channels.
double meanDifference(const wxImage& a, const wxImage& b) {
    if (a.GetSize() != b.GetSize())
        return 255.0;
    const size_t bytes = size_t(a.GetWidth()) * a.GetHeight() * 3;
    double sum = 0;
    for (size_t i = 0; i < bytes; ++i)
        sum += std::abs(int(a.GetData()[i]) - int(b.GetData()[i]));
    return sum / double(bytes);
}

/// What `draw` puts into a white picture of the clip's size.
wxImage drawn(CMovieAnimation& animation) {
    wxBitmap target(kWidth, kHeight, 24);
    {
        wxMemoryDC dc(target);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        std::unique_ptr<wxGraphicsContext> context(wxGraphicsContext::Create(dc));
        animation.draw(context.get(), graphics::SRect(0, 0, kWidth, kHeight));
    }
    return target.ConvertToImage();
}

class MovieAnimationTest : public lumi_test::CGuiTest {
protected:
    static void SetUpTestSuite() {
        CGuiTest::SetUpTestSuite();
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
            wxInitAllImageHandlers();
        s_folder = new lumi_test::CTempFolder();
        ASSERT_EQ(
            0, lumi_test::run("ffmpeg -nostdin -v error -f lavfi -i testsrc=size=160x120:rate=25 "
                              "-t 2 -pix_fmt yuv420p '" +
                              clip() + "'"));
    }
    static void TearDownTestSuite() {
        delete s_folder;
        s_folder = nullptr;
    }
    void TearDown() override {
        // Pictures handed to the main thread by other threads are freed now.
        wxTheApp->ProcessPendingEvents();
    }

    static std::string clip() { return s_folder->path("clip.mp4"); }

    static peru::P<CMovieFile> movieOf(const std::string& path) {
        peru::P<CMovieFile> movie = peru::newObject<CMovieFile>();
        movie->setFileName(wxFileName(wxString::FromUTF8(path)));
        movie->setDuration(2.0);
        movie->setWidth(kWidth);
        movie->setHeight(kHeight);
        return movie;
    }

    /// An animation of `movie` at the test rate, as a movie image makes it.
    peru::P<CMovieAnimation> animationOf(CMovie& movie, double startTime = 0.0) {
        moviedisc::handler::SAnimationNodeParams record;
        movie.fillAnimationInfo(record, 0.0, kWidth, kHeight);
        record.frameRateNum = kRate;
        return peru::newObject<CMovieAnimation>(kWidth, m_poster, movie.isMovieFile(), record,
                                                movie.getScreenType(), movie.writeDescription(0.0),
                                                kWidth, kHeight, startTime, 0);
    }

    /// Threads hold the animation while they work: one reference left means
    /// none runs any more.
    /// A movie file lets the engine skip up to half of its frames: the interval
    /// between two shown frames is one or two frame periods.
    static bool isFramePeriodStep(int delay) {
        return std::abs(delay - 1000 / kRate) <= 1 || std::abs(delay - 2000 / kRate) <= 1;
    }

    static bool threadsEnded(CMovieAnimation& animation) {
        return waitFor([&] { return animation.getReferenceCountForTesting() == 1; });
    }

    /// The blue poster fills the picture.
    bool showsPoster(CMovieAnimation& animation) {
        const wxImage inner = drawn(animation).GetSubImage(wxRect(4, 4, kWidth - 8, kHeight - 8));
        return graphics::countPixels(inner, *wxBLUE) == inner.GetWidth() * inner.GetHeight();
    }

    static lumi_test::CTempFolder* s_folder;
    wxBitmap m_poster = graphics::solidBitmap(kWidth, kHeight, *wxBLUE);
};

lumi_test::CTempFolder* MovieAnimationTest::s_folder = nullptr;

TEST_F(MovieAnimationTest, ShowsThePosterThenTheEnginesFramesAfterTheHandOver) {
    peru::P<CMovieAnimation> animation = animationOf(*movieOf(clip()));
    EXPECT_TRUE(showsPoster(*animation));
    EXPECT_FALSE(animation->isRunning());
    EXPECT_FALSE(animation->nextFrame());
    EXPECT_EQ(animation->getWidth(), -1);
    EXPECT_EQ(animation->getDelay(), 40);

    animation->start();
    ASSERT_TRUE(waitFor([&] { return animation->isRunning(); }));
    EXPECT_EQ(animation->getWidth(), kWidth);
    EXPECT_EQ(animation->getHeight(), kHeight);
    EXPECT_EQ(animation->getCurrentFrame(), nullptr) << "made at the first copy, on this thread";
    EXPECT_TRUE(showsPoster(*animation)) << "no frame copied yet";

    // The hand-over rendered frame 0; these are frames 1 and 2.
    ASSERT_TRUE(animation->nextFrame());
    EXPECT_EQ(animation->getDelay(), 40) << "one frame measures nothing";
    ASSERT_TRUE(animation->nextFrame());
    EXPECT_TRUE(isFramePeriodStep(animation->getDelay()));
    ASSERT_NE(animation->getCurrentFrame(), nullptr);
    const wxImage frame = animation->getCurrentFrame()->ConvertToImage();
    EXPECT_LT(meanDifference(frame, ffmpegFrame(clip(), 0.2)), 6.0);
    EXPECT_LT(meanDifference(drawn(*animation), frame), 2.0);

    // Rewinding frees the picture; the next copy makes one again and the
    // interval is measured anew.
    animation->rewind();
    EXPECT_EQ(animation->getCurrentFrame(), nullptr);
    EXPECT_EQ(animation->getDelay(), 40);
    ASSERT_TRUE(animation->nextFrame());
    ASSERT_NE(animation->getCurrentFrame(), nullptr);
    EXPECT_EQ(animation->getCurrentFrame()->GetWidth(), kWidth);
    EXPECT_TRUE(isFramePeriodStep(animation->getDelay())) << "whole milliseconds, truncated";

    animation->stop();
    EXPECT_FALSE(animation->isRunning());
    EXPECT_EQ(animation->getWidth(), -1);
    EXPECT_EQ(animation->getHeight(), -1);
    EXPECT_EQ(animation->getCurrentFrame(), nullptr);
    EXPECT_TRUE(showsPoster(*animation));
    ASSERT_TRUE(threadsEnded(*animation));
    EXPECT_EQ(openDescriptors(clip()), 0) << "the release thread closed the extractor";
}

TEST_F(MovieAnimationTest, SeeksToTheChapterTimeBeforeTheHandOver) {
    peru::P<CMovieAnimation> animation = animationOf(*movieOf(clip()), 1.0);
    animation->start();
    ASSERT_TRUE(waitFor([&] { return animation->isRunning(); }));
    ASSERT_TRUE(animation->nextFrame());
    const wxImage frame = animation->getCurrentFrame()->ConvertToImage();
    const double atChapter = meanDifference(frame, ffmpegFrame(clip(), 1.1));
    EXPECT_LT(atChapter, 6.0);
    EXPECT_LT(atChapter, meanDifference(frame, ffmpegFrame(clip(), 0.1)));
    animation->stop();
    ASSERT_TRUE(threadsEnded(*animation));
}

TEST_F(MovieAnimationTest, StopDuringTheExtractionClosesTheExtractorAndStaysIdle) {
    // Stops at different points of the extraction: before and after the
    // thread's last look at its cancel signal.
    for (int delayMs : {0, 1, 3, 10}) {
        peru::P<CMovieAnimation> animation = animationOf(*movieOf(clip()));
        animation->start();
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
        animation->stop();
        ASSERT_TRUE(threadsEnded(*animation)) << delayMs;
        EXPECT_FALSE(animation->isRunning()) << delayMs;
        EXPECT_TRUE(showsPoster(*animation)) << delayMs;
        EXPECT_EQ(openDescriptors(clip()), 0) << delayMs;
    }
}

TEST_F(MovieAnimationTest, AHandOverAfterStopIsClosedNotKept) {
    // A hand-over that passed its cancel test just before `stop`: here
    // played by the test itself, which is no running extraction.
    peru::P<CMovie> movie = movieOf(clip());
    peru::P<CMovieAnimation> animation = animationOf(*movie);
    animation->start();
    ASSERT_TRUE(waitFor([&] { return animation->isRunning(); }));
    animation->stop();

    moviedisc::handler::CMovieDiscHandler& engine =
        *moviedisc::handler::CMovieDiscHandler::getInstance();
    peru::P<moviedisc::handler::CEngineExtractor> late =
        engine.getAnimationExtractor(engine.createContext(2), animation->getRecord(), 1, 0);
    ASSERT_TRUE(late);
    quorvane_extractor* handle = late->getHandle();
    handle->vtbl->play(handle);
    ASSERT_TRUE(handle->vtbl->advance(handle)) << "the clip is open";
    animation->onExtractorReady(late.get());
    EXPECT_FALSE(animation->isRunning());
    ASSERT_TRUE(threadsEnded(*animation));
    EXPECT_EQ(openDescriptors(clip()), 0) << "closed, though the test still holds it";
}

TEST_F(MovieAnimationTest, NoExtractorOutlivesItsAnimation) {
    // The last reference goes in the middle of an extraction, while running,
    // and right after a stop; the description tells when the animation ended.
    const std::function<void(CMovieAnimation&)> moments[] = {
        [](CMovieAnimation& a) { a.start(); },
        [](CMovieAnimation& a) {
            a.start();
            ASSERT_TRUE(waitFor([&] { return a.isRunning(); }));
            ASSERT_TRUE(a.nextFrame());
        },
        [](CMovieAnimation& a) {
            a.start();
            ASSERT_TRUE(waitFor([&] { return a.isRunning(); }));
            a.stop();
        },
    };
    int index = 0;
    for (const auto& moment : moments) {
        peru::P<CMovie> movie = movieOf(clip());
        moviedisc::handler::SAnimationNodeParams record;
        movie->fillAnimationInfo(record, 0.0, kWidth, kHeight);
        peru::P<moviedisc::infilexml::CInfile> description = movie->writeDescription(0.0);
        peru::P<CMovieAnimation> animation = peru::newObject<CMovieAnimation>(
            kWidth, m_poster, true, record, 0, description, kWidth, kHeight, 0.0, 0);
        moment(*animation);
        animation = nullptr;
        ASSERT_TRUE(waitFor([&] { return description->getReferenceCountForTesting() == 1; }))
            << index;
        EXPECT_EQ(openDescriptors(clip()), 0) << index;
        ++index;
    }
}

TEST_F(MovieAnimationTest, ALastReferenceOnAnotherThreadFreesThePicturesOnTheMainThread) {
    peru::P<moviedisc::infilexml::CInfile> description;
    {
        peru::P<CMovie> movie = movieOf(clip());
        moviedisc::handler::SAnimationNodeParams record;
        movie->fillAnimationInfo(record, 0.0, kWidth, kHeight);
        description = movie->writeDescription(0.0);
        peru::P<CMovieAnimation> animation = peru::newObject<CMovieAnimation>(
            kWidth, m_poster, true, record, 0, description, kWidth, kHeight, 0.0, 0);
        EXPECT_EQ(m_poster.GetRefData()->GetRefCount(), 2) << "the poster is shared";
        animation->start();
    }
    // The extraction thread drops the last reference after its hand-over.
    ASSERT_TRUE(waitFor([&] { return description->getReferenceCountForTesting() == 1; }));
    EXPECT_EQ(m_poster.GetRefData()->GetRefCount(), 2) << "untouched off the main thread";
    wxTheApp->ProcessPendingEvents();
    EXPECT_EQ(m_poster.GetRefData()->GetRefCount(), 1);
    // The release thread still closes the extractor and its render-ahead worker.
    EXPECT_TRUE(waitFor([&] { return openDescriptors(clip()) == 0; }));
}

TEST_F(MovieAnimationTest, AFailingEngineLeavesItIdleWithItsPoster) {
    // The engine refuses the description outright, gives an extractor with
    // no frame size, or one that cannot render its first frame.
    const struct {
        const char* name;
        const char* infile;  // replaces the description text; null keeps the clip's
        int32_t width;
        const char* clipName;
    } cases[] = {
        {"a description that is no XML", "<infile", kWidth, "clip.mp4"},
        {"no description text", "", kWidth, "clip.mp4"},
        {"a frame width of 0", nullptr, 0, "clip.mp4"},
        {"a missing clip", nullptr, kWidth, "missing.mp4"},
    };
    for (const auto& c : cases) {
        peru::P<CMovieFile> movie = movieOf(s_folder->path(c.clipName));
        moviedisc::handler::SAnimationNodeParams record;
        movie->fillAnimationInfo(record, 0.0, kWidth, kHeight);
        record.width = c.width;
        if (c.infile)
            record.infile = c.infile;
        peru::P<CMovieAnimation> animation =
            peru::newObject<CMovieAnimation>(kWidth, m_poster, true, record, 0,
                                             movie->writeDescription(0.0), kWidth, kHeight, 0.0, 0);
        animation->start();
        ASSERT_TRUE(threadsEnded(*animation)) << c.name;
        EXPECT_FALSE(animation->isRunning()) << c.name;
        EXPECT_FALSE(animation->nextFrame()) << c.name;
        EXPECT_TRUE(showsPoster(*animation)) << c.name;
    }
}

TEST_F(MovieAnimationTest, KeepsItsOwnCopyOfTheRecordTexts) {
    // The movie rewrites the texts its record points at on every fill: here
    // with a description of a missing file, longer than the first.
    peru::P<CMovieFile> movie = movieOf(clip());
    peru::P<CMovieAnimation> animation = animationOf(*movie);
    movie->setFileName(wxFileName(s_folder->path(std::string(200, 'x') + ".mp4")));
    moviedisc::handler::SAnimationNodeParams refilled;
    movie->fillAnimationInfo(refilled, 0.0, kWidth, kHeight);

    animation->start();
    ASSERT_TRUE(waitFor([&] { return animation->isRunning(); }));
    EXPECT_TRUE(animation->nextFrame());
    animation->stop();
    ASSERT_TRUE(threadsEnded(*animation));
}

TEST_F(MovieAnimationTest, WritesAndReadsItsMaximumWidthAndClonesEmpty) {
    peru::P<CMovieAnimation> animation = animationOf(*movieOf(clip()));
    peru::P<graphics::animation::IAnimation> fresh = animation->createNew();
    EXPECT_EQ(fresh->getTypeName(), "movie");
    EXPECT_EQ(fresh->getFirstFrame(), nullptr) << "nothing is copied";
    wxXmlNode written(wxXML_ELEMENT_NODE, "animation");
    fresh->writeXml(&written, nullptr);
    EXPECT_EQ(written.GetAttribute("max-width"), "400");

    const struct {
        const char* text;  // null: no attribute
        int32_t expected;
    } cases[] = {{"250", 250}, {"0", 0}, {"abc", kWidth}, {"12px", kWidth}, {nullptr, kWidth}};
    for (const auto& c : cases) {
        peru::P<CMovieAnimation> read = animationOf(*movieOf(clip()));
        wxXmlNode node(wxXML_ELEMENT_NODE, "animation");
        if (c.text)
            node.AddAttribute("max-width", c.text);
        read->readXml(&node, nullptr);
        EXPECT_EQ(read->getMaxWidth(), c.expected) << (c.text ? c.text : "(none)");
    }
}

}  // namespace
}  // namespace authed::data
