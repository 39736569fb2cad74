// peru/gui/i_font.h: a font of the toolkit, as drawings select it. The
// platform's fonts add their handles.
#pragma once

#include "peru/i_base.h"
#include "peru_gui_export.h"

namespace peru::gui {

/// A font; made by the window system (or around a platform font), shared by
/// reference; GUI thread only.
class PERU_GUI_EXPORT IFont : public virtual IBase {};

}  // namespace peru::gui
