// graphics/components/bitmap_button.cpp
#include "graphics/components/bitmap_button.h"

#include <algorithm>
#include <chrono>

#include <wx/dcbuffer.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/settings.h>
#include <wx/tokenzr.h>

#include "graphics/text_wrapper.h"
#include "peru/method_target.h"
#include "peru/thread_manager.h"

namespace graphics::components {

namespace {

/// The picture with every colour channel halved; alpha kept.
wxBitmap darkened(const wxBitmap& picture) {
    wxImage image = picture.ConvertToImage();
    unsigned char* data = image.GetData();
    // wxImage keeps three colour bytes per pixel and the alpha in a separate array, so this loop
    // cannot touch the alpha. A channel of 255 becomes 127.
    const size_t bytes = static_cast<size_t>(image.GetWidth()) * image.GetHeight() * 3;
    for (size_t i = 0; i < bytes; ++i)
        data[i] = static_cast<unsigned char>(data[i] / 2);
    return wxBitmap(image);
}

// At 0.1 per 20 ms tick a full fade takes about 200 ms.
constexpr double kFadeStep = 0.1;
constexpr auto kFadeTick = std::chrono::milliseconds(20);
constexpr auto kIdlePoll = std::chrono::milliseconds(50);

}  // namespace

CBitmapButton::CButtonAnimator::CButtonAnimator(CBitmapButton* button) : m_button(button) {}

// Holds the lock except while waiting and while asking for a repaint. A step of zero means the
// fade rests; setStep() wakes it, and the sign of the step gives the direction. A fade reversed
// halfway goes on from the current value.
void CBitmapButton::CButtonAnimator::run() {
    std::unique_lock<std::mutex> lock(m_lock);
    while (!m_stopping) {
        if (m_step == 0.0) {
            // Without a predicate, any wake-up or timeout just leads back to the loop's own checks
            // of m_stopping and m_step.
            m_wake.wait_for(lock, kIdlePoll);
            continue;
        }
        m_value += m_step;
        // Repeated sums of 0.1 need not hit 1.0 exactly, so the ends are tested as ranges, then
        // clamped, and the step is cleared to rest there.
        if (m_value >= 1.0) {
            m_value = 1.0;
            m_step = 0.0;
        } else if (m_value <= 0.0) {
            m_value = 0.0;
            m_step = 0.0;
        }
        // Released so that the main thread can read the value or set a step while the repaint is
        // being queued.
        lock.unlock();
        m_button->requestRepaint();
        lock.lock();
        // The predicate looks only at m_stopping, so a setStep() in this wait does not cut the
        // tick short, while stop() ends it at once.
        m_wake.wait_for(lock, kFadeTick, [this] { return m_stopping; });
    }
}

void CBitmapButton::CButtonAnimator::stop() {
    {
        // Setting the flag under the lock keeps the notification from falling between the thread's
        // check and its wait.
        std::lock_guard<std::mutex> lock(m_lock);
        m_stopping = true;
    }
    m_wake.notify_all();
}

double CBitmapButton::CButtonAnimator::getValue() const {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_value;
}

double CBitmapButton::CButtonAnimator::getStep() const {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_step;
}

void CBitmapButton::CButtonAnimator::setStep(double step) {
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_step = step;
    }
    m_wake.notify_all();
}

wxBEGIN_EVENT_TABLE(CBitmapButton, wxControl)
    EVT_PAINT(CBitmapButton::OnPaint)
    EVT_MOUSE_EVENTS(CBitmapButton::OnMouseEvent)
    EVT_SIZE(CBitmapButton::OnSize)
wxEND_EVENT_TABLE()

CBitmapButton::CBitmapButton(wxWindow* parent, wxWindowID id, const wxString& label,
                             const wxBitmap& normal, const wxBitmap& hover,
                             const wxBitmap& pressed, const wxPoint& position, const wxSize& size,
                             long, const wxValidator& validator, const wxString& name)
    : m_label(label) {
    // wxAutoBufferedPaintDC in OnPaint requires this style.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    if (normal.IsOk()) {
        m_normal = normal;
        m_disabled = darkened(normal);
    }
    if (hover.IsOk())
        m_hoverPicture = hover;
    if (pressed.IsOk())
        m_pressed = pressed;
    if (wxControl::Create(parent, id, position, size, wxBORDER_NONE | wxCLIP_CHILDREN, validator,
                          name)) {
        SetBackgroundColour(parent->GetBackgroundColour());
        SetForegroundColour(parent->GetForegroundColour());
        SetFont(parent->GetFont());
        computeLayout();
        Refresh(false);
    }
}

// The thread calls requestRepaint() through a plain pointer to this button, so it must have ended
// before any member is destroyed.
CBitmapButton::~CBitmapButton() {
    if (HasCapture())
        ReleaseMouse();
    animate(false);
}

// Starting twice or stopping when stopped does nothing and answers 0. The animator exists exactly
// while the fade is on, and paint() and the mouse handler test it for that.
int CBitmapButton::animate(bool on) {
    if (on) {
        if (m_animator)
            return 0;
        m_animator = peru::newObject<CButtonAnimator>(this);
        try {
            m_animatorThread = peru::createThread(peru::bindMethod(m_animator, &CButtonAnimator::run));
        } catch (const std::exception&) {
            // No thread: the button stays without fade; the caller learns it.
            m_animator = nullptr;
            return -1;
        }
        return 0;
    }
    if (!m_animator)
        return 0;
    m_animator->stop();
    // Waits, so that no tick reaches a button that is going away.
    m_animatorThread->join(0);
    m_animatorThread = nullptr;
    m_animator = nullptr;
    return 0;
}

// The exchange lets only the first of several ticks queue a repaint, so a busy main thread does
// not collect a backlog. CallAfter moves the Refresh to the main thread, where window calls
// belong.
void CBitmapButton::requestRepaint() {
    if (m_repaintQueued.exchange(true))
        return;
    CallAfter([this] {
        // Cleared before Refresh, so a tick that comes from here on can queue the next repaint.
        m_repaintQueued = false;
        Refresh();
    });
}

void CBitmapButton::setState(int number) {
    m_badgeNumber = number;
    Refresh();
}

void CBitmapButton::setBitmap(const wxBitmap& badge) {
    m_badge.reset();
    if (badge.IsOk())
        m_badge = std::make_unique<wxBitmap>(badge);
}

bool CBitmapButton::Enable(bool enable) {
    // wxControl answers false when the state was already the wanted one, and then no repaint is
    // needed.
    if (!wxControl::Enable(enable))
        return false;
    Refresh();
    return true;
}

wxString CBitmapButton::wrappedLabel() const {
    if (m_label.empty())
        return m_label;
    auto wrapper = peru::newObject<graphics::CTextWrapper>(GetFont());
    // The 8 pixels are the left and right text margins of 4 each. The wrapping follows the current
    // width, so every size change can change the number of lines.
    return wrapper->wrap(m_label, GetSize().x - 8);
}

wxSize CBitmapButton::labelExtent(const wxString& wrapped) const {
    if (wrapped.empty())
        return wxSize(0, 0);
    // A memory DC needs a bitmap selected before it can measure text; one pixel is enough.
    wxBitmap scratch(1, 1);
    wxMemoryDC dc(scratch);
    dc.SetFont(GetFont());
    return dc.GetMultiLineTextExtent(wrapped);
}

// The wider of picture and text decides the width, and the heights add up. A 32x32 picture over a
// 40x16 label gives max(36, 48) = 48 wide and 32 + 16 + 2 = 50 high.
wxSize CBitmapButton::DoGetBestSize() const {
    const wxSize text = labelExtent(wrappedLabel());
    const int width = std::max(m_normal.IsOk() ? m_normal.GetWidth() + 2 * m_spacing.x : 0,
                               text.x + 2 * m_textMargin.x);
    int height = (m_normal.IsOk() ? m_normal.GetHeight() : 0) + text.y;
    if (m_normal.IsOk() && !m_label.empty())
        height += m_spacing.y;
    return wxSize(width, std::max(height, 0));
}

// Centres picture, gap and label vertically as one block. In a 100x60 button with a 32x32 picture
// and a label 16 high, the block is 50, its top 30 - 25 = 5, and the label starts at 5 + 32 + 2 =
// 39.
void CBitmapButton::computeLayout() {
    const wxSize size = GetSize();
    int labelHeight = 0;
    if (!m_label.empty()) {
        labelHeight = labelExtent(wrappedLabel()).y;
        m_textHeight = labelHeight;
    }
    int block = labelHeight;
    if (m_normal.IsOk())
        block += m_normal.GetHeight();
    if (m_normal.IsOk() && !m_label.empty())
        block += m_spacing.y;
    int top = size.y / 2 - block / 2;
    if (m_normal.IsOk()) {
        m_picturePosition = wxPoint(size.x / 2 - m_normal.GetWidth() / 2, top);
        top += m_normal.GetHeight() + m_spacing.y;
    }
    if (!m_label.empty())
        m_textPosition = wxPoint(0, top);
}

void CBitmapButton::OnSize(wxSizeEvent& event) {
    computeLayout();
    Refresh(false);
    event.Skip();
}

void CBitmapButton::sendClickEvent() {
    wxCommandEvent click(wxEVT_COMMAND_BUTTON_CLICKED, GetId());
    click.SetEventObject(this);
    click.SetExtraLong(wxEVT_LEFT_UP);
    GetEventHandler()->ProcessEvent(click);
}

// A press count other than zero paints the pressed picture. With the mouse captured, dragging out
// lowers the count and dragging back in raises it, so the picture shows whether letting go would
// click. Event types not named here, such as motion, return without a repaint.
void CBitmapButton::OnMouseEvent(wxMouseEvent& event) {
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_LEFT_DOWN) {
        if (!HasCapture())
            CaptureMouse();
        ++m_pressCount;
    } else if (type == wxEVT_LEFT_DCLICK) {
        ++m_pressCount;
    } else if (type == wxEVT_LEFT_UP) {
        if (HasCapture())
            ReleaseMouse();
        const wxPoint at = event.GetPosition();
        const bool inside = wxRect(GetSize()).Contains(at);
        // Capture and count are reset before the click is sent, so a handler that opens a dialog
        // finds the mouse free and the button released.
        m_pressCount = 0;
        if (inside)
            sendClickEvent();
    } else if (type == wxEVT_ENTER_WINDOW) {
        if (m_animator)
            m_animator->setStep(kFadeStep);
        m_hover = true;
        if (event.LeftIsDown() && HasCapture())
            ++m_pressCount;
        SetCursor(wxCursor(wxCURSOR_HAND));
    } else if (type == wxEVT_LEAVE_WINDOW) {
        if (m_animator)
            m_animator->setStep(-kFadeStep);
        m_hover = false;
        if (event.LeftIsDown() && HasCapture())
            --m_pressCount;
        SetCursor(wxCursor(wxCURSOR_ARROW));
    } else {
        return;
    }
    Refresh(false);
}

// Caps each pixel's alpha, so pixels already fainter than the cap keep their softness. A value of
// 0.5 gives a cap of 127: alpha 255 becomes 127, alpha 40 stays. The kept bitmaps never go stale,
// because the hover picture is set only in the constructor.
wxBitmap CBitmapButton::makeHoverBitmap(double value) const {
    const int limit = std::clamp(static_cast<int>(value * 255), 0, 255);
    wxBitmap& kept = m_hoverByAlpha[static_cast<size_t>(limit)];
    if (kept.IsOk())
        return kept;
    wxImage image = m_hoverPicture.ConvertToImage();
    // Without an alpha channel there is nothing to cap, so the picture is returned whole at every
    // value and the fade shows as a switch.
    if (!image.HasAlpha())
        return m_hoverPicture;
    unsigned char* alpha = image.GetAlpha();
    const size_t count = static_cast<size_t>(image.GetWidth()) * image.GetHeight();
    for (size_t i = 0; i < count; ++i)
        alpha[i] = std::min<unsigned char>(alpha[i], static_cast<unsigned char>(limit));
    kept = wxBitmap(image);
    return kept;
}

void CBitmapButton::OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    paint(dc);
}

void CBitmapButton::paint(wxDC& dc) {
    // A valid normal picture also means that m_disabled was made.
    if (!m_pressed.IsOk() || !m_hoverPicture.IsOk() || !m_normal.IsOk())
        return;
    const wxSize size = GetSize();
    const wxColour background = GetBackgroundColour();
    dc.SetBrush(wxBrush(background));
    dc.SetPen(wxPen(background, 1));
    dc.DrawRectangle(0, 0, size.x, size.y);
    wxColour textColour = GetForegroundColour();

    // The picture sits in the top left corner unless centring was asked for. Centred, a 32x32
    // picture above a label 16 high in a 100x60 button goes to (34, 6).
    wxPoint at(0, 0);
    if (m_centrePicture)
        at = wxPoint((size.x - m_normal.GetWidth()) / 2,
                     (size.y - m_textHeight - m_normal.GetHeight()) / 2);
    if (m_pressCount != 0) {
        dc.DrawBitmap(m_pressed, at, true);
    } else if (m_animator) {
        // The normal picture lies beneath and the hover picture is blended over it by its capped
        // alpha, which makes the cross-fade.
        dc.DrawBitmap(m_normal, at, true);
        dc.DrawBitmap(makeHoverBitmap(m_animator->getValue()), at, true);
    } else {
        dc.DrawBitmap(m_hover ? m_hoverPicture : m_normal, at, true);
    }
    if (!IsEnabled()) {
        dc.DrawBitmap(m_disabled, at, true);
        textColour = wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT);
    }

    if (m_badge && m_badgeNumber > 0) {
        wxFont bold = *wxNORMAL_FONT;
        bold.SetWeight(wxFONTWEIGHT_BOLD);
        dc.SetFont(bold);
        dc.SetTextForeground(*wxWHITE);
        const wxString number = wxString::Format("%d", m_badgeNumber);
        const wxSize text = dc.GetTextExtent(number);
        // Works on a copy, so enlarging it for a long number leaves m_badge at its own size for
        // shorter ones.
        wxBitmap badge = *m_badge;
        if (badge.GetWidth() < text.x || badge.GetHeight() < text.y) {
            // For a number of 20x14 on a 16x16 badge the side is 24. On a 32x32 picture at (0, 0)
            // the badge then starts at (4, 4) and the number at (6, 9).
            const int side = std::max(text.x, text.y) + 4;
            badge = wxBitmap(badge.ConvertToImage().Scale(side, side, wxIMAGE_QUALITY_HIGH));
        }
        const int bx = at.x + m_normal.GetWidth() - badge.GetWidth() - 4;
        const int by = at.y + m_normal.GetHeight() - badge.GetHeight() - 4;
        dc.DrawBitmap(badge, bx, by, false);
        dc.DrawText(number, (badge.GetWidth() - text.x) / 2 + bx,
                    (badge.GetHeight() - text.y) / 2 + by);
    }

    if (!m_label.empty()) {
        dc.SetFont(GetFont());
        dc.SetTextBackground(background);
        dc.SetTextForeground(textColour);
        const wxString wrapped = wrappedLabel();
        wxCoord lineHeight = 0;
        dc.GetMultiLineTextExtent(wrapped, nullptr, nullptr, &lineHeight);
        int y = m_textPosition.y;
        // Lines are drawn one by one because DrawText would align them all to the left. The '\0'
        // keeps backslashes in the label from being read as escapes.
        for (const wxString& line : wxSplit(wrapped, '\n', '\0')) {
            const int width = dc.GetTextExtent(line).x;
            dc.DrawText(line, (size.x - width) / 2, y);
            y += lineHeight;
        }
    }
}

}  // namespace graphics::components
