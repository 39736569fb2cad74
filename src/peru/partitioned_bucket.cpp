// peru/partitioned_bucket.cpp: the partitioned bucket.
#include "peru/partitioned_bucket.h"

#include "peru/array.h"
#include "peru/cast.h"
#include "peru/empty_enum.h"
#include "peru/i_string.h"
#include "peru/multi_enum.h"
#include "peru/object_error.h"

namespace peru {

// Groups elements under string keys, with one array per key in a value list. Adding goes through
// `makePartition`, which creates the array when needed and refuses the null key; the other calls
// use `partitionOf` and treat a missing array as empty. For them a null key means all partitions:
// `clear` empties the list at once, while the rest take the names from `keys` and call themselves
// for each, a recursion one level deep.
CPartitionedBucket::CPartitionedBucket() : m_partitions(newObject<CValueList>(true)) {}

CPartitionedBucket::~CPartitionedBucket() = default;

P<IArray> CPartitionedBucket::partitionOf(const String& key) const {
    return query<IArray>(m_partitions->get(key).get());
}

P<IArray> CPartitionedBucket::makePartition(const String& key, const char* method) {
    if (key->isNull())
        throw CInvalidArgError("key", method, this);
    P<IArray> partition = partitionOf(key);
    // The new array enters the list before it is filled, so even an `addAll` without elements
    // leaves a partition behind.
    if (!partition) {
        newArray(partition);
        m_partitions->set(key, partition.get());
    }
    return partition;
}

// Gathers the names in a vector first, so no enumeration of the list is open while a caller works
// through the partitions.
std::vector<String> CPartitionedBucket::keys() const {
    std::vector<String> result;
    P<IConstEnum> names = m_partitions->createNameEnum();
    while (names->hasNext()) {
        PC<IBase> name;
        names->next(name);
        result.emplace_back(cast<IString>(const_cast<IBase*>(name.get())));
    }
    return result;
}

void CPartitionedBucket::add(const String& key, IBase* element) {
    makePartition(key, "CPartitionedBucket::add")->add(element);
}

void CPartitionedBucket::addAll(const String& key, IEnum* elements) {
    makePartition(key, "CPartitionedBucket::addAll")->addAll(elements);
}

bool CPartitionedBucket::remove(const String& key, IBase* element) {
    if (!key->isNull()) {
        P<IArray> partition = partitionOf(key);
        // An array that loses its last element here stays in the list; `clear` is what drops it.
        return partition && partition->remove(element);
    }
    bool removed = false;
    // The call stands before `||` so that it runs for every key; the other way round, the first
    // hit would skip the remaining partitions.
    for (const String& each : keys())
        removed = remove(each, element) || removed;
    return removed;
}

void CPartitionedBucket::removeAll(const String& key, IEnum* elements) {
    if (!key->isNull()) {
        if (P<IArray> partition = partitionOf(key))
            partition->removeAll(elements);
        return;
    }
    for (const String& each : keys()) {
        // Each partition has to see the whole sequence, and the pass before may have moved the
        // enumerator on; without the reset, later partitions would meet only what is left.
        if (elements)
            elements->reset();
        removeAll(each, elements);
    }
}

void CPartitionedBucket::clear(const String& key) {
    if (key->isNull())
        m_partitions->clear();
    else
        m_partitions->remove(key);
}

int32_t CPartitionedBucket::getCount(const String& key) {
    if (!key->isNull()) {
        P<IArray> partition = partitionOf(key);
        return partition ? partition->getCount() : 0;
    }
    // Partitions of 2 and 3 elements give 5; an element held under two keys counts twice.
    int32_t total = 0;
    for (const String& each : keys())
        total += getCount(each);
    return total;
}

bool CPartitionedBucket::contains(const String& key, IBase* element) {
    if (!key->isNull()) {
        P<IArray> partition = partitionOf(key);
        return partition && partition->contains(element);
    }
    for (const String& each : keys()) {
        if (contains(each, element))
            return true;
    }
    return false;
}

P<IEnum> CPartitionedBucket::createEnum(const String& key) {
    if (!key->isNull()) {
        P<IArray> partition = partitionOf(key);
        return partition ? partition->createEnum() : P<IEnum>(newObject<CEmptyEnum>());
    }
    // The parts are settled here: a partition first made after this call is not in the
    // enumeration.
    P<CMultiEnum> all = newObject<CMultiEnum>();
    for (const String& each : keys())
        all->addEnum(createEnum(each).get());
    return all;
}

P<IConstEnum> CPartitionedBucket::createConstEnum(const String& key) {
    if (!key->isNull()) {
        P<IArray> partition = partitionOf(key);
        return partition ? partition->createConstEnum() : P<IConstEnum>(newObject<CEmptyEnum>());
    }
    P<CConstMultiEnum> all = newObject<CConstMultiEnum>();
    for (const String& each : keys())
        all->addEnum(createConstEnum(each).get());
    return all;
}

bool CPartitionedBucket::isEmpty(const String& key) {
    if (!key->isNull()) {
        P<IArray> partition = partitionOf(key);
        return !partition || partition->isEmpty();
    }
    // Partitions without elements do not count, so the bucket can be empty while `keys` still
    // lists names.
    for (const String& each : keys()) {
        if (!isEmpty(each))
            return false;
    }
    return true;
}

void CPartitionedBucket::clearAll(const String& key) { clear(key); }

void CPartitionedBucket::compact(const String& key) {
    if (!key->isNull()) {
        if (P<IArray> partition = partitionOf(key))
            partition->compact();
        return;
    }
    // Works inside each array; the list keeps its entries, even those of empty partitions.
    for (const String& each : keys())
        compact(each);
}

}  // namespace peru
