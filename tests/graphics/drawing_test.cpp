// Drawing helpers: grey colours, alpha channels, fills, text in rectangles,
// menu items, and the rich-text control's halo in a shown window.
#include "graphics/colour_functions.h"

#include <gtest/gtest.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/menu.h>
#include <wx/richtext/richtextctrl.h>
#include <wx/sizer.h>

#include "graphics/effect_dc.h"
#include "graphics/fill.h"
#include "graphics/geometry_printers.h"
#include "graphics/menu_items.h"
#include "graphics/pixels.h"
#include "graphics/rich_text_paint.h"
#include "graphics/text_drawing.h"
#include "support/gui_app.h"

namespace graphics {
namespace {

class DrawingTest : public lumi_test::CGuiTest {};

TEST_F(DrawingTest, GreyColoursAndAlphaChannels) {
    // The three weights add up to 1, so white stays at 255, and the last argument becomes the
    // alpha.
    EXPECT_EQ(toGreyColour(*wxWHITE, 0.299, 0.587, 0.114, 9), wxColour(255, 255, 255, 9));
    // With the weights of the line above this is 59.8 + 58.7 + 5.7 = 124.2, which agrees with the
    // expected 124.
    EXPECT_EQ(toGrey(wxColour(200, 100, 50)), wxColour(124, 124, 124, 255));
    // Weights that add up to 2 give 510 for white. The sum is not clamped to 255 but wraps to 510
    // - 256 = 254.
    EXPECT_EQ(toGreyColour(*wxWHITE, 1, 1, 0, 255).Red(), (510 & 0xff));  // low 8 bits

    const wxBitmap cleared = createAlphaBitmap(4, 3);
    const wxImage clearedImage = cleared.ConvertToImage();
    ASSERT_TRUE(clearedImage.HasAlpha());
    EXPECT_EQ(countPixels(clearedImage, wxColour(0, 0, 0, 0)), 12);

    wxImage maskImage(2, 1);
    maskImage.SetRGB(0, 0, 200, 0, 0);
    maskImage.SetRGB(1, 0, 20, 0, 0);
    // The last argument is an upper limit for the alpha, not a factor: the mask's 200 is cut to
    // 100 while 20 stays 20. Scaling by 100/255 would give about 78 and 8 instead.
    const wxImage masked =
        applyAlphaMask(solidBitmap(2, 1, *wxBLUE), wxBitmap(maskImage), 100).ConvertToImage();
    EXPECT_EQ(masked.GetAlpha(0, 0), 100);
    EXPECT_EQ(masked.GetAlpha(1, 0), 20);

    wxImage alphaImage(2, 1);
    alphaImage.InitAlpha();
    alphaImage.SetAlpha(1, 0, 77);
    alphaImage.SetAlpha(0, 0, 0);
    const wxImage copied =
        copyAlphaChannel(solidBitmap(2, 1, *wxRED), wxBitmap(alphaImage, 32)).ConvertToImage();
    EXPECT_EQ(copied.GetAlpha(1, 0), 77);
    EXPECT_EQ(copied.GetAlpha(0, 0), 0);
    // A source bitmap without an alpha channel counts as fully opaque, so the result has alpha
    // 255.
    const wxImage opaque =
        copyAlphaChannel(solidBitmap(2, 1, *wxRED), solidBitmap(2, 1, *wxRED)).ConvertToImage();
    EXPECT_EQ(opaque.GetAlpha(0, 0), 255);
}

TEST_F(DrawingTest, FillKinds) {
    wxBitmap bitmap = solidBitmap(32, 32, *wxBLACK);
    {
        // The DC lives in its own block so that it releases the bitmap before the pixels are read.
        wxMemoryDC dc(bitmap);
        paintFill(dc, SFill(wxColour(30, 60, 90), wxColour(30, 60, 90), 0), SRect(0, 0, 16, 16));
        paintFill(dc, SFill(*wxRED, *wxGREEN, 1), SRect(16, 0, 16, 16));
        paintFill(dc, SFill(solidBitmap(4, 4, *wxWHITE)), SRect(0, 16, 16, 16));
        paintFill(dc, SFill(*wxWHITE, *wxBLACK, 0), SRect(16, 16, 16, 16));  // downwards
    }
    const wxImage image = bitmap.ConvertToImage();
    EXPECT_EQ(pixel(image, 3, 3), wxColour(30, 60, 90));
    EXPECT_EQ(pixel(image, 12, 12), wxColour(30, 60, 90));
    // Seen from the corner of this quarter at (16, 0), the points are (2, 2), (10, 2) and (2, 10).
    // The neighbours to the right and below have the other colour, which makes a chequered
    // pattern.
    EXPECT_EQ(pixel(image, 18, 2), *wxGREEN);  // the first square has the end colour
    EXPECT_EQ(pixel(image, 26, 2), *wxRED);
    EXPECT_EQ(pixel(image, 18, 10), *wxRED);
    EXPECT_EQ(pixel(image, 8, 24), *wxBLACK);  // bitmap fills paint nothing here
    // White to black over 16 rows falls by about 16 a row, so the second row is still above 200
    // and the last one is near 0.
    EXPECT_GT(image.GetRed(24, 17), 200);
    EXPECT_LT(image.GetRed(24, 31), 55);
    // Here 200 * 1.5 = 300 is clamped to 255, unlike the wrapping in toGreyColour.
    EXPECT_EQ(scaleColour(wxColour(200, 100, 0), 1.5), wxColour(255, 150, 0));
}

TEST_F(DrawingTest, TextInRectOnlyWhenItFits) {
    wxBitmap bitmap = solidBitmap(200, 40, *wxBLACK);
    wxMemoryDC dc(bitmap);
    dc.SetFont(wxFont(wxFontInfo(12)));
    dc.SetTextForeground(*wxWHITE);
    const wxSize extent = dc.GetTextExtent("Label");
    // The rectangle must be wider than the text: at equal width nothing is drawn, and the 8000
    // pixels stay black.
    drawTextInRect(dc, "Label", wxRect(0, 0, extent.x, 40), wxALIGN_CENTRE);  // exactly as wide
    dc.SelectObject(wxNullBitmap);
    EXPECT_EQ(countPixels(bitmap.ConvertToImage(), *wxBLACK), 200 * 40);

    dc.SelectObject(bitmap);
    drawTextInRect(dc, "Label", wxRect(0, 0, 200, 40), wxALIGN_RIGHT);
    dc.SelectObject(wxNullBitmap);
    const wxImage image = bitmap.ConvertToImage();
    int leftmost = 200;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 200; ++x)
            if (pixel(image, x, y) != *wxBLACK)
                leftmost = std::min(leftmost, x);
    // Right-aligned text starts no further left than its own width from the right edge. Left or
    // centred text would start earlier.
    EXPECT_GE(leftmost, 200 - extent.x);
}

TEST_F(DrawingTest, MenuItems) {
    wxMenu menu;
    wxMenuItem* check = appendCheckMenuItem(&menu, 100, "Grid", "Ctrl+G");
    EXPECT_TRUE(check->IsCheckable());
    EXPECT_EQ(check->GetItemLabel(), "Grid\tCtrl+G");
    appendMenuSeparator(&menu);
    // A separator directly after another one is dropped, so the menu holds the check item and one
    // separator.
    appendMenuSeparator(&menu);
    EXPECT_EQ(menu.GetMenuItemCount(), 2u);
    wxMenuItem* plain = createMenuItem(&menu, 101, "Open", "", wxNullBitmap);
    EXPECT_EQ(plain->GetItemLabel(), "Open");
    wxMenuItem* sub = appendSubMenu(&menu, new wxMenu, "More", wxNullBitmap);
    EXPECT_TRUE(sub->IsSubMenu());
    wxMenu empty;
    // An empty menu does accept a separator; only a preceding separator suppresses it.
    appendMenuSeparator(&empty);
    EXPECT_EQ(empty.GetMenuItemCount(), 1u);
}

// The control's own paint pass, replaced by ours.
class CHaloRichTextCtrl : public wxRichTextCtrl {
public:
    explicit CHaloRichTextCtrl(wxWindow* parent)
        : wxRichTextCtrl(parent, wxID_ANY, "", wxDefaultPosition, wxSize(300, 100),
                         wxRE_MULTILINE | wxBORDER_NONE) {
        // Handlers added with Bind run before the class's event table, and without Skip() the
        // control's own paint handler does not run after this one.
        Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
            paintRichTextCtrl(*this);
            ++paints;
        });
    }
    int paints = 0;
};

TEST_F(DrawingTest, RichTextControlPaintsItsHalo) {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "halo", wxPoint(0, 0), wxSize(320, 140));
    auto* control = new CHaloRichTextCtrl(frame);
    // The text gets the same white as the background, because only then does the halo appear.
    control->SetBackgroundColour(*wxWHITE);
    wxRichTextAttr style;
    style.SetTextColour(*wxWHITE);
    style.SetFontSize(28);
    style.SetFontWeight(wxFONTWEIGHT_BOLD);
    control->SetBasicStyle(style);
    control->SetDefaultStyle(style);
    control->WriteText("HIM");
    frame->Show();
    // The first paint arrives through the event loop at a time the test can't know, so it waits up
    // to 50 * 20 ms, about one second.
    for (int i = 0; i < 50 && control->paints == 0; ++i) {
        wxTheApp->Yield();
        wxMilliSleep(20);
    }
    control->Refresh();
    control->Update();
    wxTheApp->Yield();
    ASSERT_GT(control->paints, 0);

    const wxSize size = control->GetClientSize();
    wxBitmap shot(size.x, size.y, 24);
    {
        wxMemoryDC memory(shot);
        wxScreenDC screen;
        const wxPoint origin = control->ClientToScreen(wxPoint(0, 0));
        memory.Blit(0, 0, size.x, size.y, &screen, origin.x, origin.y);
    }
    {
        // The window member of the family, over a client DC.
        wxClientDC client(control);
        // This DC is made after the screen was copied, so its rectangle can't change the pixels
        // counted at the end.
        TEffectDC<wxGCDC, wxWindowDC&> dc(client);
        dc.setMaskMode(true);
        dc.DrawRectangle(0, 0, 10, 10);
        EXPECT_EQ(dc.GetBrush().GetColour(), *wxWHITE);
    }
    // Destroy() only queues a top-level window for deletion, and the Yield() after it lets that
    // happen. The control goes with its parent.
    frame->Destroy();
    wxTheApp->Yield();
    EXPECT_GT(countPixels(shot.ConvertToImage(), wxColour(127, 127, 127)), 20);
}

}  // namespace
}  // namespace graphics
