// peru/gui/i_progress_bar.h: the generic progress bar as its core window reads it.
#pragma once

#include "peru/gui/i_window.h"
#include "peru_gui_export.h"

namespace peru::gui {

/// Read once, when the core progress bar is made. GUI thread only.
class PERU_GUI_EXPORT IProgressBar : public virtual IWindow {
public:
    /// The preferred height in text lines.
    virtual double getHeightInLines() = 0;
    virtual double getValue() = 0;
    /// The value that fills the bar.
    virtual double getMaximum() = 0;
};

}  // namespace peru::gui
