// peru/stream_error.h: errors of the stream layer: the general stream error,
// a closed stream and an unexpected end of data. Their texts are fixed
// English texts.
#pragma once

#include "peru/uri_error.h"

namespace peru {

/// An error of a stream, with an optional URI of what it reads or writes.
class PERU_EXPORT CStreamError : public CURIError {
public:
    CStreamError(const String& text, const IURI* uri);
    CStreamError(const CStreamError& other) = default;
    ~CStreamError() override;
    P<CException> clone() const override;
};

/// A transfer on a stream after its `close`.
class PERU_EXPORT CStreamClosedError : public CStreamError {
public:
    explicit CStreamClosedError(const IURI* uri = nullptr);
    CStreamClosedError(const CStreamClosedError& other) = default;
    ~CStreamClosedError() override;
    P<CException> clone() const override;
};

/// Fewer bytes came than a read or skip needed.
class PERU_EXPORT CEndOfStreamError : public CStreamError {
public:
    explicit CEndOfStreamError(const IURI* uri = nullptr);
    CEndOfStreamError(const CEndOfStreamError& other) = default;
    ~CEndOfStreamError() override;
    P<CException> clone() const override;
};

}  // namespace peru
