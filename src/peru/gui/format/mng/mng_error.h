// peru/gui/format/mng/mng_error.h: the error of a failed libmng call.
#pragma once

#include <cstdint>

#include "peru/exception.h"
#include "peru_gui_format_export.h"

namespace peru::gui::format::mng {

/// libmng refused a file or failed to write one. Type "MNG Error"; the text
/// is the one libmng reported (empty when it reported none) or the saver's
/// own; the code is libmng's return code (0 for failures of our own).
class PERU_GUI_FORMAT_EXPORT CMNGError : public CError {
public:
    CMNGError(int32_t code, const String& text);
    CMNGError(const CMNGError& other) = default;
    ~CMNGError() override;
    P<CException> clone() const override;

    int32_t getCode() const { return m_code; }

private:
    int32_t m_code;
};

}  // namespace peru::gui::format::mng
