// peru/variant_array.h: the array variant, an ordered list of variants.
#pragma once

#include <cstdint>
#include <vector>

#include "peru/i_array.h"
#include "peru/i_variant.h"
#include "peru/object.h"
#include "peru/p.h"
#include "peru/string.h"

namespace peru {

/// A JSON array: strong references to its elements in insertion order, kept
/// in a `CArray`. Made with `create` or `newObject`; one thread at a time.
/// Indexes outside the elements raise `CInvalidArgError` (from the array).
class PERU_EXPORT CVariantArray : public CObject, public virtual IVariant {
public:
    CVariantArray();
    ~CVariantArray() override;
    static void create(P<CVariantArray>& variant);

    /// Appends the element by reference (no copy).
    void add(IVariant* element);
    /// Appends several elements with one growth of the array (adding long
    /// lists one by one grows it in small steps).
    void addAll(const std::vector<P<IVariant>>& elements);
    int32_t getCount() const;
    /// The element; null when the stored object is not a variant.
    P<IVariant> get(int32_t index) const;
    /// The text of a string element, else `defaultValue`.
    String getString(int32_t index, const String& defaultValue) const;
    /// The value of an integer element, else `defaultValue` (doubles and
    /// booleans included).
    int32_t getInt(int32_t index, int32_t defaultValue) const;

    /// The elements' texts joined by ", ".
    String toString() const override;
    P<IVariant> clone() const override;

private:
    P<IArray> m_elements;
};

}  // namespace peru
