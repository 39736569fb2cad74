// The image display: fitting, layout answers and what its paint leaves on
// the surface, including images larger than the window and without area.
#include "peru/gui/win32/core_image_display.h"

#include <gtest/gtest.h>

#include "control_fixture.h"
#include "peru/gui/win32/window_system.h"

namespace peru::gui::win32 {
namespace {

using namespace win32ui;
using testing::CTestImageDisplay;

constexpr uint32_t kGrey = RGB(192, 192, 192);
constexpr uint32_t kRed = RGB(255, 0, 0);

/// An image with a side of 0, which no loader makes.
class CEmptyImage : public CObject, public virtual IImage {
public:
    SImageSize getSize() const override { return SImageSize{0, 200}; }
    bool isOpaque() const override { return true; }
    P<IPixelFormat> getPixelFormat() override { return nullptr; }
    P<IImageScan> tryCreateScan(IPixelFormat*, const SIntRect*,
                                IImageScanConverterFactory*) override {
        return nullptr;
    }
    P<IImageScan> createScan(IPixelFormat*, const SIntRect*, IImageScanConverterFactory*) override {
        return nullptr;
    }
    void setUserObject(IBase*) override {}
    P<IBase> getUserObject() override { return nullptr; }
    void setUserReference(IBase*) override {}
    P<IBase> getUserReference() override { return nullptr; }
};

class CCoreImageDisplayTest : public testing::CControlFixture {
protected:
    P<CTestImageDisplay> makeDisplay(IImage* image, bool scaled, const CRect& rect) {
        P<CTestImageDisplay> display = newObject<CTestImageDisplay>();
        display->image = image;
        display->scaled = scaled;
        add(display, rect);
        pump();
        return display;
    }
};

TEST_F(CCoreImageDisplayTest, WithoutAnImageTheDefaultGreyFillsAndNothingIsRequested) {
    P<CEmptyImage> empty = newObject<CEmptyImage>();
    for (IImage* image : {static_cast<IImage*>(nullptr), static_cast<IImage*>(empty.get())}) {
        P<CTestImageDisplay> display = makeDisplay(image, false, CRect{0, 0, 100, 100});
        EXPECT_EQ(kGrey, pixel(50, 50));
        EXPECT_EQ((SLayoutSize{0, 0, true, true}), display->core()->computeSizeRequest(0));
        EXPECT_EQ((SLayoutSize{0, 0, true, true}), display->core()->computeSizeRequest(1));
        EXPECT_EQ((SLayoutSize{-1, -1, true, true}), display->core()->computeSizeRequest(2));
        EXPECT_EQ((CSize{0, 0}), display->core()->fittedSize(CSize{100, 100}));
        top->removeChildWindow(display.get());
    }
}

TEST_F(CCoreImageDisplayTest, ScaledImageFitsAndOnlyTheUncoveredBordersAreFilled) {
    // Blue shows any border that is wrongly left unfilled.
    fillClient(top->hwnd, RGB(0, 0, 255));
    P<CRGBAImage> image = solidImage(400, 200, kRed);
    P<CTestImageDisplay> display = makeDisplay(image.get(), true, CRect{0, 0, 300, 300});
    EXPECT_EQ((CSize{300, 150}), display->core()->fittedSize(CSize{300, 300}));
    EXPECT_EQ(kGrey, pixel(150, 74));
    EXPECT_EQ(kRed, pixel(150, 75));
    EXPECT_EQ(kRed, pixel(0, 224));
    EXPECT_EQ(kRed, pixel(299, 100));
    EXPECT_EQ(kGrey, pixel(150, 225));
    EXPECT_EQ(kGrey, pixel(150, 299));
    EXPECT_EQ((SLayoutSize{0, 0, true, true}), display->core()->computeSizeRequest(1));
}

TEST_F(CCoreImageDisplayTest, UnscaledLargerImageIsClippedWithoutNegativeFills) {
    P<CRGBAImage> image = solidImage(400, 200, kRed);
    P<CTestImageDisplay> display = makeDisplay(image.get(), false, CRect{0, 0, 300, 300});
    // Drawn at (-50, 50): the left column is image, not border.
    EXPECT_EQ(kRed, pixel(0, 100));
    EXPECT_EQ(kRed, pixel(299, 249));
    EXPECT_EQ(kGrey, pixel(150, 49));
    EXPECT_EQ(kGrey, pixel(150, 250));
    EXPECT_EQ((SLayoutSize{400, 200, true, true}), display->core()->computeSizeRequest(0));
}

TEST_F(CCoreImageDisplayTest, LayoutShrinksToTheImageUnlessTheSizeIsFree) {
    P<CRGBAImage> image = solidImage(400, 200, kRed);
    struct SCase {
        bool scaled;
        bool freeSize;
        CSize adjusted;
    };
    for (SCase entry :
         {SCase{true, false, CSize{300, 150}}, SCase{true, true, CSize{300, 300}},
          SCase{false, false, CSize{400, 200}}, SCase{false, true, CSize{300, 300}}}) {
        P<CTestImageDisplay> display = makeDisplay(image.get(), entry.scaled, CRect{0, 0, 10, 10});
        display->core()->setFreeSize(entry.freeSize);
        EXPECT_EQ(!entry.freeSize, display->core()->hasLayoutPreference());
        CSize offered{300, 300};
        display->core()->adjustSize(offered);
        EXPECT_EQ(entry.adjusted, offered) << entry.scaled << entry.freeSize;
        top->removeChildWindow(display.get());
    }
    // Wider space: the height is the available one.
    P<CTestImageDisplay> display = makeDisplay(image.get(), true, CRect{0, 0, 10, 10});
    EXPECT_EQ((CSize{200, 100}), display->core()->fittedSize(CSize{999, 100}));
    EXPECT_EQ((CSize{2, 1}), display->core()->fittedSize(CSize{3, 1}));
    // Wider space: the width is the available one, the height rounded half up.
    EXPECT_EQ((CSize{301, 151}), display->core()->fittedSize(CSize{301, 301}));
}

TEST_F(CCoreImageDisplayTest, TranslucentImagesGoThroughADoubleBufferOverTheBackground) {
    auto* windows = static_cast<CWindowSystem*>(system.get());
    P<CRGBAImage> opaque = solidImage(100, 100, kRed);
    makeDisplay(opaque.get(), false, CRect{0, 0, 100, 100});
    EXPECT_EQ(0u, windows->getIdleDoubleBufferCount());
    P<CRGBAImage> half = solidImage(100, 100, kRed, 0.5);
    P<CTestImageDisplay> display = makeDisplay(half.get(), false, CRect{200, 0, 100, 100});
    EXPECT_EQ(1u, windows->getIdleDoubleBufferCount());
    uint32_t blended = pixel(250, 50);
    EXPECT_NEAR(int(blended & 0xFF), (255 + 192) / 2, 2);
    EXPECT_NEAR(int((blended >> 8) & 0xFF), 192 / 2, 2);
    display->setBackgroundColour(RGB(0, 0, 0));
    display->redraw(nullptr, true);
    pump();
    EXPECT_NEAR(int(pixel(250, 50) & 0xFF), 255 / 2, 2);
}

}  // namespace
}  // namespace peru::gui::win32
