// peru/partitioned_bucket.h: the partitioned bucket over a value list of
// arrays.
#pragma once

#include <cstdint>
#include <vector>

#include "peru/i_array.h"
#include "peru/i_partitioned_bucket.h"
#include "peru/object.h"
#include "peru/p.h"
#include "peru/value_list.h"

namespace peru {

/// Keeps each partition as a `CArray` in a case-sensitive `CValueList`; a
/// partition exists from its first `add` until it is cleared. The
/// all-partitions forms visit the keys in the value list's order. Made with
/// `newObject`; one thread at a time. `add` and `addAll` with the null key
/// raise `CInvalidArgError`.
class PERU_EXPORT CPartitionedBucket : public CObject, public virtual IPartitionedBucket {
public:
    CPartitionedBucket();
    ~CPartitionedBucket() override;

    void add(const String& key, IBase* element) override;
    void addAll(const String& key, IEnum* elements) override;
    bool remove(const String& key, IBase* element) override;
    void removeAll(const String& key, IEnum* elements) override;
    void clear(const String& key) override;
    int32_t getCount(const String& key) override;
    bool contains(const String& key, IBase* element) override;
    P<IEnum> createEnum(const String& key) override;
    P<IConstEnum> createConstEnum(const String& key) override;
    bool isEmpty(const String& key) override;
    void clearAll(const String& key) override;
    void compact(const String& key) override;

private:
    /// The key's partition; null when it has none.
    P<IArray> partitionOf(const String& key) const;
    /// The key's partition, made when missing.
    P<IArray> makePartition(const String& key, const char* method);
    /// The keys of the partitions at this moment.
    std::vector<String> keys() const;

    P<CValueList> m_partitions;
};

}  // namespace peru
