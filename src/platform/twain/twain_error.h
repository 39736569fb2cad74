// platform/twain/twain_error.h: the one exception of the inside, carrying a
// code of the C interface's table; the exported shells turn it into that
// code.
#pragma once

#include <stdexcept>

namespace twain {

/// Thrown by value from any thread; caught only by the exported shells.
class CTwainError : public std::runtime_error {
public:
    explicit CTwainError(int code);
    int code() const { return m_code; }

private:
    int m_code;
};

/// Throws `CTwainError(code)` unless `code` is 0.
void throwIfFailed(int code);

}  // namespace twain
