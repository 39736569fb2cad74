// peru/gui/i_core_progress_bar.h: the platform half of a progress bar.
#pragma once

#include "peru/gui/i_core_window.h"
#include "peru_gui_export.h"

namespace peru::gui {

/// Made by the window system's progress-bar factory for an `IProgressBar`.
/// Values of any size are accepted: the native position is limited to its
/// range, NaN counting as 0. GUI thread only.
class PERU_GUI_EXPORT ICoreProgressBar : public virtual ICoreWindow {
public:
    /// Takes effect at the next size request.
    virtual void setHeightInLines(double lines) = 0;
    virtual void setValue(double value) = 0;
    virtual void setMaximum(double maximum) = 0;
};

}  // namespace peru::gui
