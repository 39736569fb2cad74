// peru/variant_map.cpp: the map variant.
#include "peru/variant_map.h"

#include "peru/array.h"
#include "peru/cast.h"
#include "peru/variant.h"

namespace peru {

CVariantMap::CVariantMap() = default;

CVariantMap::~CVariantMap() = default;

void CVariantMap::create(P<CVariantMap>& variant) { variant = newObject<CVariantMap>(); }

std::u16string CVariantMap::unitsOf(const String& key) {
    String units = key.toUTF16();
    return std::u16string(static_cast<const char16_t*>(units->getData()),
                          static_cast<size_t>(units->getByteLength()) / 2);
}

void CVariantMap::put(const String& key, IVariant* value) {
    String units = key.toUTF16();
    SEntry& entry = m_entries[std::u16string(static_cast<const char16_t*>(units->getData()),
                                             static_cast<size_t>(units->getByteLength()) / 2)];
    entry.key = units;
    entry.value = value;
}

P<IVariant> CVariantMap::get(const String& key) const {
    auto found = m_entries.find(unitsOf(key));
    return found == m_entries.end() ? P<IVariant>() : found->second.value;
}

String CVariantMap::getString(const String& key, const String& defaultValue) const {
    auto found = m_entries.find(unitsOf(key));
    if (found != m_entries.end()) {
        if (auto* text = query<CVariantString>(found->second.value.get()))
            return text->getValue();
    }
    return defaultValue;
}

P<IArray> CVariantMap::getKeys() const {
    P<IArray> keys;
    newArray(keys);
    for (const auto& [units, entry] : m_entries)
        keys->add(entry.key.get());
    return keys;
}

int32_t CVariantMap::getCount() const { return static_cast<int32_t>(m_entries.size()); }

String CVariantMap::toString() const {
    std::u16string result;
    auto append = [&result](const String& text) {
        String units = text.toUTF16();
        result.append(static_cast<const char16_t*>(units->getData()),
                      static_cast<size_t>(units->getByteLength()) / 2);
    };
    for (const auto& [units, entry] : m_entries) {
        result += u"Key: ";
        result += units;
        result += u"\nValue: ";
        append(entry.value ? entry.value->toString() : String("null"));
        result += u"\n";
    }
    return String::fromUTF16(result.c_str(), static_cast<int>(result.size()));
}

P<IVariant> CVariantMap::clone() const {
    P<CVariantMap> copy = newObject<CVariantMap>();
    for (const auto& [units, entry] : m_entries)
        copy->put(entry.key, entry.value ? entry.value->clone().get() : nullptr);
    return copy;
}

}  // namespace peru
