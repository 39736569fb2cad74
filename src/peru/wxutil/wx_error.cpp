// peru/wxutil/wx_error.cpp: the toolkit-text error.
#include "peru/wxutil/wx_error.h"

#include "peru/wxutil/wx_string.h"

namespace wxutil {

// Keeps the message twice, converted for the peru::CError base and unchanged in m_message; clone()
// copies both into a new object.
CWXError::CWXError(const wxString& message)
    : peru::CError(fromWxString(message), peru::String(peru::SNull())), m_message(message) {}

CWXError::~CWXError() = default;

peru::P<peru::CException> CWXError::clone() const { return peru::newObject<CWXError>(*this); }

}  // namespace wxutil
