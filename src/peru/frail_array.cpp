// peru/frail_array.cpp: the enumerator over listener lists.
#include "peru/frail_array.h"

#include "peru/object_error.h"

namespace peru {

// Walks a listener list by index over entries shared with the list, not over a copy. An entry
// added or removed during a walk therefore changes what hasNext, getCount and next see.
CFrailArrayTemplateBase::~CFrailArrayTemplateBase() = default;

CFrailArrayTemplateBase::CFrailEnum::CFrailEnum(const P<CEntries>& entries) : m_entries(entries) {
}

CFrailArrayTemplateBase::CFrailEnum::~CFrailEnum() = default;

bool CFrailArrayTemplateBase::CFrailEnum::hasNext() {
    return m_index < m_entries->getCount();
}

int32_t CFrailArrayTemplateBase::CFrailEnum::getCount() {
    return m_entries->getCount();
}

PFrail<IBase> CFrailArrayTemplateBase::CFrailEnum::next() {
    // The count is read afresh here, so a list that shrank after hasNext answered true ends in
    // this error, not in a read past the end.
    if (m_index >= m_entries->getCount())
        throw CEndOfEnumError(this);
    return m_entries->get(m_index++);
}

void CFrailArrayTemplateBase::CFrailEnum::reset() {
    m_index = 0;
}

}  // namespace peru
