// med/timeline/track_list_box_button.h: the timeline's bitmap buttons (the zoom
// buttons) and the set that lays them out from the bottom-right corner.
#pragma once

#include <vector>

#include <wx/bitmap.h>

#include "med/timeline/i_track_list_box_button_control.h"
#include "peru/object.h"
#include "peru/p.h"
#include "med_export.h"

class wxEvtHandler;
class wxWindow;

namespace med {

/// A button that posts a menu command to its handler when clicked. Made
/// with `new`, held by `P<>`; main thread only.
class MED_EXPORT CTrackListBoxButton : public peru::CObject,
                                      public virtual ITrackListBoxButtonControl {
public:
    /// Copies both bitmaps; `handler` (may be null) is not owned.
    CTrackListBoxButton(wxEvtHandler* handler, int commandId, const wxBitmap& normal,
                        const wxBitmap& hover);
    ~CTrackListBoxButton() override;

    void setRect(const wxRect& rect) override { m_rect = rect; }
    wxRect getRect() const override { return m_rect; }
    bool hitTest(const wxPoint& point) const override;
    void paint(wxDC& dc) override;
    void paintHover(wxDC& dc) override;
    wxSize getSize() const override { return m_normal.GetSize(); }
    void click() override;

private:
    wxEvtHandler* m_handler;
    int m_commandId;
    wxBitmap m_normal;
    wxBitmap m_hover;
    wxRect m_rect{0, 0, 0, 0};
};

/// The buttons of one timeline, in the order added (the first rightmost),
/// and the one under the mouse. Made with `new`, held by `P<>`; main thread.
class MED_EXPORT CTrackListBoxButtonControls : public peru::CObject {
public:
    /// `box` (not owned) is repainted when the hover changes; may be null.
    explicit CTrackListBoxButtonControls(wxWindow* box);
    ~CTrackListBoxButtonControls() override;

    void addButton(ITrackListBoxButtonControl* button);
    void setSpacing(int pixels) { m_spacing = pixels; }
    /// Lines the buttons up leftwards from the bottom-right corner of `size`.
    void layout(const wxSize& size);
    void paint(wxDC& dc);
    /// True when over a button (which becomes the hovered one).
    bool onMouseMove(const wxPoint& point);
    /// Clicks the first button hit.
    void onClick(const wxPoint& point);
    ITrackListBoxButtonControl* getHovered() const { return m_hovered.get(); }

private:
    wxWindow* m_box;
    std::vector<peru::P<ITrackListBoxButtonControl>> m_buttons;
    int m_spacing = 0;
    peru::P<ITrackListBoxButtonControl> m_hovered;
};

}  // namespace med
