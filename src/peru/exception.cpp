// peru/exception.cpp: the root exception classes and the cast error raiser.
#include "peru/exception.h"

#include <string>

#include "peru/cast.h"
#include "peru/object_error.h"

namespace peru {

CException::CException(const String& text, const String& type) : m_type(type), m_text(text) {}

CException::CException(const CException& other)
    : std::exception(other), CObject(other), m_type(other.m_type), m_text(other.m_text) {}

CException::~CException() = default;

const char* CException::what() const noexcept {
    // TODO(#3): keep the buffer in the error-text storage slot once
    // thread-local storage objects exist.
    thread_local std::string buffer;
    try {
        String text = m_text.toCodePage();
        buffer.assign(static_cast<const char*>(text->getData()), text->getByteLength());
    } catch (...) {
        // Out of memory while converting: an empty text is all we can give.
        buffer.clear();
    }
    return buffer.c_str();
}

String CException::getType() const {
    return m_type;
}

String CException::getText() const {
    return m_text;
}

P<CException> CException::clone() const {
    P<CException> copy;
    copy.attach(new CException(*this));
    return copy;
}

CError::CError(const String& text, const String& type)
    : CException(text->isNull() ? String("Unspecified error") : text,
                 type->isNull() ? String("Error") : type) {}

CError::~CError() = default;

P<CException> CError::clone() const {
    P<CException> copy;
    copy.attach(new CError(*this));
    return copy;
}

void raiseCastError(IBase* object, const std::type_info& target) {
    throw CCastError(object, target);
}

}  // namespace peru
