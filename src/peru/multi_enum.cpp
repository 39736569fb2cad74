// peru/multi_enum.cpp: the multi-enumerators.
#include "peru/multi_enum.h"

#include "peru/array.h"
#include "peru/cast.h"
#include "peru/localize.h"
#include "peru/object_error.h"

namespace peru {

namespace {

// Chains several enumerators so that they read as one, in the order they were added, in a mutable
// and a const variant with the same logic. addEnum collects the parts and sums their counts; a
// count of -1 makes the total -1 from then on (3, then -1, then 5 gives -1). The first call of an
// enumeration method sets m_locked, after which addEnum throws. hasNext and next both go through
// advance to find the part that supplies the element.
int32_t addToTotal(int32_t total, int32_t count) {
    if (total == -1 || count == -1)
        return -1;
    return total + count;
}

}  // namespace

CMultiEnum::CMultiEnum() { newArray(m_parts); }

CMultiEnum::~CMultiEnum() = default;

int32_t CMultiEnum::addEnum(IEnum* part) {
    if (m_locked) {
        throw CInvalidObjectStateError(
            localize(String("peru.CMultiEnum.addLocked"),
                     String("No more sub enums can be added to a multi enum after one of its "
                            "IEnum methods has been called.")),
            this);
    }
    if (!part)
        throw CInvalidArgError("part", "CMultiEnum::addEnum", this);
    m_parts->add(part);
    const int32_t count = part->getCount();
    m_total = addToTotal(m_total, count);
    return count;
}

// Afterwards m_current is a part with an element left, or null when all parts are used up.
// Repeated calls change nothing until an element is taken.
void CMultiEnum::advance() {
    if (m_current && !m_current->hasNext()) {
        m_current = nullptr;
        ++m_index;
    }
    // This is a loop because parts may be empty: with counts 0, 0 and 2 it stops at index 2.
    while (!m_current && m_index < m_parts->getCount()) {
        m_current = cast<IEnum>(m_parts->get(m_index));
        if (!m_current->hasNext()) {
            m_current = nullptr;
            ++m_index;
        }
    }
}

bool CMultiEnum::hasNext() {
    m_locked = true;
    advance();
    return static_cast<bool>(m_current);
}

int32_t CMultiEnum::getCount() {
    // Asking for the count locks as well, since a part added later would make the returned number
    // wrong.
    m_locked = true;
    return m_total;
}

void CMultiEnum::next(P<IBase>& element) {
    m_locked = true;
    advance();
    if (!m_current)
        throw CEndOfEnumError(this);
    m_current->next(element);
}

void CMultiEnum::next(PC<IBase>& element) {
    m_locked = true;
    advance();
    if (!m_current)
        throw CEndOfEnumError(this);
    m_current->next(element);
}

void CMultiEnum::reset() {
    m_locked = true;
    m_index = 0;
    m_current = nullptr;
}

CConstMultiEnum::CConstMultiEnum() { newArray(m_parts); }

CConstMultiEnum::~CConstMultiEnum() = default;

int32_t CConstMultiEnum::addEnum(IConstEnum* part) {
    if (m_locked) {
        throw CInvalidObjectStateError(
            localize(String("peru.CConstMultiEnum.addLocked"),
                     String("No more sub enums can be added to a multi enum after one of its "
                            "IConstEnum methods has been called.")),
            this);
    }
    if (!part)
        throw CInvalidArgError("part", "CConstMultiEnum::addEnum", this);
    m_parts->add(part);
    const int32_t count = part->getCount();
    m_total = addToTotal(m_total, count);
    return count;
}

// Keeps the same rule as CMultiEnum::advance: leave a used-up part first, then skip empty ones, so
// that next does not ask a part without elements.
void CConstMultiEnum::advance() {
    if (m_current && !m_current->hasNext()) {
        m_current = nullptr;
        ++m_index;
    }
    while (!m_current && m_index < m_parts->getCount()) {
        m_current = cast<IConstEnum>(m_parts->get(m_index));
        if (!m_current->hasNext()) {
            m_current = nullptr;
            ++m_index;
        }
    }
}

bool CConstMultiEnum::hasNext() {
    m_locked = true;
    advance();
    return static_cast<bool>(m_current);
}

int32_t CConstMultiEnum::getCount() {
    m_locked = true;
    return m_total;
}

void CConstMultiEnum::next(PC<IBase>& element) {
    m_locked = true;
    advance();
    if (!m_current)
        throw CEndOfEnumError(this);
    m_current->next(element);
}

void CConstMultiEnum::reset() {
    m_locked = true;
    m_index = 0;
    m_current = nullptr;
}

}  // namespace peru
