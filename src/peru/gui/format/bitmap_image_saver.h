// peru/gui/format/bitmap_image_saver.h: 32-bit uncompressed Windows bitmaps.
#pragma once

#include "peru/gui/format/i_image_saver.h"
#include "peru/object.h"

namespace peru::gui {

/// Writes any image, through a scan in B, G, R, A byte order, as a bottom-up
/// 32-bit BMP file. Serves only saves that name no format. An image whose
/// file would not fit the 32-bit size fields raises `CInvalidArgError`;
/// stream and conversion errors pass through. Stateless: any thread.
class PERU_GUI_FORMAT_EXPORT CBitmapImageSaver : public CObject, public virtual IImageSaver {
public:
    CBitmapImageSaver();
    ~CBitmapImageSaver() override;

    bool canSaveImage(IBase* format, const SImageLoadOptions& options) override;
    bool saveImage(IImage* image, IOutStream* stream, IBase* format,
                   const SImageLoadOptions& options) override;
    /// Creates (or replaces) the file.
    bool saveImage(IImage* image, const IURI* uri, IBase* format,
                   const SImageLoadOptions& options) override;
    void saveImageOrFail(IImage* image, IOutStream* stream, IBase* format,
                         const SImageLoadOptions& options) override;
    void saveImageOrFail(IImage* image, const IURI* uri, IBase* format,
                         const SImageLoadOptions& options) override;
};

}  // namespace peru::gui
