// The editor's renderer: every sash is a flat 4-pixel bar in skin colour
// 28, drawn through the renderer the toolkit uses once the traits installed
// it.
#include "med/app/movie_editor_renderer.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>

#include <gtest/gtest.h>

#include "med/app/wx_app.h"
#include "med/widgets/skin_manager.h"
#include "support/gui_app.h"

namespace {

class CwxMovieEditorRendererTest : public lumi_test::CGuiTest {};

/// Draws the sash on white and answers the picture.
wxImage drawSash(const wxSize& size, int position, wxOrientation orientation, int flags) {
    wxBitmap bitmap(size);
    {
        // The inner block ends the DC's life before the bitmap is read: a bitmap still selected
        // into a wxMemoryDC must not be used elsewhere, so ConvertToImage has to wait for the
        // destructor.
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        med::CwxMovieEditorRenderer renderer(wxRendererNative::GetDefault());
        renderer.DrawSplitterSash(nullptr, dc, size, position, orientation, flags);
    }
    return bitmap.ConvertToImage();
}

/// True when exactly the pixels inside `bar` have `colour`, the rest white.
::testing::AssertionResult onlyBarIs(const wxImage& image, const wxRect& bar,
                                     const wxColour& colour) {
    for (int y = 0; y < image.GetHeight(); ++y) {
        for (int x = 0; x < image.GetWidth(); ++x) {
            // wxRect::Contains leaves out the right and bottom edges, so a bar {300, 0, 4, 600}
            // covers the columns 300 to 303 and column 304 must already be white. A bar one pixel
            // too wide or too narrow fails.
            const wxColour expected = bar.Contains(x, y) ? colour : *wxWHITE;
            const wxColour found(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
            if (found != expected)
                return ::testing::AssertionFailure()
                       << "at " << x << "," << y << ": " << found.GetAsString().utf8_str().data();
        }
    }
    return ::testing::AssertionSuccess();
}

TEST_F(CwxMovieEditorRendererTest, DrawsAFlatBarAcrossTheWindowInEveryState) {
    const wxColour colour = med::getSkinManager()->getColour(28);
    struct SCase {
        wxSize size;
        int position;
        wxOrientation orientation;
        wxRect bar;
    };
    // With wxHORIZONTAL the position is the bar's top and the bar spans the full width; with
    // wxVERTICAL it is the left edge and the bar spans the full height.
    const SCase cases[] = {
        {{800, 600}, 200, wxHORIZONTAL, {0, 200, 800, 4}},
        {{800, 600}, 300, wxVERTICAL, {300, 0, 4, 600}},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(c.bar, med::CwxMovieEditorRenderer::sashRectangle(c.size, c.position,
                                                                     c.orientation));
        // The same picture is expected for all three flags: a hovered or pressed sash must look
        // like an idle one.
        for (int flags : {0, int(wxCONTROL_CURRENT), int(wxCONTROL_PRESSED)})
            EXPECT_TRUE(onlyBarIs(drawSash(c.size, c.position, c.orientation, flags), c.bar,
                                  colour))
                << "orientation " << c.orientation << " flags " << flags;
    }
}

TEST_F(CwxMovieEditorRendererTest, TheApplicationsTraitsInstallIt) {
    med::CwxGUIAppTraits traits;
    // CreateRenderer hands the caller a new object, hence the unique_ptr. A null result also fails
    // the check below, since dynamic_cast of null gives null.
    std::unique_ptr<wxRendererNative> renderer(traits.CreateRenderer());
    EXPECT_NE(nullptr, dynamic_cast<med::CwxMovieEditorRenderer*>(renderer.get()));
}

}  // namespace
