// platform/twain/twain_error.cpp
#include "platform/twain/twain_error.h"

#include "twain_32.h"

namespace twain {

// what() gives the interface's text for the code; the number is kept beside it.
CTwainError::CTwainError(int code) : std::runtime_error(twain32_strerror(code)), m_code(code) {}

void throwIfFailed(int code) {
    if (code != TWAIN32_OK)
        throw CTwainError(code);
}

}  // namespace twain
