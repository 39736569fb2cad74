// peru/gui/format/image_conversion_error.h: the error of a missing pixel conversion.
#pragma once

#include "peru/exception.h"
#include "peru_gui_format_export.h"

namespace peru::gui {

/// No converter serves a pair of pixel formats. Text (localized) "Error
/// converting image data (%DETAILS%)." or, without details, "Error converting
/// image data.".
class PERU_GUI_FORMAT_EXPORT CImageConversionError : public CError {
public:
    explicit CImageConversionError(const String& details = String());
    CImageConversionError(const CImageConversionError& other) = default;
    ~CImageConversionError() override;
    P<CException> clone() const override;
};

}  // namespace peru::gui
