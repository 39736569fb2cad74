// peru/value_list.h: `CValueList`, the value list over a hash table from
// names (or their lower-case forms) to entries, with its name enumerator.
#pragma once

#include <cstdint>

#include "peru/i_value_list.h"
#include "peru/object.h"
#include "peru/p.h"
#include "peru/simple_hash_table.h"
#include "peru/string.h"

namespace peru {

/// A value list. Made with `newObject<CValueList>(caseSensitive)` or from
/// another list, or held by value by its owner (the string localizer). A
/// case-insensitive list keys its entries by the lower-case form of the
/// name. Not locked; used by one thread at a time unless its owner guards
/// it. Raises `CCastError` from `getValueListArray` and `CInvalidArgError`
/// for a null list or array argument.
class PERU_EXPORT CValueList : public CObject, public virtual IValueList {
public:
    /// One named value: the name as first stored, and the value.
    struct Entry {
        String name;
        P<IBase> value;
    };
    using CTable = TSimpleHashTable<String, Entry>;

    /// Walks the names of one list, bucket by bucket and each chain from
    /// head to tail (newest first), over the buckets as they were when it was
    /// made or last reset. Holds a reference to its list. A list that gained
    /// or lost names since then makes `next` raise
    /// `CInvalidObjectStateError`; `reset` starts over on the list as it is.
    class PERU_EXPORT CNameEnum : public CObject, public virtual IConstEnum {
    public:
        explicit CNameEnum(const CValueList* list);
        ~CNameEnum() override;

        bool hasNext() override;
        /// Always -1: the count is not known in advance.
        int32_t getCount() override;
        /// The name's string object; raises `CEndOfEnumError` (without an
        /// object) when no name is left.
        void next(PC<IBase>& element) override;
        void reset() override;

    private:
        /// Moves to the first entry of the next non-empty bucket.
        void advanceToBucketAfter(int32_t bucket);

        const CTable* m_table;
        CTable::SEntry* const* m_buckets = nullptr;
        int32_t m_bucketCount = 0;
        int32_t m_bucket = -1;
        CTable::SEntry* m_current = nullptr;
        bool m_hasCurrent = false;
        PC<CValueList> m_list;
        uint32_t m_layoutStamp = 0;
    };

    /// An empty list; case-insensitive when `caseSensitive` is false.
    explicit CValueList(bool caseSensitive);
    /// A list with the content and case rule of `other` (see `assign`).
    explicit CValueList(IValueList* other);
    CValueList(const CValueList&) = delete;
    CValueList& operator=(const CValueList&) = delete;
    ~CValueList() override;

    bool isCaseSensitive() const override;
    bool has(const String& name) const override;
    P<IBase> get(const String& name) const override;
    bool getBool(const String& name, bool defaultValue) const override;
    int32_t getInt(const String& name, int32_t defaultValue) const override;
    int64_t getInt64(const String& name, int64_t defaultValue) const override;
    float getFloat(const String& name, float defaultValue) const override;
    double getDouble(const String& name, double defaultValue) const override;
    String getString(const String& name, const String& defaultValue) const override;
    /// The stored string; the null string when absent or not a string.
    String getString(const String& name) const;
    P<IValueList> getValueList(const String& name, IValueList* defaultValue) const override;
    P<IArray> getValueListArray(const String& name) const override;
    bool set(const String& name, IBase* object) override;
    bool setInt(const String& name, int32_t value) override;
    bool setInt64(const String& name, int64_t value) override;
    bool setBool(const String& name, bool value) override;
    bool setDouble(const String& name, double value) override;
    bool setFloat(const String& name, float value) override;
    bool setString(const String& name, const String& value) override;
    bool setObject(const String& name, IBase* object) override;
    bool setValueListArray(const String& name, IArray* array) override;
    bool remove(const String& name) override;
    void clear() override;
    P<IConstEnum> createNameEnum() const override;
    P<IValueList> clone() const override;
    IValueList* assign(IValueList* other) override;

private:
    /// The table key of `name`: itself, or its lower-case form.
    String keyOf(const String& name) const;
    /// The stored object of `name`, without a reference; null when absent.
    IBase* find(const String& name) const;

    CTable m_table{0.8, 2.0};
    bool m_caseSensitive;
    /// Counts the changes that add or drop entries, so that name
    /// enumerators notice them.
    uint32_t m_layoutStamp = 0;
};

}  // namespace peru
