// peru/variant_array.cpp: the array variant.
#include "peru/variant_array.h"

#include <string>

#include "peru/array.h"
#include "peru/cast.h"
#include "peru/variant.h"

namespace peru {

// Keeps an ordered list of variants in an object array that is created with the variant and lives
// as long as it does. Typed reads check the concrete class of an element and fall back to the
// caller's default, while printing and cloning visit the elements in order and accept null ones.
CVariantArray::CVariantArray() { newArray(m_elements); }

CVariantArray::~CVariantArray() = default;

void CVariantArray::create(P<CVariantArray>& variant) { variant = newObject<CVariantArray>(); }

void CVariantArray::add(IVariant* element) { m_elements->add(element); }

void CVariantArray::addAll(const std::vector<P<IVariant>>& elements) {
    const int32_t start = m_elements->getCount();
    // The new slots are filled by index right after the resize: with 3 elements present and 2 to
    // add, the array grows to 5 and slots 3 and 4 are set.
    m_elements->resize(start + static_cast<int32_t>(elements.size()));
    for (size_t i = 0; i < elements.size(); ++i)
        m_elements->set(start + static_cast<int32_t>(i), elements[i].get());
}

int32_t CVariantArray::getCount() const { return m_elements->getCount(); }

P<IVariant> CVariantArray::get(int32_t index) const {
    return query<IVariant>(m_elements->get(index));
}

String CVariantArray::getString(int32_t index, const String& defaultValue) const {
    // Only a string variant matches; an integer element 5 yields the default, not "5".
    if (auto* text = query<CVariantString>(m_elements->get(index)))
        return text->getValue();
    return defaultValue;
}

int32_t CVariantArray::getInt(int32_t index, int32_t defaultValue) const {
    if (auto* number = query<CVariantInteger>(m_elements->get(index)))
        return number->getValue();
    return defaultValue;
}

String CVariantArray::toString() const {
    std::u16string result;
    const int32_t count = m_elements->getCount();
    for (int32_t i = 0; i < count; ++i) {
        if (i > 0)
            result += u", ";
        P<IVariant> element = get(i);
        // Converting to UTF-16 first lets the raw data be appended as char16_t units; the byte
        // length is halved to count them, so "abc" has 6 bytes and 3 units. Nested arrays add no
        // brackets: 1 followed by the array 2, 3 prints as "1, 2, 3".
        String text = (element ? element->toString() : String("null")).toUTF16();
        result.append(static_cast<const char16_t*>(text->getData()),
                      static_cast<size_t>(text->getByteLength()) / 2);
    }
    return String::fromUTF16(result.c_str(), static_cast<int>(result.size()));
}

P<IVariant> CVariantArray::clone() const {
    P<CVariantArray> copy = newObject<CVariantArray>();
    const int32_t count = m_elements->getCount();
    for (int32_t i = 0; i < count; ++i) {
        P<IVariant> element = get(i);
        // Elements are cloned as well, so nested arrays are not shared with the copy. A null
        // element stays null and keeps its position.
        copy->add(element ? element->clone().get() : nullptr);
    }
    return copy;
}

}  // namespace peru
