// peru/gui/i_core_slider_bar.h: the platform half of a slider.
#pragma once

#include <cstdint>

#include "peru/gui/i_core_window.h"
#include "peru_gui_export.h"

namespace peru::gui {

/// Made by the window system's slider factory for an `ISliderBar`. Values of
/// any size are accepted and mapped onto the native positions, limited to
/// them, NaN counting as 0. GUI thread only.
class PERU_GUI_EXPORT ICoreSliderBar : public virtual ICoreWindow {
public:
    /// 1 vertical, any other value horizontal.
    virtual void setOrientation(int32_t orientation) = 0;
    virtual void setHeightInLines(double lines) = 0;
    /// Sends nothing for the current value.
    virtual void setValue(double value) = 0;
    virtual double getValue() = 0;
    virtual void setMaximum(double maximum) = 0;
    virtual void setStep(double step) = 0;
    virtual void setTickInterval(double interval) = 0;
};

}  // namespace peru::gui
