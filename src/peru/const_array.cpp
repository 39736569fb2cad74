// peru/const_array.cpp: the array object of constant elements and its
// enumerator.
#include "peru/const_array.h"

#include "peru/array_store.h"
#include "peru/object_error.h"

namespace peru {

// Keeps the elements in one reference-counted storage that the array and its enumerators share.
// Single-element operations go straight to that storage, while the bulk insertions first gather
// their elements in a vector and pass it to `insertBlock`, except when an enumerator cannot tell
// its count. Since an enumerator holds the storage and not a copy, it sees later changes to the
// array and can outlive the array object.
CConstArray::CConstEnum::CConstEnum(const P<CStorage>& items) : m_items(items) {}

CConstArray::CConstEnum::~CConstEnum() = default;

// Compares with the count of the moment, so shrinking the storage below the position ends the walk
// at once.
bool CConstArray::CConstEnum::hasNext() {
    return m_position >= 0 && m_position < m_items->getCount();
}

int32_t CConstArray::CConstEnum::getCount() { return m_items->getCount(); }

// The position moves on only after the check, so a call at the end raises and leaves the
// enumerator as it was.
void CConstArray::CConstEnum::next(PC<IBase>& element) {
    if (!hasNext())
        throw CEndOfEnumError(this);
    element = m_items->get(m_position++);
}

void CConstArray::CConstEnum::reset() { m_position = 0; }

CConstArray::CConstArray() : m_items(newObject<CStorage>(10)) {}

CConstArray::~CConstArray() = default;

P<CConstArray> CConstArray::create() { return newObject<CConstArray>(); }

void CConstArray::add(const IBase* element) { m_items->add(element); }

void CConstArray::addAll(IConstEnum* elements) { insertAll(-1, elements); }

bool CConstArray::remove(const IBase* element) { return m_items->remove(element); }

// Each enumerated element removes at most one occurrence, the first: taking A once from A, B, A
// leaves B, A. Elements that are not in the array are passed over.
void CConstArray::removeAll(IConstEnum* elements) {
    while (elements->hasNext()) {
        PC<IBase> element;
        elements->next(element);
        m_items->remove(element);
    }
}

// Drops the references but keeps the capacity; `compact` is what gives the memory back.
void CConstArray::clear() { m_items->clear(); }

int32_t CConstArray::getCount() { return m_items->getCount(); }

bool CConstArray::contains(const IBase* element) { return m_items->contains(element); }

P<IConstEnum> CConstArray::createConstEnum() { return newObject<CConstEnum>(m_items); }

bool CConstArray::isEmpty() { return m_items->getCount() == 0; }

void CConstArray::clearAll() { clear(); }

void CConstArray::compact() { m_items->compact(); }

void CConstArray::insert(int32_t index, const IBase* element) { m_items->insert(index, element); }

// An index of -1 means the end. A count of 0 or more leads to one block insertion; a negative
// count means the enumerator cannot tell, and the elements go in one at a time.
void CConstArray::insertAll(int32_t index, IConstEnum* elements) {
    int32_t count = elements->getCount();
    if (count >= 0) {
        // Taken before the array changes, so that an enumerator over this
        // very array reads its elements as they were.
        insertBlock(index, takeElements<PC<IBase>>(elements, count));
        return;
    }
    // The end is turned into a real index once, before the loop. The position then rises with each
    // insertion to keep the order: starting at 2, three elements land at 2, 3 and 4.
    int32_t position = index == -1 ? m_items->getCount() : index;
    while (elements->hasNext()) {
        PC<IBase> element;
        elements->next(element);
        m_items->insert(position++, element);
    }
}

// The elements are copied out before the storage changes, so `other` may be this array itself.
void CConstArray::insertArray(int32_t index, IArray* other) {
    insertBlock(index, copyElements<PC<IBase>>(other));
}

void CConstArray::insertArray(int32_t index, IConstArray* other) {
    insertBlock(index, copyElements<PC<IBase>>(other));
}

void CConstArray::insertBefore(const IBase* existing, const IBase* element) {
    m_items->insertBefore(existing, element);
}

// The index is looked up once, before anything is inserted. If the lookup gives -1, `insertAll`
// takes it as the end and the elements are appended.
void CConstArray::insertAllBefore(const IBase* existing, IConstEnum* elements) {
    insertAll(m_items->indexOf(existing), elements);
}

void CConstArray::insertArrayBefore(const IBase* existing, IArray* other) {
    insertBlock(m_items->indexOf(existing), copyElements<PC<IBase>>(other));
}

void CConstArray::insertArrayBefore(const IBase* existing, IConstArray* other) {
    insertBlock(m_items->indexOf(existing), copyElements<PC<IBase>>(other));
}

void CConstArray::removeAt(int32_t index) { m_items->removeAt(index); }

void CConstArray::moveOrInsert(int32_t index, const IBase* element) {
    m_items->moveOrInsert(index, element);
}

void CConstArray::moveTo(int32_t index, int32_t from) { m_items->moveTo(index, from); }

int32_t CConstArray::indexOf(const IBase* element) { return m_items->indexOf(element); }

int32_t CConstArray::indexOf(const IBase* element, int32_t start) {
    return m_items->indexOf(element, start);
}

void CConstArray::resize(int32_t count) { m_items->resize(count); }

// Gives a plain pointer without a reference for the caller. It stays valid only while the array or
// another holder keeps the element, so wrap it in a `PC<IBase>` before changing the array.
const IBase* CConstArray::get(int32_t index) { return m_items->get(index).get(); }

void CConstArray::set(int32_t index, const IBase* element) { m_items->set(index, element); }

const IBase* CConstArray::get(int32_t index) const { return m_items->get(index).get(); }

// `compare` receives the addresses of the two `PC<IBase>` slots, not the objects, so it has to go
// through the smart pointer to reach an element. `user` is passed on untouched.
void CConstArray::sort(CompareFunction compare, void* user) {
    sortStore(m_items->getArray(),
              [&](const PC<IBase>& a, const PC<IBase>& b) { return compare(&a, &b, user); });
}

void CConstArray::sort(bool ascending) {
    sortStore(m_items->getArray(), [&](const PC<IBase>& a, const PC<IBase>& b) {
        return compareForSort(a.get(), b.get(), ascending);
    });
}

void CConstArray::insertBlock(int32_t index, const std::vector<PC<IBase>>& elements) {
    insertIntoStore(m_items->getArray(), index, elements);
}

}  // namespace peru
