// brm/structs/bluray_struct_exception.h: the one error the Blu-ray
// structures raise, and the raise helpers for its two types.
#pragma once

#include "brm_structs_export.h"
#include "peru/exception.h"

namespace brm::structs {

/// A format error ("Struct error": a wrong type indicator or version, an
/// unknown or undefined code, a missing text) or a value that does not fit
/// its field ("invalid cast"). Thrown by value, caught by reference. An empty
/// type becomes "Error", an empty message "Unspecified error".
class BRM_STRUCTS_EXPORT CBlurayStructException : public peru::CException {
public:
    CBlurayStructException(const peru::String& text, const peru::String& type);
    CBlurayStructException(const CBlurayStructException& other) = default;
    ~CBlurayStructException() override;
    peru::P<peru::CException> clone() const override;
};

/// Raises a "Struct error" with `text`.
[[noreturn]] BRM_STRUCTS_EXPORT void raiseStructError(const peru::String& text);
/// Raises an "invalid cast" error with `text`.
[[noreturn]] BRM_STRUCTS_EXPORT void raiseInvalidCast(const peru::String& text);

}  // namespace brm::structs
