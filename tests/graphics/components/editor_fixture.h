// An editor in a frame over a document of selectable rectangles, counting
// its repaints and handle rebuilds, with a pointer position the test sets
// and fixed modifier keys.
#pragma once

#include <string>
#include <vector>

#include <wx/event.h>

#include "graphics/components/editor.h"
#include "graphics/components/view_fixture.h"
#include "peru/wxutil/key_states.h"

namespace graphics::components::test {

// Supplies editor tests with a real editor whose repaints and handle rebuilds are counted before
// the base class does the work. The fixture fixes the window size, scrollbars, caption and
// modifier keys, then sends mouse events through the normal handler chain, so clicks take the same
// path as real ones.
class CCountingEditor : public CEditor {
public:
    CCountingEditor(wxWindow* parent, const wxSize& size)
        : CEditor(parent, wxID_ANY, wxPoint(0, 0), size, wxNO_BORDER) {}

    void Refresh(bool eraseBackground = true, const wxRect* rect = nullptr) override {
        ++repaints;
        // Written before the base call, so the entry precedes anything the repaint triggers.
        if (journal)
            journal->push_back("repaint");
        CEditor::Refresh(eraseBackground, rect);
    }
    void updateSelectionHandles() override {
        ++handleBuilds;
        CEditor::updateSelectionHandles();
    }
    wxPoint getPointerPosition() const override {
        // wxDefaultPosition means no position was set, and the real pointer is asked instead.
        return pointer == wxDefaultPosition ? CEditor::getPointerPosition() : pointer;
    }

    bool isAnimationTimerRunning() { return animationTimer().IsRunning(); }

    int repaints = 0;
    int handleBuilds = 0;
    wxPoint pointer = wxDefaultPosition;
    std::vector<std::string>* journal = nullptr;
};

class CEditorTest : public CViewTest {
protected:
    void SetUp() override {
        CViewTest::SetUp();
        // Reports the keys as released, so a key held on the test machine cannot alter a click.
        wxutil::setKeyStatesForTesting(false, false, false);
        m_editor = new CCountingEditor(m_frame, wxSize(400, 300));
        m_editor->SetClientSize(400, 300);
        m_editor->showCaption(false);
        m_editor->setScrollbars(0);
        m_document = documentOf(SRect(0, 0, 200, 150));
        m_editor->setDocument(m_document);
    }
    void TearDown() override {
        wxutil::clearKeyStatesForTesting();
        CViewTest::TearDown();
    }
    peru::P<CGraphicRectangle> add(const SRect& rect) {
        auto element = rectangleAt(rect);
        // Goes straight to the document, bypassing the editor's history, so set-up leaves nothing
        // to undo.
        m_document->add(element);
        return element;
    }
    /// The window pixel of a document point.
    wxPoint pixelOf(const SPoint& point) {
        const SPoint p = m_editor->documentToWindow(point);
        // Cuts off fractions: 12.7 becomes pixel 12.
        return wxPoint(int(p.x), int(p.y));
    }
    /// Sends a mouse event of `type` at the window pixel to the editor.
    void mouse(wxEventType type, const wxPoint& at, bool leftDown = false) {
        wxMouseEvent event(type);
        event.SetEventObject(m_editor);
        event.SetPosition(at);
        // A press implies the button is down; for a drag, the move events have to pass `leftDown`
        // themselves.
        event.m_leftDown = leftDown || type == wxEVT_LEFT_DOWN;
        m_editor->GetEventHandler()->ProcessEvent(event);
    }
    void click(const wxPoint& at) {
        mouse(wxEVT_LEFT_DOWN, at);
        mouse(wxEVT_LEFT_UP, at);
    }
    std::vector<peru::P<CGraphicElement>> selection() const { return m_editor->getSelection(); }

    CCountingEditor* m_editor = nullptr;
    peru::P<CGraphicDocument> m_document;
};

}  // namespace graphics::components::test
