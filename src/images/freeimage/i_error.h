// images/freeimage/i_error.h: the error interface of the FreeImage reader.
#pragma once

#include <cstdint>

#include "images_freeimage_export.h"

namespace freeimage {

/// An error of the reader seen without its class: a code and a text.
class IMAGES_FREEIMAGE_EXPORT IError {
public:
    /// Deletes the error object.
    virtual void destroy() = 0;
    virtual int32_t getCode() const = 0;
    /// Zero-terminated; owned by the error.
    virtual const char* getText() const = 0;

protected:
    virtual ~IError() = default;
};

}  // namespace freeimage
