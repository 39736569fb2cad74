// peru/gui/format/i_image_manager.h: the registry of loaders and savers.
#pragma once

#include "peru/gui/format/i_image_loader.h"
#include "peru/gui/format/i_image_saver.h"

namespace peru::gui {

/// Loads and saves through its registered loaders and savers, newest first.
class PERU_GUI_FORMAT_EXPORT IImageManager : public virtual IImageLoader,
                                             public virtual IImageSaver {
public:
    virtual void addImageLoader(IImageLoader* loader) = 0;
    /// False when the loader was not registered.
    virtual bool removeImageLoader(IImageLoader* loader) = 0;
    virtual void addImageSaver(IImageSaver* saver) = 0;
    virtual bool removeImageSaver(IImageSaver* saver) = 0;
};

}  // namespace peru::gui
