// peru/object_error.cpp: texts of the object errors.
#include "peru/object_error.h"

#include "peru/localize.h"
#include "peru/type_name.h"

namespace peru {

namespace {

// Builds the texts of errors about an object or a class and lets each error be copied as its own
// type. The constructors hand object and class down to `CObjectError`, which settles both, and
// `describeObject` turns them into words. A subclass whose text needs that description passes the
// null String down and sets the text in its own body, once the base part exists.
const std::type_info* classOf(IBase* object, const std::type_info* objectClass) {
    if (objectClass || !object)
        return objectClass;
    return &typeid(*object);
}

// `T` is the static type at the call, so each class overrides `clone` to keep its own type.
// `attach` takes over the new object's first reference, where assigning the raw pointer would add
// a second.
template <class T>
P<CException> cloneOf(const T& error) {
    P<CException> copy;
    copy.attach(new T(error));
    return copy;
}

}  // namespace

CObjectError::CObjectError(IBase* object, const std::type_info* objectClass, const String& text)
    : CError(String(), "Object error"), m_object(object), m_objectClass(classOf(object, objectClass)) {
    // With neither object nor class, "Bad %OBJECTDESC%" becomes "Bad unknown object".
    String unknown("unknown object");
    if (text->isNull())
        setText(describeObject(unknown));
    else
        setText(text.replace(String("%OBJECTDESC%"), describeObject(unknown)));
}

CObjectError::~CObjectError() = default;

P<CException> CObjectError::clone() const {
    return cloneOf(*this);
}

String CObjectError::describeObject(const String& fallback) const {
    // The object is tested first because `classOf` fills in the class for it too; the other order
    // would never reach the object's own description.
    if (m_object)
        return String("object: ") + m_object->getDescription();
    if (m_objectClass)
        return String("object class: ") + getTypeName(*m_objectClass);
    return fallback;
}

CCastError::CCastError(IBase* object, const std::type_info& target)
    : CObjectError(object, nullptr,
                   String("Error casting a '") + getTypeName(typeid(*object)) + "' object to '" +
                       getTypeName(target) + "'.") {
    // Replaces the "Object error" set by the base constructor.
    setType("Cast error");
}

CCastError::~CCastError() = default;

P<CException> CCastError::clone() const {
    return cloneOf(*this);
}

CInvalidObjectStateError::CInvalidObjectStateError(const String& detail, IBase* object,
                                                   const std::type_info* objectClass)
    : CObjectError(object, objectClass, String(SNull())), m_detail(detail) {
    setText(String("The object is in an invalid state (") + describeObject(String()) + "): " +
            detail + ".");
}

CInvalidObjectStateError::~CInvalidObjectStateError() = default;

P<CException> CInvalidObjectStateError::clone() const {
    return cloneOf(*this);
}

CEndOfEnumError::CEndOfEnumError(IBase* object, const std::type_info* objectClass)
    : CInvalidObjectStateError(
          localize("peru.CEndOfEnumError.desc", "end of enumeration already reached"), object,
          objectClass) {}

CEndOfEnumError::~CEndOfEnumError() = default;

P<CException> CEndOfEnumError::clone() const {
    return cloneOf(*this);
}

CInvalidArgError::CInvalidArgError(const String& argument, const String& method, IBase* object,
                                   const std::type_info* objectClass)
    : CObjectError(object, objectClass, String(SNull())), m_method(method), m_argument(argument) {
    // The "unspecified" words go into the text alone; `getMethod` and `getArgument` answer what
    // was passed.
    setText(String("An invalid argument was passed to method '") +
            (method->isEmpty() ? String("unspecified method") : method) + "' of '" +
            describeObject(String()) + "': " +
            (argument->isEmpty() ? String("unspecified argument") : argument));
}

CInvalidArgError::~CInvalidArgError() = default;

P<CException> CInvalidArgError::clone() const {
    return cloneOf(*this);
}

}  // namespace peru
