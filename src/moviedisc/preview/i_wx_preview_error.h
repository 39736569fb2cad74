// moviedisc/preview/i_wx_preview_error.h: the interface by which the preview's errors are known.
#pragma once

#include "moviedisc_preview_export.h"

#include "peru/i_base.h"

namespace moviedisc::wx::preview {

/// Marks an error of the preview (CwxPreviewError); adds no operation.
class MOVIEDISC_PREVIEW_EXPORT IwxPreviewError : public virtual peru::IBase {};

}  // namespace moviedisc::wx::preview
