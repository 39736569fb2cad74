// The scanner binding over the stand-in and SANE's "test" backend: pictures
// equal scanimage's of the same configuration, the size rules, cancelling,
// a device lost mid-scan, no backend, and a program folder without the
// stand-in; and the dialog's scanner road.
#include "graphics/components/twain_msw.h"

#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include <wx/button.h>
#include <wx/frame.h>

#include "graphics/components/acquire_fixture.h"
#include "peru/mutex_factory.h"
#include "support/program_folder.h"

namespace graphics::components::test {
namespace {

using TClock = std::chrono::steady_clock;

/// Keeps a copy of every picture the scanner delivers.
class CPictureCatcher : public IImageScanner::IListener {
public:
    // Stores the bitmap by value, so a picture can still be checked after the scan has returned
    // and its scanner is released.
    void onImage(wxBitmap* bitmap) override { pictures.push_back(*bitmap); }
    std::vector<wxBitmap> pictures;
};

// Each test gets its own parent frame and an empty catcher. The scanner configuration and the
// remembered source belong to the process rather than to the fixture, so a test has to configure
// what it relies on.
class CTwainMSWTest : public CAcquireTest {
protected:
    void SetUp() override {
        CAcquireTest::SetUp();
        m_frame = new wxFrame(nullptr, wxID_ANY, "scanner test");
    }
    void TearDown() override {
        m_frame->Destroy();
        // Replaces the options the test configured while the base fixture is still set up, so that
        // they do not carry over into the next test.
        CTestScanners::configure("");
        CAcquireTest::TearDown();
    }
    /// One scan through a new scanner; the scanner is released after.
    bool scan(peru::ISignal* cancel = nullptr) {
        // The scanner is a local and the listener a fixture member, so the catcher outlives the
        // scanner that reports to it. The listener has to be set before acquire(), which delivers
        // the pictures while it runs.
        peru::P<IImageScanner> scanner = getScanManager()->getScanner(m_frame);
        scanner->setListener(&m_catcher);
        // True does not mean that a picture arrived: the tests below expect true for an oversized,
        // a failed and a cancelled scan as well. Check the catcher and the messages too.
        return scanner->acquire(cancel);
    }

    wxFrame* m_frame = nullptr;
    CPictureCatcher m_catcher;
};

TEST_F(CTwainMSWTest, ColourPatternEqualsScanimage) {
    CTestScanners::configure("mode Color\ndepth 8\ntest-picture \"Color pattern\"\n");
    ASSERT_TRUE(scan());
    ASSERT_EQ(m_catcher.pictures.size(), 1u);
    const std::string ours = m_folder.path("ours.png");
    ASSERT_TRUE(m_catcher.pictures[0].SaveFile(ours, wxBITMAP_TYPE_PNG));
    const std::string theirs = m_folder.path("theirs.pnm");
    // SANE's own scanimage can hang on a loaded machine (its backend cancels
    // a reader thread asynchronously): one more try if it must.
    ASSERT_EQ(lumi_test::runTool("for try in 1 2; do timeout -s KILL 60 scanimage -d test:0 "
                                 "--format=pnm > '" +
                                 theirs + "' && exit 0; done; exit 1")
                  .exitCode,
              0);
    // The AE metric is the number of differing pixels, so the output "0" means that the pictures
    // are identical. compare prints the metric to stderr, hence the 2>&1, and null: discards the
    // difference picture.
    EXPECT_EQ(
        lumi_test::runTool("compare -metric AE '" + ours + "' '" + theirs + "' null: 2>&1").output,
        "0");
    EXPECT_TRUE(m_messages.empty());
}

TEST_F(CTwainMSWTest, FramesOfEveryKindArrive) {
    // The cases vary how the picture data arrives: one bit a pixel, 16 bits a sample, a separate
    // frame for each colour, and a hand scanner, for which SANE announces no height in advance.
    const char* cases[] = {
        "mode Gray\ndepth 1\n",
        "mode Gray\ndepth 16\n",
        "mode Color\nthree-pass true\n",
        "mode Gray\nhand-scanner true\n",
    };
    for (const char* options : cases) {
        // Without this the pictures of earlier cases would add up, and the check for exactly one
        // would fail from the second case on.
        m_catcher.pictures.clear();
        CTestScanners::configure(std::string(options) + "test-picture \"Color pattern\"\n");
        ASSERT_TRUE(scan()) << options;
        ASSERT_EQ(m_catcher.pictures.size(), 1u) << options;
        EXPECT_GT(m_catcher.pictures[0].GetWidth(), 100) << options;
        EXPECT_GT(m_catcher.pictures[0].GetHeight(), 100) << options;
    }
    EXPECT_TRUE(m_messages.empty());
}

TEST_F(CTwainMSWTest, PictureAbove50MiBShowsTheErrorAndDeliversNothing) {
    // 8000 x 8000 in colour: 192 MB announced.
    CTestScanners::configure("mode Color\nresolution 1016\nbr_x 200\nbr_y 200\n");
    // 1016 dpi is 40 pixels a millimetre, so 200 mm give 8000 pixels a side. At three bytes a
    // pixel that is 192,000,000 bytes against a limit of 52,428,800. The scan still returns true,
    // and the user learns of the refusal from the message.
    ASSERT_TRUE(scan());
    EXPECT_TRUE(m_catcher.pictures.empty());
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0], "Image could not be received from the scanner.\n"
                             "Please try a smaller resolution and try again.");
}

TEST_F(CTwainMSWTest, DeviceLostMidScanShowsTheErrorAndDeliversNothing) {
    CTestScanners::configure("mode Gray\nread-status-code \"SANE_STATUS_IO_ERROR\"\n");
    ASSERT_TRUE(scan());
    EXPECT_TRUE(m_catcher.pictures.empty());
    // Exactly one message: a read that fails during the scan must not be reported once for each
    // attempt.
    EXPECT_EQ(m_messages.size(), 1u);
}

TEST_F(CTwainMSWTest, CancelSignalEndsASlowScanPromptly) {
    // Each read yields at most 1000 bytes and waits 200,000 microseconds, about 5000 bytes a
    // second. A picture of more than 15,000 bytes therefore cannot finish within the three seconds
    // allowed below.
    CTestScanners::configure("mode Color\nread-limit true\nread-limit-size 1000\n"
                             "read-delay true\nread-delay-duration 200000\n");
    peru::P<peru::ISignal> cancel = peru::createSignal();
    // The call is queued and runs when events are next processed, which here is inside acquire().
    // The test thus also needs the scan to keep handling events. The lambda holds its own
    // reference to the signal.
    wxTheApp->CallAfter([cancel] { cancel->set(); });
    const auto start = TClock::now();
    EXPECT_TRUE(scan(cancel.get()));
    EXPECT_LT(TClock::now() - start, std::chrono::seconds(3));
    EXPECT_TRUE(m_catcher.pictures.empty());
    // Cancelling is silent, unlike the lost device above, which shows a message.
    EXPECT_TRUE(m_messages.empty());
}

TEST_F(CTwainMSWTest, NoBackendAcquiresNothingSilently) {
    CTestScanners::setBackends("");
    EXPECT_FALSE(scan());
    EXPECT_TRUE(m_messages.empty());
}

TEST_F(CTwainMSWTest, ChosenSourceBecomesTheDefault) {
    CTestScanners::configure("");
    peru::P<IImageScanner> scanner = getScanManager()->getScanner(m_frame);
    wxArrayString offered;
    // Stands in for the selection dialog. The returned number is an index into the offered names,
    // so 1 picks "test:1", while the first source is the one preselected.
    getScanManager()->setChooserForTesting(
        [&offered](const wxString&, const wxArrayString& names, int preselected, wxWindow*) {
            offered = names;
            EXPECT_EQ(preselected, 0);
            return 1;
        });
    EXPECT_TRUE(scanner->selectSource());
    // The manager outlives this test and the chooser refers to the local list, so it has to be
    // removed before the function ends.
    getScanManager()->setChooserForTesting(nullptr);
    ASSERT_EQ(offered.size(), 2u);
    EXPECT_EQ(offered[1], "test:1");
    // The source name is read from the concrete binding, because getScanner() hands out the
    // interface.
    auto* binding = dynamic_cast<CTwain_MSW*>(scanner.get());
    ASSERT_NE(binding, nullptr);
    EXPECT_EQ(binding->getSourceName(), "test:1");
    // A later scanner of this process starts from that choice.
    ASSERT_TRUE(scan());
    EXPECT_EQ(m_catcher.pictures.size(), 1u);
}

TEST_F(CTwainMSWTest, DialogScansAndScalesAbove3000) {
    // 6000 x 2000 pixels: 1016 dpi is 40 pixels a millimetre.
    CTestScanners::configure("mode Gray\nresolution 1016\nbr_x 150\nbr_y 50\n");
    // 150 mm by 50 mm at 40 pixels a millimetre are 6000 x 2000 pixels. The longer side is brought
    // to 3000, a factor of 0.5, which makes the other side 1000.
    wxBitmap* result = runDialog([this] {
        EXPECT_TRUE(button(kScanner)->IsShown());
        press(button(kScanner));
        // The press returns only once the scan has ended, so the picture can be examined without
        // waiting.
        EXPECT_FALSE(m_dialog->isScanningForTesting());
        wxBitmap* current = m_dialog->getCurrentPictureForTesting();
        ASSERT_NE(current, nullptr);
        EXPECT_EQ(current->GetSize(), wxSize(3000, 1000));
        press(button(kReady));
    });
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->GetSize(), wxSize(3000, 1000));
    EXPECT_TRUE(m_messages.empty());
}

TEST_F(CTwainMSWTest, ClosingTheDialogEndsItsScan) {
    CTestScanners::configure("mode Color\nread-limit true\nread-limit-size 1000\n"
                             "read-delay true\nread-delay-duration 200000\n");
    const auto start = TClock::now();
    wxBitmap* result = runDialog([this] {
        // Must be queued before the scanner button is pressed, because that press does not return
        // until the scan is over. The queued call then runs from the events handled during the
        // scan and closes the dialog in the middle of it.
        wxTheApp->CallAfter([this] {
            EXPECT_TRUE(m_dialog->isScanningForTesting());
            press(button(kCancel));
        });
        press(button(kScanner));
    });
    EXPECT_EQ(result, nullptr);
    EXPECT_LT(TClock::now() - start, std::chrono::seconds(3));
}

// Runs only in the copied program folder that the test below makes.
TEST_F(CTwainMSWTest, ChildWithoutStandIn) {
    if (!std::getenv("LUMI_TWAIN_CHILD"))
        GTEST_SKIP() << "runs inside MissingStandInTellsTheUserAndStillGivesAScanner";
    peru::P<IImageScanner> scanner = getScanManager()->getScanner(m_frame);
    ASSERT_TRUE(scanner);
    EXPECT_FALSE(scanner->isReady());
    // A scanner that is not ready can still be called: acquire() returns false, so callers need no
    // null check.
    EXPECT_FALSE(scanner->acquire(nullptr));
    getScanManager()->getScanner(m_frame);
    ASSERT_EQ(m_messages.size(), 2u);
    EXPECT_EQ(m_messages[0], "Scanner could not be initialized. Scanning not possible.");
}

TEST_F(CTwainMSWTest, MissingStandInTellsTheUserAndStillGivesAScanner) {
    // Keeps the copied program from making another copy of itself should this test ever be
    // selected there.
    if (std::getenv("LUMI_TWAIN_CHILD"))
        GTEST_SKIP();
    // The program copied beside links to everything of its folder but the
    // stand-in.
    namespace fs = std::filesystem;
    const fs::path from = lumi_test::programFolder();
    const fs::path copy = m_folder.path("bin");
    fs::create_directory(copy);
    for (const auto& entry : fs::directory_iterator(from)) {
        const std::string name = entry.path().filename().string();
        // Links names that start with "lib" and contain ".so", so a versioned name such as
        // libx.so.3 is included too. Leaving out the one exact name creates the situation under
        // test.
        if (name.rfind("lib", 0) == 0 && name.find(".so") != std::string::npos &&
            name != "libtwain_32.so")
            fs::create_symlink(entry.path(), copy / name);
    }
    fs::copy_file(from / "graphics_components_acquire_tests", copy / "tests");
    fs::permissions(copy / "tests", fs::perms::owner_all);
    const auto run =
        lumi_test::runTool("LUMI_TWAIN_CHILD=1 '" + (copy / "tests").string() +
                           "' --gtest_filter='CTwainMSWTest.ChildWithoutStandIn' 2>&1");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // The exit code alone is not enough. A skipped test, or a filter that matches nothing, also
    // exits with 0, but then the summary counts 0 passed tests.
    EXPECT_NE(run.output.find("[  PASSED  ] 1 test"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace graphics::components::test
