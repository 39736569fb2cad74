// The movie engine status frame under Xvfb: reports from worker threads arrive as events
// on the main thread, and the abort button answers both kinds of report.
#include "med/media/moviedisc_status_frame.h"

#include <thread>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/gauge.h>
#include <wx/stattext.h>

#include "quorvane.h"

#include "med/media/med_layouts.h"
#include "support/gui_app.h"

namespace {

using med::CMoviediscStatusFrame;

class CMoviediscStatusFrameTest : public lumi_test::CGuiTest {
protected:
    void SetUp() override {
        medtest::loadMedLayoutsOnce();
        m_frame = new CMoviediscStatusFrame(nullptr);
        m_frame->Show();
    }
    void TearDown() override {
        if (m_frame)
            m_frame->Destroy();
        wxTheApp->ProcessPendingEvents();
    }
    CMoviediscStatusFrame* m_frame = nullptr;
};

TEST_F(CMoviediscStatusFrameTest, WorkerReportsArriveOnTheMainThread) {
    m_frame->setProgress(3, 10);
    std::thread worker([this] {
        quorvane_decoder_progress* progress = m_frame->getDecoderProgress();
        EXPECT_EQ(0, progress->vtbl->tryingDecoder(progress, 0, "ffmpeg %PORT%", "video"));
        EXPECT_TRUE(m_frame->onProgress(peru::String("a.mp3"), 1536, 3221225472));
    });
    worker.join();
    // Nothing is touched before the main thread runs the events.
    EXPECT_EQ("", m_frame->getStatusText3ForTesting()->GetLabel());
    wxTheApp->ProcessPendingEvents();
    EXPECT_EQ("Copying file a.mp3 (1 KB of 3 GB)", m_frame->getStatusText3ForTesting()->GetLabel());
    EXPECT_EQ(3, m_frame->getProgressBarForTesting()->GetValue());

    // Only the first placeholder is replaced; a report of current -1 leaves the bar.
    m_frame->onDecoderProgress("ffmpeg %PORT%", "video");
    wxTheApp->ProcessPendingEvents();
    EXPECT_EQ("Trying ffmpeg video on %PORT%", m_frame->getStatusText3ForTesting()->GetLabel());
    EXPECT_EQ(3, m_frame->getProgressBarForTesting()->GetValue());

    // An empty text leaves the line; a progress value moves the bar.
    CMoviediscStatusFrame::CUpdateMoviediscStatusEvent update("", 7, 10);
    m_frame->ProcessEvent(update);
    EXPECT_EQ("Trying ffmpeg video on %PORT%", m_frame->getStatusText3ForTesting()->GetLabel());
    EXPECT_EQ(7, m_frame->getProgressBarForTesting()->GetValue());
}

TEST_F(CMoviediscStatusFrameTest, AbortStopsDecodersAndCopies) {
    wxCommandEvent click(wxEVT_BUTTON, m_frame->getAbortButtonForTesting()->GetId());
    click.SetEventObject(m_frame->getAbortButtonForTesting());
    m_frame->getAbortButtonForTesting()->GetEventHandler()->ProcessEvent(click);
    EXPECT_TRUE(m_frame->isAborted());
    EXPECT_FALSE(m_frame->getAbortButtonForTesting()->IsEnabled());
    quorvane_decoder_progress* progress = m_frame->getDecoderProgress();
    EXPECT_EQ(-1, progress->vtbl->tryingDecoder(progress, 0, "ffmpeg.h264", "video"));
    EXPECT_FALSE(m_frame->onProgress(peru::String("a.mp3"), 0, 0));
}

}  // namespace
