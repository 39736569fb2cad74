// The file production dialog under Xvfb with scripted encoders and a fake portal:
// progress with and without upload, remaining-time and pass texts, pictures, the
// close box, the "encoding aborted" end, and the upload phase with its results.
#include "med/production/status/encode_status_dialog.h"

#include <chrono>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/gauge.h>
#include <wx/stattext.h>
#include <wx/xrc/xmlres.h>

#include "brm/filesystem/error.h"
#include "graphics/components/image_display.h"
#include "med/core/error.h"
#include "med/production/status/encode_status_events.h"
#include "med/production/status/i_portal_uploader.h"
#include "med/production/status_dialog_driver.h"
#include "med/recording_log_manager.h"
#include "med/shell/movie_editor_app.h"
#include "med/widgets/skin_manager.h"
#include "mge/i_encoder.h"
#include "mge/i_graph_builder.h"
#include "peru/tick_count.h"
#include "peru/uri_to_path.h"
#include "support/gui_app.h"

namespace med {
namespace {

// Puts a CEncodeStatusDialog through runs in which nothing is encoded or sent. The fixture makes
// the dialog, its parent frame and a recording log, and run() hands runProduction a script that
// plays the encoder and talks to the listener it is given. With upload on, the dialog takes its
// portal from the factory set beforehand and the fake answers with fixed steps. Tests then compare
// labels, bar, log entries and the builder's removal counts. A run expected to fail needs
// pressCloseWhenModal() first, because its dialog stays modal until "&Close" is pressed.
constexpr int64_t kMiB = 1024 * 1024;

/// Counts the temporary-file removals.
class CFakeBuilder : public peru::CObject, public virtual mge::IGraphBuilder {
public:
    void setMetadataFile(const peru::IURI*) override {}
    void setLogFile(const peru::IURI*) override {}
    peru::P<mge::IEncoder> buildEncoder(std::vector<mge::SVideoEncoderInfo>,
                                        std::vector<mge::SAudioEncoderInfo>,
                                        mge::IMovieEngineContext*) override {
        // Null is enough here, since run() makes its own encoder and passes it to runProduction
        // directly.
        return nullptr;
    }
    void deleteFirstPassFiles() override { ++firstPassRemovals; }
    void deleteOutputFiles() override { ++outputRemovals; }
    void setEncoderType(int32_t) override {}

    int firstPassRemovals = 0;
    int outputRemovals = 0;
};

/// Runs a script in place of the worker.
class CScriptedEncoder : public peru::CObject, public virtual mge::IEncoder {
public:
    explicit CScriptedEncoder(std::function<bool(mge::IGraphWorkListener*)> script)
        : m_script(std::move(script)) {}
    bool run(mge::IGraphWorkListener* listener) override { return m_script(listener); }

private:
    std::function<bool(mge::IGraphWorkListener*)> m_script;
};

/// A portal whose upload sends progress in ten steps, advancing the test clock.
class CFakePortal : public peru::CObject, public virtual IPortalUploader {
public:
    // Keeps the ids in call order; the successful upload test compares the whole sequence.
    void setCallbackValue(int32_t id, const wxString&) override { valueIds.push_back(id); }
    bool authorize(int32_t) override {
        authorizeThread = std::this_thread::get_id();
        // The text is a marker: the failure test expects a general message in the log and searches
        // each entry to prove that this text did not get there.
        if (throwOnAuthorize)
            throw std::runtime_error("secret-value");
        return authorized;
    }
    void addListener(const peru::P<IPortalUploadListener>& listener) override {
        listeners.push_back(listener);
    }
    // Moves the clock before telling the listeners, so a speed taken from the tick source sees 1
    // MiB per 2000 ms, or 512 KiB/s, from the first step on. A listener that returns false ends
    // the upload at once with an empty address.
    wxString upload(const peru::IURI&, const wxString& title, const wxString&,
                    const std::vector<wxString>& words) override {
        uploadedTitle = title;
        keywords = words;
        for (int step = 1; step <= 10; ++step) {
            s_clock += millisecondsPerStep;
            for (const auto& listener : listeners)
                if (!listener->onProgress(10 * kMiB, step * kMiB, 512 * 1024))
                    return wxString();
            // Runs after the listeners have heard of the step, so an abort made in the hook at
            // step 3 can be answered by onProgress at step 4 at the earliest.
            if (stepHook)
                stepHook(step);
        }
        return address;
    }

    static uint32_t clock() { return s_clock; }
    // Static because the tick source is given as the address of clock(), which carries no object.
    // The value runs on from one portal to the next, so only differences between two readings mean
    // something.
    static inline uint32_t s_clock = 1000;

    std::vector<int32_t> valueIds;
    std::vector<peru::P<IPortalUploadListener>> listeners;
    std::thread::id authorizeThread;
    bool authorized = true;
    bool throwOnAuthorize = false;
    uint32_t millisecondsPerStep = 2000;
    std::function<void(int)> stepHook;
    // A test clears this to play an upload that ends without a video.
    wxString address = "https://video.example/watch?v=42";
    wxString uploadedTitle;
    std::vector<wxString> keywords;
};

class CEncodeStatusDialogTest : public lumi_test::CGuiTest {
protected:
    void SetUp() override {
        // The handlers and the resource file come before the dialog, whose controls are later
        // looked up by their XRC names.
        wxXmlResource::Get()->InitAllHandlers();
        ASSERT_TRUE(wxXmlResource::Get()->Load(LUMI_PROGRAM_DATA_DIR "/skins/default/med.xrc"));
        m_skins = peru::newObject<CSkinManager>(
            wxFileName::DirName(LUMI_PROGRAM_DATA_DIR "/skins/default"));
        m_frame = new wxFrame(nullptr, wxID_ANY, "parent");
        m_dialog = new CEncodeStatusDialog(m_frame, m_skins.get());
        m_log = peru::newObject<med_test::CRecordingLogManager>();
        // The app outlives each test, so TearDown takes this log away from it again before m_log
        // goes.
        getMovieEditorApp()->setLogManager(m_log.get());
        m_output = peru::pathToURIViaSystem(peru::String("/tmp/lumi-produced.mp4"));
    }
    void TearDown() override {
        getMovieEditorApp()->setLogManager(nullptr);
        // Reset even where no test clock was set; otherwise a later test in the process would go
        // on reading the fake portal's clock.
        peru::setTickSourceForTesting(nullptr);
        // The dialog goes before its parent, because destroying a wx window also destroys its
        // children.
        m_dialog->Destroy();
        m_frame->Destroy();
    }

    /// A dialog serves one production.
    void renewDialog() {
        // Whatever was set on the old dialog, such as the portal factory, file size or notice, has
        // to be set again on the new one. Call this before pressCloseWhenModal(), which is bound
        // to the current dialog.
        m_dialog->Destroy();
        m_dialog = new CEncodeStatusDialog(m_frame, m_skins.get());
    }
    // Gives null when the name is unknown or the control has another type; label() and barShare()
    // rely on both matching the resource.
    template <class T> T* control(const char* name) {
        return dynamic_cast<T*>(m_dialog->FindWindow(XRCID(name)));
    }
    wxString label(const char* name) { return control<wxStaticText>(name)->GetLabel(); }
    // A share of the range keeps the tests independent of the gauge's scale. The gauge holds whole
    // numbers, hence the tolerance of 0.002 in the comparisons.
    double barShare() {
        auto* bar = control<wxGauge>("ProgressBar");
        return double(bar->GetValue()) / bar->GetRange();
    }
    // ProcessEvent handles the event before it returns, unlike a queued event, so labels and bar
    // can be checked on the next line.
    void post(double fraction, int pass) {
        CEncodeStatusSetPositionEvent event(fraction, pass);
        m_dialog->ProcessEvent(event);
    }
    void pressAbortButton() { lumi_test::pressStatusDialogButton(*m_dialog); }
    void pressCloseWhenModal() {
        lumi_test::pressCloseWhenModal(*m_dialog, m_end, [this] { return barShare(); });
    }
    // The encoder and the request live only for this call, which is enough as runProduction
    // returns the finished result. The size of 10 MiB equals what the fake portal reports as its
    // total.
    bool run(const std::function<bool(mge::IGraphWorkListener*)>& script, bool upload = false,
             const wxString& keywords = wxString(), bool twoPasses = true) {
        auto encoder = peru::newObject<CScriptedEncoder>(script);
        SUploadRequest request;
        request.title = "Summer";
        request.keywords = keywords;
        return m_dialog->runProduction(*m_builder, *encoder, *m_output, 10 * kMiB, twoPasses,
                                       upload, request);
    }

    peru::P<CSkinManager> m_skins;
    wxFrame* m_frame = nullptr;
    CEncodeStatusDialog* m_dialog = nullptr;
    peru::P<med_test::CRecordingLogManager> m_log;
    peru::P<peru::IURI> m_output;
    peru::P<CFakeBuilder> m_builder = peru::newObject<CFakeBuilder>();
    lumi_test::SStatusDialogEnd m_end;
};

TEST_F(CEncodeStatusDialogTest, BarStopsAtFortyPercentWhenAnUploadFollows) {
    struct SCase {
        double weight;
        double fraction;
        double share;
        const char* percent;
    } cases[] = {{1.0, 1.0, 1.0, "100% processed"},
                 {1.0, 0.42, 0.42, "42% processed"},
                 {0.4, 1.0, 0.4, "40% processed"}};
    // The bar shows fraction times weight: 1.0 * 0.4 gives 0.4, and the percent text follows the
    // bar, so a finished encoding reads 40% while the upload is still to come. The second case
    // also shows that the bar may go back, from 1.0 to 0.42.
    for (const SCase& c : cases) {
        m_dialog->setProductionWeightForTesting(c.weight);
        post(c.fraction, 2);
        EXPECT_NEAR(c.share, barShare(), 0.002) << c.fraction;
        EXPECT_EQ(c.percent, label("ProgressLabel"));
    }
}

TEST_F(CEncodeStatusDialogTest, RemainingTimeTexts) {
    // A negative count stands for no estimate and gives no text; 0 and 1 have wordings of their
    // own.
    struct SCase {
        int minutes;
        const char* text;
    } cases[] = {{-1, ""},
                 {0, "less than a minute remaining..."},
                 {1, "one minute remaining..."},
                 {7, "7 minutes remaining..."}};
    for (const SCase& c : cases)
        EXPECT_EQ(c.text, CEncodeStatusDialog::formatRemainingMinutes(c.minutes)) << c.minutes;

    int64_t now = 1000;
    m_dialog->setClockForTesting([&now] { return now; });
    m_dialog->updateTimeEstimate(0.01);  // only starts the clock
    now += 20;
    // A tenth done after 20 s is not yet enough for a text.
    m_dialog->updateTimeEstimate(0.1);
    EXPECT_EQ("", label("TimeestimationLabel"));
    now += 40;
    // A quarter took 60 s, so the other three quarters need about 180 s, which reads as 3 minutes.
    m_dialog->updateTimeEstimate(0.25);
    EXPECT_EQ("3 minutes remaining...", label("TimeestimationLabel"));
    now += 30;
    m_dialog->updateTimeEstimate(0.1);  // 5 minutes: the shown value does not rise
    EXPECT_EQ("3 minutes remaining...", label("TimeestimationLabel"));
    // None of these can be extrapolated, so the label is emptied although it still showed 3
    // minutes.
    for (double fraction : {0.0, -0.5, std::nan("")}) {
        m_dialog->updateTimeEstimate(fraction);
        EXPECT_EQ("", label("TimeestimationLabel")) << fraction;
    }
}

TEST_F(CEncodeStatusDialogTest, PassLabels) {
    m_dialog->setPassLabel(1, wxString());
    EXPECT_EQ("(Analyzing video)", label("PassLabel"));
    m_dialog->setPassLabel(2, wxString());
    EXPECT_EQ("(Creating video)", label("PassLabel"));
    m_dialog->setPassLabel(3, "now");
    EXPECT_EQ("(Uploading video) now", label("PassLabel"));
    // A pass number without a name empties the label instead of leaving the text of pass 3.
    m_dialog->setPassLabel(9, wxString());
    EXPECT_EQ("", label("PassLabel"));

    // A single-pass run never shows the analysis; the editor's windows are off meanwhile.
    m_frame->Show();
    run(
        [this](mge::IGraphWorkListener*) {
            // Pass 1 is worded as the analysis in a two-pass run; with twoPasses false the same
            // event must read as the creation.
            post(0.5, 1);
            EXPECT_EQ("(Creating video)", label("PassLabel"));
            EXPECT_FALSE(m_frame->IsEnabled());
            return true;
        },
        false, wxString(), false);
    // The frame is usable again as soon as the run returns.
    EXPECT_TRUE(m_frame->IsEnabled());
}

TEST_F(CEncodeStatusDialogTest, PictureEventShowsTheRows) {
    m_dialog->getPreviewForTesting()->setImageSize(wxSize(4, 2));
    // Two rows of four pixels with four bytes each, hence the stride of 16. Byte 0 of a pixel is
    // blue and byte 2 is red, so one mark per row checks the channel order and the row order
    // together.
    uint8_t pixels[2][16] = {};
    pixels[0][0] = 255;  // blue
    pixels[1][2] = 255;  // red
    auto event = CEncodeStatusSetPictureEvent::create(4, 2, pixels[0], 16);
    ASSERT_TRUE(event);
    EXPECT_TRUE(m_dialog->ProcessEvent(*event));
    const wxBitmap* shown = m_dialog->getPreviewForTesting()->getShownBitmapForTesting();
    ASSERT_TRUE(shown);
    EXPECT_EQ(wxSize(4, 2), shown->GetSize());
    wxImage image = shown->ConvertToImage();
    EXPECT_EQ(wxColour(0, 0, 255),
              wxColour(image.GetRed(0, 0), image.GetGreen(0, 0), image.GetBlue(0, 0)));
    EXPECT_EQ(wxColour(255, 0, 0),
              wxColour(image.GetRed(0, 1), image.GetGreen(0, 1), image.GetBlue(0, 1)));
}

TEST_F(CEncodeStatusDialogTest, CloseBoxNeverCloses) {
    m_dialog->Show();
    // Without force the handler may veto the request, and Close then returns false.
    EXPECT_FALSE(m_dialog->Close(false));
    EXPECT_TRUE(m_dialog->IsShown());
}

TEST_F(CEncodeStatusDialogTest, FailedAbortedOrThrowingRunsEndInTheClosingState) {
    struct SCase {
        const char* name;
        std::function<bool(mge::IGraphWorkListener*)> script;
        std::vector<std::string> logged;
        const char* cause;  // under the file line
    } cases[] = {
        {"stopped", [](mge::IGraphWorkListener*) { return false; }, {}, ""},
        {"aborted",
         [this](mge::IGraphWorkListener* listener) {
             // The press reaches the script only through the listener:
             // onGraphShouldAbortProcessing turns true and the script returns false, as an encoder
             // does that stops on request. A wanted stop leaves no log entry and no cause.
             listener->onGraphWork(nullptr);
             pressAbortButton();
             return !listener->onGraphShouldAbortProcessing();
         },
         {},
         ""},
        {"standard exception",
         [](mge::IGraphWorkListener*) -> bool { throw std::runtime_error("worker gone"); },
         {"error med:std::exception", "line med:pErr->what()", "line med:worker gone"},
         "worker gone"},
        // The editor's own errors and the disc file system's have their texts too.
        {"editor error",
         [](mge::IGraphWorkListener*) -> bool {
             throw CError(kAnvilError, "could not cast IDisc to IDataDisc");
         },
         {"error med:med::IError", "line med:e.getCode()", "line med:18", "line med:e.getString()",
          "line med:could not cast IDisc to IDataDisc", "line med:e.getWhat()",
          "line med:AnvilError", "line med:e.getXML()", "line med:"},
         "could not cast IDisc to IDataDisc"},
        {"disc file system error",
         [](mge::IGraphWorkListener*) -> bool {
             // The text comes first and the type second, while the log lists the type first. The
             // log keeps both lines of the text; under the file line only "target full" appears.
             throw brm::filesystem::CError(peru::String("target full\nat sector 9"),
                                           peru::String("write error"));
         },
         {"error med:brm::filesystem::CError", "line med:pErr->getType()", "line med:write error",
          "line med:pErr->getText()", "line med:target full\nat sector 9"},
         "target full"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        renewDialog();
        // The log is shared by the cases, unlike the dialog, so old entries would spoil the exact
        // comparison below.
        m_log->entries.clear();
        pressCloseWhenModal();
        // Upload is asked for, yet no portal factory is set: a failed encoding must end before the
        // upload phase.
        EXPECT_FALSE(run(c.script, true));
        EXPECT_EQ("&Close", m_end.buttonLabel);
        EXPECT_EQ("encoding aborted", m_end.fileLabel);
        // Read while the dialog was modal; the bar stands full in the end state however early the
        // run stopped.
        EXPECT_DOUBLE_EQ(1.0, m_end.barShare);
        EXPECT_EQ(c.cause, label("PassLabel"));
        EXPECT_EQ("", label("TimeestimationLabel"));
        EXPECT_EQ(c.logged, m_log->entries);
    }
    // The builder serves all five cases, so its counts add up to five removals of each kind.
    EXPECT_EQ(5, m_builder->outputRemovals);
    EXPECT_EQ(5, m_builder->firstPassRemovals);
    EXPECT_TRUE(m_dialog->getUploadedUrl().empty());
}

TEST_F(CEncodeStatusDialogTest, UploadProgressTexts) {
    m_dialog->setFileSizeForTesting(100 * kMiB);
    m_dialog->setProductionWeightForTesting(0.4);
    // Takes bytes per second and the uploaded fraction. The upload fills the share that production
    // left, 0.4 + 0.6 * 0.5 = 0.7, and the remaining 50 MiB at 1 MiB/s take 50 s, less than a
    // minute.
    m_dialog->onUploadProgress(1024.0 * 1024.0, 0.5);
    EXPECT_EQ("(Uploading video) (50.0mb of 100.0mb (1024.00 kb/s))", label("PassLabel"));
    EXPECT_NEAR(0.7, barShare(), 0.002);
    EXPECT_EQ("less than a minute remaining...", label("TimeestimationLabel"));
    // Half a byte per second is too little for a figure, so a dash stands in its place.
    m_dialog->onUploadProgress(0.5, 0.5);
    EXPECT_EQ("(Uploading video) (50.0mb of 100.0mb (- kb/s))", label("PassLabel"));
    m_dialog->onUploadProgress(0.0, 0.0);  // no speed: no estimate
    EXPECT_EQ("", label("TimeestimationLabel"));
}

TEST_F(CEncodeStatusDialogTest, UploadStoresAddressAndSpeedAndLogsInOnTheGuiThread) {
    auto portal = peru::newObject<CFakePortal>();
    // The factory hands out this same object, so the test can read afterwards what the dialog did
    // with it.
    m_dialog->setPortalFactory([portal] { return portal; });
    m_dialog->setFileSizeForTesting(10 * kMiB);
    peru::setTickSourceForTesting(&CFakePortal::clock);
    // The keywords are split at commas: the empty word between two commas stays, the one after the
    // last comma is dropped.
    EXPECT_TRUE(run([](mge::IGraphWorkListener*) { return true; }, true, "a,,b,"));

    EXPECT_EQ(std::this_thread::get_id(), portal->authorizeThread);
    EXPECT_EQ((std::vector<int32_t>{103, 100, 101, 102}), portal->valueIds);
    EXPECT_EQ((std::vector<wxString>{"a", "", "b"}), portal->keywords);
    EXPECT_EQ("Summer", portal->uploadedTitle);
    EXPECT_EQ("https://video.example/watch?v=42", m_dialog->getUploadedUrl());
    // 10 MiB in ten steps of 2 s.
    EXPECT_DOUBLE_EQ(512.0, getMovieEditorApp()->getLastAverageUploadSpeed());
    EXPECT_TRUE(m_log->entries.empty());
    // First-pass files go after a success too, while the produced file stays.
    EXPECT_EQ(1, m_builder->firstPassRemovals);
    EXPECT_EQ(0, m_builder->outputRemovals);
}

TEST_F(CEncodeStatusDialogTest, UploadFailuresKeepTheEncodingsResult) {
    struct SCase {
        const char* name;
        std::function<void(CFakePortal&)> setUp;
        std::vector<std::string> logged;
    } cases[] = {
        {"login refused", [](CFakePortal& p) { p.authorized = false; }, {}},
        {"no video",
         [](CFakePortal& p) { p.address.clear(); },
         {"error med:Type: Error during upload\nText: "}},
        {"portal throws",
         [](CFakePortal& p) { p.throwOnAuthorize = true; },
         {"error med:Type: Error\nText: unkown error while uploading to service"}},
        {"aborted",
         [this](CFakePortal& p) {
             p.stepHook = [this](int step) {
                 // Step 3 leaves seven more, so a later onProgress call can still refuse to go on.
                 if (step != 3)
                     return;
                 m_dialog->CallAfter([this] { pressAbortButton(); });
                 // The GUI thread presses it at its next dispatch.
                 for (int wait = 0; wait < 3000 && !m_dialog->isAborted(); ++wait)
                     std::this_thread::sleep_for(std::chrono::milliseconds(10));
             };
         },
         {}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        renewDialog();
        m_log->entries.clear();
        auto portal = peru::newObject<CFakePortal>();
        c.setUp(*portal);
        m_dialog->setPortalFactory([portal] { return portal; });
        m_dialog->setFileSizeForTesting(10 * kMiB);
        int notices = 0;
        m_dialog->setUploadFailedNoticeForTesting([&notices] { ++notices; });
        // True in each case: the file was produced, and a failed upload does not take that back.
        EXPECT_TRUE(run([](mge::IGraphWorkListener*) { return true; }, true, "x"));
        EXPECT_TRUE(m_dialog->getUploadedUrl().empty());
        EXPECT_EQ(c.logged, m_log->entries);
        // One "Upload failed" message for a failure the user did not ask for.
        EXPECT_EQ(c.logged.empty() ? 0 : 1, notices);
        for (const std::string& entry : m_log->entries)
            EXPECT_EQ(std::string::npos, entry.find("secret-value"));
    }
}

}  // namespace
}  // namespace med
