// Tests of the dialog's picture preview with pictures made by ImageMagick:
// the pane shows the picture (read back from the screen), the 10 MiB limit
// (files made with truncate), empty and corrupt files, a second selection
// while the first still loads over a slow stream, and closing the dialog
// during a preview.
#include "common/dialog/wx/file_folders_ctrl_dialog.h"

#include <atomic>
#include <cstdio>

#include <wx/gdicmn.h>
#include <wx/image.h>

#include "common/dialog/wx/preview_view.h"
#include "graphics/graphic_image.h"
#include "file_folders_ctrl_dialog_fixture.h"
#include "peru/gui/format/gif_image_loader.h"
#include "peru/gui/format/image_manager.h"
#include "peru/gui/format/jpg/jpg_loader.h"
#include "peru/gui/format/mng/mng_loader.h"
#include "peru/i_stream_factory.h"
#include "peru/stream_manager.h"
#include "support/screen_grab.h"

namespace common::dialog::wx::dialog_testing {
namespace {

using peru::IURI;
using peru::P;

/// A stream over a file's bytes that waits `delay` before each read and
/// counts the reads still under way.
class CSlowInStream : public peru::CObject, public virtual peru::IInStream {
public:
    // The stream keeps a reference to the caller's counter, not a copy, so the object that owns
    // the counter has to outlive every stream made with it.
    CSlowInStream(P<peru::IInStream> inner, std::chrono::milliseconds delay,
                  std::atomic<int>& active)
        : m_inner(std::move(inner)), m_delay(delay), m_active(active) {}
    int64_t getPosition() override { return m_inner->getPosition(); }
    int64_t getLength() override { return m_inner->getLength(); }
    bool isClosed() override { return m_inner->isClosed(); }
    void close() override { m_inner->close(); }
    P<IURI> getURI() override { return m_inner->getURI(); }
    // Copying hands the whole job to the inner stream, so it neither waits nor shows up in the
    // count. The same holds for readFully and the skips; a test that needs a slow load depends on
    // the loader calling read or readNonBlocking.
    void copyTo(peru::IOutStream* out, void* buffer, int32_t size,
                peru::ICancellation* cancel) override {
        m_inner->copyTo(out, buffer, size, cancel);
    }
    void readFully(void* buffer, int32_t n) override { m_inner->readFully(buffer, n); }
    int32_t read(void* buffer, int32_t n) override {
        // The count rises before the wait and falls after the inner read, so it stays above zero
        // for the full delay. That gives a test on the main thread a window of at least the delay
        // in which it can see that a read is under way.
        ++m_active;
        std::this_thread::sleep_for(m_delay);
        const int32_t got = m_inner->read(buffer, n);
        --m_active;
        return got;
    }
    // Goes through read, so this call waits out the delay as well and is counted.
    int32_t readNonBlocking(void* buffer, int32_t n) override { return read(buffer, n); }
    void skipFully(int32_t n) override { m_inner->skipFully(n); }
    int32_t skip(int32_t n) override { return m_inner->skip(n); }
    int32_t skipNonBlocking(int32_t n) override { return m_inner->skip(n); }
    bool isAtEnd() override { return m_inner->isAtEnd(); }

private:
    P<peru::IInStream> m_inner;
    std::chrono::milliseconds m_delay;
    std::atomic<int>& m_active;
};

/// The rooted file system, also the stream factory of its files: files
/// whose name begins with "slow" are read slowly, the others through the
/// stream manager.
class CSlowFileSystem : public CRootedFileSystem, public virtual peru::IStreamFactory {
public:
    using CRootedFileSystem::CRootedFileSystem;
    // Atomic because the preview's thread changes it while the tests poll it from the main loop.
    // The streams refer to this very member.
    std::atomic<int> activeReads{0};

    P<peru::IInStream> createInStream(const IURI* uri, int32_t shareMode) override {
        // The real stream is opened first in either case. A null result is passed on as it is, so
        // a slow wrapper never has a null stream inside.
        P<peru::IInStream> inner = peru::getStreamManager()->createInStream(uri, shareMode);
        if (!inner || !uri->getFileName().startsWith("slow"))
            return inner;
        // The wait applies to each read call, not to the file: a loader that needs three reads for
        // a picture takes at least 1200 ms.
        return peru::newObject<CSlowInStream>(inner, std::chrono::milliseconds(400), activeReads);
    }
    // Shares the path above, so a "slow" file is slow whichever of the two calls opens it.
    P<peru::IInStream> createInStreamOrRaise(const IURI* uri, int32_t shareMode) override {
        return createInStream(uri, shareMode);
    }
// Answers null for the stream kinds listed below, which the preview tests do not use. The variable
// arguments are the parameter types after the URI, so one macro covers both the one-number and the
// two-numbers-and-flag forms; override makes the build fail if a signature drifts from the
// interface.
#define LUMI_NO_STREAM(Type, Name, ...) \
    P<Type> Name(const IURI*, __VA_ARGS__) override { return nullptr; }
    LUMI_NO_STREAM(peru::IResetableInStream, createResetableInStream, int32_t)
    LUMI_NO_STREAM(peru::IResetableInStream, createResetableInStreamOrRaise, int32_t)
    LUMI_NO_STREAM(peru::ISeekableInStream, createSeekableInStream, int32_t)
    LUMI_NO_STREAM(peru::ISeekableInStream, createSeekableInStreamOrRaise, int32_t)
    LUMI_NO_STREAM(peru::IOutStream, createOutStream, int32_t, int32_t, bool)
    LUMI_NO_STREAM(peru::IOutStream, createOutStreamOrRaise, int32_t, int32_t, bool)
    LUMI_NO_STREAM(peru::IResetableOutStream, createResetableOutStream, int32_t, int32_t, bool)
    LUMI_NO_STREAM(peru::IResetableOutStream, createResetableOutStreamOrRaise, int32_t, int32_t, bool)
    LUMI_NO_STREAM(peru::ISeekableOutStream, createSeekableOutStream, int32_t, int32_t, bool)
    LUMI_NO_STREAM(peru::ISeekableOutStream, createSeekableOutStreamOrRaise, int32_t, int32_t, bool)
    LUMI_NO_STREAM(peru::IIOStream, createIOStream, int32_t, int32_t, bool)
    LUMI_NO_STREAM(peru::IIOStream, createIOStreamOrRaise, int32_t, int32_t, bool)
    LUMI_NO_STREAM(peru::IResetableIOStream, createResetableIOStream, int32_t, int32_t, bool)
    LUMI_NO_STREAM(peru::IResetableIOStream, createResetableIOStreamOrRaise, int32_t, int32_t, bool)
    LUMI_NO_STREAM(peru::ISeekableIOStream, createSeekableIOStream, int32_t, int32_t, bool)
    LUMI_NO_STREAM(peru::ISeekableIOStream, createSeekableIOStreamOrRaise, int32_t, int32_t, bool)
#undef LUMI_NO_STREAM
};

class CFileFoldersCtrlDialogPreviewTest : public CFileDialogTest {
protected:
    // GoogleTest calls this once before the first test of the suite. It hides the inherited
    // function of the same name, so the base set-up has to be called by hand, and it comes first.
    static void SetUpTestSuite() {
        CFileDialogTest::SetUpTestSuite();
        // The editor registers these at start-up.
        const P<peru::gui::IImageManager>& images = peru::gui::getImageManager();
        images->addImageLoader(peru::newObject<peru::gui::format::mng::CMNGLoader>().get());
        images->addImageLoader(peru::newObject<peru::gui::format::jpg::CJPGLoader>().get());
        images->addImageLoader(peru::newObject<peru::gui::CGIFImageLoader>().get());
    }

    /// A dialog with the preview pane over `d`, shown, with `steps` run.
    void showPreview(const std::function<void()>& steps) {
        // Takes the place of make, which would use the plain rooted file system; the base's
        // fileSystem member therefore stays null here. The pointer is overwritten without a
        // delete, so a test that calls this twice must delete the earlier dialog in between.
        m_dialog = dynamic_cast<CFileFoldersCtrlDialog*>(
            createFileFoldersCtrlDialog(nullptr, kFileDialogPreview));
        slowFileSystem = peru::newObject<CSlowFileSystem>(std::vector<std::string>{temp.path()});
        m_dialog->addFileSystem(peru::String(u"Local"), slowFileSystem, peru::getIconFactory(),
                                false, 0);
        // The folder is opened before the steps because select looks for rows in the filled list,
        // so "d" and its files must exist before this call. A failed ASSERT inside the steps
        // leaves only that lambda; show then still ends the modal loop, and the test goes on after
        // it.
        show([&] {
            open("d");
            steps();
        });
    }
    void magick(const std::string& arguments) {
        // The tool's error output is merged into its normal output, and the arguments are printed
        // when the exit code is not 0.
        ASSERT_EQ(lumi_test::runTool("convert " + arguments + " 2>&1").exitCode, 0) << arguments;
    }
    void truncateTo(const std::string& name, long size) {
        // The tool works both ways: it pads a shorter file with zero bytes up to the size and cuts
        // a longer one down to it. The limit test relies on the first, the corrupt-file test on
        // the second.
        ASSERT_EQ(lumi_test::runTool("truncate -s " + std::to_string(size) + " '" +
                                     temp.path(name) + "'").exitCode,
                  0);
    }
    /// Selects the row of `name` in the list as a click would.
    void select(const std::string& name) {
        auto* rows = list();
        // The search starts at the top with -1, and -1 is also the answer when no row matches.
        const long row = rows->FindItem(-1, wxString::FromUTF8(name));
        ASSERT_NE(row, -1) << name;
        // The other rows are cleared first so that exactly one stays selected, as after a plain
        // click, even if the list allows several. The third argument is the mask: state 0 with the
        // selected bit in the mask clears that bit and leaves the rest alone.
        for (long other = 0; other < rows->GetItemCount(); ++other)
            rows->SetItemState(other, 0, wxLIST_STATE_SELECTED);
        rows->SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                           wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    }
    /// Waits for the preview to end and the pane to settle. The thread hands
    /// its picture over as an event and is no longer running from then on;
    /// the pane keeps its loading title until the event has arrived.
    bool previewSettled() {
        // Gives false if the preview has not ended within 30 seconds, which is why callers assert
        // on the result. The title compared here must match the pane's loading title exactly, or
        // the wait would end too early.
        const bool settled = peru::testing::runMainLoopUntil(
            [&] { return !m_dialog->isPreviewRunning() && title() != "Load Preview..."; },
            std::chrono::seconds(30));
        peru::testing::runMainLoopFor(std::chrono::milliseconds(100));
        return settled;
    }
    std::string title() { return m_dialog->getPreviewView()->getTitle().utf8_string(); }
    bool hasPicture() { return m_dialog->getPreviewView()->getDocument() != nullptr; }
    /// The pixels of the picture the pane shows once the preview settled.
    void shownPixels(wxImage& pixels) {
        // The assertions need a void function, so the pixels go out through the parameter, which
        // stays untouched on failure. Callers wrap the call in ASSERT_NO_FATAL_FAILURE to stop
        // there too. The pixels come from the document's bitmap and not from the screen, so the
        // size of the pane does not affect them.
        ASSERT_TRUE(previewSettled());
        ASSERT_TRUE(hasPicture());
        auto* image = dynamic_cast<graphics::CGraphicImage*>(
            m_dialog->getPreviewView()->getDocument()->getElement(0).get());
        ASSERT_NE(image, nullptr);
        pixels = image->getBitmap()->ConvertToImage();
    }
    /// The colour the screen shows at the centre of the pane's picture.
    std::string centreColour() {
        CPreviewView* view = m_dialog->getPreviewView();
        // Forces any pending repaint now; the loop then runs a little longer so the new pixels can
        // reach the screen before they are grabbed.
        view->Update();
        peru::testing::runMainLoopFor(std::chrono::milliseconds(300));
        const wxRect at = view->getPictureRect();
        if (at.IsEmpty())
            return "none";
        // The picture's rectangle is in the pane's own coordinates while the grab needs screen
        // coordinates. A picture at x 10 with width 90 is sampled at 10 + 45 = 55 before the
        // conversion.
        const wxPoint centre = view->ClientToScreen(wxPoint(at.x + at.width / 2, at.y + at.height / 2));
        const std::string path = temp.path("grab.png");
        if (!lumi_test::grabScreen(centre.x, centre.y, 1, 1, path))
            return "grab failed";
        // ImageMagick gives channels from 0 to 1 here, so each is scaled to 0 to 255 and printed
        // as a whole number.
        const lumi_test::SToolResult pixel = lumi_test::runTool(
            "convert '" + path + "' -format '%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]' info:");
        int r = -1, g = -1, b = -1;
        if (std::sscanf(pixel.output.c_str(), "%d %d %d", &r, &g, &b) != 3)
            return "unreadable: " + pixel.output;
        // The margins absorb small shifts from JPEG compression and scaling: 254,0,0 counts as
        // red. Anything else comes back as its numbers, such as "120,0,130", so a failed
        // expectation shows what was on the screen.
        if (r > 200 && g < 60 && b < 60)
            return "red";
        if (b > 200 && r < 60 && g < 60)
            return "blue";
        return std::to_string(r) + "," + std::to_string(g) + "," + std::to_string(b);
    }

    // Held by the fixture so that the read counter is still there after a test deletes its dialog.
    P<CSlowFileSystem> slowFileSystem;
};

TEST_F(CFileFoldersCtrlDialogPreviewTest, PaneShowsTheSelectedPicture) {
    folder("d");
    magick("-size 300x200 xc:red '" + temp.path("d/p.jpg") + "'");
    magick("-size 120x80 xc:blue '" + temp.path("d/photo.PNG") + "'");
    std::string jpeg, png, jpegTitle;
    wxRect jpegRect;
    showPreview([&] {
        select("p.jpg");
        ASSERT_TRUE(previewSettled());
        jpegTitle = title();
        jpeg = centreColour();
        // Taken before the next selection, while the JPEG is still the picture shown.
        jpegRect = m_dialog->getPreviewView()->getPictureRect();
        select("photo.PNG");
        ASSERT_TRUE(previewSettled());
        png = centreColour();
    });
    EXPECT_EQ(jpegTitle, "Preview");
    EXPECT_EQ(jpeg, "red");
    EXPECT_EQ(png, "blue") << "extensions match in any case";
    // 300 by 200 gives 1.5. The tolerance allows for whole-pixel rounding: 200 by 133 is about
    // 1.504 and passes.
    EXPECT_NEAR(double(jpegRect.width) / jpegRect.height, 1.5, 0.02) << "the aspect is kept";
}

TEST_F(CFileFoldersCtrlDialogPreviewTest, APictureLargerThanTheScreenIsReducedToFitIt) {
    folder("d");
    // The expected size follows from the screen. At 1280 by 1024 the picture is 2560 by 1280 and
    // must come out at 1280 by 640. Width is the limiting side only while the screen's height is
    // at least half its width.
    const wxSize screen = wxGetDisplaySize();
    const std::string side = std::to_string(screen.x);
    // Twice the screen's width, red on the left and blue on the right.
    magick("-size " + side + "x" + side + " xc:red -size " + side + "x" + side +
           " xc:blue +append '" + temp.path("d/wide.png") + "'");
    wxSize shown;
    std::string left, right;
    showPreview([&] {
        select("wide.png");
        wxImage pixels;
        ASSERT_NO_FATAL_FAILURE(shownPixels(pixels));
        shown = pixels.GetSize();
        auto colourAt = [&](int x) {
            const int y = pixels.GetHeight() / 2;
            return std::to_string(pixels.GetRed(x, y)) + "," + std::to_string(pixels.GetBlue(x, y));
        };
        // The quarter points lie well inside each half, away from the seam where scaling may blend
        // the colours. PNG is lossless, so the colours can be compared exactly.
        left = colourAt(shown.x / 4);
        right = colourAt(3 * shown.x / 4);
    });
    EXPECT_EQ(shown.x, screen.x);
    EXPECT_EQ(shown.y, screen.x / 2);
    EXPECT_EQ(left, "255,0");
    EXPECT_EQ(right, "0,255");
}

TEST_F(CFileFoldersCtrlDialogPreviewTest, APhotoShowsUprightByItsExifOrientation) {
    // The values are EXIF orientations. The stored picture is red on its left: 6 turns it a
    // quarter clockwise, which brings the left side to the top, so red is first; 8 turns it the
    // other way and puts blue on top; 3 turns it by half, so blue is on the left. The quarter
    // turns also swap width and height.
    struct SCase {
        int orientation;
        int width, height;
        const char* first;  // the colour of the top half, or of the left half when wide
    } cases[] = {
        {1, 300, 200, "red"}, {6, 200, 300, "red"}, {8, 200, 300, "blue"}, {3, 300, 200, "blue"}};
    folder("d");
    for (const SCase& c : cases) {
        // Stored 300 x 200, red on the left and blue on the right.
        const std::string path = temp.path("d/turned" + std::to_string(c.orientation) + ".jpg");
        magick("-size 150x200 xc:red -size 150x200 xc:blue +append '" + path + "'");
        // With -n the orientation is written as the plain number, and -overwrite_original keeps
        // the tool from leaving a backup copy in the folder.
        ASSERT_EQ(lumi_test::runTool("exiftool -q -overwrite_original -n -Orientation=" +
                                     std::to_string(c.orientation) + " '" + path + "'")
                      .exitCode,
                  0);
    }
    std::vector<std::string> seen;
    showPreview([&] {
        for (const SCase& c : cases) {
            select("turned" + std::to_string(c.orientation) + ".jpg");
            wxImage pixels;
            ASSERT_NO_FATAL_FAILURE(shownPixels(pixels));
            // Samples the middle of the first half: (75, 100) in a 300 by 200 picture, (100, 75)
            // in a 200 by 300 one.
            const bool wide = pixels.GetWidth() > pixels.GetHeight();
            const int x = wide ? pixels.GetWidth() / 4 : pixels.GetWidth() / 2;
            const int y = wide ? pixels.GetHeight() / 2 : pixels.GetHeight() / 4;
            const char* first = pixels.GetRed(x, y) > 200 && pixels.GetBlue(x, y) < 60   ? "red"
                                : pixels.GetBlue(x, y) > 200 && pixels.GetRed(x, y) < 60 ? "blue"
                                                                                         : "other";
            seen.push_back(std::to_string(pixels.GetWidth()) + "x" +
                           std::to_string(pixels.GetHeight()) + " " + first);
        }
    });
    // Has to be an ASSERT: if the steps stopped early, the loop below would read past the end of
    // the list.
    ASSERT_EQ(seen.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(seen[i], std::to_string(cases[i].width) + "x" + std::to_string(cases[i].height) +
                               " " + cases[i].first)
            << "orientation " << cases[i].orientation;
}

TEST_F(CFileFoldersCtrlDialogPreviewTest, FilesOf10MiBAreNotPreviewedOneByteLessAre) {
    folder("d");
    magick("-size 300x200 xc:red '" + temp.path("d/below.jpg") + "'");
    magick("-size 300x200 xc:red '" + temp.path("d/limit.jpg") + "'");
    // 10 MiB is 10 * 1024 * 1024 = 10485760 bytes, and the limit itself is already too large. The
    // padding follows the complete JPEG data, so the smaller file must still show its picture.
    truncateTo("d/below.jpg", 10485759);
    truncateTo("d/limit.jpg", 10485760);
    // Both start at the opposite of what is expected, so steps that stop early cannot pass for a
    // success.
    bool belowShown = false, limitShown = true;
    std::string limitTitle;
    showPreview([&] {
        select("below.jpg");
        ASSERT_TRUE(previewSettled());
        belowShown = hasPicture();
        // The pane still holds the first picture at this point, so the check also proves that a
        // file over the limit clears it.
        select("limit.jpg");
        ASSERT_TRUE(previewSettled());
        limitShown = hasPicture();
        limitTitle = title();
    });
    EXPECT_TRUE(belowShown);
    EXPECT_FALSE(limitShown);
    EXPECT_EQ(limitTitle, "Preview");
}

TEST_F(CFileFoldersCtrlDialogPreviewTest, EmptyAndCorruptPicturesLeaveThePaneEmpty) {
    folder("d");
    file("d/empty.png", "");
    // The explicit length counts the 25 bytes written here plus the literal's closing zero.
    file("d/corrupt.jpg", std::string("\xFF\xD8\xFF\xE0 not really a picture", 26));
    magick("-size 300x200 xc:red '" + temp.path("d/cut.png") + "'");
    truncateTo("d/cut.png", 100);
    for (const char* name : {"empty.png", "corrupt.jpg", "cut.png"}) {
        SCOPED_TRACE(name);
        bool shown = true;
        std::string shownTitle;
        showPreview([&] {
            select(name);
            ASSERT_TRUE(previewSettled());
            shown = hasPicture();
            shownTitle = title();
        });
        EXPECT_FALSE(shown);
        EXPECT_EQ(shownTitle, "Preview");
        // Each round makes its own dialog, so this one goes before the next overwrites the
        // pointer. Setting it to null keeps TearDown from deleting it again after the last round.
        delete m_dialog;
        m_dialog = nullptr;
    }
}

TEST_F(CFileFoldersCtrlDialogPreviewTest, ASecondSelectionWhileTheFirstLoadsShowsOnlyTheSecond) {
    folder("d");
    magick("-size 300x200 xc:red '" + temp.path("d/slow.jpg") + "'");
    magick("-size 300x200 xc:blue '" + temp.path("d/quick.png") + "'");
    std::string loadingTitle, shown, later;
    int32_t reports = -1;
    showPreview([&] {
        select("slow.jpg");
        // Waiting for a read under way ensures that the second selection really interrupts a load
        // and does not come before it has begun.
        ASSERT_TRUE(peru::testing::runMainLoopUntil([&] { return slowFileSystem->activeReads > 0; }));
        loadingTitle = title();
        select("quick.png");
        ASSERT_TRUE(previewSettled());
        shown = centreColour();
        // Long enough for the slow preview to have ended, had it gone on.
        peru::testing::runMainLoopUntil([&] { return slowFileSystem->activeReads == 0; });
        // The count also drops to zero between two reads, so the wait above alone would not prove
        // that the slow load is over. Another 1500 ms leaves room for three more delays of 400 ms,
        // after which a late red picture would show in the second colour check.
        peru::testing::runMainLoopFor(std::chrono::milliseconds(1500));
        later = centreColour();
        reports = m_dialog->getPicturesShownForTesting();
    });
    EXPECT_EQ(loadingTitle, "Load Preview...");
    EXPECT_EQ(shown, "blue");
    EXPECT_EQ(later, "blue");
    EXPECT_EQ(reports, 1) << "the abandoned preview never reports";
}

TEST_F(CFileFoldersCtrlDialogPreviewTest, ClosingTheDialogWaitsForTheRunningPreview) {
    folder("d");
    magick("-size 300x200 xc:red '" + temp.path("d/slow.jpg") + "'");
    showPreview([&] {
        select("slow.jpg");
        ASSERT_TRUE(peru::testing::runMainLoopUntil([&] { return slowFileSystem->activeReads > 0; }));
    });
    // The steps end in the middle of a read, so the preview must outlive the modal loop. Without
    // this check the last expectation could pass merely because the load had already finished.
    EXPECT_TRUE(m_dialog->isPreviewRunning());
    // The destructor has to wait for the thread, so the count is read straight after it with no
    // further run of the main loop.
    delete m_dialog;
    m_dialog = nullptr;
    EXPECT_EQ(slowFileSystem->activeReads, 0) << "the thread ended before the dialog went";
}

}  // namespace
}  // namespace common::dialog::wx::dialog_testing
