// peru/exception.h: the root exception classes. Every error is both a
// std::exception and a reference-counted object that can be cloned and kept
// after the catch. The errors of the object model are in object_error.h.
#pragma once

#include <exception>

#include "peru/object.h"
#include "peru/p.h"
#include "peru/string.h"

namespace peru {

/// An error with a type name (a short category) and a text. Thrown by value,
/// caught by reference; `clone` keeps a copy of the error's own class with a
/// count of 1. Not shared between threads except through `clone`.
class PERU_EXPORT CException : public std::exception, public CObject {
public:
    CException(const String& text, const String& type);
    CException(const CException& other);
    ~CException() override;

    /// The text in the system code page (UTF-8). Text already held that way
    /// is answered directly; other text is converted into the calling
    /// thread's error-text buffer and stays valid until the next `what` of
    /// any error on this thread, or until the thread ends.
    const char* what() const noexcept override;
    virtual String getType() const;
    virtual String getText() const;
    virtual P<CException> clone() const;

protected:
    /// For subclasses that build their text after their own fields.
    void setText(const String& text) { m_text = text; }
    void setType(const String& type) { m_type = type; }

private:
    String m_type;
    String m_text;
};

/// The usual base of errors. A null type becomes "Error", a null text
/// "Unspecified error"; empty strings stay empty.
class PERU_EXPORT CError : public CException {
public:
    explicit CError(const String& text = String(SNull()), const String& type = String(SNull()));
    CError(const CError& other) = default;
    ~CError() override;
    P<CException> clone() const override;
};

}  // namespace peru
