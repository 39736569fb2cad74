// peru/gui/format/mng/mng_loader.h: PNG and JNG pictures and MNG, PNG and JNG
// animations through libmng.
#pragma once

#include "peru/gui/format/i_animation_loader.h"
#include "peru/gui/format/i_image_loader.h"
#include "peru/object.h"

namespace peru::gui::format::mng {

/// True when the URI's extension is ".png" or ".jng" (any case).
PERU_GUI_FORMAT_EXPORT bool isPNGOrJNG(const IURI* uri);
/// True for ".png", ".jng" and ".mng" (any case).
PERU_GUI_FORMAT_EXPORT bool isMNGFamily(const IURI* uri);

/// As an image loader, hands out the first frame of a PNG or JNG file as an
/// RGBA image (bytes R, G, B, A); as an animation loader, an MNG, PNG or JNG
/// file as a `CMNGAnimation`. Streams are taken by their URI's extension; a
/// ".mng" file loads only as an animation. Files whose header libmng cannot
/// read answer null; libmng's refusals later on raise `CMNGError`, canvases
/// above the size limit `CFileCorruptedError`. Stateless: any thread.
class PERU_GUI_FORMAT_EXPORT CMNGLoader : public CObject,
                                          public virtual IImageLoader,
                                          public virtual IAnimationLoader {
public:
    CMNGLoader();
    ~CMNGLoader() override;

    P<IImage> tryLoadImage(IInStream* stream, const SImageLoadOptions& options) override;
    P<IImage> tryLoadImage(const IURI* uri, const SImageLoadOptions& options) override;
    P<IImage> loadImage(IInStream* stream, const SImageLoadOptions& options) override;
    P<IImage> loadImage(const IURI* uri, const SImageLoadOptions& options) override;

    P<IAnimation> tryLoadAnimation(IInStream* stream, const SImageLoadOptions& options) override;
    P<IAnimation> tryLoadAnimation(const IURI* uri, const SImageLoadOptions& options) override;
    P<IAnimation> loadAnimation(IInStream* stream, const SImageLoadOptions& options) override;
    P<IAnimation> loadAnimation(const IURI* uri, const SImageLoadOptions& options) override;
};

}  // namespace peru::gui::format::mng
