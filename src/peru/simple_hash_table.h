// peru/simple_hash_table.h: the base library's chained hash map for string and
// 32-bit integer keys, with stored hashes and a fixed growth rule.
#pragma once

#include <cstdint>

#include "peru/object.h"
#include "peru/string.h"

namespace peru {

/// Base of every `TSimpleHashTable<K,V>`; holds the parts that do not depend
/// on the key and value types.
class PERU_EXPORT CSimpleHashTableTemplateBase : public CObject {
public:
    ~CSimpleHashTableTemplateBase() override;

protected:
    /// The bucket count after growth: 10 from 0, else `count` times
    /// `growthFactor` (truncated), at least `count` + 1. Raises
    /// `CInvalidArgError` when that does not fit the 32-bit count.
    int32_t grownBucketCount(int32_t count, double growthFactor) const;
};

namespace detail {

/// Hash and match of the key types. A `String` key hashes with its hash
/// operation and matches by exact, case-sensitive whole-text equality; an
/// integer key is its own hash.
inline uint32_t hashOfKey(const String& key) { return static_cast<uint32_t>(key->getHashCode()); }
inline bool keyMatches(const String& stored, const String& key) { return stored == key; }
inline uint32_t hashOfKey(int32_t key) { return static_cast<uint32_t>(key); }
inline bool keyMatches(int32_t stored, int32_t key) { return stored == key; }

}  // namespace detail

/// A chained hash map from `K` (`String` or `int32_t`) to `V` (any
/// copy-assignable value: integers, raw or strong pointers, small records).
/// Each entry is one heap block that keeps the key's hash, so lookups compare
/// integers first and growth never hashes again. The table starts without
/// buckets; an insertion of a new key that would bring the entry count to
/// bucket count x load factor first grows the buckets (10, then x growth
/// factor: 10, 20, 40, ... with the usual 0.8 and 2.0). Removal never
/// shrinks them. Normally a member of its owner, held by value; not
/// copyable; takes no lock, its owner guards it. Raises only the allocator's
/// exception (and `CInvalidArgError` for a bucket count past 32 bits).
template <class K, class V>
class PERU_EXPORT TSimpleHashTable : public CSimpleHashTableTemplateBase {
public:
    struct SEntry {
        uint32_t hash;
        K key;
        V value;
        SEntry* next;
    };

    explicit TSimpleHashTable(double loadFactor = 0.8, double growthFactor = 2.0)
        : m_loadFactor(loadFactor), m_growthFactor(growthFactor) {}
    TSimpleHashTable(const TSimpleHashTable&) = delete;
    TSimpleHashTable& operator=(const TSimpleHashTable&) = delete;
    ~TSimpleHashTable() override { clear(); }

    /// The entry of `key`, null when absent; `hash` (when not null) receives
    /// the key's hash in both cases.
    SEntry* find(const K& key, uint32_t* hash = nullptr) const {
        uint32_t keyHash = detail::hashOfKey(key);
        if (hash)
            *hash = keyHash;
        if (!m_buckets)
            return nullptr;
        for (SEntry* entry = m_buckets[keyHash % static_cast<uint32_t>(m_bucketCount)]; entry;
             entry = entry->next) {
            if (entry->hash == keyHash && detail::keyMatches(entry->key, key))
                return entry;
        }
        return nullptr;
    }

    /// Copies the value of `key` into `value`; false (and `value` untouched)
    /// when absent.
    bool lookup(const K& key, V& value) const {
        SEntry* entry = find(key);
        if (!entry)
            return false;
        value = entry->value;
        return true;
    }

    /// Sets the value of `key`: replaces the value of an existing entry, or
    /// links a new entry at the head of its bucket, growing the buckets first
    /// when the table would reach its load.
    void insert(const K& key, const V& value) {
        uint32_t hash;
        if (SEntry* entry = find(key, &hash)) {
            entry->value = value;
            return;
        }
        if (static_cast<double>(m_entryCount) + 1 >= m_bucketCount * m_loadFactor)
            rehash();
        SEntry*& head = m_buckets[hash % static_cast<uint32_t>(m_bucketCount)];
        head = new SEntry{hash, key, value, head};
        ++m_entryCount;
    }

    /// Unlinks and frees the entry of `key`; false when absent.
    bool remove(const K& key) {
        if (!m_buckets)
            return false;
        uint32_t hash = detail::hashOfKey(key);
        for (SEntry** link = &m_buckets[hash % static_cast<uint32_t>(m_bucketCount)]; *link;
             link = &(*link)->next) {
            SEntry* entry = *link;
            if (entry->hash == hash && detail::keyMatches(entry->key, key)) {
                *link = entry->next;
                --m_entryCount;
                delete entry;
                return true;
            }
        }
        return false;
    }

    /// Grows the buckets by the growth rule and moves every entry, bucket by
    /// bucket and each chain from head to tail, to the head of its new
    /// chain. The new array is made before anything moves.
    void rehash() { rehashTo(grownBucketCount(m_bucketCount, m_growthFactor)); }

    /// Rebuilds the buckets with exactly `count` (at least 1) of them, so
    /// that a test can start the growth rule from any bucket count.
    void rehashToForTesting(int32_t count) { rehashTo(count); }

    /// Frees every entry and the buckets; the table is then as new.
    void clear() {
        SEntry** buckets = m_buckets;
        int32_t count = m_bucketCount;
        m_buckets = nullptr;
        m_bucketCount = 0;
        m_entryCount = 0;
        for (int32_t i = 0; i < count; ++i) {
            SEntry* entry = buckets[i];
            while (entry) {
                SEntry* next = entry->next;
                delete entry;
                entry = next;
            }
        }
        delete[] buckets;
    }

    int32_t getEntryCount() const { return m_entryCount; }
    int32_t getBucketCount() const { return m_bucketCount; }
    /// The heads of the chains, `getBucketCount` of them; null while the
    /// table has no buckets. Enumerators walk buckets in index order and each
    /// chain from head to tail; the array stays valid until the next growth
    /// or `clear`.
    SEntry* const* getBuckets() const { return m_buckets; }

private:
    void rehashTo(int32_t count) {
        SEntry** buckets = new SEntry*[count]();
        for (int32_t i = 0; i < m_bucketCount; ++i) {
            SEntry* entry = m_buckets[i];
            while (entry) {
                SEntry* next = entry->next;
                SEntry*& head = buckets[entry->hash % static_cast<uint32_t>(count)];
                entry->next = head;
                head = entry;
                entry = next;
            }
        }
        delete[] m_buckets;
        m_buckets = buckets;
        m_bucketCount = count;
    }

    double m_loadFactor;
    double m_growthFactor;
    SEntry** m_buckets = nullptr;
    int32_t m_bucketCount = 0;
    int32_t m_entryCount = 0;
};

}  // namespace peru
