// peru/gui/format/i_image_loader.h: what every image loader answers.
#pragma once

#include "peru/gui/format/i_image.h"
#include "peru/gui/format/image_load_options.h"
#include "peru/i_in_stream.h"
#include "peru/i_uri.h"

namespace peru::gui {

/// Reads pictures of one or more formats. The `try` forms answer null when
/// the loader does not take the stream or URI; the `load` forms raise
/// `CFileFormatNotSupportedError` then. Stream, file and corruption errors
/// pass through. Loaders keep no state between calls.
class PERU_GUI_FORMAT_EXPORT IImageLoader : public virtual IBase {
public:
    virtual P<IImage> tryLoadImage(IInStream* stream, const SImageLoadOptions& options) = 0;
    virtual P<IImage> tryLoadImage(const IURI* uri, const SImageLoadOptions& options) = 0;
    virtual P<IImage> loadImage(IInStream* stream, const SImageLoadOptions& options) = 0;
    virtual P<IImage> loadImage(const IURI* uri, const SImageLoadOptions& options) = 0;
};

}  // namespace peru::gui
