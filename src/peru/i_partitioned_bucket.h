// peru/i_partitioned_bucket.h: a bucket of objects split into partitions by
// a text key.
#pragma once

#include <cstdint>

#include "peru/i_base.h"
#include "peru/i_const_enum.h"
#include "peru/i_enum.h"
#include "peru/p.h"
#include "peru/string.h"

namespace peru {

/// Every bucket operation with a partition key in front. The null string as
/// key stands for all partitions (the empty text is an ordinary key); `add`
/// and `addAll` need a real key. Implemented by `CPartitionedBucket`.
class PERU_EXPORT IPartitionedBucket : public virtual IBase {
public:
    /// Adds to the key's partition, made when missing.
    virtual void add(const String& key, IBase* element) = 0;
    virtual void addAll(const String& key, IEnum* elements) = 0;
    /// True when a partition removed the element.
    virtual bool remove(const String& key, IBase* element) = 0;
    virtual void removeAll(const String& key, IEnum* elements) = 0;
    /// Drops the key's partition (all partitions for the null key).
    virtual void clear(const String& key) = 0;
    virtual int32_t getCount(const String& key) = 0;
    virtual bool contains(const String& key, IBase* element) = 0;
    /// The partition's enumerator, an empty one for a missing partition; for
    /// the null key one enumerator over the partitions of this moment.
    virtual P<IEnum> createEnum(const String& key) = 0;
    virtual P<IConstEnum> createConstEnum(const String& key) = 0;
    virtual bool isEmpty(const String& key) = 0;
    /// The same as `clear`.
    virtual void clearAll(const String& key) = 0;
    /// Shrinks the partitions' capacities to their counts.
    virtual void compact(const String& key) = 0;
};

}  // namespace peru
