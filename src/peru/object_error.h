// peru/object_error.h: errors that concern one object: cast errors, invalid
// states, invalid arguments and the end of an enumeration.
#pragma once

#include <typeinfo>

#include "peru/exception.h"

namespace peru {

/// An error about an object (held with a reference, may be null) or about a
/// class. "%OBJECTDESC%" in the text is replaced by the object's description.
class PERU_EXPORT CObjectError : public CError {
public:
    CObjectError(IBase* object, const std::type_info* objectClass, const String& text);
    CObjectError(const CObjectError& other) = default;
    ~CObjectError() override;
    P<CException> clone() const override;

    IBase* getObject() const { return m_object.get(); }
    const std::type_info* getObjectClass() const { return m_objectClass; }

protected:
    /// "object: " + the object's description, else "object class: " + the
    /// class name, else `fallback`.
    String describeObject(const String& fallback) const;

private:
    P<IBase> m_object;
    const std::type_info* m_objectClass;
};

/// Raised by `cast` when an object refuses a type or lacks it.
class PERU_EXPORT CCastError : public CObjectError {
public:
    CCastError(IBase* object, const std::type_info& target);
    CCastError(const CCastError& other) = default;
    ~CCastError() override;
    P<CException> clone() const override;
};

class PERU_EXPORT CInvalidObjectStateError : public CObjectError {
public:
    CInvalidObjectStateError(const String& detail, IBase* object,
                             const std::type_info* objectClass = nullptr);
    CInvalidObjectStateError(const CInvalidObjectStateError& other) = default;
    ~CInvalidObjectStateError() override;
    P<CException> clone() const override;

    String getDetail() const { return m_detail; }

private:
    String m_detail;
};

/// Raised by enumerators that are asked for an element past their end; they
/// pass themselves as the object.
class PERU_EXPORT CEndOfEnumError : public CInvalidObjectStateError {
public:
    explicit CEndOfEnumError(IBase* object, const std::type_info* objectClass = nullptr);
    CEndOfEnumError(const CEndOfEnumError& other) = default;
    ~CEndOfEnumError() override;
    P<CException> clone() const override;
};

class PERU_EXPORT CInvalidArgError : public CObjectError {
public:
    CInvalidArgError(const String& argument, const String& method, IBase* object = nullptr,
                     const std::type_info* objectClass = nullptr);
    CInvalidArgError(const CInvalidArgError& other) = default;
    ~CInvalidArgError() override;
    P<CException> clone() const override;

    String getMethod() const { return m_method; }
    String getArgument() const { return m_argument; }

private:
    String m_method;
    String m_argument;
};

}  // namespace peru
