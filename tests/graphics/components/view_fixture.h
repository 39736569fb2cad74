// A hidden frame holding one canvas of a known client size, documents of
// rectangles, and painting the canvas into a picture.
#pragma once

#include <memory>

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>

#include "graphics/components/view.h"
#include "graphics/geometry_printers.h"
#include "graphics/graphic_container.h"
#include "graphics/paint_context.h"
#include "graphics/simple_figures.h"
#include "support/gui_app.h"

namespace graphics::components::test {

class CViewTest : public lumi_test::CGuiTest {
protected:
    static void SetUpTestSuite() {
        lumi_test::CGuiTest::SetUpTestSuite();
        wxInitAllImageHandlers();
    }
    void SetUp() override { m_frame = new wxFrame(nullptr, wxID_ANY, "view test"); }
    void TearDown() override { m_frame->Destroy(); }

    /// A canvas whose client area is width x height.
    CView* makeView(int width, int height, long style = wxNO_BORDER) {
        auto* view = new CView(m_frame, wxID_ANY, wxPoint(0, 0), wxSize(width, height), style);
        view->SetClientSize(width, height);
        return view;
    }

    wxFrame* m_frame = nullptr;
};

inline peru::P<CGraphicRectangle> rectangleAt(const SRect& rect, const wxColour& colour = *wxBLUE) {
    auto rectangle = peru::newObject<CGraphicRectangle>(rect, wxPen(colour), wxBrush(colour));
    rectangle->addStateFlags(kStateDefault | kStateSelectable | kStateEditable);
    return rectangle;
}

/// A document with an explicit content box and the given elements.
inline peru::P<CGraphicDocument> documentOf(const SRect& content,
                                            std::initializer_list<CGraphicElement*> elements = {}) {
    peru::P<CGraphicDocument> document = CGraphicDocument::create();
    for (CGraphicElement* element : elements)
        document->add(element);
    document->setContentBox(content);
    return document;
}

/// The canvas's whole paint as a picture of its client size.
inline wxImage paintedImage(CView& view) {
    const wxSize size = view.GetClientSize();
    wxBitmap picture(size.x, size.y, 24);
    {
        wxMemoryDC dc(picture);
        view.paintView(dc);
    }
    return picture.ConvertToImage();
}

inline wxColour pixelAt(const wxImage& image, int x, int y) {
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

}  // namespace graphics::components::test
