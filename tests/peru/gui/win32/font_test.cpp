// Fonts: the metrics measured when a font is made, derived fonts at the
// screen's resolution, the antialiasing reported from the quality, the
// error of a font the system cannot make, and the window system's default
// font.
#include "peru/gui/win32/font.h"

#include <cwchar>

#include <gtest/gtest.h>

#include "peru/exception.h"
#include "peru/gui/win32/window_system.h"
#include "win32ui_host.h"
#include "win32ui_test.h"

namespace peru::gui::win32 {
namespace {

using namespace win32ui;

/// A screen of a chosen resolution.
class CDpiHost : public IDisplayHost {
public:
    // Makes itself the display host for its lifetime. The destructor sets the host to null and
    // doesn't bring back an earlier one, so two of these must not overlap.
    explicit CDpiHost(int dpi) : m_dpi(dpi) { setDisplayHost(this); }
    ~CDpiHost() override { setDisplayHost(nullptr); }
    RECT getScreenRect() override { return RECT{0, 0, 1920, 1080}; }
    RECT getWorkArea() override { return RECT{0, 0, 1920, 1080}; }
    int getDpi() override { return m_dpi; }
    void onTopLevelChanged(HWND, EHostChange) override {}

private:
    int m_dpi;
};

// A positive `height` asks for a cell height and a negative one for a character height, as in any
// LOGFONTW. The name is far shorter than LF_FACESIZE, so wcsncpy pads the rest with zeros and ends
// the string.
P<CFont> makeFont(LONG height, LONG weight, BYTE italic, BYTE quality) {
    LOGFONTW logFont;
    logFont.lfHeight = height;
    logFont.lfWeight = weight;
    logFont.lfItalic = italic;
    logFont.lfQuality = quality;
    std::wcsncpy(logFont.lfFaceName, L"DejaVu Sans", LF_FACESIZE - 1);
    return newObject<CFont>(CreateFontIndirectW(&logFont), nullptr, true);
}

// Reads the description back from the handle, so a test sees what the system was asked for and not
// what the font object reports.
LOGFONTW logFontOf(IWin32Font& font) {
    LOGFONTW logFont;
    GetObjectW(font.getHandle(), sizeof logFont, &logFont);
    return logFont;
}

struct CFontTest : ::testing::Test {
    void SetUp() override { test::reset(); }
    void TearDown() override { test::reset(); }
};

TEST_F(CFontTest, AFontIsMeasuredWithItsNameStyleAndSize) {
    P<CFont> font = makeFont(20, FW_BOLD, 1, 0);
    EXPECT_EQ(String("DejaVu Sans"), font->getName());
    // Bold and italic are separate bits, so the two together give 3.
    EXPECT_EQ(1 | 2, font->getStyle());
    EXPECT_GT(font->getSize(), 0);
    EXPECT_GT(font->getAscent(), font->getDescent());
}

TEST_F(CFontTest, DerivingWithNoChangesKeepsSizeAndStyle) {
    P<CFont> font = makeFont(-15, FW_BOLD, 1, 0);
    // -1 stands for "keep" in both arguments: first the size, then the style.
    P<IWin32Font> same = font->createDerivedFont(-1, -1);
    EXPECT_EQ(font->getSize(), same->getSize());
    EXPECT_EQ(font->getStyle(), same->getStyle());
    EXPECT_EQ(font->getName(), same->getName());
    // Even with nothing changed the derived font has a handle of its own.
    EXPECT_NE(font->getHandle(), same->getHandle());

    // A given style replaces the old one whole. 4 | 8 leaves out bits 1 and 2, so bold and italic
    // are dropped while underline and strikeout are set.
    P<IWin32Font> plain = font->createDerivedFont(-1, 4 | 8);
    LOGFONTW derived = logFontOf(*plain);
    EXPECT_EQ(FW_NORMAL, derived.lfWeight);
    EXPECT_EQ(0, derived.lfItalic);
    EXPECT_EQ(1, derived.lfUnderline);
    EXPECT_EQ(1, derived.lfStrikeOut);
}

TEST_F(CFontTest, TheDerivedHeightFollowsTheScreenResolution) {
    struct SCase {
        int dpi;
        LONG height;
    };
    // Size 12 is scaled by dpi / 96: 12 * 120 / 96 = 15 and 12 * 72 / 96 = 9. Only the 120 dpi
    // case expects a negative height.
    for (SCase entry : {SCase{96, 12}, SCase{120, -15}, SCase{72, 9}}) {
        // Stands before the font is made, so measuring and deriving see the same resolution, and
        // goes at the end of each round.
        CDpiHost host(entry.dpi);
        P<CFont> font = makeFont(-11, FW_NORMAL, 0, 0);
        EXPECT_EQ(entry.height, logFontOf(*font->createDerivedFont(12, -1)).lfHeight)
            << entry.dpi << " dpi";
    }
}

TEST_F(CFontTest, TheQualityGivesTheAntialiasing) {
    struct SCase {
        BYTE quality;
        int32_t antialiasing;
    };
    for (SCase entry : {SCase{0, -1}, SCase{3, 0}, SCase{4, 1}, SCase{5, -1}})
        EXPECT_EQ(entry.antialiasing, makeFont(-11, FW_NORMAL, 0, entry.quality)->getAntialiasing())
            << int(entry.quality);
}

TEST_F(CFontTest, AFontTheSystemCannotMakeRaisesWithTheSourceName) {
    // Made before the refusal is switched on, because makeFont calls CreateFontIndirectW too.
    P<CFont> font = makeFont(-11, FW_NORMAL, 0, 0);
    // Counted with the source font alive, so the comparison at the end shows just what the failed
    // derivation left behind.
    int before = test::getGdiObjectCount();
    test::setCreationFails("CreateFontIndirectW", true);
    try {
        font->createDerivedFont(20, -1);
        ADD_FAILURE() << "no error";
    } catch (const CError& error) {
        EXPECT_EQ(String("Error creating a derived font from 'DejaVu Sans'."), error.getText());
    }
    test::setCreationFails("CreateFontIndirectW", false);
    EXPECT_EQ(before, test::getGdiObjectCount());
}

TEST_F(CFontTest, TheDefaultFontKeepsItsPhysicalSizeAtAnyResolution) {
    P<CWindowSystem> at96 = newObject<CWindowSystem>();
    EXPECT_EQ(GetStockObject(DEFAULT_GUI_FONT), at96->getDefaultFont()->getHandle());
    EXPECT_EQ(String("DejaVu Sans"), at96->getDefaultFont()->getName());
    int32_t size96 = at96->getDefaultFont()->getSize();
    // The 96 dpi system is let go before the resolution changes; only its measured size is kept.
    at96 = nullptr;

    CDpiHost host(120);
    P<CWindowSystem> at120 = newObject<CWindowSystem>();
    P<IWin32Font> scaled = at120->getDefaultFont();
    EXPECT_NE(GetStockObject(DEFAULT_GUI_FONT), scaled->getHandle());
    LOGFONTW logFont = logFontOf(*scaled);
    // The stock font measures smaller in 96-dpi units at 120 dpi; scaled
    // back, its height is the stock height again, then made for 120 dpi.
    EXPECT_LT(logFont.lfHeight, 0);
    // A size of 12 at 96 dpi, for example, needs 12 * 120 / 96 = 15 pixels here, so the height
    // can't fall below the 96 dpi size.
    EXPECT_GE(-logFont.lfHeight, size96);
}

}  // namespace
}  // namespace peru::gui::win32
