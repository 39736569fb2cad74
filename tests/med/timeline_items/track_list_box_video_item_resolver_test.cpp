// The thumbnail resolver: real pictures made by ImageMagick and dated by
// exiftool (which also judges the dates), a PNG without EXIF, a truncated
// JPEG and an FFmpeg test clip; the queue's rules over gated fake sources.
#include "med/timeline_items/track_list_box_video_item_resolver.h"

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/imagpng.h>

#include "med/media/kvr_video.h"
#include "med/media/kvr_video_manager.h"
#include "med/media/movie_disc_handler.h"
#include "med/row_list_box/dynamic_row_list_box_row_impl.h"
#include "med/timeline/test_item_host.h"
#include "med/timeline_items/track_list_box_picture_item.h"
#include "med/timeline_items/track_list_box_video_clip_item.h"
#include "med/timeline_test_items.h"
#include "support/gui_app.h"
#include "support/outside_tool.h"
#include "support/temp_folder.h"

namespace med {
namespace {

using test::CTestItemHost;

// The upper limit follows from the values made from the index: picture i gets red i * 12, day 10 +
// i of May and second 10 + i. With 20 pictures the last one has red 228, day 29 and second 29.
// From i = 22 on, red would pass 255 and the day would pass 31.
constexpr int kPictureCount = 20;

// Must give the same names as the p$i.jpg pattern of the shell loop in SetUpTestSuite().
std::string pictureName(int i) { return "p" + std::to_string(i) + ".jpg"; }

/// A gate the fake sources wait at until the test opens it.
struct SGate {
    // Set by the thread that arrives and polled by the test, hence atomic. Once it is true, the
    // caller is known to be inside the fake source.
    std::atomic<bool> reached{false};
    // Stays open once set, so a gate opened in advance holds nobody up.
    std::atomic<bool> open{false};
    // Polls in steps of one millisecond and has no time limit: a test that lets a worker in here
    // has to set `open` before it can expect that worker to end.
    void waitHere() {
        reached = true;
        // `reached` is set before this loop, so a test that waits for it cannot miss the arrival.
        while (!open)
            wxMilliSleep(1);
    }
};

/// A clip item without video: the resolver only needs the file name.
class CFakeClipItem : public CTrackListBoxVideoItem {
public:
    using CTrackListBoxVideoItem::CTrackListBoxVideoItem;
};

// The files are made once for the whole suite, while the row, the gates and `order` belong to the
// fixture object, which googletest creates anew for each test. Gates therefore start closed and
// `order` starts empty. The fake sources capture the fixture, which outlives the hosts because
// those are locals of the test bodies.
class CResolverTest : public lumi_test::CGuiTest {
protected:
    // Hides the static function of the base class, so the base's set-up has to be called by hand.
    static void SetUpTestSuite() {
        lumi_test::CGuiTest::SetUpTestSuite();
        // Handlers are global to wxImage, so one is added only if none is there yet. wxImage takes
        // ownership of it.
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
            wxImage::AddHandler(new wxPNGHandler);
        s_files = new lumi_test::CTempFolder;
        std::ostringstream make;
        // Everything runs in one shell inside the temporary folder, so the names that follow are
        // relative. A failing convert leaves the shell with `exit 1`, because the loop itself
        // would otherwise carry on. Picture p5.jpg, for example, is filled with rgb(60,90,200).
        make << "cd '" << s_files->path() << "' && for i in $(seq 0 " << kPictureCount - 1
             << "); do convert -size 640x360 xc:\"rgb($((i*12)),90,200)\" p$i.jpg || exit 1; done"
             << " && exiftool";
        // One exiftool process writes all the dates: -execute separates the commands, so each
        // picture gets its own date. For i = 1 this appends -execute, the date 2021:05:11 07:08:11
        // and p1.jpg.
        for (int i = 0; i < kPictureCount; ++i)
            make << (i ? " -execute" : "") << " -DateTimeOriginal='2021:05:" << 10 + i
                 << " 07:08:" << 10 + i << "' " << pictureName(i);
        // The options after -common_args apply to every -execute section. After them come the
        // special inputs: a PNG without metadata, a JPEG cut after 300 bytes, a ten second clip,
        // an empty file, PNG data under a .jpg name, a clip cut after 20000 bytes, and an mp4 with
        // sound but no picture.
        make << " -common_args -q -overwrite_original"
             << " && convert -size 64x32 xc:'#996633' -strip plain.png"
             << " && head -c 300 p0.jpg > truncated.jpg"
             << " && ffmpeg -v error -y -f lavfi -i testsrc=duration=10:size=320x240:rate=25"
             << " -pix_fmt yuv420p clip.mp4"
             << " && : > empty.jpg && cp plain.png png.jpg && head -c 20000 clip.mp4 > broken.mp4"
             << " && ffmpeg -v error -y -f lavfi -i anullsrc=r=44100 -t 1 silence.mp4";
        // The commands are chained with &&, so a single failing tool shows up here as a status
        // other than 0.
        ASSERT_EQ(lumi_test::run(make.str()), 0);
        // A frame header claiming 65500 x 65500 pixels: its height and width
        // follow the marker, length and precision bytes.
        std::string huge = s_files->read("p1.jpg");
        // Neither this literal nor the replacement below holds a zero byte, which would end a C
        // string early. The marker takes two bytes, the length two and the precision one, so the
        // height starts at offset 5.
        const size_t frame = huge.find("\xFF\xC0");
        ASSERT_NE(frame, std::string::npos);
        huge.replace(frame + 5, 4, "\xFF\xDC\xFF\xDC");
        s_files->write("huge.jpg", huge);
    }
    static void TearDownTestSuite() { delete s_files; }

    // Builds the path without looking at the disk, which the missing.jpg case relies on.
    static wxFileName file(const std::string& name) {
        return wxFileName(wxString::FromUTF8(s_files->path(name)));
    }

    /// The application's picture loader, no start delay, a 4:3 show.
    static CTrackListBoxVideoItemResolver::SSources realPictures() {
        // `grabFrames` is left empty here; a test that asks for clip frames with these sources has
        // to fill it in first.
        CTrackListBoxVideoItemResolver::SSources sources;
        sources.loadPicture = &loadPictureImageWithDate;
        sources.displayAspect = [] { return 4.0 / 3.0; };
        sources.startDelayMilliseconds = 0;
        return sources;
    }

    /// Fake sources: pictures answer a 10 x 10 image and record their order;
    /// clips deliver every time, waiting at `clipGate` after the first.
    CTrackListBoxVideoItemResolver::SSources fakes() {
        // `order` and the gates are reached through `this` from the worker's thread.
        CTrackListBoxVideoItemResolver::SSources sources;
        sources.loadPicture = [this](const wxFileName& f, double, int, double) {
            // Written on the worker's thread without a lock, so a test reads `order` after the
            // awaited results have come in.
            order.push_back(f.GetFullName().ToStdString());
            if (f.GetFullName() == "gated.jpg")
                pictureGate.waitHere();
            return SPictureImageWithDate{wxImage(10, 10), wxDateTime()};
        };
        // The sink's answer steers the loop: false means that no further frames are wanted, and
        // the source returns at once.
        sources.grabFrames = [this](const wxFileName&, const std::vector<double>& times,
                                    const CTrackListBoxVideoItemResolver::TFrameSink& sink) {
            for (size_t i = 0; i < times.size(); ++i) {
                if (!sink(int(i), wxImage(50, 50)))
                    return;
                // Comes after the sink has taken the first frame. With times {1, 2, 3}, a test
                // that sees `reached` knows that 1 was handed over while 2 and 3 are still to
                // come. If the gate is already open, `reached` stays false.
                if (i == 0 && !clipGate.open)
                    clipGate.waitHere();
            }
        };
        sources.displayAspect = [] { return 16.0 / 9.0; };
        sources.startDelayMilliseconds = 0;
        return sources;
    }

    peru::P<CTrackListBoxPictureItem> picture(CTestItemHost& host, const std::string& name) {
        return peru::newObject<CTrackListBoxPictureItem>(&host, &m_row, file(name), 0, 5, false);
    }

    static lumi_test::CTempFolder* s_files;
    // Shared by the items of a test; the strip test sets its height to suit its canvas.
    CDynamicRowListBoxRowImpl m_row;
    std::vector<std::string> order;
    SGate pictureGate;
    SGate clipGate;
};

lumi_test::CTempFolder* CResolverTest::s_files = nullptr;

TEST_F(CResolverTest, ThumbnailsAreFittedAndDatedAsExiftoolReads) {
    CTestItemHost host(realPictures());
    std::vector<peru::P<CTrackListBoxPictureItem>> items;
    for (int i = 0; i < kPictureCount; ++i)
        items.push_back(picture(host, pictureName(i)));
    // Added last, so that items.back() is the undated picture in the checks at the end.
    items.push_back(picture(host, "plain.png"));
    for (auto& item : items)
        item->requestThumbnail();
    // Results come in through the event loop, so the test has to pump it rather than just sleep.
    // The idle event is awaited separately, since the last result alone does not show that it has
    // arrived.
    ASSERT_TRUE(host.pumpUntil([&] { return host.results.size() == items.size(); }));
    ASSERT_TRUE(host.pumpUntil([&] { return host.idleEvents > 0; }));
    EXPECT_EQ(host.getItemResolver()->getPendingCount(), 0);

    // The pattern p[0-9]*.jpg takes in p0.jpg to p19.jpg but not png.jpg, whose second letter is
    // no digit. -T prints one line per file with tabs between the columns.
    const lumi_test::SToolResult dates = lumi_test::runTool(
        "cd '" + s_files->path() + "' && exiftool -q -T -FileName -DateTimeOriginal p[0-9]*.jpg");
    std::map<std::string, std::string> exifDates;
    std::istringstream lines(dates.output);
    // Reads up to the tab for the name and then to the line's end for the date, such as p3.jpg and
    // 2021:05:13 07:08:13.
    for (std::string name, date; std::getline(lines, name, '\t') && std::getline(lines, date);)
        exifDates[name] = date;
    // Checked first because operator[] below would quietly add an empty date for a missing name.
    ASSERT_EQ(exifDates.size(), size_t(kPictureCount));

    // The box height follows from the show: 128 / (4/3) = 96. A 640 x 360 picture is limited by
    // the width, giving 128 * 360 / 640 = 72.
    for (int i = 0; i < kPictureCount; ++i) {
        SCOPED_TRACE(pictureName(i));
        // 16:9 pictures in the 128 x 96 box of a 4:3 show: 128 x 72.
        EXPECT_EQ(items[i]->getPictureSize(), wxSize(128, 72));
        ASSERT_EQ(items[i]->getThumbnailCount(), 1);
        ASSERT_TRUE(items[i]->getThumbnailAt(0));
        EXPECT_EQ(items[i]->getDate().Format("%Y:%m:%d %H:%M:%S").ToStdString(),
                  exifDates[pictureName(i)]);
        // JPEG is lossy, so the average may be off by a few levels: p10.jpg should come out near
        // 120.
        EXPECT_NEAR(items[i]->getAverageColour().Red(), i * 12, 3);
        // A dated picture has a second line in its text; the undated one below shows just its name
        // without the extension.
        EXPECT_NE(items[i]->getInfoText().Find('\n'), wxNOT_FOUND);
    }
    // 64 x 32 is smaller than the box and is enlarged to its full width, keeping the 2:1 shape.
    EXPECT_EQ(items.back()->getPictureSize(), wxSize(128, 64));
    EXPECT_FALSE(items.back()->getDate().IsValid());
    EXPECT_EQ(items.back()->getInfoText(), "plain");
}

TEST_F(CResolverTest, UnreadablePicturesAreMarkedListedAndPaintedRed) {
    CTestItemHost host(realPictures());
    // png.jpg holds an intact PNG, yet it has to fail like the damaged files.
    for (const char* bad : {"truncated.jpg", "missing.jpg", "empty.jpg", "png.jpg", "huge.jpg"}) {
        SCOPED_TRACE(bad);
        // The host serves all five rounds, so its counter is reset before each request.
        host.idleEvents = 0;
        peru::P<CTrackListBoxPictureItem> item = picture(host, bad);
        item->requestThumbnail();
        ASSERT_TRUE(host.pumpUntil([&] { return host.idleEvents > 0; }));
        // The condition is never true, so this simply pumps for a while longer and gives a surplus
        // result or second failure the chance to show up.
        host.pumpUntil([] { return false; }, 50);
        ASSERT_EQ(host.failed.size(), 1u);
        EXPECT_EQ(host.failed[0], item.get());
        EXPECT_TRUE(item->isLoadFailed());
        EXPECT_TRUE(host.results.empty());
        // Taking the list also empties it: every round finds exactly one name, although the
        // resolver is the same throughout.
        const wxArrayString failedFiles = host.getItemResolver()->takeFailedFiles();
        ASSERT_EQ(failedFiles.size(), 1u);
        EXPECT_EQ(failedFiles[0], file(bad).GetFullPath());
        host.failed.clear();

        wxBitmap canvas(300, 60);
        {
            // The inner block ends the DC's life, which releases the bitmap before it is converted
            // to an image.
            wxMemoryDC dc(canvas);
            item->paint(dc, test::rowContext(50));
        }
        const wxImage painted = canvas.ConvertToImage();
        EXPECT_EQ(painted.GetRed(100, 25), 255);
        EXPECT_EQ(painted.GetGreen(100, 25), 0);
    }
}

TEST_F(CResolverTest, PromoteMovesAWaitingRequestToTheFront) {
    CTestItemHost host(fakes());
    CTrackListBoxVideoItemResolver& resolver = *host.getItemResolver();
    // With the worker stopped, the three requests queue up as a, b, c and none can be started
    // before promote() is called.
    resolver.stop();
    auto a = picture(host, "a.jpg"), b = picture(host, "b.jpg"), c = picture(host, "c.jpg");
    for (auto* item : {a.get(), b.get(), c.get()})
        item->requestThumbnail();
    EXPECT_FALSE(resolver.isWorkerRunning());
    resolver.promote(c.get());
    resolver.restart();
    ASSERT_TRUE(host.pumpUntil([&] { return host.results.size() == 3; }));
    // The promoted request goes first and the others keep their order.
    EXPECT_EQ(order, (std::vector<std::string>{"c.jpg", "a.jpg", "b.jpg"}));
}

TEST_F(CResolverTest, PendingCountStopRestartAndCancel) {
    CTestItemHost host(fakes());
    CTrackListBoxVideoItemResolver& resolver = *host.getItemResolver();
    auto gated = picture(host, "gated.jpg");
    auto waiting = picture(host, "b.jpg");
    auto clip = peru::newObject<CFakeClipItem>(&host, &m_row, file("clip.mp4"), 0, 10);
    gated->requestThumbnail();
    // The worker has to be inside gated.jpg before more is asked for, or the current file name and
    // the count would depend on timing.
    ASSERT_TRUE(host.pumpUntil([&] { return pictureGate.reached.load(); }));
    waiting->requestThumbnail();
    resolver.request(clip.get(), {1, 2, 3});
    // Counts thumbnails rather than requests, and includes the one in work: 1 for gated.jpg, 1 for
    // b.jpg and 3 for the clip.
    EXPECT_EQ(resolver.getPendingCount(), 5);
    EXPECT_EQ(resolver.getCurrentFileName(), "gated.jpg");

    // Stopped, the worker ends at its next request and says so; the rest waits.
    resolver.stop();
    pictureGate.open = true;
    ASSERT_TRUE(host.pumpUntil([&] { return host.idleEvents == 1; }));
    EXPECT_FALSE(resolver.isWorkerRunning());
    // The load that was under way still finished, so 5 became 4.
    EXPECT_EQ(resolver.getPendingCount(), 4);
    EXPECT_EQ(resolver.getCurrentFileName(), "");
    waiting->requestThumbnail();  // asked again while stopped: still one request
    EXPECT_EQ(resolver.getPendingCount(), 4);
    EXPECT_FALSE(resolver.isWorkerRunning());

    // Opened before the restart, so the clip's three frames run through without a halt.
    clipGate.open = true;
    resolver.restart();
    ASSERT_TRUE(host.pumpUntil([&] { return host.idleEvents == 2; }));
    EXPECT_EQ(resolver.getPendingCount(), 0);
    // One result per thumbnail: two pictures and three clip frames.
    EXPECT_EQ(host.results.size(), 5u);

    resolver.stop();
    waiting->requestThumbnail();
    resolver.request(clip.get(), {4, 5});
    // A finished item can be asked for again: one picture plus two new clip times.
    EXPECT_EQ(resolver.getPendingCount(), 3);
    resolver.cancelAll();
    EXPECT_EQ(resolver.getPendingCount(), 0);
    resolver.restart();
    EXPECT_FALSE(resolver.isWorkerRunning());  // nothing waits, so nothing starts
}

TEST_F(CResolverTest, RemovingTheRequestInWorkDropsItsLateResults) {
    CTestItemHost host(fakes());
    CTrackListBoxVideoItemResolver& resolver = *host.getItemResolver();
    auto clip = peru::newObject<CFakeClipItem>(&host, &m_row, file("clip.mp4"), 0, 10);
    auto later = picture(host, "b.jpg");
    resolver.request(clip.get(), {1, 2, 3});
    later->requestThumbnail();
    // From here on the clip's first frame has been taken and the worker stands between times 1 and
    // 2.
    ASSERT_TRUE(host.pumpUntil([&] { return clipGate.reached.load(); }));
    resolver.remove(later.get());  // not first: stays
    resolver.remove(clip.get());
    clipGate.open = true;
    ASSERT_TRUE(host.pumpUntil([&] { return host.idleEvents == 1; }));
    // Keeps pumping after the idle event, so that a late frame for 2 or 3 would be counted below.
    host.pumpUntil([] { return false; }, 50);
    ASSERT_EQ(host.results.size(), 2u);
    EXPECT_EQ(host.results[0].item, clip.get());
    // The frame taken before the removal is still delivered; the removal stops those after it.
    EXPECT_EQ(host.results[0].times, std::vector<double>{1});
    EXPECT_EQ(host.results[1].item, later.get());
}

TEST_F(CResolverTest, AReaskedClipStartsOverWithTheNewTimes) {
    CTestItemHost host(fakes());
    CTrackListBoxVideoItemResolver& resolver = *host.getItemResolver();
    auto clip = peru::newObject<CFakeClipItem>(&host, &m_row, file("clip.mp4"), 0, 10);
    resolver.request(clip.get(), {1, 2, 3});
    ASSERT_TRUE(host.pumpUntil([&] { return clipGate.reached.load(); }));
    resolver.request(clip.get(), {7, 8});
    // The second request replaces the first: two are pending, not the old rest plus two.
    EXPECT_EQ(resolver.getPendingCount(), 2);
    clipGate.open = true;
    ASSERT_TRUE(host.pumpUntil([&] { return host.idleEvents == 1; }));
    host.pumpUntil([] { return false; }, 50);
    std::vector<double> delivered;
    for (const auto& result : host.results)
        delivered.insert(delivered.end(), result.times.begin(), result.times.end());
    EXPECT_EQ(delivered, (std::vector<double>{1, 7, 8}));
    // The picture for time 1 stays with the clip, and those for 7 and 8 are added to it.
    EXPECT_EQ(clip->getThumbnailCount(), 3);
}

TEST_F(CResolverTest, NothingReachesAHandlerAfterShutdown) {
    auto host = std::make_unique<CTestItemHost>(fakes());
    // Keeps a reference of its own, so that shutdown() can be called on the resolver directly.
    peru::P<CTrackListBoxVideoItemResolver> resolver = host->getItemResolver();
    auto clip = peru::newObject<CFakeClipItem>(host.get(), &m_row, file("clip.mp4"), 0, 10);
    resolver->request(clip.get(), {1, 2, 3});
    ASSERT_TRUE(host->pumpUntil([&] { return clipGate.reached.load(); }));
    // Lets the result for time 1 arrive before it is counted; otherwise it could be mistaken for
    // one that came after the shutdown.
    host->pumpUntil([] { return false; }, 20);
    const size_t before = host->results.size();
    EXPECT_FALSE(resolver->shutdown(20));  // the worker is held at the gate
    clipGate.open = true;
    // A shutdown that ran out of time can be repeated; it answers true once the worker has ended.
    ASSERT_TRUE(resolver->shutdown(5000));
    host->pumpUntil([] { return false; }, 50);
    EXPECT_EQ(host->results.size(), before);
    // Not even the idle event is sent once the shutdown has begun.
    EXPECT_EQ(host->idleEvents, 0);
    // The clip was made with a pointer to the host, so the test lets go of it first.
    clip = nullptr;
    host.reset();
}

/// A box that tells when an item asks it for anything after its end.
class CEndingHost : public CTestItemHost {
public:
    using CTestItemHost::CTestItemHost;
    CKVRVideoManager* getVideoManager() override {
        // Counts the late call but still answers it, so a violation shows as a failed check
        // instead of a crash.
        lateCalls += ended ? 1 : 0;
        return videos.get();
    }
    peru::P<CKVRVideoManager> videos = peru::newObject<CKVRVideoManager>();
    bool ended = false;
    int lateCalls = 0;
};

TEST_F(CResolverTest, AClipTheWorkerLetsGoAfterItsBoxEndedDoesNotReachTheBox) {
    CEndingHost host(fakes());
    // Set before the clip is made, as this item type opens a real video, unlike CFakeClipItem.
    host.engine = peru::newObject<CMovieDiscHandler>();
    peru::P<CTrackListBoxVideoItemResolver> resolver = host.getItemResolver();
    auto clip = peru::newObject<CTrackListBoxVideoClipItem>(&host, &m_row, file("clip.mp4"), 0, 10);
    // The test's own reference keeps the pointer valid for the isRegistered() check after the clip
    // has gone.
    peru::P<CKVRVideo> preview = clip->getPreviewVideo();
    host.videos->touch(preview.get());
    resolver->request(clip.get(), {1, 2, 3});
    ASSERT_TRUE(host.pumpUntil([&] { return clipGate.reached.load(); }));

    // The box ends as its destructor does: the worker outlasts the wait and
    // still holds the clip when the rows let it go.
    EXPECT_FALSE(resolver->shutdown(20));
    clip = nullptr;
    // Set while the worker is still held at the gate, so whatever the clip asks of the box from
    // here on is counted.
    host.ended = true;
    clipGate.open = true;
    // The worker's reference goes on the GUI thread; the clip closes its
    // videos with the manager it was made with.
    EXPECT_TRUE(host.pumpUntil([&] { return !host.videos->isRegistered(preview.get()); }));
    EXPECT_EQ(host.lateCalls, 0);
}

TEST_F(CResolverTest, BrokenClipsGiveNoFramesAndNoCrash) {
    peru::P<CMovieDiscHandler> engine = peru::newObject<CMovieDiscHandler>();
    CTrackListBoxVideoItemResolver::SSources sources = realPictures();
    // Captures the engine's smart pointer by value, which keeps the engine alive as long as the
    // source. Each call opens a video of its own, used for that one request.
    sources.grabFrames = [engine](const wxFileName& f, const std::vector<double>& times,
                                  const CTrackListBoxVideoItemResolver::TFrameSink& sink) {
        auto video = peru::newObject<CKVRVideo>(f, 2, *engine, 640, 4.0 / 3.0, nullptr);
        CTrackListBoxVideoItemResolver::grabVideoFrames(*video, times, sink);
    };
    CTestItemHost host(sources);
    auto broken = peru::newObject<CFakeClipItem>(&host, &m_row, file("broken.mp4"), 0, 10);
    auto silent = peru::newObject<CFakeClipItem>(&host, &m_row, file("silence.mp4"), 0, 1);
    host.getItemResolver()->request(broken.get(), {1, 5, 9});
    host.getItemResolver()->request(silent.get(), {0.5});
    // Opening and decoding damaged files can take long, hence the generous limit. The idle event
    // must come even so: a clip that cannot be read may not block the queue.
    ASSERT_TRUE(host.pumpUntil([&] { return host.idleEvents > 0; }, 60000));
    EXPECT_EQ(host.getItemResolver()->getPendingCount(), 0);
    for (const auto& result : host.results)
        EXPECT_NE(result.item, silent.get());
}

TEST_F(CResolverTest, ClipStripSlotsCutMarksAndRequests) {
    CTestItemHost host(fakes());
    host.engine = peru::newObject<CMovieDiscHandler>();
    // Nothing is worked off while stopped, so the pending count shows exactly what painting asked
    // for.
    host.getItemResolver()->stop();
    m_row.setHeight(60);
    auto clip = peru::newObject<CTrackListBoxVideoClipItem>(&host, &m_row, file("clip.mp4"), 0, 10);
    EXPECT_NEAR(clip->getVideoDuration(), 10, 0.1);
    EXPECT_EQ(clip->getVideoSize(), wxSize(320, 240));
    ASSERT_EQ(host.log.size(), 1u);
    // rfind() with position 0 can match at the start alone, which makes this a test for the
    // prefix.
    EXPECT_EQ(host.log[0].rfind("Videofile opened: ", 0), 0u);
    auto paintAt = [&](double pixelsPerSecond) {
        // Without this, a repaint could be served from the cache and would not work out the slots
        // again.
        clip->dropCachedBitmap();
        // Ten seconds at 20 pixels each make 200 pixels. The lower bound of 1 is there because a
        // bitmap cannot be 0 pixels wide.
        wxBitmap canvas(std::max(1, int(10 * pixelsPerSecond)), 60);
        wxMemoryDC dc(canvas);
        clip->paint(dc, test::rowContext(pixelsPerSecond));
        // The bitmap has to leave the DC before its pixels are read.
        dc.SelectObject(wxNullBitmap);
        return canvas.ConvertToImage();
    };
    // Narrower than 210 pixels: one slot at the start time, the short text.
    paintAt(20);
    EXPECT_EQ(clip->getWantedTimesForTesting(), std::vector<double>{0});
    EXPECT_EQ(host.getItemResolver()->getPendingCount(), 1);
    // Very wide: never more than 20 slots; the request is made once.
    paintAt(3000);
    EXPECT_EQ(clip->getWantedTimesForTesting().size(), 20u);
    // The wider paint changes the wanted times but leaves the earlier request of one alone. After
    // requestThumbnails() and another paint, 20 are pending and not 21, as the new request
    // replaces the old one.
    EXPECT_EQ(host.getItemResolver()->getPendingCount(), 1);
    clip->requestThumbnails();
    paintAt(3000);
    EXPECT_EQ(host.getItemResolver()->getPendingCount(), 20);

    // Removed ranges: one dotted red mark each, where the cut was made, and
    // the slots' times skip them.
    clip->setCuts({{2, 3}, {5, 6}});
    const wxImage strip = paintAt(100);
    // Counts the strongly red pixels in one column. The marks are dotted, so more than 10 of the
    // 60 rows are enough.
    auto redPixels = [&](int x) {
        int count = 0;
        for (int y = 0; y < strip.GetHeight(); ++y)
            count += strip.GetRed(x, y) > 200 && strip.GetGreen(x, y) < 40;
        return count;
    };
    // At 100 pixels per second the first cut lies at 2 s, so x = 200. The second lies at 5 s less
    // the second already removed, so x = 400. Column 300 is plain strip between them.
    EXPECT_GT(redPixels(200), 10);
    EXPECT_GT(redPixels(400), 10);
    EXPECT_EQ(redPixels(300), 0);
    // The bounds are open: a slot exactly at a cut's edge, such as 2 or 3, is allowed.
    for (double time : clip->getWantedTimesForTesting())
        EXPECT_FALSE((time > 2 && time < 3) || (time > 5 && time < 6)) << time;
}

TEST_F(CResolverTest, ClipFrameMatchesFfmpegsFrame) {
    peru::P<CMovieDiscHandler> engine = peru::newObject<CMovieDiscHandler>();
    auto video = peru::newObject<CKVRVideo>(file("clip.mp4"), 2, *engine, 640, 4.0 / 3.0, nullptr);
    std::vector<wxImage> frames;
    // Called directly on the test's thread, with no resolver or host in between.
    CTrackListBoxVideoItemResolver::grabVideoFrames(*video, {3.0}, [&](int, const wxImage& frame) {
        // Assigning a wxImage shares its pixel data; Copy() gives the test pixels of its own.
        frames.push_back(frame.Copy());
        return true;
    });
    ASSERT_EQ(frames.size(), 1u);
    ASSERT_TRUE(frames[0].IsOk());
    ASSERT_EQ(frames[0].GetSize(), wxSize(50, 50));
    // The 4:3 frame fills 50 x 38 in the middle; FFmpeg's own frame at 3 s,
    // scaled the same two steps (to the video's 90 x 68 thumbnail picture,
    // then to 50 x 38), is the reference. Averaged per channel they agree
    // within 5 levels (the framework's colour conversion is not swscale's:
    // green differs by 4).
    const std::string ours = s_files->path("ours.png");
    const std::string theirs = s_files->path("theirs.png");
    // Cuts out the picture without its bands: (50 - 38) / 2 = 6 rows lie above it and 6 below.
    ASSERT_TRUE(frames[0].GetSubImage(wxRect(0, 6, 50, 38)).SaveFile(ours, wxBITMAP_TYPE_PNG));
    ASSERT_EQ(lumi_test::run("ffmpeg -v error -y -ss 3 -i '" + s_files->path("clip.mp4") +
                             "' -frames:v 1 -vf scale=90:68,scale=50:38 '" + theirs + "'"),
              0);
    for (const char* channel : {"red", "green", "blue"}) {
        // ImageMagick gives the mean as 0 to 1, so it is scaled to 0 to 255 and printed as a whole
        // number that atoi() can read.
        const std::string format = std::string("%[fx:int(255*mean.") + channel + ")]";
        const int a = std::atoi(
            lumi_test::runTool("convert '" + ours + "' -format '" + format + "' info:").output.c_str());
        const int b = std::atoi(
            lumi_test::runTool("convert '" + theirs + "' -format '" + format + "' info:").output.c_str());
        EXPECT_NEAR(a, b, 5) << channel;
    }
    // The corner bands stay black.
    EXPECT_EQ(frames[0].GetRed(25, 1), 0);
}

}  // namespace
}  // namespace med
