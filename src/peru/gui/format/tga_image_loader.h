// peru/gui/format/tga_image_loader.h: Targa true-colour pictures, plain and run-length.
#pragma once

#include "peru/gui/format/i_image_loader.h"
#include "peru/object.h"

namespace peru::gui {

/// Reads 24- and 32-bit Targa files of image type 2 (uncompressed) and 10
/// (run-length) into RGBA images (bytes B, G, R[, A]). Takes a stream or URI
/// whose path ends in ".tga" (any case), or any with the option
/// "peru.gui.CTGAImageLoader.ignoreExtension". Other types and depths are
/// declined (null). Sizes above the picture budget, or pixel data the stream
/// cannot hold, raise `CFileCorruptedError` before any pixel memory is
/// allocated; a file that ends early raises `CEndOfStreamError`. Stateless:
/// any thread.
class PERU_GUI_FORMAT_EXPORT CTGAImageLoader : public CObject, public virtual IImageLoader {
public:
    CTGAImageLoader();
    ~CTGAImageLoader() override;

    P<IImage> tryLoadImage(IInStream* stream, const SImageLoadOptions& options) override;
    P<IImage> tryLoadImage(const IURI* uri, const SImageLoadOptions& options) override;
    P<IImage> loadImage(IInStream* stream, const SImageLoadOptions& options) override;
    /// As `tryLoadImage` (URI): null, not an error, when the URI is not taken.
    P<IImage> loadImage(const IURI* uri, const SImageLoadOptions& options) override;

    /// The decoding alone, without the name test.
    static P<IImage> decode(IInStream* stream);
};

}  // namespace peru::gui
