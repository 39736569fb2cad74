// peru/gui/format/rgba_image_scan_converter_factory.h: the factory of RGBA-to-RGBA converters.
#pragma once

#include "peru/gui/format/i_image_scan_converter_factory.h"
#include "peru/object.h"

namespace peru::gui {

/// Makes a `CRGBAImageScanConverter` when both the source scan's format and
/// the wanted format are RGBA formats. Stateless: any thread.
class PERU_GUI_FORMAT_EXPORT CRGBAImageScanConverterFactory
    : public CObject,
      public virtual IImageScanConverterFactory {
public:
    CRGBAImageScanConverterFactory();
    ~CRGBAImageScanConverterFactory() override;

    P<IImageScan> tryCreateConverter(IImageScan* source, IPixelFormat* format) override;
    /// Null raises `CImageConversionError` naming both formats.
    P<IImageScan> createConverter(IImageScan* source, IPixelFormat* format) override;
};

/// "'%SOURCE%' to '%DEST%'" texts name formats by their descriptions; a null
/// format reads "null".
String describeFormat(IBase* format);

}  // namespace peru::gui
