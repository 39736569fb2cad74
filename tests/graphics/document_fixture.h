// A started toolkit (stock pens, fonts and image handlers) for the document
// tests, and small builders of elements.
#pragma once

#include <gtest/gtest.h>
#include <wx/image.h>

#include "graphics/geometry_printers.h"
#include "graphics/graphic_container.h"
#include "graphics/simple_figures.h"
#include "support/gui_app.h"

namespace graphics::test {

class CDocumentTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(lumi_test::startTestApp());
        wxInitAllImageHandlers();
    }
};

inline peru::P<CGraphicRectangle> rectangleAt(double x, double y, double width, double height) {
    auto rectangle = peru::newObject<CGraphicRectangle>(SRect(x, y, width, height), *wxBLACK_PEN,
                                                        *wxBLACK_BRUSH);
    rectangle->addStateFlags(kStateDefault | kStateSelectable | kStateEditable);
    return rectangle;
}

}  // namespace graphics::test
