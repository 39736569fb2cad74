// peru/gui/format/rgba_image_scan_converter_factory.cpp: when an RGBA converter applies.
#include "peru/gui/format/rgba_image_scan_converter_factory.h"

#include "peru/cast.h"
#include "peru/gui/format/image_conversion_error.h"
#include "peru/gui/format/rgba_image_scan_converter.h"
#include "peru/localize.h"
#include "peru/string.h"

namespace peru::gui {

// Decides whether an RGBA converter fits a source scan and a target format, and builds it if so.
// tryCreateConverter answers null when the pair does not fit, and createConverter builds on it,
// turning that null into an error that names both formats.
String describeFormat(IBase* format) { return format ? format->getDescription() : String("null"); }

CRGBAImageScanConverterFactory::CRGBAImageScanConverterFactory() = default;
CRGBAImageScanConverterFactory::~CRGBAImageScanConverterFactory() = default;

P<IImageScan> CRGBAImageScanConverterFactory::tryCreateConverter(IImageScan* source,
                                                                 IPixelFormat* format) {
    auto* target = query<IRGBAPixelFormat>(format);
    if (!source || !target)
        return nullptr;
    P<IPixelFormat> sourceFormat = source->getPixelFormat();
    if (!query<IRGBAPixelFormat>(sourceFormat.get()))
        return nullptr;
    // Only the kind of format has been checked so far. The converter's constructor still raises
    // for channels it cannot handle, such as ones wider than 16 bits, and that error passes
    // through both methods.
    return newObject<CRGBAImageScanConverter>(source, *target);
}

P<IImageScan> CRGBAImageScanConverterFactory::createConverter(IImageScan* source,
                                                              IPixelFormat* format) {
    P<IImageScan> converter = tryCreateConverter(source, format);
    if (!converter) {
        // The source may itself be the null that made the attempt fail, so it is tested before
        // being asked for its format; the message then shows 'null'.
        P<IPixelFormat> sourceFormat = source ? source->getPixelFormat() : P<IPixelFormat>();
        throw CImageConversionError(
            localize(String("peru.gui.CRGBAImageScanConverter.CannotConvert"),
                     String("Cannot convert from '%SOURCE%' to '%DEST%'."))
                .replace(String("%SOURCE%"), describeFormat(sourceFormat.get()))
                .replace(String("%DEST%"), describeFormat(format)));
    }
    return converter;
}

}  // namespace peru::gui
