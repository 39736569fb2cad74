// peru/gui/win32/core_progress_bar.h: `CCoreProgressBar`, the core window of
// a progress bar over "msctls_progress32", and its factory.
#pragma once

#include <cstdint>

#include "peru/gui/i_core_progress_bar.h"
#include "peru/gui/i_core_progress_bar_factory.h"
#include "peru/gui/i_progress_bar.h"
#include "peru/gui/win32/core_window.h"
#include "peru_gui_win32_export.h"

namespace peru::gui::win32 {

/// Made by `create` (or its factory) for a generic progress bar, which it
/// reads once and never again. It maps value / maximum onto 0 to 65535.
/// GUI thread only; creation raises as `createControlWindow` does.
class PERU_GUI_WIN32_EXPORT CCoreProgressBar : public CCoreWindow, public virtual ICoreProgressBar {
public:
    CCoreProgressBar(IProgressBar* owner, IWin32WindowSystem* windowSystem, win32ui::HWND hwnd,
                     bool ownsWindow);
    /// `owner` must offer `IProgressBar` (else `CCastError`).
    static P<CCoreProgressBar> create(IWindow* owner, IWin32WindowSystem* windowSystem);

    /// The native position of `value` of `maximum`: 0 for a maximum of 0 (or
    /// NaN), 65535 beyond the maximum, else rounded and limited to 0..65535.
    static int32_t nativePosition(double value, double maximum);

    // ICoreProgressBar
    void setHeightInLines(double lines) override { m_heightInLines = lines; }
    void setValue(double value) override;
    void setMaximum(double maximum) override;

    SLayoutSize computeSizeRequest(int32_t kind) override;

private:
    void updatePosition();

    double m_heightInLines;
    double m_value;
    double m_maximum;
};

/// Registered under "peru.gui.CoreProgressBarFactory"; keeps the window
/// system without a reference.
class PERU_GUI_WIN32_EXPORT CCoreProgressBarFactory : public CObject,
                                                      public virtual ICoreProgressBarFactory {
public:
    explicit CCoreProgressBarFactory(IWin32WindowSystem* windowSystem)
        : m_windowSystem(windowSystem) {}
    P<ICoreProgressBar> create(IWindow* peer, const PFrail<IBase>& reference) override;

private:
    IWin32WindowSystem* m_windowSystem;
};

/// The size request of the bars: unbounded for kind 2, else no width and
/// `lines` text lines of `bar`'s font, truncated and limited to the int range
/// (NaN: 0).
SLayoutSize barSizeRequest(CCoreWindow& bar, int32_t kind, double lines);

}  // namespace peru::gui::win32
