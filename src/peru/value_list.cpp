// peru/value_list.cpp: the value list and its name enumerator.
#include "peru/value_list.h"

#include "peru/array.h"
#include "peru/cast.h"
#include "peru/object_error.h"
#include "peru/value_conversions.h"
#include "peru/value_objects.h"

namespace peru {

// Stores objects by name in a hash table and reads them back as typed values. Names pass through
// `keyOf` before they reach the table, so lookup, insertion and removal agree on the case rule.
// The typed setters box their value and end in `set`; the typed getters start from `find` and
// leave conversion to the `to...` functions. Adding, removing and clearing move a layout stamp,
// which a name enumerator compares with its own copy before it touches an entry. `assign`, and
// through it `clone`, copies a list by enumerating the names of the source.
CValueList::CNameEnum::CNameEnum(const CValueList* list) : m_table(&list->m_table), m_list(list) {
    reset();
}

CValueList::CNameEnum::~CNameEnum() = default;

bool CValueList::CNameEnum::hasNext() {
    return m_hasCurrent;
}

int32_t CValueList::CNameEnum::getCount() {
    return -1;
}

void CValueList::CNameEnum::next(PC<IBase>& element) {
    // This test comes first, so an enumerator that has run out reports the end even if the list
    // has changed meanwhile.
    if (!m_hasCurrent)
        throw CEndOfEnumError(nullptr);
    // Must precede any use of m_current: a removed entry or a rebuilt bucket array would leave the
    // saved pointers dangling. Replacing the value of an existing name does not move the stamp and
    // so does not disturb the walk.
    if (m_layoutStamp != m_list->m_layoutStamp)
        throw CInvalidObjectStateError("the value list changed while its names were enumerated",
                                       this);
    // Hands out the name as first stored, not the lower-case key. It is read before m_current
    // moves on.
    element = m_current->value.name.get();
    if (m_current->next)
        m_current = m_current->next;
    else
        advanceToBucketAfter(m_bucket);
}

void CValueList::CNameEnum::reset() {
    m_buckets = m_table->getBuckets();
    m_bucketCount = m_table->getBucketCount();
    m_layoutStamp = m_list->m_layoutStamp;
    // Bucket -1 makes the search begin at bucket 0; in an empty list it finds nothing and
    // `hasNext` is false at once.
    advanceToBucketAfter(-1);
}

void CValueList::CNameEnum::advanceToBucketAfter(int32_t bucket) {
    m_current = nullptr;
    // After bucket 2 of 5 the search tries 3 and 4. If both are empty, m_bucket ends at 5 and
    // m_current stays null.
    for (m_bucket = bucket + 1; m_bucket < m_bucketCount; ++m_bucket) {
        if ((m_current = m_buckets[m_bucket]))
            break;
    }
    m_hasCurrent = m_current != nullptr;
}

CValueList::CValueList(bool caseSensitive) : m_caseSensitive(caseSensitive) {}

// The initial case rule is only provisional; `assign` replaces it with that of `other`, or raises
// if `other` is null.
CValueList::CValueList(IValueList* other) : m_caseSensitive(true) {
    assign(other);
}

CValueList::~CValueList() = default;

bool CValueList::isCaseSensitive() const {
    return m_caseSensitive;
}

bool CValueList::has(const String& name) const {
    return m_table.find(keyOf(name)) != nullptr;
}

P<IBase> CValueList::get(const String& name) const {
    return find(name);
}

bool CValueList::getBool(const String& name, bool defaultValue) const {
    return toBool(find(name), defaultValue);
}

int32_t CValueList::getInt(const String& name, int32_t defaultValue) const {
    return toInt(find(name), defaultValue);
}

int64_t CValueList::getInt64(const String& name, int64_t defaultValue) const {
    return toInt64(find(name), defaultValue);
}

float CValueList::getFloat(const String& name, float defaultValue) const {
    return toFloat(find(name), defaultValue);
}

double CValueList::getDouble(const String& name, double defaultValue) const {
    return toDouble(find(name), defaultValue);
}

String CValueList::getString(const String& name, const String& defaultValue) const {
    String value = getString(name);
    // The default covers a missing name, a value that is not a string and a stored null string
    // alike.
    return value->isNull() ? defaultValue : value;
}

String CValueList::getString(const String& name) const {
    return String(query<IString>(find(name)));
}

P<IValueList> CValueList::getValueList(const String& name, IValueList* defaultValue) const {
    IValueList* list = query<IValueList>(find(name));
    return list ? list : defaultValue;
}

P<IArray> CValueList::getValueListArray(const String& name) const {
    // The result is a new array, empty when the name is missing or holds no array. Its elements
    // are the stored lists themselves, not copies.
    P<IArray> lists;
    newArray(lists);
    if (IArray* stored = query<IArray>(find(name))) {
        for (int32_t i = 0; i < stored->getCount(); ++i)
            lists->add(cast<IValueList>(stored->get(i)));
    }
    return lists;
}

bool CValueList::set(const String& name, IBase* object) {
    String key = keyOf(name);
    // An existing entry keeps its first name and only changes its value. In a case-insensitive
    // list, setting "Color" and then "COLOR" leaves one entry, keyed "color" and named "Color";
    // the second call returns false.
    if (CTable::SEntry* entry = m_table.find(key)) {
        entry->value.value = object;
        return false;
    }
    m_table.insert(key, Entry{name, object});
    ++m_layoutStamp;
    return true;
}

bool CValueList::setInt(const String& name, int32_t value) {
    // The temporary owns the new box until the end of the statement, by which time the entry holds
    // its own reference.
    return set(name, newObject<CInt>(value).get());
}

bool CValueList::setInt64(const String& name, int64_t value) {
    return set(name, newObject<CInt64>(value).get());
}

bool CValueList::setBool(const String& name, bool value) {
    return set(name, newObject<CBool>(value).get());
}

bool CValueList::setDouble(const String& name, double value) {
    return set(name, newObject<CDouble>(value).get());
}

bool CValueList::setFloat(const String& name, float value) {
    return set(name, newObject<CFloat>(value).get());
}

bool CValueList::setString(const String& name, const String& value) {
    return set(name, value.get());
}

bool CValueList::setObject(const String& name, IBase* object) {
    return set(name, object);
}

bool CValueList::setValueListArray(const String& name, IArray* array) {
    if (!array)
        throw CInvalidArgError("array", "setValueListArray", this);
    P<IArray> lists;
    newArray(lists);
    // Copying into a fresh array keeps later additions to the caller's array out of the list. An
    // element that is no `IValueList` is stored as null.
    for (int32_t i = 0; i < array->getCount(); ++i)
        lists->add(dynamic_cast<IValueList*>(array->get(i)));
    return set(name, lists.get());
}

bool CValueList::remove(const String& name) {
    // A failed removal leaves the stamp alone, so running enumerators stay valid.
    if (!m_table.remove(keyOf(name)))
        return false;
    ++m_layoutStamp;
    return true;
}

void CValueList::clear() {
    m_table.clear();
    ++m_layoutStamp;
}

P<IConstEnum> CValueList::createNameEnum() const {
    return newObject<CNameEnum>(this);
}

P<IValueList> CValueList::clone() const {
    // The cast is needed because the constructor takes a non-const pointer; `assign` merely reads
    // from it. The clone shares the value objects with this list.
    return newObject<CValueList>(const_cast<CValueList*>(this));
}

IValueList* CValueList::assign(IValueList* other) {
    if (!other)
        throw CInvalidArgError("other", "assign", this);
    // Clearing first would empty the very list the names come from.
    if (other == static_cast<IValueList*>(this))
        return this;
    clear();
    // The rule may change only while the table is empty, since existing keys were built under the
    // old one.
    m_caseSensitive = other->isCaseSensitive();
    P<IConstEnum> names = other->createNameEnum();
    while (names->hasNext()) {
        PC<IBase> name;
        names->next(name);
        String text(cast<IString>(const_cast<IBase*>(name.get())));
        set(text, other->get(text).get());
    }
    return this;
}

String CValueList::keyOf(const String& name) const {
    return m_caseSensitive ? name : String(name->toLowerCase());
}

// The pointer is borrowed from the entry, so callers that keep the object must take a reference. A
// stored null looks the same as a missing name here; `has` tells them apart.
IBase* CValueList::find(const String& name) const {
    CTable::SEntry* entry = m_table.find(keyOf(name));
    return entry ? entry->value.value.get() : nullptr;
}

}  // namespace peru
