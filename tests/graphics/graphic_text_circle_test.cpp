// The circular text element: where its text starts and which square it
// uses, its XML, its factory and its casts.
#include "graphics/graphic_text_circle.h"

#include <algorithm>

#include <wx/xml/xml.h>

#include "graphics/base64_resources.h"
#include "graphics/document_fixture.h"
#include "graphics/document_xml_text.h"
#include "graphics/element_casts.h"
#include "graphics/element_types.h"
#include "graphics/paint_canvas.h"
#include "peru/wxutil/wx_error.h"

namespace graphics::test {
namespace {

// Builds circular text elements, paints them on transparent canvases and judges the result by the
// box around the drawn pixels, so exact glyph shapes do not matter. The remaining tests send
// elements through the XML writer and reader, the factory, clone and the casts. The shared helper
// sets centre, size and plain text. A canvas is painted first and then finished, which closes its
// drawing context before the pixels are read.
class TextCircleTest : public CDocumentTest {
protected:
    static peru::P<CGraphicTextCircle> circleText(const SRect& rect, const wxString& text) {
        auto circle = peru::newObject<CGraphicTextCircle>();
        circle->setCenter(rect.getCenter());
        circle->setSize(SPoint(rect.width, rect.height));
        circle->setPlainText(text, true);
        return circle;
    }
};

/// The box around every pixel drawn (alpha above 0); empty when none.
wxRect inkOf(const wxImage& image) {
    // The bounds start inverted, so the first drawn pixel sets all four, and right stays -1 when
    // there is none. Both corners are inclusive: columns 20 to 50 give a width of 31.
    int left = image.GetWidth(), top = image.GetHeight(), right = -1, bottom = -1;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            if (image.GetAlpha(x, y) > 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    return right < 0 ? wxRect() : wxRect(wxPoint(left, top), wxPoint(right, bottom));
}

// A single letter marks the start of the text. Each expected box is a region the ink must lie in,
// not its exact size; a quarter turn moves that region from the top of the ring to the right.
TEST_F(TextCircleTest, RotationMovesWhereTheTextStarts) {
    struct Case {
        double rotation;
        bool mirrorY;
        wxRect expected;  // where the first letter must lie, in a 100 x 100 canvas
    } cases[] = {
        {0, false, wxRect(50, 0, 30, 30)},     // at the top, running clockwise
        {90, false, wxRect(70, 50, 30, 30)},   // at the right, running down
        {180, false, wxRect(20, 70, 31, 30)},  // at the bottom, upside down, to the left
        {0, true, wxRect(20, 0, 31, 30)},      // flipped left to right about the centre
    };
    for (const Case& c : cases) {
        auto circle = circleText(SRect(0, 0, 100, 100), "W");
        circle->setRotation(c.rotation);
        circle->setMirror(1, c.mirrorY);
        SCanvas canvas(100, 100);
        circle->paint(*canvas.context);
        const wxRect ink = inkOf(canvas.finish());
        ASSERT_FALSE(ink.IsEmpty()) << c.rotation;
        EXPECT_TRUE(c.expected.Contains(ink)) << c.rotation << ": " << ink.x << "," << ink.y
                                              << " " << ink.width << "x" << ink.height;
    }
}

TEST_F(TextCircleTest, AWideBoxUsesItsCentredSquare) {
    // The square in a 300 x 100 box has side 100 and spans columns 100 to 199. The box checked
    // below, columns 99 to 200, leaves one pixel of slack on either side.
    auto circle = circleText(SRect(0, 0, 300, 100), "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW");
    SCanvas canvas(300, 100);
    circle->paint(*canvas.context);
    const wxRect ink = inkOf(canvas.finish());
    ASSERT_FALSE(ink.IsEmpty());
    // The ring fills most of the square and nothing outside it.
    EXPECT_TRUE(wxRect(99, 0, 102, 100).Contains(ink))
        << ink.x << "," << ink.y << " " << ink.width << "x" << ink.height;
    // More than 80 of 100 pixels in both directions needs letters around the ring; a row along the
    // top alone would fail the height.
    EXPECT_GT(ink.width, 80);
    EXPECT_GT(ink.height, 80);

    // Turning does not change the box.
    circle->setRotation(30);
    // The outline of a 200 x 200 square turned by 30 degrees would measure about 273, so equal
    // sizes show that the rotation is left out of the circle's size.
    circle->setRotatedSize(SPoint(200, 200));
    EXPECT_EQ(circle->getSize(), SPoint(200, 200));
    EXPECT_EQ(circle->getRotatedSize(), SPoint(200, 200));
}

TEST_F(TextCircleTest, XmlKeepsTheCircleType) {
    auto document = CGraphicDocument::create();
    auto concave = circleText(SRect(0, 0, 50, 50), "inside");
    // Only the first element is set to concave; the second keeps its default, which must read back
    // as convex in every case.
    concave->setCircleData(CGraphicTextCircle::kConcave);
    document->add(concave.get());
    document->add(circleText(SRect(0, 0, 50, 50), "outside").get());
    auto writer = peru::newObject<CBase64Resources>();
    const std::string xml = writeGraphicDocumentText(*document, "graphicdocument", *writer);
    // The replacements below need this text: without it find gives npos and replace throws.
    ASSERT_NE(xml.find("circle-type=\"concav\""), std::string::npos) << xml;

    struct Case {
        const char* from;
        const char* to;
        int expected;
    } cases[] = {
        {"", "", CGraphicTextCircle::kConcave},
        {"circle-type=\"concav\"", "circle-type=\"CONCAV\"", CGraphicTextCircle::kConcave},
        {"circle-type=\"concav\"", "", CGraphicTextCircle::kConvex},  // absent
    };
    for (const Case& c : cases) {
        std::string text = xml;
        if (*c.from)
            text.replace(text.find(c.from), std::string(c.from).size(), c.to);
        auto read = CGraphicDocument::create();
        auto store = peru::newObject<CBase64Resources>();
        readGraphicDocumentText(*read, text, *store);
        ASSERT_EQ(read->getCount(), 2);
        auto* first = CGraphicTextCircle::castFrom(read->getElement(0).get());
        auto* second = CGraphicTextCircle::castFrom(read->getElement(1).get());
        EXPECT_EQ(first->getCircleData(), c.expected) << c.to;
        EXPECT_EQ(second->getCircleData(), CGraphicTextCircle::kConvex);
        EXPECT_EQ(first->getRichTextBuffer()->GetText(), "inside");
    }

    std::string bad = xml;
    // The 8 is the length of the word concav with both quotes. A missing attribute falls back to
    // convex, but an unknown value makes the read throw.
    bad.replace(bad.find("\"concav\""), 8, "\"oval\"");
    auto read = CGraphicDocument::create();
    auto store = peru::newObject<CBase64Resources>();
    EXPECT_THROW(readGraphicDocumentText(*read, bad, *store), wxutil::CWXError);
}

TEST_F(TextCircleTest, FactoryCastsAndCopies) {
    peru::P<CGraphicElement> made = createGraphicElement("Text-Circle");
    ASSERT_NE(toGraphicTextCircle(made.get(), true), nullptr);
    EXPECT_EQ(made->getType(), kTypeTextCircle);
    EXPECT_NE(toGraphicText(made.get()), nullptr) << "a circular text is a text";

    auto source = circleText(SRect(0, 0, 40, 40), "ring");
    source->setCircleData(CGraphicTextCircle::kConcave);
    peru::P<CGraphicElement> copy = source->clone();
    // clone hands back the base type, so the cast also proves that the copy is still circular. The
    // pointer is borrowed from copy, which has to outlive it.
    auto* circle = CGraphicTextCircle::castFrom(copy.get());
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->getCircleData(), CGraphicTextCircle::kConcave);
    EXPECT_EQ(circle->getRichTextBuffer()->GetText(), "ring");

    EXPECT_EQ(CGraphicTextCircle::castFrom(nullptr), nullptr);
    auto text = peru::newObject<CGraphicText>();
    // The editor asks every text whether it is circular: a plain one answers null.
    EXPECT_EQ(CGraphicTextCircle::castFrom(text.get()), nullptr);
    EXPECT_EQ(toGraphicTextCircle(text.get(), true), nullptr);
    // A plain text copied into a circle keeps the circle's type.
    circle->copyFrom(text.get());
    EXPECT_EQ(circle->getCircleData(), CGraphicTextCircle::kConcave);
}

}  // namespace
}  // namespace graphics::test
