// graphics/components/bitmap_button.h: a push button drawn from pictures, with
// a wrapped label, a count badge and a hover picture that fades in and out.
#pragma once

#include <array>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

#include <wx/bitmap.h>
#include <wx/control.h>

#include "peru/i_thread.h"
#include "peru/object.h"
#include "peru/p.h"
#include "graphics_components_export.h"

namespace graphics::components {

/// A button of a normal, a hover and a pressed picture (a button without all
/// three paints nothing), a darkened picture when disabled, an optional
/// label under the picture and a badge with a number at the picture's lower
/// right. A click is a button-clicked command event, as from a `wxButton`.
/// With `animate(true)` the hover picture fades in and out, stepped by a
/// worker thread that only computes the fade and asks the main thread to
/// repaint. A window owned by its parent; main thread only (the animator
/// excepted, as said there); raises nothing.
class GRAPHICS_COMPONENTS_EXPORT CBitmapButton : public wxControl {
public:
    /// The fade of one button: the value (0 normal .. 1 hover) moves by the
    /// step every 20 ms until it reaches an end, polled every 50 ms while
    /// still. Made by `animate`, held by the button and its thread; the
    /// button stops it and waits for its thread before it goes. Step, value
    /// and the stop flag are shared with the thread under one lock.
    class GRAPHICS_COMPONENTS_EXPORT CButtonAnimator : public peru::CObject {
    public:
        explicit CButtonAnimator(CBitmapButton* button);
        /// The thread body; returns once `stop` was called.
        void run();
        /// Ends `run` at its next wait; any thread.
        void stop();
        double getValue() const;
        double getStep() const;
        void setStep(double step);

    private:
        /// Moves the value one step; answers whether it changed.
        bool tick();

        CBitmapButton* m_button;  // not owned; outlives the thread
        mutable std::mutex m_lock;  // guards m_step, m_value, m_stopping
        std::condition_variable m_wake;
        double m_step = 0.0;
        double m_value = 0.0;
        bool m_stopping = false;
    };

    CBitmapButton(wxWindow* parent, wxWindowID id, const wxString& label, const wxBitmap& normal,
                  const wxBitmap& hover, const wxBitmap& pressed,
                  const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                  long style = 0, const wxValidator& validator = wxDefaultValidator,
                  const wxString& name = wxString::FromAscii("button"));
    ~CBitmapButton() override;

    /// Centres the picture (callers set it right after creation).
    void setAnimated(bool animated) { m_centrePicture = animated; }
    /// Starts (true) or stops (false, waiting for the thread) the hover fade;
    /// answers 0 when done or nothing was to do, else a start error.
    int animate(bool on);
    /// The badge number; none is shown at 0 or below.
    void setState(int number);
    /// The badge's background; an invalid bitmap removes it.
    void setBitmap(const wxBitmap& badge);

    bool Enable(bool enable = true) override;
    bool AcceptsFocus() const override { return false; }

    /// Paints the button as it shows in a window of its size.
    void paint(wxDC& dc);
    /// The hover picture with its alpha limited to `value` (0..1) of opaque.
    /// Kept per alpha limit: a fade of 0.1 steps paints 11 of them again and
    /// again.
    wxBitmap makeHoverBitmap(double value) const;
    int getPressCountForTesting() const { return m_pressCount; }
    CButtonAnimator* getAnimatorForTesting() const { return m_animator.get(); }

protected:
    wxSize DoGetBestSize() const override;

private:
    void computeLayout();
    void sendClickEvent();
    void OnPaint(wxPaintEvent& event);
    void OnMouseEvent(wxMouseEvent& event);
    void OnSize(wxSizeEvent& event);
    /// From the animator's thread: one repaint queued at a time.
    void requestRepaint();
    wxString wrappedLabel() const;
    wxSize labelExtent(const wxString& wrapped) const;

    wxString m_label;
    bool m_hover = false;
    wxSize m_textMargin{4, 4};
    wxSize m_spacing{2, 2};
    int m_pressCount = 0;
    bool m_centrePicture = false;
    peru::P<CButtonAnimator> m_animator;
    peru::P<peru::IThread> m_animatorThread;
    std::atomic<bool> m_repaintQueued{false};
    int m_badgeNumber = 0;
    std::unique_ptr<wxBitmap> m_badge;
    wxBitmap m_disabled;
    wxBitmap m_normal;
    wxBitmap m_hoverPicture;
    wxBitmap m_pressed;
    mutable std::array<wxBitmap, 256> m_hoverByAlpha;  // made on first use
    wxPoint m_picturePosition;
    wxPoint m_textPosition;
    int m_textHeight = 0;

    wxDECLARE_EVENT_TABLE();
};

}  // namespace graphics::components
