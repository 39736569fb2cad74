// common/components/wx/title_window.h: a title strip composed of bitmaps
// (left piece, tiled middle, right piece, background, an icon at the right)
// with a bold title, a subtitle and room for one control at its right.
#pragma once

#include <memory>

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/font.h>
#include <wx/window.h>

#include "common_components_wx_export.h"

class wxBoxSizer;
class wxDC;
class wxPaintEvent;
class wxSizeEvent;

namespace common::components::wx {

/// Made with `new` on a parent that owns it. The bitmaps belong to the
/// owner and must outlive the strip. The strip composes its picture again
/// after a resize or a change of its settings. Main thread only; raises
/// what the toolkit raises.
class COMMON_COMPONENTS_WX_EXPORT CTitleWindow : public wxWindow {
public:
    CTitleWindow(wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
                 const wxSize& size = wxDefaultSize, long style = 0,
                 const wxString& name = "titlewindow");
    ~CTitleWindow() override;

    /// Places `control` at the strip's right.
    void setControl(wxWindow* control);
    /// Also makes the strip as high as the bitmap.
    void setLeftBitmap(wxBitmap* bitmap);
    /// With `afterLeft` (and a left bitmap) the background starts right of it.
    void setBackground(wxBitmap* bitmap, bool afterLeft);
    void setRightBitmap(wxBitmap* bitmap);
    void setTileBitmap(wxBitmap* bitmap);
    void setIcon(wxBitmap* bitmap);
    void setTitle(const wxString& title);
    void setSubtitle(const wxString& subtitle);
    void setTitleFont(const wxFont& font);
    void setSubtitleFont(const wxFont& font);
    void setTitleColour(const wxColour& colour);
    void setSubtitleColour(const wxColour& colour);

    /// Paints the strip at the client size into `dc`, composing first when
    /// a setting or the size changed.
    void paint(wxDC& dc);
    /// The composed picture; null before the first composition or without
    /// any bitmap.
    const wxBitmap* getComposedBitmap() const { return m_composed.get(); }

private:
    void compose(const wxSize& client);
    void changed();
    void onSize(wxSizeEvent& event);
    void onPaint(wxPaintEvent& event);

    wxWindow* m_control = nullptr;
    wxBoxSizer* m_sizer;
    wxBitmap* m_left = nullptr;
    wxBitmap* m_right = nullptr;
    wxBitmap* m_tile = nullptr;
    wxBitmap* m_icon = nullptr;
    wxBitmap* m_background = nullptr;
    bool m_backgroundAfterLeft = false;
    std::unique_ptr<wxBitmap> m_composed;
    wxFont m_titleFont;
    wxFont m_subtitleFont;
    wxString m_title;
    wxString m_subtitle;
    wxColour m_titleColour;
    wxColour m_subtitleColour;
    bool m_dirty = false;
    int m_textLeft = 8;
    int m_textTop = 8;
};

}  // namespace common::components::wx
