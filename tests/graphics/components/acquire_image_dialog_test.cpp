// The picture acquisition dialog's roads (file, clipboard, internet address,
// recent pictures), its crop frame, tools and recent list, and downloads
// that go wrong, against a loopback picture server.
#include "graphics/components/acquire_image_dialog.h"

#include <chrono>
#include <csignal>
#include <fstream>
#include <iterator>

#include <wx/button.h>
#include <wx/timer.h>

#include "graphics/clipboard.h"
#include "graphics/components/acquire_fixture.h"
#include "graphics/components/editor.h"
#include "graphics/components/recent_images_list.h"
#include "peru/i_memory_block.h"
#include "peru/uri.h"

namespace graphics::components::test {
namespace {

using TClock = std::chrono::steady_clock;

// Fixture for the dialog tests. Each test starts with one known picture on disk, and most of them
// judge the dialog by the size of its current picture, so test pictures are given differing sizes
// wherever a change must show.
class CAcquireImageDialogTest : public CAcquireTest {
protected:
    void SetUp() override {
        // The base runs first, because makePicture writes into the folder the base class holds.
        CAcquireTest::SetUp();
        m_picture = makePicture(m_folder, "picture.png", "-size 200x120 gradient:red-blue");
    }
    /// The result written to a PNG file, for identify.
    std::string saved(wxBitmap* result) {
        // EXPECT records the failure but does not stop, and ASSERT cannot be used in a function
        // that returns a value. A null result therefore needs its own early return, which hands
        // the caller an empty path.
        EXPECT_NE(result, nullptr);
        if (!result)
            return {};
        const std::string path = m_folder.path("result.png");
        EXPECT_TRUE(result->SaveFile(path, wxBITMAP_TYPE_PNG));
        return path;
    }
    /// Until the clipboard's owner offers a picture; the owner is asked each
    /// time, as the kept answer may be an earlier test's.
    static void waitForOfferedPicture() {
        // refresh() stands before hasBitmap() so that each poll asks the owner again before
        // reading the answer. A failed ASSERT leaves only this helper, not the test that called
        // it.
        ASSERT_TRUE(peru::testing::runMainLoopUntil(
            [] { return CClipboard::get()->refresh() && CClipboard::get()->hasBitmap(); },
            std::chrono::seconds(20)));
    }
    // With no current picture this gives 0x0, so comparing with wxSize() is how a test states that
    // nothing was acquired.
    wxSize currentSize() const {
        wxBitmap* current = m_dialog->getCurrentPictureForTesting();
        return current ? current->GetSize() : wxSize();
    }

    // Path of the 200x120 picture made in SetUp; the expected sizes in the tests rest on those
    // numbers.
    std::string m_picture;
};

TEST_F(CAcquireImageDialogTest, FileRoadShowsThePictureAndReadyReturnsIt) {
    m_files->answer.Add(m_picture);
    wxBitmap* result = runDialog([this] {
        // With no picture acquired yet there is nothing to return, so Ready must be disabled.
        EXPECT_FALSE(button(kReady)->IsEnabled());
        press(button(kFile));
        EXPECT_EQ(currentSize(), wxSize(200, 120));
        peru::P<CGraphicImage> element = m_dialog->getPictureElementForTesting();
        ASSERT_TRUE(element);
        // The preview has to show the very element the dialog holds, so pointers are compared. The
        // cast brings both sides to the same base type.
        EXPECT_EQ(m_dialog->getPreviewForTesting()->getDocument()->getElement(0).get(),
                  static_cast<CGraphicElement*>(element.get()));
        press(button(kReady));
    });
    EXPECT_EQ(m_files->calls, 1);
    EXPECT_EQ(identifySize(saved(result)), "200 120");
    EXPECT_TRUE(m_messages.empty());
}

TEST_F(CAcquireImageDialogTest, FileThatDoesNotLoadIsToldAndChangesNothing) {
    m_folder.write("notes.png", "these are no pixels");
    // A good picture is loaded first. Without it, "nothing changed" could not be told from "there
    // never was a picture".
    m_files->answer.Add(m_picture);
    press(button(kFile));
    // Add appends, so the earlier path has to go before the bad one is offered.
    m_files->answer.clear();
    m_files->answer.Add(m_folder.path("notes.png"));
    press(button(kFile));
    // Exactly one message also proves that the first, good load was silent. ASSERT protects the
    // access to element 0.
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0], "The image could not be loaded.");
    EXPECT_EQ(currentSize(), wxSize(200, 120));
}

std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

/// A little-endian TIFF of one directory with a width and height of LONG `side` at `offset`.
std::string tiffHeader(uint32_t side, uint32_t offset = 8) {
    // The length is given because the text holds a zero byte; built from the bare literal, the
    // string would end after three characters.
    std::string bytes("II*\0", 4);
    // Appends the lowest `size` bytes of the value, least significant first: put(256, 2) yields 00
    // 01.
    auto put = [&bytes](uint32_t value, int size) {
        for (int i = 0; i < size; ++i)
            bytes.push_back(char(value >> (8 * i)));
    };
    // The default offset 8 points directly behind this 8-byte header, where the directory is
    // written. Any other value leaves the directory where it is and only makes the header point
    // elsewhere.
    put(offset, 4);
    put(2, 2);
    // The two entries are width and height, in the ascending tag order TIFF asks for. Each takes
    // 12 bytes: tag, type, count and the value itself, which fits in place.
    for (uint32_t tag : {256u, 257u}) {
        put(tag, 2);
        put(4, 2);
        put(1, 4);
        put(side, 4);
    }
    // No further directory follows. The whole file is 8 + 2 + 2 * 12 + 4 = 38 bytes and holds no
    // pixel data.
    put(0, 4);
    return bytes;
}

TEST_F(CAcquireImageDialogTest, TiffFilesLoadInEitherByteOrderAndDamagedOnesAreTold) {
    const std::string recipe = "-size 200x120 gradient:red-blue ";
    const std::string fine[] = {
        makePicture(m_folder, "intel.tif", recipe + "-define tiff:endian=lsb"),
        makePicture(m_folder, "motorola.tif", recipe + "-define tiff:endian=msb"),
        makePicture(m_folder, "deflate.tif", recipe + "-define tiff:endian=msb -compress zip")};
    // ImageMagick writes a BigTIFF by its prefix; the fixture writes to a plain path.
    const std::string bigTiff = m_folder.path("bigtiff.tif");
    // Asserted, because without this file the loop below would report a loading failure that is
    // really a failure of the tool.
    ASSERT_EQ(0,
              lumi_test::runTool("convert " + recipe + "'TIFF64:" + bigTiff + "' 2>&1").exitCode);
    for (const std::string& path : {fine[0], fine[1], fine[2], bigTiff}) {
        SCOPED_TRACE(path);
        // Each file starts from an 8x8 picture. All four are 200x120, so a file that failed to
        // load would otherwise pass on the size left by the one before.
        m_dialog->setImage(wxBitmap(8, 8), false);
        m_files->answer.clear();
        m_files->answer.Add(path);
        press(button(kFile));
        EXPECT_EQ(currentSize(), wxSize(200, 120));
        EXPECT_TRUE(m_messages.empty());
        // The picture itself, not only its size: red on the left, blue on the right.
        const wxImage image = m_dialog->getCurrentPictureForTesting()->ConvertToImage();
        // The samples are taken at column 100 in the first and the last of the 120 rows, the two
        // ends of the gradient. The bounds of 200 leave room for rounding in the conversion.
        EXPECT_GT(image.GetRed(100, 0), 200);
        EXPECT_GT(image.GetBlue(100, 119), 200);
    }

    // The compressed strips overwritten up to the directory (big-endian offset at 4): the
    // header still reads, the decoder refuses.
    std::string damaged = fileBytes(fine[2]);
    // Bytes 4 to 7 are read next, so the file must be longer than its header.
    ASSERT_GT(damaged.size(), 8u);
    // Each byte goes through uint8_t first: where char is signed, a byte of 0x80 or more would
    // otherwise spread its sign over the higher bits. Bytes 00 00 01 2C give 256 + 44 = 300.
    const size_t directory = size_t(uint8_t(damaged[4])) << 24 | size_t(uint8_t(damaged[5])) << 16 |
                             size_t(uint8_t(damaged[6])) << 8 | uint8_t(damaged[7]);
    // Keeps the overwriting loop inside the string.
    ASSERT_LT(directory, damaged.size());
    // The first 16 bytes stay, so the header still leads to the directory, and the directory
    // itself is left whole.
    for (size_t i = 16; i < directory; ++i)
        damaged[i] = char(0xA5);
    m_folder.write("damaged.tif", damaged);
    // Cut in half: the directory at the end is lost.
    const std::string whole = fileBytes(fine[0]);
    m_folder.write("cut.tif", whole.substr(0, whole.size() / 2));
    // Well formed, but it claims 100000 x 100000, ten thousand million pixels, in a file of 38
    // bytes.
    m_folder.write("huge.tif", tiffHeader(100000));
    // The directory is said to start at byte 4096, far behind the end of the 38-byte file.
    m_folder.write("beyond.tif", tiffHeader(64, 4096));
    for (const char* name : {"damaged.tif", "cut.tif", "huge.tif", "beyond.tif"}) {
        SCOPED_TRACE(name);
        m_messages.clear();
        // A size that none of these files claims, so the check after the failed load shows that
        // this picture survived.
        m_dialog->setImage(wxBitmap(30, 20), false);
        m_files->answer.clear();
        m_files->answer.Add(m_folder.path(name));
        press(button(kFile));
        ASSERT_EQ(m_messages.size(), 1u);
        EXPECT_EQ(m_messages[0], "The image could not be loaded.");
        EXPECT_EQ(currentSize(), wxSize(30, 20));
    }
}

TEST_F(CAcquireImageDialogTest, ClipboardRoadTakesThePngThere) {
    // xclip owns the selection in the foreground until the test ends it.
    lumi_test::CChildProcess xclip(
        {"xclip", "-quiet", "-selection", "clipboard", "-t", "image/png", "-i", m_picture});
    ASSERT_TRUE(xclip.isStarted());
    // The child process needs time to take the selection, so the dialog is not opened before the
    // picture is really offered.
    waitForOfferedPicture();
    wxBitmap* result = runDialog([this] {
        press(button(kClipboard));
        EXPECT_EQ(currentSize(), wxSize(200, 120));
        press(button(kReady));
    });
    EXPECT_EQ(identifySize(saved(result)), "200 120");
}

TEST_F(CAcquireImageDialogTest, ClipboardRoadOfAStoppedOwnerIsToldWithinSeconds) {
    lumi_test::CChildProcess xclip(
        {"xclip", "-quiet", "-selection", "clipboard", "-t", "image/png", "-i", m_picture});
    // The owner has to answer once before it is stopped; the enabled button checked below rests on
    // that answer.
    waitForOfferedPicture();
    // Stopped, it keeps the clipboard and answers nothing.
    xclip.signal(SIGSTOP);
    const auto started = TClock::now();
    wxBitmap* result = runDialog([this] {
        EXPECT_TRUE(button(kClipboard)->IsEnabled()) << "the last answer stays";
        press(button(kClipboard));
        // Still no picture: the failed road leaves the dialog as empty as it was opened.
        EXPECT_EQ(currentSize(), wxSize());
        press(button(kCancel));
    });
    // The time covers the whole dialog run, including its opening, not just the wait for the
    // clipboard.
    EXPECT_LT(TClock::now() - started, std::chrono::seconds(8));
    // Leaving through Cancel gives a null result.
    EXPECT_EQ(result, nullptr);
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0], "The image could not be loaded.");
}

TEST_F(CAcquireImageDialogTest, InternetRoadFetchesOverHttpAndOtherSchemesThroughStreams) {
    CPictureServer server(m_folder.path());
    ASSERT_GT(server.port(), 0);
    const std::string address = server.url("/files/picture.png");
    // curl fetches the same address independently. It proves that the server works and supplies
    // the bytes to compare with.
    const auto reference =
        lumi_test::runTool("curl -s -o '" + m_folder.path("curl.png") + "' '" + address + "' 2>&1");
    ASSERT_EQ(reference.exitCode, 0) << reference.output;

    peru::P<peru::IMemoryBlock> bytes = m_dialog->loadFromLocation(
        *peru::newObject<peru::CURI>(peru::String(address.c_str())), nullptr);
    ASSERT_TRUE(bytes);
    // The string is built with an explicit length, since PNG data contains zero bytes.
    EXPECT_EQ(
        std::string(reinterpret_cast<const char*>(bytes->getData()), size_t(bytes->getSize())),
        m_folder.read("curl.png"));

    wxBitmap* result = runDialog([&] {
        m_dialog->acquireFromAddress(address);
        EXPECT_EQ(currentSize(), wxSize(200, 120));
        // The size differs from the first picture, so the step from http to a file address shows
        // in currentSize().
        makePicture(m_folder, "other.png", "-size 64x48 xc:green");
        m_dialog->acquireFromAddress("file://" + m_folder.path("other.png"));
        EXPECT_EQ(currentSize(), wxSize(64, 48));
        press(button(kReady));
    });
    // The picture acquired last is the one returned.
    EXPECT_EQ(identifySize(saved(result)), "64 48");
    EXPECT_TRUE(m_messages.empty());
}

TEST_F(CAcquireImageDialogTest, InternetRoadFetchesHttpsWithItsCertificateChecked) {
    CTlsPictureServer server(m_folder.path());
    ASSERT_GT(server.port(), 0);
    makePicture(m_folder, "green.png", "-size 64x48 xc:green");
    const std::string address = server.url("/files/green.png");
    const std::string authority = CTlsPictureServer::authority(m_folder.path());
    const auto reference =
        lumi_test::runTool("curl -s --cacert '" + authority + "' -o '" + m_folder.path("curl.png") +
                           "' '" + address + "' 2>&1");
    ASSERT_EQ(reference.exitCode, 0) << reference.output;

    // Without the test authority the server's certificate is refused.
    m_files->answer.Add(m_picture);
    // Gives the dialog a 200x120 picture that the refused download must leave alone; the one on
    // the server is 64x48.
    press(button(kFile));
    m_dialog->acquireFromAddress(address);
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0], "Image could not be loaded from the given location.");
    EXPECT_EQ(currentSize(), wxSize(200, 120));

    // From here on the same address has to succeed, which shows that the missing authority was the
    // reason for the refusal.
    m_dialog->setCertificateAuthorityFileForTesting(peru::String(authority.c_str()));
    peru::P<peru::IMemoryBlock> bytes = m_dialog->loadFromLocation(
        *peru::newObject<peru::CURI>(peru::String(address.c_str())), nullptr);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(
        std::string(reinterpret_cast<const char*>(bytes->getData()), size_t(bytes->getSize())),
        m_folder.read("curl.png"));

    // A pasted address keeps its spaces and line end around it; a redirect
    // that stays on https is followed.
    m_messages.clear();
    m_dialog->acquireFromAddress(" \t" + address + " \n");
    EXPECT_EQ(currentSize(), wxSize(64, 48));
    makePicture(m_folder, "blue.png", "-size 32x24 xc:blue");
    // The complete https address of the target is appended to the redirect path. Its 32x24 size
    // proves that the redirect was followed, as the picture before was 64x48.
    m_dialog->acquireFromAddress(server.url("/redirect/" + server.url("/files/blue.png")));
    EXPECT_EQ(currentSize(), wxSize(32, 24));
    EXPECT_TRUE(m_messages.empty());

    // Refused: a redirect from https to http (to a server that would answer),
    // addresses of schemes that are not fetched from here, and the faults of the
    // http road within the same limits.
    CPictureServer plain(m_folder.path());
    // At most 1 MiB, and one second without data. The small limits let the endless and the stalled
    // answers fail quickly.
    SDownloadLimits limits;
    limits.maxBytes = 1 << 20;
    limits.readTimeoutMs = 1000;
    m_dialog->setDownloadLimits(limits);
    const std::string refused[] = {
        server.url("/redirect/" + plain.url("/files/green.png")),
        "ftp://127.0.0.1:" + std::to_string(plain.port()) + "/files/green.png",
        "gopher://127.0.0.1/green.png",
        server.url("/files/missing.png"),
        server.url("/stall/green.png"),
        server.url("/huge"),
    };
    // The 32x24 picture from the good redirect must outlive each refusal, and each refusal is told
    // exactly once.
    for (const std::string& bad : refused) {
        m_messages.clear();
        const auto start = TClock::now();
        m_dialog->acquireFromAddress(bad);
        // Generous beside the read timeout of one second; it catches a hang, not a slow machine.
        EXPECT_LT(TClock::now() - start, std::chrono::seconds(10)) << bad;
        ASSERT_EQ(m_messages.size(), 1u) << bad;
        EXPECT_EQ(m_messages[0], "Image could not be loaded from the given location.") << bad;
        EXPECT_EQ(currentSize(), wxSize(32, 24)) << bad;
    }
}

TEST_F(CAcquireImageDialogTest, BadDownloadsAreToldChangeNothingAndNeverHang) {
    CPictureServer server(m_folder.path());
    ASSERT_GT(server.port(), 0);
    SDownloadLimits limits;
    limits.maxBytes = 1 << 20;
    limits.readTimeoutMs = 1000;
    m_dialog->setDownloadLimits(limits);
    // The picture that must still be current after each failed download.
    m_files->answer.Add(m_picture);
    press(button(kFile));
    const std::string closedPort = "http://127.0.0.1:1/files/picture.png";
    const std::string cases[] = {
        closedPort,
        server.url("/html"),
        server.url("/truncated/picture.png"),
        server.url("/stall/picture.png"),
        server.url("/huge"),
        server.url("/files/missing.png"),
    };
    // The index is needed because case 1, the HTML page, expects no message where the others
    // expect one.
    for (size_t i = 0; i < std::size(cases); ++i) {
        m_messages.clear();
        const auto start = TClock::now();
        m_dialog->acquireFromAddress(cases[i]);
        EXPECT_LT(TClock::now() - start, std::chrono::seconds(10)) << cases[i];
        // An HTML body is no picture: nothing changes, and nothing is said.
        const size_t expected = i == 1 ? 0 : 1;
        // ASSERT rather than EXPECT, so that element 0 is not read from an empty list.
        ASSERT_EQ(m_messages.size(), expected) << cases[i];
        if (expected) {
            EXPECT_EQ(m_messages[0], "Image could not be loaded from the given location.");
        }
        EXPECT_EQ(currentSize(), wxSize(200, 120)) << cases[i];
    }
}

TEST_F(CAcquireImageDialogTest, WindowStaysResponsiveWhileDataTrickles) {
    // About 80 KB of noise: 40 pieces over 1.6 s, three times the longest
    // pause allowed, so that a download on the window's thread shows.
    makePicture(m_folder, "trickle.png", "-size 120x120 plasma:fractal -seed 7");
    CPictureServer server(m_folder.path());
    wxTimer timer;
    auto last = TClock::now();
    TClock::duration longest{};
    int ticks = 0;
    // Timer events are delivered only while the event loop runs, so the longest gap between two
    // ticks measures how long the window was held up.
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        const auto now = TClock::now();
        longest = std::max(longest, now - last);
        last = now;
        ++ticks;
    });
    // Inside the dialog's own loop, as a click on "From Internet" runs.
    runDialog([&] {
        timer.Start(10);
        // Set again here, so that the time spent opening the dialog does not count as a gap.
        last = TClock::now();
        m_dialog->acquireFromAddress(server.url("/trickle/trickle.png"));
        timer.Stop();
        press(button(kCancel));
    });
    // The acquired picture stays in the dialog after Cancel, so it can still be measured here.
    EXPECT_EQ(currentSize(), wxSize(120, 120));
    // Guards the next check: a download that blocked throughout would give no ticks, and `longest`
    // would stay at zero and pass.
    EXPECT_GT(ticks, 10);
    EXPECT_LT(longest, std::chrono::milliseconds(500));
}

TEST_F(CAcquireImageDialogTest, CropFrameDecidesTheResult) {
    m_files->answer.Add(m_picture);
    // Unmoved: the current picture itself.
    wxBitmap* whole = runDialog([this] {
        press(button(kFile));
        press(button(kReady));
    });
    // Pointer comparison: with an untouched frame the dialog returns its own bitmap, not a cut-out
    // of equal size.
    EXPECT_EQ(whole, m_dialog->getCurrentPictureForTesting());

    // Moved and shrunk: the sub-image.
    wxBitmap* part = runDialog([this] {
        peru::P<CGraphicDummy> frame = m_dialog->getCropFrameForTesting();
        // A frame of 80x60 centred on (150, 40) has its left edge at 150 - 40 = 110 and its top at
        // 40 - 30 = 10, which gives the rectangle expected below.
        frame->setSize(SPoint(80, 60));
        frame->setCenter(SPoint(150, 40));
        press(button(kReady));
    });
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->GetSize(), wxSize(80, 60));
    // Cropping leaves the current picture whole, so the expected part can still be cut from it
    // after the dialog has closed.
    const wxImage expected = m_dialog->getCurrentPictureForTesting()->ConvertToImage().GetSubImage(
        wxRect(110, 10, 80, 60));
    const wxImage got = part->ConvertToImage();
    // Opposite corners are sampled, (0, 0) and (79, 59), so a shifted or scaled cut would show in
    // the gradient.
    EXPECT_EQ(got.GetRed(0, 0), expected.GetRed(0, 0));
    EXPECT_EQ(got.GetBlue(79, 59), expected.GetBlue(79, 59));

    // Never below a quarter of the picture.
    peru::P<CGraphicDummy> frame = m_dialog->getCropFrameForTesting();
    // The limit holds for each side separately: 200 / 4 = 50 and 120 / 4 = 30.
    frame->setSize(SPoint(1, 1));
    EXPECT_DOUBLE_EQ(frame->getSize().x, 50);
    EXPECT_DOUBLE_EQ(frame->getSize().y, 30);
}

TEST_F(CAcquireImageDialogTest, RotatingResetsTheFrameAndMirrorsFlip) {
    makePicture(m_folder, "corner.png", "-size 40x20 xc:white -fill red -draw 'point 0,0'");
    m_files->answer.Add(m_folder.path("corner.png"));
    press(button(kFile));
    // The frame is made smaller than the picture first; after the rotation its height must be the
    // full 40, which shows the reset.
    m_dialog->getCropFrameForTesting()->setSize(SPoint(20, 10));
    // A left turn takes (x, y) of the 40x20 picture to (y, 39 - x), so the corner (0, 0) lands on
    // (0, 39).
    tool(5221);  // rotate left
    EXPECT_EQ(currentSize(), wxSize(20, 40));
    EXPECT_DOUBLE_EQ(m_dialog->getCropFrameForTesting()->getSize().x, 20);
    EXPECT_DOUBLE_EQ(m_dialog->getCropFrameForTesting()->getSize().y, 40);
    // The red corner went from top-left to bottom-left.
    EXPECT_EQ(m_dialog->getCurrentPictureForTesting()->ConvertToImage().GetRed(0, 39), 255);
    // Green tells the corner from its surroundings, as white has a red value of 255 too.
    EXPECT_EQ(m_dialog->getCurrentPictureForTesting()->ConvertToImage().GetGreen(0, 39), 0);
    // The flip takes row 39 to row 0, so the red pixel is back at the top left.
    tool(5222);  // top to bottom
    EXPECT_EQ(m_dialog->getCurrentPictureForTesting()->ConvertToImage().GetGreen(0, 0), 0);
    // The width is now 20, so column 0 goes to column 19.
    tool(5223);  // left to right
    EXPECT_EQ(m_dialog->getCurrentPictureForTesting()->ConvertToImage().GetGreen(19, 0), 0);
    tool(5248);  // rotate right
    EXPECT_EQ(currentSize(), wxSize(40, 20));
}

TEST_F(CAcquireImageDialogTest, RecentListShowsNewestFirstAndTakesPicturesOnce) {
    // Three different widths, so that a picture taken from the list can be recognised by its size.
    const std::string sizes[] = {"10x10", "20x10", "30x10"};
    for (const std::string& size : sizes) {
        m_files->answer.clear();
        m_files->answer.Add(makePicture(m_folder, size + ".png", "-size " + size + " xc:blue"));
        // Each run ends with Ready, and each adds one picture to the recent ones.
        runDialog([this] {
            press(button(kFile));
            press(button(kReady));
        });
    }
    ASSERT_EQ(getRecentImagesManager()->getCount(), 3);
    // A new dialog has to show the pictures again, which proves that they outlive the dialog that
    // acquired them.
    m_dialog->Destroy();
    m_dialog = new CAcquireImageDialog(nullptr, nullptr);
    // The recorder belongs to the dialog, so the new one needs its own.
    m_dialog->setMessageBoxForTesting(record());
    CRecentImagesList* list = m_dialog->getRecentListForTesting();
    ASSERT_EQ(list->GetItemCount(), 3);
    EXPECT_EQ(list->OnGetItemText(0, 0), "Image 3");
    EXPECT_EQ(list->OnGetItemText(2, 0), "Image 1");
    // Rows run newest first while image indexes run in order of adding: with three pictures, row 0
    // shows index 3 - 1 - 0 = 2.
    EXPECT_EQ(list->OnGetItemImage(0), 2);

    // Taken from the list (the newest), rotated, returned: not added again.
    wxBitmap* result = runDialog([this, list] {
        // Stands in for activating the row by hand; the event goes through the list's own handler,
        // as a real one would.
        wxListEvent activated(wxEVT_LIST_ITEM_ACTIVATED, list->GetId());
        activated.m_itemIndex = 0;
        activated.SetEventObject(list);
        list->GetEventHandler()->ProcessEvent(activated);
        EXPECT_EQ(currentSize(), wxSize(30, 10));
        EXPECT_TRUE(m_dialog->isFromRecentForTesting());
        tool(5248);
        // Rotating changes the picture but must keep its mark as a recent one, or Ready would add
        // it a second time.
        EXPECT_TRUE(m_dialog->isFromRecentForTesting());
        press(button(kReady));
    });
    ASSERT_NE(result, nullptr);
    // The rotated picture is returned, 30x10 turned into 10x30, while the count below stays at
    // three.
    EXPECT_EQ(result->GetSize(), wxSize(10, 30));
    EXPECT_EQ(getRecentImagesManager()->getCount(), 3);
}

}  // namespace
}  // namespace graphics::components::test
