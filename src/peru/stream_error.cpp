// peru/stream_error.cpp: texts of the stream errors.
#include "peru/stream_error.h"

namespace peru {

namespace {

String withURI(const char* head, const IURI* uri) {
    if (!uri)
        return String(head) + ".";
    return String(head) + " (uri: '" + uri->getDescription() + "').";
}

}  // namespace

CStreamError::CStreamError(const String& text, const IURI* uri) : CURIError(text, uri) {}

CStreamError::~CStreamError() = default;

P<CException> CStreamError::clone() const {
    return newObject<CStreamError>(*this);
}

CStreamClosedError::CStreamClosedError(const IURI* uri)
    : CStreamError(withURI("The stream has been closed", uri), uri) {}

CStreamClosedError::~CStreamClosedError() = default;

P<CException> CStreamClosedError::clone() const {
    return newObject<CStreamClosedError>(*this);
}

CEndOfStreamError::CEndOfStreamError(const IURI* uri)
    : CStreamError(withURI("Unexpected end of data stream", uri), uri) {}

CEndOfStreamError::~CEndOfStreamError() = default;

P<CException> CEndOfStreamError::clone() const {
    return newObject<CEndOfStreamError>(*this);
}

}  // namespace peru
