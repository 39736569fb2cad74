// med/timeline_gui_fixture.h: a real row list box in a frame on the X
// server, with the input state held by the test, and helpers that let the
// toolkit run until events and repaints are through.
#pragma once

#include <memory>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dc.h>
#include <wx/frame.h>
#include <wx/utils.h>

#include "med/row_list_box/dynamic_row_list_box.h"
#include "med/row_list_box/row_list_box_input_state.h"
#include "med/timeline_test_items.h"
#include "support/gui_app.h"

namespace med::test {

/// The mouse button and modifiers as the test says.
struct SFixedInputState : IRowListBoxInputState {
    bool left = false;
    bool control = false;
    bool shift = false;
    bool alt = false;
    bool isLeftButtonDown() const override { return left; }
    bool isControlDown() const override { return control; }
    bool isShiftDown() const override { return shift; }
    bool isAltDown() const override { return alt; }
};

/// A list box on white that counts its content paintings and opens its
/// state to the tests.
class CTestListBox : public CDynamicRowListBox {
public:
    using CDynamicRowListBox::CDynamicRowListBox;
    void paintContent(wxDC& dc) override {
        ++contentPaints;
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        CDynamicRowListBox::paintContent(dc);
    }
    void setMouseForTesting(const wxPoint& mouse) { m_mouse = mouse; }
    void setMouseInsideForTesting(bool inside) { m_mouseInside = inside; }
    wxTimer& autoScrollTimer() { return m_autoScrollTimer; }

    int contentPaints = 0;
};

/// Runs the toolkit for about `milliseconds`.
inline void pump(int milliseconds = 30) {
    for (int elapsed = 0; elapsed <= milliseconds; elapsed += 5) {
        wxTheApp->ProcessPendingEvents();
        wxTheApp->Yield(true);
        wxMilliSleep(5);
    }
}

/// A frame at the screen's corner whose client area the list box fills.
class CListBoxTest : public lumi_test::CGuiTest {
protected:
    void SetUp() override { makeFrame(wxSize(400, 300)); }
    void TearDown() override {
        if (m_frame)
            m_frame->Destroy();
        pump(10);
    }

    void makeFrame(const wxSize& client) {
        m_frame = new wxFrame(nullptr, wxID_ANY, "row list box", wxPoint(0, 0), wxDefaultSize,
                              wxBORDER_NONE);
        m_frame->SetClientSize(client);
        m_box = new CTestListBox(m_frame, wxID_ANY, wxPoint(0, 0), client);
        m_box->setInputStateForTesting(&m_input);
        m_frame->Show();
        pump(100);
        m_box->SetSize(client);
        pump(30);
    }

    /// A standard row of 50 pixels with items of `duration` seconds from 0,
    /// end to end.
    CDynamicRowListBoxRowImpl* addRow(int count, double duration, int height = 50) {
        auto* row = new CDynamicRowListBoxRowImpl;
        row->setHeight(height);
        for (int i = 0; i < count; ++i)
            addItem(*row, i * duration, (i + 1) * duration);
        m_box->addRow(row);
        return row;
    }

    void relayout() {
        m_box->handleSize();
        pump(10);
    }

    wxFrame* m_frame = nullptr;
    CTestListBox* m_box = nullptr;
    SFixedInputState m_input;
};

}  // namespace med::test
