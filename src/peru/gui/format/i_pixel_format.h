// peru/gui/format/i_pixel_format.h: the marker interface of every pixel format.
#pragma once

#include "peru/i_base.h"
#include "peru_gui_format_export.h"

namespace peru::gui {

/// A description of how one pixel is stored. No operations of its own: ask
/// for a richer interface (`IRGBAPixelFormat`) with `query<T>`.
class PERU_GUI_FORMAT_EXPORT IPixelFormat : public virtual IBase {};

}  // namespace peru::gui
