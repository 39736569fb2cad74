// Looks at the windows come after the windows painted what changed: a window uncovered
// by a closed one is repainted before the look that follows the close, and looks that
// cost more than their interval still leave the paints their turn.
#include "med/frame/painted_looks.h"

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <wx/frame.h>

#include "support/gui_app.h"
#include "support/paint_on_screen.h"
#include "support/wx_pump.h"

namespace med {
namespace {

using peru::testing::pumpUntil;

/// A window that counts the paints it was asked for.
class CCountingWindow : public wxWindow {
public:
    explicit CCountingWindow(wxWindow* parent) : wxWindow(parent, wxID_ANY) {
        Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
            wxPaintDC dc(this);
            ++paints;
        });
    }
    int paints = 0;
};

class PaintedLooksTest : public lumi_test::CGuiTest {
protected:
    void SetUp() override {
        m_frame = new wxFrame(nullptr, wxID_ANY, "looks", wxPoint(0, 0), wxSize(320, 240));
        m_window = new CCountingWindow(m_frame);
        ASSERT_TRUE(lumi_test::paintOnScreen(*m_window));
    }
    void TearDown() override { m_frame->Destroy(); }

    /// Pumps until the window has had no paint for a while.
    void settle() {
        int last = -1;
        pumpUntil([&] {
            const bool still = m_window->paints == last;
            last = m_window->paints;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            return still;
        });
    }

    wxFrame* m_frame = nullptr;
    CCountingWindow* m_window = nullptr;
};

TEST_F(PaintedLooksTest, ALookAfterAWindowAboveClosesComesOnceTheUncoveredAreaIsPainted) {
    const wxRect area = m_window->GetScreenRect();
    auto* cover = new wxFrame(nullptr, wxID_ANY, "cover", area.GetPosition() + wxPoint(20, 20),
                              wxSize(160, 120), wxBORDER_NONE | wxFRAME_NO_TASKBAR);
    auto* inside = new CCountingWindow(cover);
    ASSERT_TRUE(lumi_test::paintOnScreen(*inside));
    settle();
    const int before = m_window->paints;

    cover->Hide();
    int seen = -1;
    CPaintedLooks looks(0, [&] {
        if (seen < 0)
            seen = m_window->paints;
    });
    ASSERT_TRUE(pumpUntil([&] { return seen >= 0; }));
    EXPECT_GT(seen, before) << "the look came before the uncovered area was painted";
    cover->Destroy();
}

TEST_F(PaintedLooksTest, LooksDearerThanTheirIntervalLeaveEachRefreshItsPaint) {
    std::vector<int> seen;
    CPaintedLooks looks(40, [&] {
        seen.push_back(m_window->paints);
        m_window->Refresh();
        // Dearer than the interval, as a look that asks the X server about each control
        // is on a busy machine.
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
    });
    ASSERT_TRUE(pumpUntil([&] { return seen.size() >= 6; }));
    for (size_t i = 1; i < seen.size(); ++i)
        EXPECT_GT(seen[i], seen[i - 1]) << "no paint between looks " << i - 1 << " and " << i;
}

TEST_F(PaintedLooksTest, NoLookComesAfterTheLooksEnd) {
    int calls = 0;
    auto looks = std::make_unique<CPaintedLooks>(0, [&] { ++calls; });
    ASSERT_TRUE(pumpUntil([&] { return calls > 0; }));
    looks.reset();
    const int ended = calls;
    int turns = 0;
    pumpUntil([&] { return ++turns > 50; });
    EXPECT_EQ(calls, ended);
}

}  // namespace
}  // namespace med
