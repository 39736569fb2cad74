// peru/wxutil/wx_error.h: the error that the graphics layer and the
// disc-menu data raise for names and numbers outside their enumerations.
#pragma once

#include <wx/string.h>

#include "peru/exception.h"
#include "peru_wxutil_export.h"

namespace wxutil {

/// Carries the message as its text (no type name of its own) and as a
/// wxString. Thrown by value, caught by reference.
class PERU_WXUTIL_EXPORT CWXError : public peru::CError {
public:
    explicit CWXError(const wxString& message);
    CWXError(const CWXError& other) = default;
    ~CWXError() override;
    peru::P<peru::CException> clone() const override;

    const wxString& getMessage() const { return m_message; }

private:
    wxString m_message;
};

}  // namespace wxutil
