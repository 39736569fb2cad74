// kvr/core/error.h: the exception used inside the framework, carrying a result code of
// tlm_kvr.h. It never leaves the library: the C shells turn it into a code (api_guard.h).
#pragma once

#include <stdexcept>
#include <string>

namespace kvr {

/// Thrown by value inside the library; caught by the C shells and node wrappers.
class Error : public std::runtime_error {
public:
    Error(int code, const std::string &message) : std::runtime_error(message), m_code(code) {}
    int code() const { return m_code; }

private:
    int m_code;
};

/// The static text of a result code.
const char *errorText(int code);

}  // namespace kvr
