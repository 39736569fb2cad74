// The status frame and the result signal under Xvfb: the progress label, the
// abort button and the vetoed close, updates queued from a worker, and the main
// thread's wait, which must not spin.
#include "med/widgets/status_frame.h"

#include <sys/resource.h>

#include <chrono>
#include <thread>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/stattext.h>

#include "graphics/components/animation_control.h"
#include "med/media/med_layouts.h"
#include "med/project/state_result_signal.h"
#include "support/gui_app.h"
#include "support/wx_string_printer.h"

namespace med {
namespace {

class CStatusFrameTest : public lumi_test::CGuiTest {
protected:
    void SetUp() override {
        medtest::loadMedLayoutsOnce();
        m_frame = new CStatusFrame(nullptr, "fileopenanimation.anm");
        m_frame->Show();
    }
    void TearDown() override {
        // Destroy only schedules a top-level window for deletion. Processing the pending events
        // carries the deletion out, so neither the frame nor updates queued for it reach the next
        // test.
        m_frame->Destroy();
        wxTheApp->ProcessPendingEvents();
    }

    wxString label() const { return m_frame->getProgressLabelForTesting()->GetLabel(); }

    CStatusFrame* m_frame = nullptr;
};

TEST_F(CStatusFrameTest, LabelShowsCurrentOfTotalWithTruncatedPercent) {
    struct Case {
        int current, total;
        bool hidden;
        const char* label;
    } cases[] = {
        {1, 3, false, "1 of 3 (33%)"}, {7, 7, false, "7 of 7 (100%)"},
        {2, 3, false, "2 of 3 (66%)"}, {5, 0, false, ""},
        {3, -1, false, ""},            {1, 2, true, ""},
    };
    for (const Case& c : cases) {
        m_frame->setProgressLabelHidden(c.hidden);
        m_frame->setProgress(c.current, c.total);
        EXPECT_EQ(label(), c.label) << c.current << " of " << c.total;
    }
    EXPECT_TRUE(m_frame->getAnimationForTesting());
}

TEST_F(CStatusFrameTest, AbortSticksAndCloseIsVetoed) {
    wxButton* abort = m_frame->getAbortButtonForTesting();
    wxCommandEvent click(wxEVT_BUTTON, abort->GetId());
    click.SetEventObject(abort);
    abort->GetEventHandler()->ProcessEvent(click);
    EXPECT_TRUE(m_frame->isAborted());
    EXPECT_FALSE(abort->IsEnabled());
    // Later progress must not clear the abort flag, because a worker may still report a step
    // before it notices the abort.
    m_frame->setProgress(1, 2);
    EXPECT_TRUE(m_frame->isAborted());

    // Close returns false when the close event was vetoed. The pending events run before the last
    // check so that a deletion queued by mistake would show.
    EXPECT_FALSE(m_frame->Close());
    wxTheApp->ProcessPendingEvents();
    EXPECT_TRUE(m_frame->IsShown());
}

TEST_F(CStatusFrameTest, UpdatesFromAWorkerAreAppliedByTheMainThread) {
    m_frame->setProgress(1, 4);
    std::thread worker([this] {
        m_frame->setProgress(2, 4);
        m_frame->setStatusText("b.jpg");
        m_frame->setTitleText("Loading");
    });
    // The join shows that the setters do not wait for the main thread, which would block here for
    // good. The worker has finished, yet the label keeps its old text until the queued updates are
    // processed.
    worker.join();
    EXPECT_EQ(label(), "1 of 4 (25%)");
    wxTheApp->ProcessPendingEvents();
    EXPECT_EQ(label(), "2 of 4 (50%)");
    EXPECT_EQ(m_frame->getStatusText2ForTesting()->GetLabel(), "b.jpg");
    EXPECT_EQ(m_frame->GetTitle(), "Loading");
}

// Counts user and system time of the calling thread only, so the worker's time does not enter the
// measurement. RUSAGE_THREAD is specific to Linux.
double threadCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

TEST_F(CStatusFrameTest, WaitForAWorkerCarriesItsErrorAndDoesNotSpin) {
    peru::P<CStateResultSignal> result = createStateResultSignal();
    // The lambda holds its own counted reference to the signal, not a reference to the local
    // variable.
    std::thread worker([result] {
        std::this_thread::sleep_for(std::chrono::seconds(2));
        result->setError(CError(kProjectXmlError, "CSettingsReader::readSubtitles"));
        result->setText("could not read");
        // Finished comes last: it ends the wait, after which the main thread reads the error and
        // the text.
        result->setFinished();
    });
    const double before = threadCpuSeconds();
    waitForWorker(*result);
    const double used = threadCpuSeconds() - before;
    // Joined before the first fatal check, since leaving the test with a joinable std::thread
    // would terminate the program.
    worker.join();
    // Two seconds of waiting; a spinning loop would use all of them.
    EXPECT_LT(used, 0.2);
    ASSERT_TRUE(result->hasError());
    const CError error = result->getError();
    EXPECT_EQ(error.getCode(), kProjectXmlError);
    EXPECT_STREQ(error.getString(), "CSettingsReader::readSubtitles");
    EXPECT_EQ(result->getText(), "could not read");
}

}  // namespace
}  // namespace med
