// graphics/components/graphic_screen_button.h: the effects editors'
// on-page buttons: a glossy or flat face with a label and up to two
// pictures, drawn grey when disabled and brighter under the pointer; a
// click sends a button event to the target window.
#pragma once

#include <memory>

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/font.h>
#include <wx/pen.h>

#include "graphics/components/graphic_cached_screen_control.h"
#include "graphics/fill.h"

class wxWindow;

namespace graphics::components {

/// The best size of a button whose label measures `label` (its multi-line
/// extent; empty for no label), with the pictures given (null for none):
/// `layout` 0 a row, 1 a column. Width and height are rounded up to even
/// numbers, then padded (8 wide, 4 high, at least 20 high).
GRAPHICS_COMPONENTS_EXPORT wxSize screenButtonBestSize(const wxSize& label, bool hasLabel,
                                                       const wxBitmap* first,
                                                       const wxBitmap* second, int32_t layout);

/// Made with `peru::newObject(target, id, type)`, type 0 grey, 1 blue,
/// 2 red (glossy, rounded) or 3 dark and flat; size (-1, -1) until `fitSize`
/// or `setSize`. The target window is not owned and may be null (clicks
/// then send nothing). Main thread only; throws nothing.
class GRAPHICS_COMPONENTS_EXPORT CGraphicScreenButton : public CGraphicCachedScreenControl {
public:
    CGraphicScreenButton(wxWindow* target, int32_t id, int32_t type);
    ~CGraphicScreenButton() override;

    int32_t getControlType() const override { return 5; }
    /// The stock hand cursor.
    int getCursor() const override { return m_cursor; }
    peru::P<CGraphicElement> clone() override;
    /// Sends `wxEVT_BUTTON` with the id to the target window at once; the
    /// editor window is the event object.
    void onClick(wxWindow* editor) override;
    /// Also clears three pixels at each corner, rounding the look.
    wxImage toImage(const wxBitmap& rendered) const override;
    wxSize getBestSize(wxDC& dc) override;
    void render(wxDC& dc) override;

    // Each setter changes the look (the cache is dropped).
    /// The face's label; the context menu's stays `CGraphicControl::getLabel`.
    void setLabel(const wxString& label);
    wxString getButtonLabel() const { return m_label; }
    /// 0 pictures and label in a row, 1 in a column; others draw no content.
    void setStyle(int32_t layout);
    void setFill(const SFill& fill);
    /// Drawn before the label.
    void setBitmap(const wxBitmap& bitmap);
    /// Drawn after the label.
    void setSecondBitmap(const wxBitmap& bitmap);
    void setFont(const wxFont& font);
    void setTextColour(const wxColour& colour);
    /// The best size measured in a client DC of the window; a width or
    /// height above 0 replaces the measured one.
    void fitSize(wxWindow* window, double width, double height);
    int32_t getButtonType() const { return m_type; }

private:
    SFill faceFill() const;
    void drawRow(wxDC& dc, const wxSize& label, bool enabled);
    void drawColumn(wxDC& dc, const wxSize& label);

    wxWindow* m_target;
    wxString m_label = "Button";
    std::unique_ptr<wxBitmap> m_firstBitmap;
    std::unique_ptr<wxBitmap> m_secondBitmap;
    wxFont m_font;
    wxPen m_pen;
    wxColour m_textColour;
    SFill m_fill;
    int32_t m_layout = 0;
    int m_cursor;
    int32_t m_type;
    double m_hoverFactor;
};

}  // namespace graphics::components
