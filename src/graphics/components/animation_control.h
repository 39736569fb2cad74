// graphics/components/animation_control.h: a window that plays a frame
// animation as a busy indicator, and its XRC handler.
#pragma once

#include <memory>
#include <vector>

#include <wx/bitmap.h>
#include <wx/timer.h>
#include <wx/window.h>
#include <wx/xrc/xmlres.h>

#include "graphics/animation/i_animation.h"
#include "peru/p.h"
#include "graphics_components_export.h"

namespace graphics::components {

/// Plays an animation (`graphics::animation::IAnimation`) scaled into the
/// animation size or the window, centred, on its background. At the last
/// frame a running control starts again; one that is not running starts
/// again only when the animation loops by itself. Paints into a buffer kept
/// between paints. A window owned by its parent; main thread only; raises
/// nothing.
class GRAPHICS_COMPONENTS_EXPORT CAnimationControl : public wxWindow {
public:
    /// Makes no window; `wxWindow::Create` does (the XRC handler).
    CAnimationControl();
    explicit CAnimationControl(wxWindow* parent);
    ~CAnimationControl() override;

    /// Shows `animation` (may be null) from its first frame; a control that
    /// was animating goes on animating with it.
    void setAnimation(const peru::P<graphics::animation::IAnimation>& animation);
    peru::P<graphics::animation::IAnimation> getAnimation() const { return m_animation; }
    /// Plays the animation; nothing without frames.
    void start();
    void setRunning(bool running) { m_running = running; }
    /// Draws the animation centred at `size`; (-1, -1) stretches it over the control.
    void setAnimationSize(const wxSize& size) { m_animationSize = size; }
    wxSize getAnimationSize() const { return m_animationSize; }
    /// A new animation of `frames` (owned by it when `takeOwnership`), each
    /// shown `delay` ms, installed as by `setAnimation`.
    void setFrames(std::vector<wxBitmap*>& frames, int delay, bool takeOwnership);

    bool isTimerRunningForTesting() const { return m_timer && m_timer->IsRunning(); }
    /// Runs one timer tick.
    void tickForTesting();
    /// Paints as into a window of `size` and answers the buffer.
    const wxBitmap& paintForTesting(const wxSize& size);

private:
    void init();
    void install(const peru::P<graphics::animation::IAnimation>& animation);
    void paintBuffer(const wxSize& size);
    void OnPaint(wxPaintEvent& event);
    void OnTimer(wxTimerEvent& event);

    std::unique_ptr<wxTimer> m_timer;
    peru::P<graphics::animation::IAnimation> m_animation;
    bool m_running = true;
    std::unique_ptr<wxBitmap> m_buffer;
    wxSize m_animationSize{-1, -1};

    wxDECLARE_EVENT_TABLE();
};

/// Makes a `CAnimationControl` for nodes of class "CAnimationControl". Owned
/// by wxXmlResource once added; main thread only.
class GRAPHICS_COMPONENTS_EXPORT CAnimationControlXmlHandler : public wxXmlResourceHandler {
public:
    CAnimationControlXmlHandler();
    wxObject* DoCreateResource() override;
    bool CanHandle(wxXmlNode* node) override;

private:
    wxDECLARE_DYNAMIC_CLASS(CAnimationControlXmlHandler);
};

}  // namespace graphics::components
