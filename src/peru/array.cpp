// peru/array.cpp: the array object and its enumerators over the shared
// cleaning array.
#include "peru/array.h"

#include "peru/array_store.h"
#include "peru/object_error.h"

namespace peru {

namespace {

/// The first position of a walk over `count` elements.
int32_t startOf(int32_t count, bool backwards) { return backwards ? count - 1 : 0; }

bool hasElementAt(const CArray::CStorage& items, int32_t position) {
    return position >= 0 && position < items.getCount();
}

}  // namespace

CArray::CEnum::CEnum(const P<CStorage>& items, bool backwards)
    : m_items(items), m_position(startOf(items->getCount(), backwards)), m_backwards(backwards) {}

CArray::CEnum::~CEnum() = default;

bool CArray::CEnum::hasNext() { return hasElementAt(*m_items, m_position); }

int32_t CArray::CEnum::getCount() { return m_items->getCount(); }

void CArray::CEnum::next(P<IBase>& element) {
    if (!hasElementAt(*m_items, m_position))
        throw CEndOfEnumError(this);
    element = m_items->get(m_position);
    m_position += m_backwards ? -1 : 1;
}

void CArray::CEnum::next(PC<IBase>& element) {
    P<IBase> taken;
    next(taken);
    element = std::move(taken);
}

void CArray::CEnum::reset() { m_position = startOf(m_items->getCount(), m_backwards); }

CArray::CConstEnum::CConstEnum(const P<CStorage>& items, bool backwards)
    : m_items(items), m_position(startOf(items->getCount(), backwards)), m_backwards(backwards) {}

CArray::CConstEnum::~CConstEnum() = default;

bool CArray::CConstEnum::hasNext() { return hasElementAt(*m_items, m_position); }

int32_t CArray::CConstEnum::getCount() { return m_items->getCount(); }

void CArray::CConstEnum::next(PC<IBase>& element) {
    if (!hasElementAt(*m_items, m_position))
        throw CEndOfEnumError(this);
    element = m_items->get(m_position);
    m_position += m_backwards ? -1 : 1;
}

void CArray::CConstEnum::reset() { m_position = startOf(m_items->getCount(), m_backwards); }

CArray::CArray() : m_items(newObject<CStorage>(10)) {}

CArray::~CArray() = default;

P<CArray> CArray::create() { return newObject<CArray>(); }

void CArray::add(IBase* element) { m_items->add(element); }

void CArray::addAll(IEnum* elements) { insertAll(-1, elements); }

bool CArray::remove(IBase* element) { return m_items->remove(element); }

void CArray::removeAll(IEnum* elements) {
    while (elements->hasNext()) {
        P<IBase> element;
        elements->next(element);
        m_items->remove(element);
    }
}

void CArray::clear() { m_items->clear(); }

int32_t CArray::getCount() { return m_items->getCount(); }

bool CArray::contains(IBase* element) { return m_items->contains(element); }

P<IEnum> CArray::createEnum() { return newObject<CEnum>(m_items, false); }

P<IConstEnum> CArray::createConstEnum() { return newObject<CConstEnum>(m_items, false); }

bool CArray::isEmpty() { return m_items->getCount() == 0; }

void CArray::clearAll() { clear(); }

void CArray::compact() { m_items->compact(); }

void CArray::addArray(IArray* other) { insertBlock(-1, copyElements<P<IBase>>(other)); }

void CArray::insert(int32_t index, IBase* element) { m_items->insert(index, element); }

void CArray::insertAll(int32_t index, IEnum* elements) {
    int32_t count = elements->getCount();
    if (count >= 0) {
        // Taken before the array changes, so that an enumerator over this
        // very array reads its elements as they were.
        insertBlock(index, takeElements<P<IBase>>(elements, count));
        return;
    }
    int32_t position = index == -1 ? m_items->getCount() : index;
    while (elements->hasNext()) {
        P<IBase> element;
        elements->next(element);
        m_items->insert(position++, element);
    }
}

void CArray::insertArray(int32_t index, IArray* other) {
    insertBlock(index, copyElements<P<IBase>>(other));
}

void CArray::insertBefore(IBase* existing, IBase* element) {
    m_items->insertBefore(existing, element);
}

void CArray::insertAllBefore(IBase* existing, IEnum* elements) {
    insertAll(m_items->indexOf(existing), elements);
}

void CArray::insertArrayBefore(IBase* existing, IArray* other) {
    insertBlock(m_items->indexOf(existing), copyElements<P<IBase>>(other));
}

void CArray::removeAt(int32_t index) { m_items->removeAt(index); }

void CArray::removeArray(IArray* other) {
    for (int32_t i = other->getCount() - 1; i >= 0; --i)
        m_items->remove(other->get(i));
}

void CArray::moveOrInsert(int32_t index, IBase* element) { m_items->moveOrInsert(index, element); }

void CArray::moveTo(int32_t index, int32_t from) { m_items->moveTo(index, from); }

int32_t CArray::indexOf(IBase* element) { return m_items->indexOf(element); }

int32_t CArray::indexOf(IBase* element, int32_t start) { return m_items->indexOf(element, start); }

void CArray::resize(int32_t count) { m_items->resize(count); }

IBase* CArray::get(int32_t index) { return m_items->get(index).get(); }

void CArray::set(int32_t index, IBase* element) { m_items->set(index, element); }

P<IEnum> CArray::createReverseEnum() { return newObject<CEnum>(m_items, true); }

P<IConstEnum> CArray::createReverseConstEnum() { return newObject<CConstEnum>(m_items, true); }

const IBase* CArray::get(int32_t index) const { return m_items->get(index).get(); }

void CArray::sort(CompareFunction compare, void* user) {
    sortStore(m_items->getArray(),
              [&](const P<IBase>& a, const P<IBase>& b) { return compare(&a, &b, user); });
}

void CArray::sort(bool ascending) {
    sortStore(m_items->getArray(), [&](const P<IBase>& a, const P<IBase>& b) {
        return compareForSort(a.get(), b.get(), ascending);
    });
}

void CArray::insertBlock(int32_t index, const std::vector<P<IBase>>& elements) {
    insertIntoStore(m_items->getArray(), index, elements);
}

void newArray(P<IArray>& array) { array = CArray::create(); }

}  // namespace peru
