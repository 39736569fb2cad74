// peru/gui/i_window_system.h: the native window toolkit as the base library
// knows it. The toolkit's own operations (control factories, frame windows)
// come with the toolkit; the registry below only keeps systems by name.
#pragma once

#include "peru/i_base.h"
#include "peru_gui_export.h"

namespace peru::gui {

/// One window toolkit. Made by the toolkit's creator, which registers it in
/// the window-system registry; main thread.
class PERU_GUI_EXPORT IWindowSystem : public virtual IBase {};

}  // namespace peru::gui
