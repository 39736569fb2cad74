// peru/gui/win32/core_slider_bar.cpp: the slider's value-to-position
// mapping, the user's moves and the size request.
#include "peru/gui/win32/core_slider_bar.h"

#include <algorithm>
#include <limits>

#include "peru/callback_list.h"
#include "peru/cast.h"
#include "peru/gui/frame_window.h"
#include "peru/gui/win32/control_window.h"
#include "peru/gui/win32/core_progress_bar.h"
#include "win32ui_value_controls.h"

namespace peru::gui::win32 {

using namespace win32ui;

namespace {

/// "Rounded" as the trackbar mapping rounds (x + 0.5 truncated), then limited
/// to [0, upper]; NaN gives 0.
int32_t roundedWithin(double value, int32_t upper) {
    return std::clamp(nearestInt(value), 0, upper);
}

}  // namespace

CCoreSliderBar::CCoreSliderBar(ISliderBar* owner, IWin32WindowSystem* windowSystem, HWND hwnd,
                               bool ownsWindow)
    : CCoreWindow(owner, windowSystem, hwnd, ownsWindow), m_orientation(owner->getOrientation()),
      m_heightInLines(owner->getHeightInLines()), m_value(owner->getValue()),
      m_maximum(owner->getMaximum()), m_step(owner->getStep()),
      m_tickInterval(owner->getTickInterval()), m_owner(owner) {
    applySettings();
}

P<CCoreSliderBar> CCoreSliderBar::create(IWindow* owner, IWin32WindowSystem* windowSystem) {
    auto* slider = cast<ISliderBar>(static_cast<IBase*>(owner));
    DWORD style = WS_CHILD | WS_CLIPSIBLINGS | TBS_AUTOTICKS;
    if (slider->getOrientation() == 1)
        style |= TBS_VERT;
    HWND hwnd = createControlWindow(owner, 0, TRACKBAR_CLASSW, style);
    return newObject<CCoreSliderBar>(slider, windowSystem, hwnd, true);
}

void CCoreSliderBar::applySettings() {
    constexpr int32_t kLargest = std::numeric_limits<int32_t>::max();
    m_stepCount = m_step <= 0 ? 32767 : roundedWithin(m_maximum / m_step, kLargest);
    int32_t position = 0;
    if (m_value != 0 && m_maximum != 0)
        position = roundedWithin(m_stepCount / m_maximum * m_value, m_stepCount);
    int32_t frequency = m_stepCount;
    if (m_tickInterval > 0 && m_stepCount != 0 && m_maximum != 0)
        frequency = roundedWithin(m_stepCount / (m_maximum / m_tickInterval), kLargest);
    HWND hwnd = getHWND();
    SendMessageW(hwnd, TBM_SETRANGEMAX, FALSE, LPARAM(m_stepCount));
    SendMessageW(hwnd, TBM_SETTICFREQ, WPARAM(frequency), 0);
    SendMessageW(hwnd, TBM_SETPOS, TRUE, LPARAM(position));
}

void CCoreSliderBar::setOrientation(int32_t orientation) {
    if (orientation == m_orientation)
        return;
    m_orientation = orientation;
    HWND hwnd = getHWND();
    DWORD style = DWORD(GetWindowLongW(hwnd, GWL_STYLE)) & ~TBS_VERT;
    if (orientation == 1)
        style |= TBS_VERT;
    SetWindowLongW(hwnd, GWL_STYLE, LONG(style));
    // The trackbar reads its style again on a frame change.
    SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
                 SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void CCoreSliderBar::setValue(double value) {
    if (value == m_value)
        return;
    m_value = value;
    applySettings();
}

void CCoreSliderBar::setMaximum(double maximum) {
    m_maximum = maximum;
    applySettings();
}

void CCoreSliderBar::setStep(double step) {
    m_step = step;
    applySettings();
}

void CCoreSliderBar::setTickInterval(double interval) {
    m_tickInterval = interval;
    applySettings();
}

bool CCoreSliderBar::scroll(LRESULT&, UINT, uint32_t, HWND) {
    if (m_stepCount == 0)
        return false;
    auto position = int32_t(SendMessageW(getHWND(), TBM_GETPOS, 0, 0));
    // The native position mapped back, so the value lands on a step.
    m_owner->setValue(double(position) / m_stepCount * m_maximum);
    callCallbackList(m_owner->getValueCallbacks(), static_cast<IBase*>(m_owner));
    return false;
}

SLayoutSize CCoreSliderBar::computeSizeRequest(int32_t kind) {
    return barSizeRequest(*this, kind, m_heightInLines);
}

P<ICoreSliderBar> CCoreSliderBarFactory::create(IWindow* peer, const PFrail<IBase>&) {
    return CCoreSliderBar::create(peer, m_windowSystem);
}

}  // namespace peru::gui::win32
