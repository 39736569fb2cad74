// peru/gui/format/image_manager.h: the process-wide image manager and its accessor.
#pragma once

#include <vector>

#include "peru/gui/format/i_image_manager.h"
#include "peru/i_array.h"
#include "peru/object.h"

namespace peru::gui {

/// Tries its loaders and savers from the last added to the first. A stream
/// that cannot go back is wrapped in a `CResetableInStreamEmulator` when
/// more than one loader may read it, and every loader but the last starts
/// from the same marker. Registration happens at start-up on the main
/// thread; afterwards the lists are only read, so there is no lock.
/// Errors of loaders, savers and streams pass through unchanged; a null
/// stream or URI raises `CInvalidArgError`.
class PERU_GUI_FORMAT_EXPORT CImageManager : public CObject, public virtual IImageManager {
public:
    CImageManager();
    ~CImageManager() override;

    P<IImage> tryLoadImage(IInStream* stream, const SImageLoadOptions& options) override;
    P<IImage> tryLoadImage(const IURI* uri, const SImageLoadOptions& options) override;
    P<IImage> loadImage(IInStream* stream, const SImageLoadOptions& options) override;
    P<IImage> loadImage(const IURI* uri, const SImageLoadOptions& options) override;

    bool canSaveImage(IBase* format, const SImageLoadOptions& options) override;
    bool saveImage(IImage* image, IOutStream* stream, IBase* format,
                   const SImageLoadOptions& options) override;
    bool saveImage(IImage* image, const IURI* uri, IBase* format,
                   const SImageLoadOptions& options) override;
    void saveImageOrFail(IImage* image, IOutStream* stream, IBase* format,
                         const SImageLoadOptions& options) override;
    void saveImageOrFail(IImage* image, const IURI* uri, IBase* format,
                         const SImageLoadOptions& options) override;

    void addImageLoader(IImageLoader* loader) override;
    bool removeImageLoader(IImageLoader* loader) override;
    void addImageSaver(IImageSaver* saver) override;
    /// The loaders, then the savers, each in the order they were added.
    std::vector<P<IBase>> getPartsForTesting();
    bool removeImageSaver(IImageSaver* saver) override;

private:
    P<IArray> m_loaders;
    P<IArray> m_savers;
};

/// The process-wide manager, made on first request with a TGA loader and a
/// BMP saver.
PERU_GUI_FORMAT_EXPORT const P<IImageManager>& getImageManager();

}  // namespace peru::gui
