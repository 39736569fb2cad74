// peru/variant.cpp: the scalar and null variants.
#include "peru/variant.h"

namespace peru {

// Wraps single values as immutable variants that can print and clone themselves. The value is set
// in the shared template base and never changes, so a clone is simply a new object built from the
// same value. The `create` functions place a new variant in the caller's pointer, and the null
// variant follows the same pattern without a value.
CVariantInteger::CVariantInteger(int32_t value) : CVariant<int32_t>(value) {}

CVariantInteger::~CVariantInteger() = default;

void CVariantInteger::create(P<CVariantInteger>& variant, int32_t value) {
    // Assigning replaces whatever the caller's pointer referred to before.
    variant = newObject<CVariantInteger>(value);
}

String CVariantInteger::toString() const { return String::fromInt(m_value); }

P<IVariant> CVariantInteger::clone() const { return newObject<CVariantInteger>(m_value); }

CVariantDouble::CVariantDouble(double value) : CVariant<double>(value) {}

CVariantDouble::~CVariantDouble() = default;

void CVariantDouble::create(P<CVariantDouble>& variant, double value) {
    variant = newObject<CVariantDouble>(value);
}

// The text can lose precision and does not reveal the kind: 0.1234567 prints as "0.123457", and
// 3.0 prints as "3", just like the integer.
String CVariantDouble::toString() const { return String::fromDouble(m_value); }

P<IVariant> CVariantDouble::clone() const { return newObject<CVariantDouble>(m_value); }

CVariantBoolean::CVariantBoolean(bool value) : CVariant<bool>(value) {}

CVariantBoolean::~CVariantBoolean() = default;

void CVariantBoolean::create(P<CVariantBoolean>& variant, bool value) {
    variant = newObject<CVariantBoolean>(value);
}

String CVariantBoolean::toString() const { return m_value ? String("true") : String("false"); }

P<IVariant> CVariantBoolean::clone() const { return newObject<CVariantBoolean>(m_value); }

CVariantString::CVariantString(const String& value) : CVariant<String>(value) {}

CVariantString::~CVariantString() = default;

void CVariantString::create(P<CVariantString>& variant, const String& value) {
    variant = newObject<CVariantString>(value);
}

void CVariantString::create(P<CVariantString>& variant, const char16_t* value) {
    // The text is wrapped in a `String` first, so the variant does not depend on the caller's
    // buffer afterwards.
    variant = newObject<CVariantString>(String(value));
}

String CVariantString::toString() const { return m_value; }

P<IVariant> CVariantString::clone() const { return newObject<CVariantString>(m_value); }

CVariantNull::CVariantNull() = default;

CVariantNull::~CVariantNull() = default;

void CVariantNull::create(P<CVariantNull>& variant) { variant = newObject<CVariantNull>(); }

// A string variant holding "null" prints the same text, so use the type, not the text, to
// recognise a null.
String CVariantNull::toString() const { return String("null"); }

P<IVariant> CVariantNull::clone() const { return newObject<CVariantNull>(); }

}  // namespace peru
