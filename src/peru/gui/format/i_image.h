// peru/gui/format/i_image.h: a picture that hands out its rows through scans.
#pragma once

#include <cstdint>

#include "peru/gui/format/i_pixel_format.h"
#include "peru/int_rect.h"
#include "peru/p.h"

namespace peru::gui {

class IImageScan;
class IImageScanConverterFactory;

/// Width and height of an image, in pixels.
struct SImageSize {
    int32_t width = 0;
    int32_t height = 0;
};

/// A picture of some pixel format. Readers never touch its memory directly:
/// they open a scan in the format they want. Several threads may read one
/// image; a writer owns it alone.
class PERU_GUI_FORMAT_EXPORT IImage : public virtual IBase {
public:
    virtual SImageSize getSize() const = 0;
    virtual bool isOpaque() const = 0;
    /// Valid while the image lives.
    virtual P<IPixelFormat> getPixelFormat() = 0;
    /// A scan of `region` (null: the whole image) in `format`, converted by
    /// `factory` or, when it is null, by the global converter manager; null
    /// when no converter serves the format. A region outside the image raises
    /// `CInvalidArgError`.
    virtual P<IImageScan> tryCreateScan(IPixelFormat* format, const SIntRect* region,
                                        IImageScanConverterFactory* factory) = 0;
    /// As `tryCreateScan`; a missing converter raises `CImageConversionError`.
    virtual P<IImageScan> createScan(IPixelFormat* format, const SIntRect* region,
                                     IImageScanConverterFactory* factory) = 0;
    /// Objects a user hangs on the image (strong references, may be null).
    virtual void setUserObject(IBase* object) = 0;
    virtual P<IBase> getUserObject() = 0;
    virtual void setUserReference(IBase* object) = 0;
    virtual P<IBase> getUserReference() = 0;
};

}  // namespace peru::gui
