// brm/filesystem/error.h: the error of the disc creators (DVD and Blu-ray)
// and of the encoders that feed them.
#pragma once

#include "brm_filesystem_export.h"
#include "peru/exception.h"

namespace brm::filesystem {

/// A disc production that failed. Made from a text and a type like
/// `peru::CError` (a null type gives the default type); thrown by value,
/// copied with `clone`.
class BRM_FILESYSTEM_EXPORT CError : public peru::CError {
public:
    explicit CError(const peru::String& text,
                    const peru::String& type = peru::String(peru::SNull()));
    CError(const CError& other) = default;
    ~CError() override;
    peru::P<peru::CException> clone() const override;
};

}  // namespace brm::filesystem
