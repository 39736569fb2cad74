// mge/i_error.h: the production error as its catchers see it.
#pragma once

#include <cstdint>

#include "mge_export.h"

namespace mge {

/// A failure of a production graph while it was built or run. Raised by value
/// as `mge::moviedisc::CError` and caught as `const IError&`. The texts are
/// zero-terminated UTF-8 bytes owned by the error, valid while it lives.
class MGE_EXPORT IError {
public:
    virtual ~IError() = default;
    /// The name of the error code (`getErrorName`).
    virtual const char* getErrorString() const = 0;
    /// The message.
    virtual const char* getAdditionalErrorString() const = 0;
    /// The framework's XML form of the failed graph, or empty.
    virtual const char* getGraphXml() const = 0;
    /// The framework log followed by the graph's status table, or empty.
    virtual const char* getKvrLog() const = 0;
    virtual int32_t getErrorCode() const = 0;
};

}  // namespace mge
