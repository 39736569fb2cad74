// The state painter: its 300 dpi raster, text above pictures on the raster
// path and in list order on the direct path, and sizes it refuses.
#include "graphics/skin/state_painter.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>
#include <wx/frame.h>

#include "graphics/skin/skin_fixture.h"

namespace graphics::skin {
namespace state_painter_test {
namespace {

using test::CSkinTest;
using test::countNear;
using test::drawOn;

const wxColour kWhite(255, 255, 255);
const wxColour kRed(255, 0, 0);
const wxColour kBlue(0, 0, 255);

/// A state whose caption comes first and a red picture over all of it
/// second.
peru::P<CState> captionUnderPicture() {
    peru::P<CState> state = CState::create("normal");
    peru::P<CTextLayer> caption = CTextLayer::create();
    caption->setFont(wxFont(wxFontInfo(16).Bold().FaceName("Liberation Sans")));
    caption->setColour(kBlue);
    caption->setAlignment(0.5, 0.5);
    state->addLayer(caption);
    peru::P<CAnimationLayer> picture = CAnimationLayer::create();
    picture->setOwnBitmap(test::colourPicture(10, 10, kRed));
    state->addLayer(picture);
    return state;
}

/// Paints the state as a 25.4 x 12.7 mm element at 4 pixels per unit.
wxImage paintElement(CStatePainter& painter, CState& state, int scaleMode) {
    peru::P<test::CFixedText> text = peru::newObject<test::CFixedText>("HH");
    return drawOn(
        120, 60, kWhite,
        [&](SPaintContext& context, TEffectGraphicsContext& graphics) {
            context.matrix = SMatrix::makeScale(4, 4);
            painter.paintState(state, context, graphics, SRect(0, 0, 25.4, 12.7), text.get(),
                               nullptr, nullptr);
        },
        scaleMode);
}

TEST_F(CSkinTest, RasterOfThreeHundredDotsPerInch) {
    peru::P<CStatePainter> painter = CStatePainter::create();
    peru::P<CState> state = captionUnderPicture();
    const wxImage image = paintElement(*painter, *state, 0);
    EXPECT_EQ(painter->getLastBitmap().GetSize(), wxSize(300, 150));
    // The raster covers the element's pixels (101.6 x 50.8 -> 102 x 51).
    EXPECT_EQ(test::inkBox(image, kWhite), wxRect(0, 0, 102, 51));

    // A state that needs more room than the element gets it.
    peru::P<CState> wide = CState::create("normal");
    peru::P<CAnimationLayer> picture = CAnimationLayer::create();
    picture->setOwnBitmap(test::colourPicture(400, 20, kRed));
    picture->setScalingEnabled(false);
    wide->addLayer(picture);
    paintElement(*painter, *wide, 0);
    EXPECT_EQ(painter->getLastBitmap().GetSize(), wxSize(400, 150));

    // Without layers: a clear raster and nothing on the target.
    peru::P<CState> empty = CState::create("normal");
    EXPECT_TRUE(test::inkBox(paintElement(*painter, *empty, 0), kWhite).IsEmpty());
    EXPECT_EQ(painter->getLastBitmap().GetSize(), wxSize(300, 150));
}

TEST_F(CSkinTest, TextLiesAbovePicturesUnlessDrawnDirectly) {
    peru::P<CStatePainter> painter = CStatePainter::create();
    peru::P<CState> state = captionUnderPicture();
    EXPECT_GT(countNear(paintElement(*painter, *state, 0), kBlue, 60), 20);
    const wxImage direct = paintElement(*painter, *state, 1);
    EXPECT_EQ(countNear(direct, kBlue, 60), 0);
    EXPECT_GT(countNear(direct, kRed, 10), 70 * 40);  // stretched edges fade
}

TEST_F(CSkinTest, MaskModeDrawsTheCoverage) {
    peru::P<CStatePainter> painter = CStatePainter::create();
    peru::P<CState> state = CState::create("normal");
    peru::P<CAnimationLayer> picture = CAnimationLayer::create();
    picture->setOwnBitmap(test::ellipsePicture(60, 30, wxColour(0, 0, 200)));
    state->addLayer(picture);
    const wxImage image = drawOn(
        120, 60, wxColour(0, 0, 0),
        [&](SPaintContext& context, TEffectGraphicsContext&) {
            // A context of its own, made after the DC went into mask mode.
            findEffectDC(context.dc)->setMaskMode(true);
            peru::P<TEffectGraphicsContext> masked = TEffectGraphicsContext::create(*context.dc);
            context.matrix = SMatrix::makeScale(4, 4);
            painter->paintState(*state, context, *masked, SRect(0, 0, 25.4, 12.7), nullptr,
                                nullptr, nullptr);
        },
        0);
    EXPECT_EQ(test::pixelOf(image, {51, 25}), kWhite);          // inside the ellipse
    EXPECT_EQ(test::pixelOf(image, {2, 2}), wxColour(0, 0, 0));  // outside it
}

TEST_F(CSkinTest, SizesMeasuredOnAWindow) {
    peru::P<CButtonSkin> skin = CButtonSkin::create("b");
    peru::P<CTextLayer> caption = CTextLayer::create();
    caption->setContentMargins(SMargins(4, 2, 4, 2));
    skin->findState("hover")->addLayer(caption);
    peru::P<test::CFixedText> text = peru::newObject<test::CFixedText>("Chapter one");
    auto* frame = new wxFrame(nullptr, wxID_ANY, "skin");
    const SPoint minimum = skin->getMinSize(frame, text.get(), nullptr);
    const SPoint forWidth = skin->getSizeForWidth(frame, text.get(), nullptr, 500);
    frame->Destroy();
    EXPECT_GT(minimum.x, 9 + 20);  // margins, the text, one more
    EXPECT_GT(minimum.y, 5);
    // One line is as wide as its text, whatever the width offered.
    EXPECT_EQ(forWidth, SPoint(minimum.x - 1, minimum.y - 1));
}

TEST_F(CSkinTest, RasterSizesAreBounded) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double width;
        double height;
        wxSize expected;
    } cases[] = {
        {300, 150, {300, 150}},   {1, 1, {1, 1}},         {0.9, 100, {0, 0}},
        {-5, 10, {0, 0}},         {nan, 10, {0, 0}},      {1e12, 20, {8192, 20}},
        {20, HUGE_VAL, {20, 8192}},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const wxBitmap raster = createRaster(cases[i].width, cases[i].height);
        EXPECT_EQ(raster.IsOk() ? raster.GetSize() : wxSize(0, 0), cases[i].expected) << i;
    }
    // A huge element paints within the limit and does not fail.
    peru::P<CStatePainter> painter = CStatePainter::create();
    peru::P<CState> state = captionUnderPicture();
    drawOn(40, 40, kWhite, [&](SPaintContext& context, TEffectGraphicsContext& graphics) {
        context.matrix = SMatrix::identity();
        painter->paintState(*state, context, graphics, SRect(0, 0, 1e9, 2), nullptr, nullptr,
                            nullptr);
    }, 0);
    EXPECT_EQ(painter->getLastBitmap().GetSize(), wxSize(8192, 23));
}

}  // namespace
}  // namespace state_painter_test
}  // namespace graphics::skin
