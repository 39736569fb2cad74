// graphics/components/animation_control.cpp
#include "graphics/components/animation_control.h"

#include <cmath>

#include <wx/dcbuffer.h>
#include <wx/dcgraph.h>
#include <wx/dcmemory.h>

#include "graphics/animation/animation.h"
#include "graphics/rect.h"

namespace graphics::components {

namespace {
// The event table and the timer made in init() share this id; a mismatch would leave the ticks
// without a handler.
constexpr int kAnimationTimerId = 6499;
}  // namespace

wxBEGIN_EVENT_TABLE(CAnimationControl, wxWindow)
    EVT_PAINT(CAnimationControl::OnPaint)
    EVT_TIMER(kAnimationTimerId, CAnimationControl::OnTimer)
wxEND_EVENT_TABLE()

CAnimationControl::CAnimationControl() { init(); }

CAnimationControl::CAnimationControl(wxWindow* parent)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, wxPanelNameStr) {
    init();
}

// Runs from both constructors. With the default one no window exists yet, which is enough for the
// timer, since it only needs `this` as its event handler.
void CAnimationControl::init() {
    m_timer = std::make_unique<wxTimer>(this, kAnimationTimerId);
    // The buffer covers the whole client area, so a separate background erase would only add
    // flicker.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
}

CAnimationControl::~CAnimationControl() {
    m_timer->Stop();
    // getAnimation() hands out shared references, so the animation may outlive this control and
    // must not be left running.
    if (m_animation && m_animation->isRunning())
        m_animation->stop();
}

// The order matters: the old animation is stopped while m_animation still points to it, and the
// new one is rewound before start() can run it. When the new one is null or empty, start() returns
// early and the timer stays stopped.
void CAnimationControl::install(const peru::P<graphics::animation::IAnimation>& animation) {
    const bool wasRunning = m_timer->IsRunning();
    if (wasRunning) {
        if (m_animation)
            m_animation->stop();
        m_timer->Stop();
    }
    if (animation)
        animation->rewind();
    m_animation = animation;
    if (wasRunning)
        start();
    Refresh(false);
}

void CAnimationControl::setAnimation(const peru::P<graphics::animation::IAnimation>& animation) {
    install(animation);
}

void CAnimationControl::start() {
    if (!m_animation || m_animation->isEmpty())
        return;
    m_animation->start();
    // The delay is read once here, so a changed delay takes effect at the next start.
    m_timer->Start(m_animation->getDelay(), wxTIMER_CONTINUOUS);
}

// Frames are added before install(), because start() refuses an empty animation. The caller's
// vector comes back empty whatever `takeOwnership` says, so a caller that keeps the bitmaps needs
// its own pointers to them.
void CAnimationControl::setFrames(std::vector<wxBitmap*>& frames, int delay, bool takeOwnership) {
    auto animation = peru::newObject<graphics::animation::CAnimation>(delay);
    for (wxBitmap* frame : frames)
        animation->addFrame(frame, takeOwnership);
    frames.clear();
    frames.shrink_to_fit();
    install(animation);
}

void CAnimationControl::OnTimer(wxTimerEvent&) { tickForTesting(); }

void CAnimationControl::tickForTesting() {
    if (!m_animation || m_animation->isEmpty())
        return;
    if (!m_animation->nextFrame() && (m_running || m_animation->isLoop()))
        m_animation->rewind();
    Refresh();
}

void CAnimationControl::paintBuffer(const wxSize& size) {
    // A bitmap needs at least one pixel each way, while a window may have a client size of zero.
    const int w = std::max(1, size.x);
    const int h = std::max(1, size.y);
    if (!m_buffer || m_buffer->GetWidth() != w || m_buffer->GetHeight() != h)
        m_buffer = std::make_unique<wxBitmap>(w, h, 32);
    wxMemoryDC memory(*m_buffer);
    wxGCDC dc(memory);
    dc.SetPen(wxPen(GetBackgroundColour(), 0));
    dc.SetBrush(wxBrush(GetBackgroundColour()));
    dc.DrawRectangle(0, 0, w, h);
    if (m_animation && !m_animation->isEmpty()) {
        // Both sides must be positive, else the picture fills the control. In a 200x100 control a
        // 33x32 size lands at x = floor(83.5) = 83 and y = 34.
        const bool sized = m_animationSize.x > 0 && m_animationSize.y > 0;
        const double dw = sized ? m_animationSize.x : w;
        const double dh = sized ? m_animationSize.y : h;
        wxGraphicsContext* context = dc.GetGraphicsContext();
        // On whole pixels: a picture shown at its own size half a pixel off is resampled.
        m_animation->draw(context,
                          SRect(std::floor((w - dw) / 2), std::floor((h - dh) / 2), dw, dh));
        // Pushes out drawing the context may still hold, before the bitmap is read.
        context->Flush();
    }
}

// The reference holds until a paint at another size replaces the buffer.
const wxBitmap& CAnimationControl::paintForTesting(const wxSize& size) {
    paintBuffer(size);
    return *m_buffer;
}

void CAnimationControl::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    paintBuffer(GetClientSize());
    dc.DrawBitmap(*m_buffer, 0, 0, false);
}

wxIMPLEMENT_DYNAMIC_CLASS(CAnimationControlXmlHandler, wxXmlResourceHandler);

CAnimationControlXmlHandler::CAnimationControlXmlHandler() { AddWindowStyles(); }

wxObject* CAnimationControlXmlHandler::DoCreateResource() {
    // XRC passes an existing object in m_instance when the caller wants it filled; otherwise one
    // is made here, and Create then gives either its window.
    auto* control = dynamic_cast<CAnimationControl*>(m_instance);
    if (!control)
        control = new CAnimationControl();
    if (control->Create(m_parentAsWindow, GetID(), GetPosition(), GetSize(), 0, wxPanelNameStr))
        SetupWindow(control);
    return control;
}

bool CAnimationControlXmlHandler::CanHandle(wxXmlNode* node) {
    return IsOfClass(node, "CAnimationControl");
}

}  // namespace graphics::components
