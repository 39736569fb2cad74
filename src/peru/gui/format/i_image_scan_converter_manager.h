// peru/gui/format/i_image_scan_converter_manager.h: the list of converter factories.
#pragma once

#include "peru/gui/format/i_image_scan_converter_factory.h"

namespace peru::gui {

/// A converter factory that asks its registered factories, newest first.
class PERU_GUI_FORMAT_EXPORT IImageScanConverterManager
    : public virtual IImageScanConverterFactory {
public:
    virtual void addConverterFactory(IImageScanConverterFactory* factory) = 0;
    /// False when the factory was not registered.
    virtual bool removeConverterFactory(IImageScanConverterFactory* factory) = 0;
};

}  // namespace peru::gui
