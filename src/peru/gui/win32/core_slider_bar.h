// peru/gui/win32/core_slider_bar.h: `CCoreSliderBar`, the core window of a
// slider over "msctls_trackbar32", and its factory.
#pragma once

#include <cstdint>

#include "peru/gui/i_core_slider_bar.h"
#include "peru/gui/i_core_slider_bar_factory.h"
#include "peru/gui/i_slider_bar.h"
#include "peru/gui/win32/core_window.h"
#include "peru_gui_win32_export.h"

namespace peru::gui::win32 {

/// Made by `create` (or its factory) for a generic slider, its owner, which
/// holds it and which it knows without a reference. The value lives here in
/// floating point; the trackbar holds positions 0 to stepCount, maximum /
/// step of them. Numbers of any size are limited before they become
/// positions, NaN counting as 0. GUI thread only; creation raises as
/// `createControlWindow` does.
class PERU_GUI_WIN32_EXPORT CCoreSliderBar : public CCoreWindow, public virtual ICoreSliderBar {
public:
    CCoreSliderBar(ISliderBar* owner, IWin32WindowSystem* windowSystem, win32ui::HWND hwnd,
                   bool ownsWindow);
    /// `owner` must offer `ISliderBar` (else `CCastError`).
    static P<CCoreSliderBar> create(IWindow* owner, IWin32WindowSystem* windowSystem);

    // ICoreSliderBar
    void setOrientation(int32_t orientation) override;
    void setHeightInLines(double lines) override { m_heightInLines = lines; }
    void setValue(double value) override;
    double getValue() override { return m_value; }
    void setMaximum(double maximum) override;
    void setStep(double step) override;
    void setTickInterval(double interval) override;

    SLayoutSize computeSizeRequest(int32_t kind) override;
    int32_t getStepCount() const { return m_stepCount; }

protected:
    bool scroll(win32ui::LRESULT& result, win32ui::UINT message, uint32_t code,
                win32ui::HWND scrollBar) override;

private:
    /// Maps the values onto the trackbar: range, tick frequency, position.
    void applySettings();

    int32_t m_orientation;
    double m_heightInLines;
    double m_value;
    double m_maximum;
    double m_step;
    double m_tickInterval;
    int32_t m_stepCount = 0;
    ISliderBar* m_owner;  // no reference: the owner holds this object
};

/// Registered under "peru.gui.CoreSliderBarFactory"; keeps the window system
/// without a reference.
class PERU_GUI_WIN32_EXPORT CCoreSliderBarFactory : public CObject,
                                                    public virtual ICoreSliderBarFactory {
public:
    explicit CCoreSliderBarFactory(IWin32WindowSystem* windowSystem)
        : m_windowSystem(windowSystem) {}
    P<ICoreSliderBar> create(IWindow* peer, const PFrail<IBase>& reference) override;

private:
    IWin32WindowSystem* m_windowSystem;
};

}  // namespace peru::gui::win32
