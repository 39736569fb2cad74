// peru/gui/format/i_image_scan_converter_factory.h: makers of converting scans.
#pragma once

#include "peru/gui/format/i_image_scan.h"

namespace peru::gui {

/// Wraps a scan in one that delivers another pixel format.
class PERU_GUI_FORMAT_EXPORT IImageScanConverterFactory : public virtual IBase {
public:
    /// Null when this factory cannot convert to `format`.
    virtual P<IImageScan> tryCreateConverter(IImageScan* source, IPixelFormat* format) = 0;
    /// As `tryCreateConverter`; null raises `CImageConversionError`.
    virtual P<IImageScan> createConverter(IImageScan* source, IPixelFormat* format) = 0;
};

}  // namespace peru::gui
