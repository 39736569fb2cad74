// peru/gui/format/jpg/jpg_loader.h: JPEG pictures through libjpeg.
#pragma once

#include <cstdint>

#include "peru/gui/format/i_image_loader.h"
#include "peru/object.h"

namespace peru::gui::format::jpg {

/// True when the URI's extension is ".jpg" or ".jpeg" (any case), or its
/// "mimetype" query parameter names "image/jpeg".
PERU_GUI_FORMAT_EXPORT bool isJPEG(const IURI* uri);

/// Decodes JPEG files (baseline and progressive) into an RGBA image without
/// alpha: bytes R, G, B for colour files, one grey byte (the same byte as
/// red, green and blue) for grey files, and R, G, B, 255 for CMYK files,
/// whose Adobe-style inverted ink values are multiplied out. Streams are
/// taken by their URI's extension or MIME type. A truncated file still gives
/// a picture of full size; an empty or corrupt one, or one above
/// the picture budget, raises `CFileCorruptedError`. Stateless: any thread.
class PERU_GUI_FORMAT_EXPORT CJPGLoader : public CObject, public virtual IImageLoader {
public:
    CJPGLoader();
    ~CJPGLoader() override;

    P<IImage> tryLoadImage(IInStream* stream, const SImageLoadOptions& options) override;
    P<IImage> tryLoadImage(const IURI* uri, const SImageLoadOptions& options) override;
    P<IImage> loadImage(IInStream* stream, const SImageLoadOptions& options) override;
    P<IImage> loadImage(const IURI* uri, const SImageLoadOptions& options) override;
};

}  // namespace peru::gui::format::jpg
