// peru/variant.h: the scalar variants (integer, double, boolean, string) over
// one template, and the null variant. Arrays and maps are in
// variant_array.h and variant_map.h.
#pragma once

#include <cstdint>

#include "peru/i_variant.h"
#include "peru/object.h"
#include "peru/p.h"
#include "peru/string.h"

namespace peru {

/// A variant holding one value of type T, fixed by the constructor. The
/// concrete kinds below derive from it and answer the `IVariant`
/// operations. Any thread may read it.
template <class T> class PERU_EXPORT CVariant : public CObject, public virtual IVariant {
public:
    explicit CVariant(const T& value) : m_value(value) {}
    virtual T getValue() const { return m_value; }

protected:
    const T m_value;
};

/// A signed 32-bit integer. Made with `create` or `newObject`.
class PERU_EXPORT CVariantInteger : public CVariant<int32_t> {
public:
    explicit CVariantInteger(int32_t value);
    ~CVariantInteger() override;
    static void create(P<CVariantInteger>& variant, int32_t value);
    /// Decimal text, "-" for negative values.
    String toString() const override;
    P<IVariant> clone() const override;
};

/// A 64-bit IEEE double.
class PERU_EXPORT CVariantDouble : public CVariant<double> {
public:
    explicit CVariantDouble(double value);
    ~CVariantDouble() override;
    static void create(P<CVariantDouble>& variant, double value);
    /// The "%g" text (six significant digits).
    String toString() const override;
    P<IVariant> clone() const override;
};

class PERU_EXPORT CVariantBoolean : public CVariant<bool> {
public:
    explicit CVariantBoolean(bool value);
    ~CVariantBoolean() override;
    static void create(P<CVariantBoolean>& variant, bool value);
    /// "true" or "false".
    String toString() const override;
    P<IVariant> clone() const override;
};

/// A text, held by reference (strings are immutable).
class PERU_EXPORT CVariantString : public CVariant<String> {
public:
    explicit CVariantString(const String& value);
    ~CVariantString() override;
    static void create(P<CVariantString>& variant, const String& value);
    /// From a zero-terminated UTF-16 text (copied).
    static void create(P<CVariantString>& variant, const char16_t* value);
    /// The text itself, without quotes or escapes.
    String toString() const override;
    /// A new variant sharing the same string.
    P<IVariant> clone() const override;
};

class PERU_EXPORT CVariantNull : public CObject, public virtual IVariant {
public:
    CVariantNull();
    ~CVariantNull() override;
    static void create(P<CVariantNull>& variant);
    /// "null".
    String toString() const override;
    P<IVariant> clone() const override;
};

}  // namespace peru
