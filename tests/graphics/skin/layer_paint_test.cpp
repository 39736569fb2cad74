// Layers drawn onto solid colours under Xvfb: halo and shadow of captions,
// picture placement, custom content cut to a shape with its mask rendered
// once per size, and pictures that went out to the swap file.
#include <chrono>
#include <cmath>
#include <cstring>
#include <string>

#include <gtest/gtest.h>
#include <wx/xml/xml.h>

#include "graphics/base64_resources.h"
#include "graphics/document_xml_text.h"
#include "graphics/skin/i_custom_layer_painter.h"
#include "graphics/skin/skin_fixture.h"
#include "peru/dynamic_memory_object_swapper.h"
#include "peru/wxutil/swapped_bitmap.h"
#include "support/main_loop.h"

namespace graphics::skin {
namespace {

using test::CSkinTest;
using test::countNear;
using test::drawOn;
using test::inkBox;

// Paints skin layers onto white and judges the returned images by the box around their ink, by
// single pixels and by counts of near colours. The caption tests share blackCaption, so an effect
// is measured against the same plain text and not against fixed glyph sizes. Pictures and custom
// content go through paint with an explicit rectangle, which makes exact expected boxes possible.
// The swapper test compares two drawings of one layer byte by byte, with a run of the main loop
// between them.
const wxColour kWhite(255, 255, 255);

// The text comes from a source object at paint time and not from the layer, so the same layer can
// be drawn again after its settings change.
wxImage drawCaption(const peru::P<CTextLayer>& layer) {
    peru::P<test::CFixedText> text = peru::newObject<test::CFixedText>("HH");
    return drawOn(120, 60, kWhite, [&](SPaintContext& context, TEffectGraphicsContext& graphics) {
        layer->paint(context, graphics, SRect(0, 0, 120, 60), text.get(), nullptr, nullptr);
    });
}

// Centring leaves white around the letters, which the halo and shadow tests need to see the ink
// grow.
peru::P<CTextLayer> blackCaption() {
    peru::P<CTextLayer> layer = CTextLayer::create();
    layer->setFont(wxFont(wxFontInfo(24).Bold().FaceName("Liberation Sans")));
    layer->setColour(wxColour(0, 0, 0));
    layer->setAlignment(0.5, 0.5);
    return layer;
}

// One layer is drawn before and after setHalo, so a difference comes from the halo alone. A plain
// box of 40 x 20 at (10, 10) would have to become 42 x 22 at (9, 9).
TEST_F(CSkinTest, HaloLiesOnePixelAroundTheCaption) {
    peru::P<CTextLayer> layer = blackCaption();
    const wxRect plain = inkBox(drawCaption(layer), kWhite);
    ASSERT_FALSE(plain.IsEmpty());
    layer->setHalo(true, wxColour(255, 0, 0));
    const wxImage haloed = drawCaption(layer);
    EXPECT_EQ(inkBox(haloed, kWhite), wxRect(plain).Inflate(1, 1));
    // The box would grow for a halo of another colour as well; the count ties the growth to red.
    EXPECT_GT(countNear(haloed, wxColour(255, 0, 0), 60), 20);
}

// One positive part is enough: {2, 0} and {0, 3} both draw a shadow, while {-2, -2} and {0, 0}
// draw none. Only the right edge is measured, so {0, 3} is expected to leave it in place although
// its shadow is drawn below.
TEST_F(CSkinTest, ShadowOnlyForAPositiveOffset) {
    const struct {
        SPoint offset;
        bool drawn;
        int growRight;
    } cases[] = {{{2, 0}, true, 2}, {{0, 3}, true, 0}, {{-2, -2}, false, 0}, {{0, 0}, false, 0}};
    peru::P<CTextLayer> reference = blackCaption();
    const wxRect plain = inkBox(drawCaption(reference), kWhite);
    for (size_t i = 0; i < std::size(cases); ++i) {
        peru::P<CTextLayer> layer = blackCaption();
        layer->setShadow(wxColour(0, 200, 0), cases[i].offset);
        const wxImage image = drawCaption(layer);
        EXPECT_EQ(countNear(image, wxColour(0, 200, 0), 50) > 10, cases[i].drawn) << i;
        EXPECT_EQ(inkBox(image, kWhite).GetRight(), plain.GetRight() + cases[i].growRight) << i;
    }
}

TEST_F(CSkinTest, MultiLineCaptionsWrapAndGrow) {
    peru::P<CTextLayer> layer = blackCaption();
    layer->setContentMargins(SMargins(3, 2, 3, 2));
    peru::P<test::CFixedText> text = peru::newObject<test::CFixedText>("Play the movie");
    wxBitmap scratch(10, 10);
    CEffectDC dc(scratch);
    peru::P<TEffectGraphicsContext> graphics = TEffectGraphicsContext::create(dc);
    // Measured while multi-line is still off, so the width of 40 does not break the text; the same
    // call after the switch does.
    const SPoint oneLine = layer->getSizeForWidth(*graphics, text.get(), nullptr, 40);
    layer->setMultiLineEnabled(true);
    const SPoint wrapped = layer->getSizeForWidth(*graphics, text.get(), nullptr, 40);
    // Top and bottom margins take 2 + 2 = 4, so oneLine.y - 4 is the bare line. With a bare line
    // of 20, three wrapped lines measure 64 and pass the bound of 40.
    EXPECT_GT(wrapped.y, 2 * (oneLine.y - 4));  // three lines, margins counted once
    EXPECT_LT(wrapped.x, oneLine.x);
    // A value equal to its floor is a whole number of pixels.
    EXPECT_EQ(std::floor(wrapped.x), wrapped.x);

    // Drawn into a narrow box the lines stack downwards.
    const wxImage image =
        drawOn(120, 200, kWhite, [&](SPaintContext& context, TEffectGraphicsContext& g) {
            layer->paint(context, g, SRect(0, 0, 120, 200), text.get(), nullptr, nullptr);
        });
    // Ink includes no margins and cannot be taller than its lines, so passing two bare lines takes
    // at least three of them.
    EXPECT_GT(inkBox(image, kWhite).height, 2 * (oneLine.y - 4));

    // An empty text's minimum size is the margins and the empty extent.
    peru::P<test::CFixedText> empty = peru::newObject<test::CFixedText>("");
    const SPoint minimum = layer->getMinSize(*graphics, empty.get(), nullptr);
    // Lower bounds only: the margins give 3 + 3 = 6 across and 2 + 2 = 4 down, and the empty
    // extent may add to that.
    EXPECT_GE(minimum.x, 6);
    EXPECT_GE(minimum.y, 4);
    // No text source must measure the same as an empty text.
    EXPECT_EQ(layer->getMinSize(*graphics, nullptr, nullptr), minimum);
}

TEST_F(CSkinTest, NoTextSourceDrawsNoCaption) {
    peru::P<CTextLayer> layer = blackCaption();
    const wxImage image =
        drawOn(60, 30, kWhite, [&](SPaintContext& context, TEffectGraphicsContext& graphics) {
            layer->paint(context, graphics, SRect(0, 0, 60, 30), nullptr, nullptr, nullptr);
        });
    EXPECT_TRUE(inkBox(image, kWhite).IsEmpty());
}

// The picture is 100 x 50 in a box of 300 x 300. Fitting takes the smaller of the factors 300 /
// 100 = 3 and 300 / 50 = 6, which gives 300 x 150. The free 150 times the alignment is the top:
// 0.5 gives 75. At natural size 200 x 250 is free, so 1.0 lands at (200, 250) and 0.5 at (100,
// 125).
TEST_F(CSkinTest, PicturePlacement) {
    const wxColour red(255, 0, 0);
    const struct {
        bool scaling;
        bool proportional;
        double align;
        wxRect expected;
    } cases[] = {
        {true, true, 0.5, {0, 75, 300, 150}},   // fitted, centred
        {true, true, 0.0, {0, 0, 300, 150}},    // fitted, at the top
        {true, false, 0.5, {0, 0, 300, 300}},   // stretched
        {false, false, 1.0, {200, 250, 100, 50}},  // natural size, bottom right
        {false, false, 0.5, {100, 125, 100, 50}},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        peru::P<CAnimationLayer> layer = CAnimationLayer::create();
        layer->setOwnBitmap(test::colourPicture(100, 50, red));
        layer->setScalingEnabled(cases[i].scaling);
        layer->setScalingProportional(cases[i].proportional);
        layer->setAlignment(cases[i].align, cases[i].align);
        const wxImage image =
            drawOn(300, 300, kWhite, [&](SPaintContext& context, TEffectGraphicsContext& graphics) {
                layer->paint(context, graphics, SRect(0, 0, 300, 300), nullptr, nullptr, nullptr);
            });
        EXPECT_EQ(inkBox(image, kWhite), cases[i].expected) << i;
        const wxPoint centre = cases[i].expected.GetPosition() +
                               wxPoint(cases[i].expected.width / 2, cases[i].expected.height / 2);
        // The box tells only how far the ink reaches; the centre pixel shows that the picture's
        // own colour fills it.
        EXPECT_EQ(test::pixelOf(image, centre), red) << i;
    }
}

/// Fills the layer's rectangle with one colour and counts its calls.
class CFillPainter : public peru::CObject, public virtual ICustomLayerPainter {
public:
    bool paint(CCustomLayer&, SPaintContext&, TEffectGraphicsContext& graphics, const SRect& rect,
               ITextSource*, IAnimationSource*) override {
        graphics.setBrush(wxBrush(wxColour(0, 0, 255)));
        // A visible pen would stroke an outline around the fill and could carry ink past rect,
        // which the exact box check would notice.
        graphics.setPen(*wxTRANSPARENT_PEN);
        graphics.getContext()->DrawRectangle(rect.x, rect.y, rect.width, rect.height);
        ++calls;
        return true;
    }
    // Counts over the painter's whole life, whichever layer calls it.
    int calls = 0;
};

// The ellipse fills the rectangle at (10, 10), so its centre is (110, 60) and its half axes are
// 100 and 50. For (14, 14) the sum (96/100)² + (46/50)² is about 1.77, above 1 and so outside. For
// (12, 60) it is (98/100)², about 0.96, just inside.
TEST_F(CSkinTest, CustomContentIsCutToTheShape) {
    peru::P<CCustomLayer> layer = CCustomLayer::create();
    layer->setShape(test::makeShapeSkin("oval"));
    peru::P<CFillPainter> painter = peru::newObject<CFillPainter>();
    auto paintAt = [&](int width, int height) {
        return drawOn(220, 120, kWhite, [&](SPaintContext& context, TEffectGraphicsContext& graphics) {
            layer->paint(context, graphics, SRect(10, 10, width, height), nullptr, nullptr,
                         painter.get());
        });
    };
    const wxImage image = paintAt(200, 100);
    const wxColour blue(0, 0, 255);
    EXPECT_EQ(test::pixelOf(image, {110, 60}), blue);      // centre of the ellipse
    EXPECT_EQ(test::pixelOf(image, {14, 14}), kWhite);     // corner outside it
    EXPECT_EQ(test::pixelOf(image, {205, 105}), kWhite);
    EXPECT_EQ(test::pixelOf(image, {12, 60}), blue);       // left end inside
    EXPECT_EQ(inkBox(image, kWhite), wxRect(10, 10, 200, 100));
    EXPECT_EQ(layer->getMaskRenderCountForTesting(), 1);

    // The same size reuses the mask, and a width of 201 renders a second one that its repeat
    // reuses in turn. The painter is not cached: four paints make four calls but two masks.
    paintAt(200, 100);
    EXPECT_EQ(layer->getMaskRenderCountForTesting(), 1);
    paintAt(201, 100);
    paintAt(201, 100);
    EXPECT_EQ(layer->getMaskRenderCountForTesting(), 2);
    EXPECT_EQ(painter->calls, 4);

    // Without a shape the content is drawn whole; without a painter nothing.
    peru::P<CCustomLayer> plain = CCustomLayer::create();
    const wxImage whole =
        drawOn(60, 40, kWhite, [&](SPaintContext& context, TEffectGraphicsContext& graphics) {
            plain->paint(context, graphics, SRect(0, 0, 60, 40), nullptr, nullptr, painter.get());
        });
    EXPECT_EQ(test::pixelOf(whole, {1, 1}), blue);
    const wxImage empty =
        drawOn(60, 40, kWhite, [&](SPaintContext& context, TEffectGraphicsContext& graphics) {
            plain->paint(context, graphics, SRect(0, 0, 60, 40), nullptr, nullptr, nullptr);
        });
    EXPECT_TRUE(inkBox(empty, kWhite).IsEmpty());
    // The editor's view shows where the layer lies: a red box with its id.
    plain->setId("movie");
    const wxImage placeholder =
        drawOn(60, 40, kWhite, [&](SPaintContext& context, TEffectGraphicsContext& graphics) {
            // The null painter drew nothing just above; this paint state makes the same call draw
            // the placeholder.
            context.paintState = 2;
            plain->paint(context, graphics, SRect(0, 0, 60, 40), nullptr, nullptr, nullptr);
        });
    EXPECT_EQ(test::pixelOf(placeholder, {50, 35}), wxColour(255, 0, 0));
    EXPECT_GT(countNear(placeholder, wxColour(0, 0, 0), 60), 20);  // outline and id
}

TEST_F(CSkinTest, SwappedOutPicturesPaintTheSame) {
    const peru::P<peru::IDynamicMemoryObjectSwapper>& swapper =
        peru::getDynamicMemoryObjectSwapper();
    // The swapper is shared beyond this test, so its delay is kept here and put back after the
    // second drawing.
    const int32_t delay = swapper->getSwapOutDelay();
    swapper->setSwapOutDelay(0);

    // A layer read from XML: its pictures go out on the swapper's next pass.
    peru::P<CAnimationLayer> original = CAnimationLayer::create();
    original->setOwnBitmap(test::ellipsePicture(40, 30, wxColour(10, 120, 230)));
    original->setPropertyBitmap("logo", test::colourPicture(8, 8, wxColour(250, 10, 10), 128));
    original->setPictureProperty("logo");
    wxXmlDocument document;
    document.SetRoot(new wxXmlNode(wxXML_ELEMENT_NODE, "animation"));
    peru::P<CBase64Resources> store = peru::newObject<CBase64Resources>();
    original->writeXml(document.GetRoot(), store.get());
    peru::P<CAnimationLayer> layer = CAnimationLayer::create();
    // Goes through real XML text, with the pictures looked up in the store that writeXml filled.
    layer->readXml(parseXmlText(toXmlText(document))->GetRoot(), store.get());

    auto draw = [&] {
        return drawOn(80, 60, kWhite, [&](SPaintContext& context, TEffectGraphicsContext& graphics) {
            layer->paint(context, graphics, SRect(0, 0, 80, 60), nullptr, nullptr, nullptr);
        });
    };
    // Drawn before the main loop runs below, as the reference for the pictures once they have been
    // swapped out.
    const wxImage before = draw();
    // Registered after the layer's pictures, which are due as well (delay 0).
    peru::P<wxutil::CSwappedBitmap> probe =
        peru::newObject<wxutil::CSwappedBitmap>(new wxBitmap(test::colourPicture(4, 4, *wxRED)));
    const uint64_t probeKey = swapper->registerObject(probe.get(), true);
    // The probe losing its bitmap is the sign that a swapper pass has reached it. The result is
    // kept and asserted later, after the cleanup.
    const bool swapped =
        peru::testing::runMainLoopUntil([&] { return probe->getBitmap() == nullptr; });
    // Leaves time for pictures that did not go out together with the probe.
    peru::testing::runMainLoopFor(std::chrono::milliseconds(300));
    const wxImage after = draw();
    swapper->setSwapOutDelay(delay);
    swapper->removeObject(probeKey);

    // The asserts stand after the cleanup because a failing one leaves the test at once and would
    // keep the delay at 0 for later tests.
    ASSERT_TRUE(swapped);
    ASSERT_EQ(after.GetSize(), before.GetSize());
    // wxImage holds three bytes a pixel, 80 * 60 * 3 = 14400 here, with alpha kept apart from
    // them.
    EXPECT_EQ(0, memcmp(after.GetData(), before.GetData(), 80 * 60 * 3));
    // Two blank drawings would be equal as well, so some ink is required.
    EXPECT_FALSE(inkBox(after, kWhite).IsEmpty());
    // The getter must also hand out the picture in its full size after the swap, not only the
    // paint path.
    std::unique_ptr<wxBitmap> own = layer->getOwnBitmap();
    ASSERT_TRUE(own);
    EXPECT_EQ(own->GetSize(), wxSize(40, 30));
}

}  // namespace
}  // namespace graphics::skin
