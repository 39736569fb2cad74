// platform/dskb/error.h: the library's failures inside (an exception with
// the code of the C interface) and the last error each thread keeps.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace dskb2 {

/// A failure with its code from dskb2.h and a text for the log. Thrown by
/// value inside the library; the C functions turn it into the last error.
class CError : public std::runtime_error {
public:
    CError(int32_t code, const std::string& text) : std::runtime_error(text), m_code(code) {}
    int32_t code() const { return m_code; }

private:
    int32_t m_code;
};

/// The calling thread's last error.
int32_t lastError();
void setLastError(int32_t code);

}  // namespace dskb2
