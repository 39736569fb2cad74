/*
 * Keeps the entries of a language file in a hash table with chained buckets that owns them, and
 * walks them with a cursor. Reading replaces the whole content: each entry is read, hashed by its
 * key, linked into a bucket, and the bucket array doubles as it fills. Since growing relinks the
 * entries, a cursor must not be kept across a read.
 */
#include "tlm_lang_manager/string_table.h"

#include "images/i_stream.h"

namespace tlm_lang {

namespace {

constexpr size_t kInitialBucketCount = 1000;
// A number and four empty texts (four zero counts).
constexpr uint64_t kSmallestEntryBytes = 4 + 4 * 4;

}  // namespace

// For "ab", 'a' gives 97; then 97 ^ (3104 + 24 + 98) gives 3323. A null key hashes to 0.
int32_t hashResourceKey(const char16_t* key) {
    uint32_t h = 0;
    if (!key)
        return 0;
    for (; *key; ++key) {
        // The right shift keeps the sign, as the keys were always hashed.
        uint32_t shiftedRight = uint32_t(int32_t(h) >> 2);
        h ^= (h << 5) + shiftedRight + *key;
    }
    return int32_t(h);
}

bool CStringTable::CCursor::next() {
    if (m_entry && m_entry->next) {
        m_entry = m_entry->next;
        return true;
    }
    m_entry = nullptr;
    while (++m_bucket < int64_t(m_table.m_buckets.size()))
        if ((m_entry = m_table.m_buckets[size_t(m_bucket)]))
            return true;
    // Set back to the end, so further calls keep answering false.
    m_bucket = int64_t(m_table.m_buckets.size());
    return false;
}

CStringTable::CStringTable() : m_buckets(kInitialBucketCount, nullptr) {}

CStringTable::~CStringTable() { clear(); }

void CStringTable::clear() {
    // A reference to the bucket itself, so the loop leaves it null and the table can be filled
    // again.
    for (SEntry*& head : m_buckets) {
        while (head) {
            SEntry* next = head->next;
            delete head;
            head = next;
        }
    }
    m_entryCount = 0;
}

void CStringTable::link(SEntry* entry) {
    // The unsigned cast keeps the index in range for negative hashes. Equal keys are not searched
    // for, so duplicates all stay.
    size_t bucket = uint32_t(entry->hash) % m_buckets.size();
    entry->next = m_buckets[bucket];
    m_buckets[bucket] = entry;
}

void CStringTable::grow() {
    std::vector<SEntry*> old(m_buckets.size() * 2, nullptr);
    // Swapped before relinking, because link computes the bucket from the new size.
    old.swap(m_buckets);
    for (SEntry* head : old) {
        while (head) {
            SEntry* next = head->next;
            link(head);
            head = next;
        }
    }
}

void CStringTable::read(chf::IStream* stream) {
    clear();
    uint32_t count = readUInt32(stream);
    requireRemaining(stream, uint64_t(count) * kSmallestEntryBytes);
    for (uint32_t i = 0; i < count; ++i) {
        // Owned here until linked, so a read that raises halfway frees the unfinished entry; those
        // already linked stay.
        std::unique_ptr<SEntry> entry(new SEntry);
        entry->number = readUInt32(stream);
        entry->key.read(stream);
        entry->text.read(stream);
        entry->thirdText.read(stream);
        entry->fourthText.read(stream);
        entry->hash = hashResourceKey(entry->key.getText());
        link(entry.release());
        ++m_entryCount;
        // With 1000 buckets the 801st entry triggers the growth to 2000.
        if (double(m_entryCount) > 0.8 * double(m_buckets.size()))
            grow();
    }
}

}  // namespace tlm_lang
