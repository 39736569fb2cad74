// peru/gui/i_slider_bar.h: the generic slider as its core window uses it.
#pragma once

#include <cstdint>

#include "peru/callback_list.h"
#include "peru/gui/i_window.h"
#include "peru_gui_export.h"

namespace peru::gui {

/// The owner of an `ICoreSliderBar`. GUI thread only.
class PERU_GUI_EXPORT ISliderBar : public virtual IWindow {
public:
    /// 1 vertical, any other value horizontal.
    virtual int32_t getOrientation() = 0;
    virtual double getHeightInLines() = 0;
    /// Told the value the user chose.
    virtual void setValue(double value) = 0;
    virtual double getValue() = 0;
    virtual double getMaximum() = 0;
    /// The value distance of one native position; 0 or less: 32767 positions.
    virtual double getStep() = 0;
    /// 0 or less: ticks at the two ends only.
    virtual double getTickInterval() = 0;
    /// The head of the value-change callbacks, each called with its argument
    /// and this slider as source after a user's change.
    virtual SCallbackNode* getValueCallbacks() = 0;
};

}  // namespace peru::gui
