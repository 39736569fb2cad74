// peru/gui/format/gif_image_loader.h: the first picture of a GIF file.
#pragma once

#include "peru/gui/format/i_image_loader.h"
#include "peru/object.h"

namespace peru::gui {

/// Reads the first image of a GIF87a/GIF89a file into an RGBA image (bytes
/// R, G, B, A) of the image's own size, with its colour table (local before
/// global), the transparent index of a graphic control extension and the
/// interlaced row order. Everything after the first image is ignored. Takes
/// streams whose URI ends in ".gif" (any case); the URI form also takes any
/// URI with the option "peru.gui.CGIFImageLoader.ignoreExtension". Sizes
/// above the picture budget and LZW minimum code sizes outside 1 to 11 raise
/// `CFileCorruptedError` before pixel memory is allocated. Stateless: any
/// thread.
class PERU_GUI_FORMAT_EXPORT CGIFImageLoader : public CObject, public virtual IImageLoader {
public:
    CGIFImageLoader();
    ~CGIFImageLoader() override;

    P<IImage> tryLoadImage(IInStream* stream, const SImageLoadOptions& options) override;
    P<IImage> tryLoadImage(const IURI* uri, const SImageLoadOptions& options) override;
    P<IImage> loadImage(IInStream* stream, const SImageLoadOptions& options) override;
    /// As `tryLoadImage` (URI): null, not an error, when the URI is not taken.
    P<IImage> loadImage(const IURI* uri, const SImageLoadOptions& options) override;
};

}  // namespace peru::gui
