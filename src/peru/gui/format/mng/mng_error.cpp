// peru/gui/format/mng/mng_error.cpp: type and code of libmng failures.
#include "peru/gui/format/mng/mng_error.h"

#include "peru/string.h"

namespace peru::gui::format::mng {

CMNGError::CMNGError(int32_t code, const String& text)
    : CError(text, String("MNG Error")), m_code(code) {}

CMNGError::~CMNGError() = default;

P<CException> CMNGError::clone() const { return newObject<CMNGError>(*this); }

}  // namespace peru::gui::format::mng
