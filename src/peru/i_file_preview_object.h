// peru/i_file_preview_object.h: the optional face of a file object that can
// make a preview of itself, and the preview it makes. No file object here
// has it; the file dialog's preview asks for it.
#pragma once

#include <cstdint>

#include "peru/i_base.h"
#include "peru/i_uri.h"
#include "peru/p.h"
#include "peru/string.h"

namespace peru {

/// A preview made by an `IFilePreviewObject`: where its bytes are and what
/// they are.
class PERU_EXPORT IFilePreview : public virtual IBase {
public:
    virtual P<IURI> getURI() = 0;
    /// The MIME type of the bytes ("image/png").
    virtual String getMimeType() = 0;
};

/// Found on a file object with `query<IFilePreviewObject>`.
class PERU_EXPORT IFilePreviewObject : public virtual IBase {
public:
    /// A preview of at most `width` x `height` pixels; null when there is
    /// none. May raise `CException`.
    virtual P<IFilePreview> getPreview(int32_t width, int32_t height) = 0;
};

}  // namespace peru
