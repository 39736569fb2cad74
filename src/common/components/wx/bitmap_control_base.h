// common/components/wx/bitmap_control_base.h: a control that paints itself
// from per-state settings (background, icon, text) through an off-screen
// bitmap. GTK buttons draw themselves, so the skinned control is a custom
// control that keeps its own pressed, hover and focus state and sends
// wxEVT_BUTTON itself.
#pragma once

#include <cstdint>
#include <memory>

#include <wx/control.h>
#include <wx/validate.h>

#include "common/components/wx/bitmap_control_state_manager.h"
#include "common/components/wx/i_bitmap_control_base.h"
#include "common_components_wx_export.h"
#include "peru/p.h"

class wxDC;
class wxFocusEvent;
class wxKeyEvent;
class wxMouseCaptureLostEvent;
class wxMouseEvent;
class wxPaintEvent;

namespace common::components::wx {

/// The painting machinery of skinned controls over a toolkit control class
/// (instantiated for `wxControl`). Made in two steps (`Create`) by the
/// concrete control, owned by its parent window. Until a state setting is
/// made, and after a drawing error, it paints as a native push button.
/// Drawing raises `peru::CError` ("No state data available", "No state bitmap
/// available"); the paint handler catches it. Main thread only.
template <class TControl>
class COMMON_COMPONENTS_WX_EXPORT TBitmapControlBase : public TControl, public IBitmapControlBase {
public:
    TBitmapControlBase();
    ~TBitmapControlBase() override;

    bool Create(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& position,
                const wxSize& size, long style, const wxValidator& validator, const wxString& name);

    int getStateCount() override { return 1; }
    int getCurrentState() override { return 0; }
    int getFallbackState(int state) override { return state == 0 ? -1 : 0; }
    bool isBaseState(int state) override { return state == 0; }

    /// For state 0 also the native label.
    virtual void setStateText(int state, const wxString& text);
    /// For state 0 also the window font; false when the state does not exist.
    virtual bool setStateFont(int state, const wxFont& font);
    /// For state 0 also the window's colour; false when the state does not exist.
    virtual bool setStateForegroundColour(int state, const wxColour& colour);
    virtual void setStateTextMargins(int state, const wxPoint& leftTop, const wxPoint& rightBottom);
    /// With `owned` the state deletes the bitmap. For state 0 with auto-size
    /// on, the control's initial size becomes the bitmap's.
    virtual void setStateBackground(int state, wxBitmap* bitmap, bool owned);
    /// Keeps a copy of a valid bitmap (none otherwise).
    virtual void setStateIcon(int state, const wxBitmap& bitmap, const wxPoint& offset,
                              uint32_t alignment);
    virtual void setStateIconPointer(int state, wxBitmap* bitmap, bool owned, const wxPoint& offset,
                                     uint32_t alignment);
    virtual void setStateIconOffset(int state, const wxPoint& offset);
    virtual void setStateIconAlignment(int state, uint32_t alignment);
    /// Forgets the best size and the cached sizes that depend on `state`.
    virtual void invalidateState(int state);
    /// The size the state needs: its text with margins, at least its
    /// background, its icon and `minHeight`. Cached until a setting changes.
    virtual wxSize computeStateSize(int state, int extraWidth, int minHeight);
    /// Draws the current state's effective settings into `dc`.
    virtual void drawCurrentState(wxDC& dc, int width, int height);
    virtual void drawState(wxDC& dc, int width, int height, CBitmapControlState* state);

    void SetLabel(const wxString& label) override;
    bool SetFont(const wxFont& font) override;
    bool SetForegroundColour(const wxColour& colour) override;
    bool Enable(bool enable = true) override;
    bool AcceptsFocus() const override { return true; }

    const peru::P<CBitmapControlStateManager>& getStateManager() const { return m_states; }
    void setAutoSizeFromBackground(bool on) { m_autoSize = on; }
    void setBackgroundRequired(bool on) { m_backgroundRequired = on; }
    void setTextBesideIcon(bool on) { m_textBesideIcon = on; }

    /// How often the best size was measured anew.
    int getBestSizeComputationsForTesting() const { return m_bestSizeComputations; }
    /// Sets the mouse state as a person's mouse would.
    void setMouseStateForTesting(bool pressed, bool inside);

protected:
    wxSize DoGetBestSize() const override;

    /// The mouse went down inside and is still inside.
    bool isPushed() const { return m_pushed; }
    /// The control holds the mouse capture or the mouse is inside it.
    bool isHovered() const;

private:
    template <class TChange> bool changeState(int state, TChange&& change);
    void paintNatively(wxDC& dc, const wxSize& size);
    void sendClick();
    void onPaint(wxPaintEvent& event);
    void onMouseDown(wxMouseEvent& event);
    void onMouseMove(wxMouseEvent& event);
    void onMouseUp(wxMouseEvent& event);
    void onMouseCrossing(wxMouseEvent& event);
    void onCaptureLost(wxMouseCaptureLostEvent& event);
    void onFocus(wxFocusEvent& event);
    void onKey(wxKeyEvent& event);

    peru::P<CBitmapControlStateManager> m_states;
    std::unique_ptr<wxBitmap> m_offscreen;
    wxSize m_offscreenSize{300, 200};
    mutable wxSize m_bestSize{0, 0};
    mutable int m_bestSizeComputations = 0;
    bool m_autoSize = true;
    bool m_backgroundRequired = true;
    bool m_textBesideIcon = false;
    bool m_anyStateSet = false;
    bool m_pushed = false;
    bool m_mouseInside = false;
};

extern template class TBitmapControlBase<wxControl>;

}  // namespace common::components::wx
