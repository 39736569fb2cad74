// The editor painter on a real canvas: each of two painters of one listener
// reports its own identifier and layer order while the canvas paints.
#include "med/dialogs/editor_painter.h"

#include <tuple>
#include <vector>

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>

#include "graphics/components/view.h"
#include "graphics/graphic_container.h"
#include "med/dialogs/i_editor_painter_listener.h"
#include "support/gui_app.h"

namespace med {
namespace {

// Attaches two painters that share one recording listener to a view and paints that view once into
// a bitmap. The listener keeps each call as a pair, so a single comparison checks the identifiers,
// the layer orders and the sequence of the calls.
class CRecordingListener : public IEditorPainterListener {
public:
    std::vector<std::tuple<int, int>> calls;
    void onEditorPaint(int identifier, int order, graphics::SPaintContext&) override {
        calls.emplace_back(identifier, order);
    }
};

class CEditorPainterTest : public lumi_test::CGuiTest {};

TEST_F(CEditorPainterTest, EachPainterReportsItsIdentifierAndOrder) {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "painters");
    auto* view = new graphics::components::CView(frame, wxID_ANY, wxDefaultPosition,
                                                 wxSize(120, 80));
    peru::P<graphics::CGraphicDocument> document = graphics::CGraphicDocument::create();
    document->setContentBox(graphics::SRect(0, 0, 120, 80));
    view->setDocument(document.get());
    CRecordingListener listener;
    peru::newObject<CEditorPainter>(&listener, 0)->addTo(*view, 1);
    peru::newObject<CEditorPainter>(&listener, 1)->addTo(*view, 2);

    wxBitmap target(120, 80);
    // Painting into a memory DC needs no shown window; the bitmap has the view's own 120 x 80
    // size.
    wxMemoryDC dc(target);
    view->paintView(dc);
    // The first painter has identifier 0 and order 1, the second 1 and 2. An extra or repeated
    // call would fail here too.
    EXPECT_EQ(listener.calls, (std::vector<std::tuple<int, int>>{{0, 1}, {1, 2}}));
    frame->Destroy();
}

}  // namespace
}  // namespace med
