// What the track list box paints around its rows, under Xvfb at 96 dpi: the
// time text, the marker rules (twice at a line boundary), the hover label
// and its flip, the bubble kept inside the window, the hint text; and what
// the window shows with twelve pictures, unwrapped and wrapped, against
// reviewed pictures (ImageMagick). LUMI_WRITE_REFERENCE=1 writes them.
#include "med/timeline/track_list_box.h"

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/scrolbar.h>

#include "graphics/graphic_text.h"
#include "med/row_list_box/dynamic_row_list_box_row_impl.h"
#include "med/timeline/track_list_box_fixture.h"
#include "med/timeline_items/track_list_box_subtitle_item.h"
#include "med/widgets/skin_manager.h"
#include "peru/wxutil/text_bitmaps.h"
#include "support/screen_grab.h"
#include "support/temp_folder.h"

namespace med {
namespace {

/// The timeline with the mouse state of its base set by the test.
class CPaintTrackListBox : public test::CTestTrackListBox {
public:
    using CTestTrackListBox::CTestTrackListBox;
    // Sets the mouse fields of the base directly, so no mouse event has to pass through the event
    // loop. The state stays until the next call, and a following render() paints with it. A null
    // item stands for a mouse that is over no row item.
    void hoverAt(const wxPoint& mouse, CDynamicRowListBoxRowItem* item) {
        m_mouse = mouse;
        m_mouseInside = true;
        m_activeItem.item = item;
    }
    /// The client area as `paintContent` draws it.
    wxImage render() {
        wxBitmap bitmap(GetClientSize());
        {
            // The inner scope ends the memory DC before the bitmap is converted: a bitmap still
            // selected into a DC cannot be read reliably.
            wxMemoryDC dc(bitmap);
            paintContent(dc);
        }
        return bitmap.ConvertToImage();
    }
};

// Compares channel by channel, so a tolerance of 20 accepts (235, 20, 20) for pure red but not
// (234, 0, 0). A point outside the image counts as not near, which also means that an expected
// false says nothing if the point was off the image.
bool isNear(const wxImage& image, int x, int y, const wxColour& colour, int tolerance = 40) {
    if (x < 0 || y < 0 || x >= image.GetWidth() || y >= image.GetHeight())
        return false;
    return std::abs(image.GetRed(x, y) - colour.Red()) <= tolerance &&
           std::abs(image.GetGreen(x, y) - colour.Green()) <= tolerance &&
           std::abs(image.GetBlue(x, y) - colour.Blue()) <= tolerance;
}

/// Whether a vertical line in `colour` crosses (x ± 1, y).
bool lineAt(const wxImage& image, int x, int y, const wxColour& colour) {
    // One row of three pixels is probed, which allows for a rounding of x by one. The caller has
    // to pick a y where nothing else paints in the colour.
    return isNear(image, x - 1, y, colour, 20) || isNear(image, x, y, colour, 20) ||
           isNear(image, x + 1, y, colour, 20);
}

// A rough test for a strong red, used to find the hover label by its background. Unlike isNear it
// checks no bounds, so x and y must lie inside the image.
bool isSelectBackground(const wxImage& image, int x, int y) {
    return image.GetRed(x, y) > 150 && image.GetGreen(x, y) < 60 && image.GetBlue(x, y) < 60;
}

// The base's SetUp calls createBox virtually, so m_box and m_paint name the same window. Tests use
// m_paint where they need hoverAt and render.
class CTrackListBoxPaintTest : public test::CTrackListBoxTest {
protected:
    test::CTestTrackListBox* createBox() override {
        return m_paint = new CPaintTrackListBox(m_frame, nullptr, m_app, m_skin);
    }
    void SetUp() override {
        // The base has to come first: it runs createBox, and before that m_paint is still null.
        CTrackListBoxTest::SetUp();
        m_paint->setZoom(20);
    }
    /// The window x that shows `seconds` on the first line.
    int xAt(double seconds) { return m_paint->timeToPoints(seconds).front().x; }

    // The same object as m_box under its derived type. The frame is its parent and destroys it, so
    // it is not deleted here.
    CPaintTrackListBox* m_paint = nullptr;
};

TEST(TimeLabelTest, MinutesInTotalAndSeconds) {
    // The fraction is cut and not rounded: 59.9999 gives 00:59. Minutes do not roll over into
    // hours: 3725.4 is 62 * 60 + 5 and a rest, so 62:05, and 6000 gives three digits of minutes.
    const struct {
        double seconds;
        const char* text;
    } cases[] = {
        {0, "00:00"}, {59.9999, "00:59"}, {60, "01:00"}, {3725.4, "62:05"}, {6000, "100:00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatTimeLabel(c.seconds), c.text) << c.seconds;
}

TEST_F(CTrackListBoxPaintTest, TimeLabelsStartInsideTheWindowOnly) {
    wxBitmap bitmap(100, 30);
    wxMemoryDC dc(bitmap);
    // Kept to show at the end that drawTimeLabel puts back the font it found in the DC.
    const wxFont before = dc.GetFont();
    auto inkedPixels = [&](int x) {
        // The bitmap is used again for the second call, so the text of the first has to be wiped
        // before the pixels are counted.
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        drawTimeLabel(dc, x, 5, 65, true);
        // The bitmap is taken out of the DC while it is read, and selected again afterwards for
        // the next call.
        dc.SelectObject(wxNullBitmap);
        const wxImage image = bitmap.ConvertToImage();
        dc.SelectObject(bitmap);
        int inked = 0;
        for (int y = 0; y < image.GetHeight(); ++y)
            for (int column = 0; column < image.GetWidth(); ++column)
                inked += image.GetRed(column, y) < 128 ? 1 : 0;
        return inked;
    };
    EXPECT_EQ(inkedPixels(5), 0) << "centred on 5, the text would start left of 0";
    // 50 is the middle of the 100 pixel bitmap, which leaves room for the text on both sides.
    EXPECT_GT(inkedPixels(50), 0);
    EXPECT_EQ(dc.GetFont(), before);
}

TEST_F(CTrackListBoxPaintTest, MarkerRules) {
    const wxColour play = m_skin->getColour(5);
    const wxColour edit = m_skin->getColour(6);
    const wxColour selection = *wxRED;
    // Below the slides, in the gap row: no item paints there.
    const int y = m_paint->rowTop(3) + 2;
    // At time 0 marker 1 is drawn, markers 0 and 2 are not. At 3 without content marker 2 is still
    // drawn, marker 1 is not. A time of -1 means unset and draws nothing.
    struct SCase {
        int marker;
        double time;
        bool content;
        bool drawn;
    } const cases[] = {
        {0, 0, true, false}, {0, 3, true, true},   {0, -1, true, false},
        {1, 0, true, true},  {1, 3, false, false}, {1, -1, true, false},
        {2, 0, true, false}, {2, 3, true, true},   {2, 3, false, true},
    };
    // Indexed by the marker number, so the order has to match the numbers in the table above.
    const wxColour colours[] = {play, edit, selection};
    for (const SCase& c : cases) {
        m_box->clear();
        if (c.content)
            layOutSlides(3);
        ASSERT_EQ(m_box->hasContent(), c.content);
        // Unsets all three markers, so that none from an earlier case can be taken for the one
        // under test.
        for (int marker = 0; marker < 3; ++marker)
            m_box->setTimeMarker(marker, -1);
        m_box->setTimeMarker(c.marker, c.time);
        const wxImage image = m_paint->render();
        // An unset marker has no place of its own, so the start of the timeline is probed for it.
        const int x = xAt(c.time < 0 ? 0 : c.time);
        EXPECT_EQ(lineAt(image, x, y, colours[c.marker]), c.drawn)
            << "marker " << c.marker << " at " << c.time << (c.content ? "" : " without content");
    }

    // In wrap mode a time at the boundary of two lines shows on both.
    m_box->clear();
    // Twelve pictures of 4 seconds and eleven transitions of 1 second last 59 seconds, enough to
    // need a second line at this width.
    layOutSlides(12);
    // Tall enough to show two lines.
    m_paint->SetSize(800, 600);
    m_paint->setWrapMode(true);
    // Called directly, so that the lines are laid out for wrap mode before getLines reads them,
    // without waiting for a size event.
    m_paint->handleSize();
    const std::vector<LineRange> lines = m_paint->getLines();
    ASSERT_GE(lines.size(), 2u);
    // The end of the first line is also the start of the second, so timeToPoints gives two places
    // for this one time.
    const double boundary = lines[0].second;
    const std::vector<wxPoint> points = m_paint->timeToPoints(boundary);
    ASSERT_EQ(points.size(), 2u);
    m_box->setTimeMarker(2, boundary);
    const wxImage image = m_paint->render();
    // y was measured for the gap row in unwrapped mode. Adding the point's own y moves the probe
    // to the same gap row of that line.
    for (const wxPoint& point : points)
        EXPECT_TRUE(lineAt(image, point.x, point.y + y, selection)) << point.x << "," << point.y;
    EXPECT_NE(points[0].y, points[1].y);
}

TEST_F(CTrackListBoxPaintTest, HoverLabelFlipsNearTheLeftEdge) {
    layOutSlides(3);
    const int y = 11;  // over the time scale, beside the label's text
    const wxBitmap label = m_paint->renderTimeLabel(0);
    // The width is needed to reach the far side of a flipped label. The pixel at x - 5 is coloured
    // if the label lies left of the mouse, the one at x + w + 6 if it lies right.
    const int w = label.GetWidth();
    for (int x : {10, 300}) {
        m_paint->hoverAt(wxPoint(x, 9), nullptr);
        ASSERT_TRUE(m_box->isMouseOverTimeScale());
        const wxImage image = m_paint->render();
        const bool flipped = x == 10;
        EXPECT_EQ(isSelectBackground(image, x - 5, y), !flipped) << x;
        EXPECT_EQ(isSelectBackground(image, x + w + 6, y), flipped) << x;
    }
    // Never while the mouse is over an item, nor on an empty timeline.
    m_paint->hoverAt(wxPoint(300, 9), m_box->getSlidesRow().getItem(0).get());
    // 295 is 300 - 5, the pixel that did show the label in the loop above. A false here therefore
    // comes from the hovered item and not from a badly placed probe.
    EXPECT_FALSE(isSelectBackground(m_paint->render(), 295, y));
    m_box->clear();
    m_paint->hoverAt(wxPoint(300, 9), nullptr);
    EXPECT_FALSE(isSelectBackground(m_paint->render(), 295, y));
}

TEST_F(CTrackListBoxPaintTest, BubbleStaysInsideTheWindow) {
    layOutSlides(3);
    const auto picture = m_box->getSlidesRow().getItem(0);
    // Asserted because the width below is measured from the same text; with another text the
    // expected edges would be wrong.
    ASSERT_EQ(picture->getInfoText(), "p0");
    const wxColour fill = m_skin->getColour(36);
    const int w =
        wxutil::renderTextBitmap(*wxNORMAL_FONT, m_skin->getColour(34), 255, "p0").GetWidth();
    const int width = m_paint->GetClientSize().x;
    const int mouseY = 120;
    // Free: the corner is 15 right of and 20 below the mouse.
    m_paint->hoverAt(wxPoint(200, mouseY), picture.get());
    wxImage image = m_paint->render();
    // The corner is at (215, 140). The probes sit two rows below it, at 217 just inside the left
    // edge and at 212 just outside.
    EXPECT_TRUE(isNear(image, 200 + 15 + 2, mouseY + 22, fill, 10));
    EXPECT_FALSE(isNear(image, 200 + 15 - 3, mouseY + 22, fill, 10));
    // At the right border the text ends 10 pixels inside it.
    m_paint->hoverAt(wxPoint(width - 5, mouseY), picture.get());
    image = m_paint->render();
    // The text, w pixels wide, ends at width - 10. The fill goes on to the right of it, which the
    // probe at width - 3 shows.
    const int left = width - w - 10;
    EXPECT_TRUE(isNear(image, left + 2, mouseY + 22, fill, 10));
    EXPECT_TRUE(isNear(image, width - 3, mouseY + 22, fill, 10));
    EXPECT_FALSE(isNear(image, left - 3, mouseY + 22, fill, 10));
}

TEST_F(CTrackListBoxPaintTest, ShortSubtitlesShowTheirDurationInTheBubble) {
    layOutSlides(3);
    auto text = [] {
        peru::P<graphics::CGraphicText> element;
        graphics::CGraphicText::create(element);
        element->setPlainText("Hello", false);
        return peru::P<graphics::CGraphicElement>(element.get());
    };
    const wxColour fill = m_skin->getColour(36);
    // The bubble's width along the row of its fill, 0 for none.
    auto bubbleWidth = [&](CDynamicRowListBoxRowItem* item) {
        m_paint->hoverAt(wxPoint(100, 100), item);
        const wxImage image = m_paint->render();
        int width = 0;
        for (int x = 0; x < image.GetWidth(); ++x)
            width += isNear(image, x, 122, fill, 10) ? 1 : 0;
        return width;
    };
    // 2.5 seconds still counts as short and 2.6 no longer does. The third subtitle is shorter than
    // both, yet gets no bubble, because it holds two elements.
    const auto shortOne = m_box->addSubtitleElements({text()}, 1, 2.5, false);
    const auto longer = m_box->addSubtitleElements({text()}, 5, 2.6, false);
    const auto twoElements = m_box->addSubtitleElements({text(), text()}, 9, 2, false);
    const int withDuration = bubbleWidth(shortOne.get());
    const int textAlone = bubbleWidth(longer.get());
    EXPECT_GT(textAlone, 0);
    EXPECT_GT(withDuration, textAlone) << "\"Hello (2.5s)\" against \"Hello\"";
    EXPECT_EQ(bubbleWidth(twoElements.get()), 0);
}

TEST_F(CTrackListBoxPaintTest, HintTextOnAnEmptyTimeline) {
    // Counts in the middle third of the height and the middle half of the width, where the hint is
    // expected.
    auto brightPixels = [this] {
        const wxImage image = m_paint->render();
        const wxSize size = image.GetSize();
        int bright = 0;
        for (int y = size.y / 3; y < 2 * size.y / 3; ++y)
            for (int x = size.x / 4; x < 3 * size.x / 4; ++x)
                bright += image.GetRed(x, y) > 120 ? 1 : 0;
        return bright;
    };
    // Taken before the text is set: the background alone gives no bright pixel, so those counted
    // below come from the hint.
    EXPECT_EQ(brightPixels(), 0);
    m_box->setHintText("Please add pictures");
    EXPECT_GT(brightPixels(), 50);
}

TEST_F(CTrackListBoxPaintTest, InfoBarAtTheBottomAboveTheScrollBar) {
    layOutSlides(3);
    const wxColour blue(0, 0, 255);
    // Blue at 150 of 255 over the dark background.
    auto isBar = [](const wxImage& image, int y) {
        // Blue at that opacity over black gives 150, above the limit of 130, while red stays at
        // the level of the dark background.
        return image.GetBlue(2, y) > 130 && image.GetRed(2, y) < 60;
    };
    const int height = m_paint->GetClientSize().y;
    const int bar = m_paint->getScrollBar()->GetSize().y;
    m_box->setInfoBarColour(blue);
    EXPECT_FALSE(isBar(m_paint->render(), height - bar - 10)) << "no text, no bar";
    m_box->setInfoBarText("Producing");
    wxImage image = m_paint->render();
    // The bar is 20 pixels high and stands on the scroll bar: its rows run from height - bar - 20
    // to height - bar - 1, and the next one up is free.
    EXPECT_TRUE(isBar(image, height - bar - 1));
    EXPECT_TRUE(isBar(image, height - bar - 20));
    EXPECT_FALSE(isBar(image, height - bar - 21));
    m_paint->setWrapMode(true);
    // Wrapped, the scroll bar is at the right and no longer takes height, so the same 20 rows end
    // at the bottom of the window.
    m_paint->handleSize();
    image = m_paint->render();
    EXPECT_TRUE(isBar(image, height - 1)) << "in wrap mode at the very bottom";
    EXPECT_FALSE(isBar(image, height - 21));
}

// The parameter is the wrap mode: false compares with the unwrapped picture, true with the wrapped
// one.
class CTrackListBoxScreenTest : public CTrackListBoxPaintTest,
                                public ::testing::WithParamInterface<bool> {};

TEST_P(CTrackListBoxScreenTest, TwelvePicturesAsShown) {
    const bool wrapped = GetParam();
    layOutSlides(12);
    m_box->setTimeMarker(1, 6);
    m_box->setTimeMarker(2, 21);
    m_paint->setZoom(wrapped ? 20 : 15);
    m_paint->setWrapMode(wrapped);
    m_paint->handleSize();
    // The picture is taken from the screen and not from render(), so the window really has to be
    // visible first.
    ASSERT_TRUE(pumpUntil([this] { return m_paint->IsShownOnScreen(); }));
    // Refresh only marks the window as dirty; Update paints it at once, and the pump handles what
    // is still queued before the grab.
    m_paint->Refresh();
    m_paint->Update();
    pump();

    const std::string reference = std::string(LUMI_MED_DATA_DIR) + "/timeline_" +
                                  (wrapped ? "wrapped" : "unwrapped") + ".png";
    lumi_test::CTempFolder folder;
    // When references are written, the grab goes to the reference path itself. The comparison
    // below then sets the file against itself.
    const std::string shown =
        std::getenv("LUMI_WRITE_REFERENCE") ? reference : folder.path() + "/shown.png";
    // Without the scroll bar, which the toolkit's theme shades by focus.
    wxRect screen = m_paint->GetScreenRect();
    const wxSize bar = m_paint->getScrollBar()->GetSize();
    // The vertical bar of wrap mode costs width at the right, the horizontal one costs height at
    // the bottom.
    if (wrapped)
        screen.width -= bar.x;
    else
        screen.height -= bar.y;
    ASSERT_TRUE(lumi_test::grabScreen(screen.x, screen.y, screen.width, screen.height, shown));
    // The time scale's digits may differ a little between font builds.
    const long differing = lumi_test::differingPixels(shown, reference, "5%");
    // Checked separately because a negative result would also pass the upper limit.
    EXPECT_GE(differing, 0);
    EXPECT_LE(differing, 400);
}

INSTANTIATE_TEST_SUITE_P(Layouts, CTrackListBoxScreenTest, ::testing::Bool());

}  // namespace
}  // namespace med
