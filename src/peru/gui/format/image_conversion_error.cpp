// peru/gui/format/image_conversion_error.cpp: texts of the conversion error.
#include "peru/gui/format/image_conversion_error.h"

#include "peru/localize.h"
#include "peru/string.h"

namespace peru::gui {

namespace {

// Builds the error's message at construction. Details are inserted after localizing, so the
// translated text decides where they stand: with the English text, "bad row" gives "Error
// converting image data (bad row)."
String conversionText(const String& details) {
    if (details->getLength() == 0)
        return localize(String("peru.gui.CImageConversionError.Desc.NoDetails"),
                        String("Error converting image data."));
    return localize(String("peru.gui.CImageConversionError.Desc"),
                    String("Error converting image data (%DETAILS%)."))
        .replace(String("%DETAILS%"), details);
}

}  // namespace

CImageConversionError::CImageConversionError(const String& details)
    : CError(conversionText(details)) {}

CImageConversionError::~CImageConversionError() = default;

// Copies the finished error, so the message is not localized a second time.
P<CException> CImageConversionError::clone() const {
    return newObject<CImageConversionError>(*this);
}

}  // namespace peru::gui
