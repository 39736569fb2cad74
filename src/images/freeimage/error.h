// images/freeimage/error.h: the exception the FreeImage reader raises.
#pragma once

#include <exception>
#include <string>

#include "images/freeimage/i_error.h"

namespace freeimage {

/// A failure of the reader: code 0 and the file's URL when a picture could
/// not be loaded. Copyable, thrown by value; `destroy` is for copies made
/// with `new`.
class IMAGES_FREEIMAGE_EXPORT CError : public std::exception, public IError {
public:
    CError(int32_t code, std::string text);
    CError(const CError& other) = default;
    CError& operator=(const CError& other) = default;
    ~CError() override;

    void destroy() override;
    int32_t getCode() const override { return m_code; }
    const char* getText() const override { return m_text.c_str(); }
    const char* what() const noexcept override { return m_text.c_str(); }

private:
    int32_t m_code;
    std::string m_text;
};

}  // namespace freeimage
