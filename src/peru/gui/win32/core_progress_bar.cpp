// peru/gui/win32/core_progress_bar.cpp: the progress bar's position and size
// request.
#include "peru/gui/win32/core_progress_bar.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "peru/cast.h"
#include "peru/gui/win32/control_window.h"
#include "peru/i_system.h"
#include "peru/os_version.h"
#include "peru/system.h"
#include "win32ui_value_controls.h"

namespace peru::gui::win32 {

using namespace win32ui;

CCoreProgressBar::CCoreProgressBar(IProgressBar* owner, IWin32WindowSystem* windowSystem, HWND hwnd,
                                   bool ownsWindow)
    : CCoreWindow(owner, windowSystem, hwnd, ownsWindow),
      m_heightInLines(owner->getHeightInLines()), m_value(owner->getValue()),
      m_maximum(owner->getMaximum()) {
    // No position yet: the bar shows 0 until the first change.
    SendMessageW(getHWND(), PBM_SETRANGE, 0, MAKELPARAM(0, 65535));
}

P<CCoreProgressBar> CCoreProgressBar::create(IWindow* owner, IWin32WindowSystem* windowSystem) {
    auto* bar = cast<IProgressBar>(static_cast<IBase*>(owner));
    SOSVersion version;
    getSystem()->getOSVersion(version);
    HWND hwnd = createControlWindow(owner, version.major >= 6 ? WS_EX_COMPOSITED : 0,
                                    PROGRESS_CLASSW, WS_CHILD | WS_CLIPSIBLINGS);
    return newObject<CCoreProgressBar>(bar, windowSystem, hwnd, true);
}

int32_t CCoreProgressBar::nativePosition(double value, double maximum) {
    if (maximum == 0 || std::isnan(maximum))
        return 0;
    if (maximum < value)
        return 65535;
    double position = std::floor(value / maximum * 65535.0 + 0.5);
    // Limited before the conversion: the control holds 0..65535 only.
    if (std::isnan(position))
        return 0;
    return int32_t(std::clamp(position, 0.0, 65535.0));
}

void CCoreProgressBar::setValue(double value) {
    m_value = value;
    updatePosition();
}

void CCoreProgressBar::setMaximum(double maximum) {
    m_maximum = maximum;
    updatePosition();
}

void CCoreProgressBar::updatePosition() {
    SendMessageW(getHWND(), PBM_SETPOS, WPARAM(nativePosition(m_value, m_maximum)), 0);
}

SLayoutSize barSizeRequest(CCoreWindow& bar, int32_t kind, double lines) {
    if (kind == 2)
        return SLayoutSize{-1, -1, true, true};
    double height = bar.measureText(String(u""), nullptr).height * lines;
    if (std::isnan(height))
        height = 0;
    height = std::clamp(height, double(std::numeric_limits<int32_t>::min()),
                        double(std::numeric_limits<int32_t>::max()));
    return SLayoutSize{0, int32_t(height), true, true};
}

SLayoutSize CCoreProgressBar::computeSizeRequest(int32_t kind) {
    return barSizeRequest(*this, kind, m_heightInLines);
}

P<ICoreProgressBar> CCoreProgressBarFactory::create(IWindow* peer, const PFrail<IBase>&) {
    return CCoreProgressBar::create(peer, m_windowSystem);
}

}  // namespace peru::gui::win32
