// tlm_lang_manager/string_table.h: the translated texts of a language file,
// in a hash table with chains.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "tlm_lang_manager/res_string.h"
#include "tlm_lang_export.h"

namespace tlm_lang {

/// The hash of a key as language files use it; 0 for no text.
TLM_LANG_EXPORT int32_t hashResourceKey(const char16_t* key);

class TLM_LANG_EXPORT CStringTable {
public:
    struct SEntry {
        int32_t hash = 0;
        CResString key;
        CResString text;
        CResString thirdText;
        CResString fourthText;
        uint32_t number = 0;
        SEntry* next = nullptr;
    };

    /// Walks the entries: buckets in ascending order, each chain from its
    /// head (the entry linked last).
    class TLM_LANG_EXPORT CCursor {
    public:
        explicit CCursor(const CStringTable& table) : m_table(table) {}
        bool next();
        const SEntry& getEntry() const { return *m_entry; }
        const CResString& getKey() const { return m_entry->key; }
        const CResString& getText() const { return m_entry->text; }
        const CResString& getThirdText() const { return m_entry->thirdText; }
        const CResString& getFourthText() const { return m_entry->fourthText; }
        uint32_t getNumber() const { return m_entry->number; }

    private:
        const CStringTable& m_table;
        int64_t m_bucket = -1;
        const SEntry* m_entry = nullptr;
    };

    CStringTable();
    ~CStringTable();
    CStringTable(const CStringTable&) = delete;
    CStringTable& operator=(const CStringTable&) = delete;

    /// Replaces the whole table with the entries of a "data" chunk: a 32-bit
    /// entry count, then per entry a number and four texts (key, text, third,
    /// fourth). Duplicate keys all stay. A count that the chunk cannot hold
    /// raises `peru::CFileCorruptedError` before anything is allocated.
    void read(chf::IStream* stream);

    size_t getBucketCount() const { return m_buckets.size(); }
    size_t getEntryCount() const { return m_entryCount; }

private:
    void clear();
    void link(SEntry* entry);
    void grow();

    std::vector<SEntry*> m_buckets;
    size_t m_entryCount = 0;
};

}  // namespace tlm_lang
