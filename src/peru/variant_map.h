// peru/variant_map.h: the map variant, string keys to variants in the
// order of their UTF-16 code units.
#pragma once

#include <map>
#include <string>

#include "peru/i_array.h"
#include "peru/i_variant.h"
#include "peru/object.h"
#include "peru/p.h"
#include "peru/string.h"

namespace peru {

/// A JSON object: one entry per key, ordered by the case-sensitive
/// comparison of the keys' UTF-16 code units (a prefix first). That order is
/// the order of `getKeys`, `toString`, `clone` and of printed JSON. Values
/// are strong references. Made with `create` or `newObject`; one thread at
/// a time.
class PERU_EXPORT CVariantMap : public CObject, public virtual IVariant {
public:
    CVariantMap();
    ~CVariantMap() override;
    static void create(P<CVariantMap>& variant);

    /// Inserts, or replaces the value of an existing key.
    void put(const String& key, IVariant* value);
    /// Null when the key is absent.
    P<IVariant> get(const String& key) const;
    /// The text of a string value, else `defaultValue`.
    String getString(const String& key, const String& defaultValue) const;
    /// A new array of the keys (string objects) in key order.
    P<IArray> getKeys() const;
    int32_t getCount() const;

    String toString() const override;
    P<IVariant> clone() const override;

private:
    struct SEntry {
        String key;
        P<IVariant> value;
    };
    static std::u16string unitsOf(const String& key);

    std::map<std::u16string, SEntry> m_entries;
};

}  // namespace peru
