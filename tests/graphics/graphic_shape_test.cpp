// Shapes and free forms: XML round trips, type names, corner radii, the
// free-form outline in document units and on pixels, shared free forms.
#include "graphics/graphic_shape.h"

#include <wx/dcmemory.h>
#include <wx/xml/xml.h>

#include "graphics/base64_resources.h"
#include "graphics/document_fixture.h"
#include "graphics/document_xml_text.h"
#include "graphics/paint_context.h"
#include "graphics/pixels.h"
#include "peru/wxutil/wx_error.h"

namespace graphics::test {
namespace {

// Checks shapes from both ends: what survives being written to XML and read back, and what outline
// a free form yields for a given rectangle. A free form keeps its points as elements of a small
// document in units of its own; the shape scales them to its rectangle, both for the polygon it
// returns and for painting. Copies of a shape share one free form, whereas the manager makes a
// separate one per request. The pixel tests paint onto a white bitmap and look for ink.
class GraphicShapeTest : public CDocumentTest {};

// Writes the document to text and reads that into a new one. The reader gets a fresh resource
// store rather than the writer's, so the result rests on the text alone.
peru::P<CGraphicDocument> roundTrip(CGraphicDocument& document) {
    auto out = peru::newObject<CBase64Resources>();
    const std::string text = writeGraphicDocumentText(document, "graphicdocument", *out);
    auto back = CGraphicDocument::create();
    auto in = peru::newObject<CBase64Resources>();
    readGraphicDocumentText(*back, text, *in);
    return back;
}

peru::P<CGraphicShape> onlyShape(CGraphicDocument& document) {
    // A fatal ASSERT needs a function returning void, so the count is checked with EXPECT here and
    // callers assert the returned pointer themselves.
    EXPECT_EQ(document.getCount(), 1);
    // The counted reference keeps the shape alive after the document is gone; callers pass a
    // temporary that ends with the statement.
    return peru::P<CGraphicShape>(CGraphicShape::castFrom(document.getElement(0).get()));
}

TEST_F(GraphicShapeTest, DefaultShapeWritesItsDefaults) {
    auto document = CGraphicDocument::create();
    document->add(peru::newObject<CGraphicShape>());
    auto out = peru::newObject<CBase64Resources>();
    const std::string text = writeGraphicDocumentText(*document, "graphicdocument", *out);
    EXPECT_NE(text.find("shape=\"rectangle\""), std::string::npos) << text;
    EXPECT_NE(text.find("corner-radius=\"5\""), std::string::npos);
    // A shape that is no free form writes nothing about one.
    EXPECT_EQ(text.find("free-form"), std::string::npos);

    peru::P<CGraphicShape> back = onlyShape(*roundTrip(*document));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->getShapeType(), CGraphicShape::Rectangle);
    EXPECT_EQ(back->getCornerRadius(), 5.0);
    EXPECT_FALSE(back->getGradient().ok);
    EXPECT_EQ(back->getBrush().GetColour(), *wxBLACK);
    EXPECT_TRUE(back->getStateFlags() & kStateSelectable);
}

TEST_F(GraphicShapeTest, TypeNamesIgnoreCaseAndUnknownOnesRaise) {
    EXPECT_EQ(ShapeTypeFromXml("Ellipse"), CGraphicShape::Ellipse);
    EXPECT_EQ(ShapeTypeFromXml("FREE-FORM"), CGraphicShape::FreeForm);
    EXPECT_EQ(ShapeTypeToXml(CGraphicShape::RoundedRectangle), "rounded-rectangle");
    // 4 lies outside the known types and has to raise, like an unknown name in the other
    // direction.
    EXPECT_THROW(ShapeTypeToXml(4), wxutil::CWXError);
    try {
        ShapeTypeFromXml("hexagon");
        // Reached when nothing was thrown. The try block is written out because the message is
        // checked too, including the offending name.
        FAIL();
    } catch (const wxutil::CWXError& error) {
        EXPECT_NE(wxString(error.what()).Find("ShapeTypeFromXml. Unknwown type:hexagon"),
                  wxNOT_FOUND);
    }
}

TEST_F(GraphicShapeTest, TrapezeRoundTripsWithItsFivePoints) {
    auto shape = peru::newObject<CGraphicShape>(SRect(0, 0, 40, 20), *wxRED_PEN, *wxBLUE_BRUSH);
    shape->setShapeType(CGraphicShape::FreeForm);
    shape->setFreeForm(CFreeFormTrapeze::create());
    shape->setGradient(SFill(*wxRED, *wxGREEN, 0));
    auto document = CGraphicDocument::create();
    document->add(shape);

    peru::P<CGraphicShape> back = onlyShape(*roundTrip(*document));
    ASSERT_TRUE(back && back->getFreeForm());
    EXPECT_EQ(back->getFreeForm()->getName(), "freeform.trapeze");
    peru::P<CGraphicDocument> points = back->getFreeForm()->getElement();
    ASSERT_EQ(points->getCount(), 5);
    // The fifth point repeats the first and closes the outline, so a trapeze with four corners has
    // five points.
    EXPECT_EQ(points->getElement(0)->getCenter(), points->getElement(4)->getCenter());
    EXPECT_EQ(back->getGradient().endColour, *wxGREEN);
    EXPECT_TRUE(back->getGradient().ok);
    EXPECT_EQ(back->getPen().GetColour(), *wxRED);
}

TEST_F(GraphicShapeTest, ManagerFindsExactNamesAndMakesSeparateForms) {
    peru::P<CFreeFormManager> manager = getFreeFormManager();
    // Repeated calls return the same manager.
    EXPECT_EQ(manager.get(), getFreeFormManager().get());
    EXPECT_TRUE(manager->findByName("freeform.star"));
    EXPECT_FALSE(manager->findByName("FreeForm.Star"));
    EXPECT_FALSE(manager->createByName("freeform.hexagon"));

    peru::P<CFreeForm> a = manager->createByName("freeform.triangle");
    peru::P<CFreeForm> b = manager->createByName("freeform.triangle");
    a->getElement()->getElement(0)->setCenter(SPoint(5, 5));
    // Moving a's first point must leave b's where the form defines it, so the manager can't hand
    // out one shared instance.
    EXPECT_EQ(b->getElement()->getElement(0)->getCenter(), SPoint(0, -1));

    peru::P<CFreeForm> parallelogram = CFreeFormParallelogram::create();
    EXPECT_EQ(parallelogram->getElement()->getElement(0)->getCenter(), SPoint(-0.5, -0.5));
}

TEST_F(GraphicShapeTest, StarTopPointLiesAtFortyNinePointEightyFour) {
    auto shape = peru::newObject<CGraphicShape>(SRect(10, 20, 100, 100), wxPen(*wxBLACK, 1),
                                                *wxBLACK_BRUSH);
    shape->setShapeType(CGraphicShape::FreeForm);
    shape->setFreeForm(CFreeFormStar::create());
    const std::vector<SPoint> polygon = shape->getFreeFormPolygon();
    ASSERT_EQ(polygon.size(), 11u);
    // The rectangle starts at (10, 20), so the tip lies 49.84 to the right of its left edge, just
    // short of the middle, and right on its top edge.
    EXPECT_NEAR(polygon[2].x, 10 + 49.84, 0.01);
    EXPECT_NEAR(polygon[2].y, 20, 1e-9);

    // Painted: the tip's column is inked near the top, the corners are not.
    wxBitmap bitmap(120, 130, 32);
    {
        // The bitmap is selected into this device context; the block ends it before the pixels are
        // read.
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        SPaintContext context(&dc, nullptr);
        context.matrix = SMatrix::identity();
        shape->paint(context);
    }
    // Four pixels below the tip at about (59.84, 20). The two other points lie inside the
    // rectangle but beside the star, so a filled rectangle would fail here.
    EXPECT_NE(pixel(bitmap, 60, 24), *wxWHITE);
    EXPECT_EQ(pixel(bitmap, 12, 22), *wxWHITE);
    EXPECT_EQ(pixel(bitmap, 108, 22), *wxWHITE);
}

TEST_F(GraphicShapeTest, CopiesShareOneFreeFormAndDegenerateFormsDrawNothing) {
    auto a = peru::newObject<CGraphicShape>();
    a->setShapeType(CGraphicShape::FreeForm);
    a->setFreeForm(CFreeFormTriangle::create());
    peru::P<CGraphicElement> b = a->clone();
    // A clone refers to the same free form, so a change to its points shows in both shapes.
    EXPECT_EQ(CGraphicShape::castFrom(b.get())->getFreeForm().get(), a->getFreeForm().get());
    EXPECT_EQ(a->getDisplayName(), "Triangle");

    // One point: zero width and height, nothing to scale.
    auto one = CGraphicDocument::create();
    one->add(peru::newObject<CGraphicPoint>(SPoint(3, 3)));
    a->getFreeForm()->getElement()->clear();
    // The points are exchanged inside the existing form, which the clone also uses, instead of
    // setting a new form.
    a->getFreeForm()->getElement()->appendElementsOf(*one);
    a->setSize(SPoint(50, 50));
    // Scaling would divide by a width and height of zero, so the polygon is empty and painting
    // leaves the 60 x 60 bitmap white.
    EXPECT_TRUE(a->getFreeFormPolygon().empty());
    wxBitmap bitmap(60, 60, 32);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        SPaintContext context(&dc, nullptr);
        context.matrix = SMatrix::identity();
        a->paint(context);
    }
    EXPECT_EQ(countPixels(bitmap, *wxWHITE), 60 * 60);
}

TEST_F(GraphicShapeTest, RoundedCornerRadiusFollowsScaleAndSize) {
    CGraphicShape shape;
    // The default radius of 5 is capped at half the shorter side, 6 / 2 = 3. In the second case it
    // scales to 5 * 2 = 10, well below the cap of 100.
    EXPECT_DOUBLE_EQ(shape.deviceCornerRadius(SMatrix::identity(), 20, 6), 3);
    EXPECT_DOUBLE_EQ(shape.deviceCornerRadius(SMatrix::makeScale(2, 2), 200, 200), 10);
}

}  // namespace
}  // namespace graphics::test
