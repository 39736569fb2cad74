// peru/gui/format/i_animation_loader.h: what an animation loader answers.
#pragma once

#include "peru/gui/format/i_animation.h"
#include "peru/gui/format/image_load_options.h"
#include "peru/i_in_stream.h"
#include "peru/i_uri.h"

namespace peru::gui {

/// Reads animations. The `try` forms answer null when the loader does not
/// take the stream or URI; the `load` forms raise
/// `CFileFormatNotSupportedError` then. Stream and decoder errors pass through.
class PERU_GUI_FORMAT_EXPORT IAnimationLoader : public virtual IBase {
public:
    virtual P<IAnimation> tryLoadAnimation(IInStream* stream, const SImageLoadOptions& options) = 0;
    virtual P<IAnimation> tryLoadAnimation(const IURI* uri, const SImageLoadOptions& options) = 0;
    virtual P<IAnimation> loadAnimation(IInStream* stream, const SImageLoadOptions& options) = 0;
    virtual P<IAnimation> loadAnimation(const IURI* uri, const SImageLoadOptions& options) = 0;
};

}  // namespace peru::gui
