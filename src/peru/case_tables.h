// peru/case_tables.h: the process-wide simple lowercase and uppercase maps
// (Unicode 4.0) and the inline lookups that every case-insensitive string
// operation folds characters with. The packed data is generated at build time
// by tools/make_case_tables.py; the string operations live with the strings.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "peru_export.h"

namespace peru {

/// The packed inputs of one build. Each table is a byte string of runs, each
/// introduced by a lead byte L and expanding to values of n bytes, big-endian:
/// - L < 0x80: one value, the n bytes starting at L itself;
/// - L >= 0xC0: (L & 0x3F) + 1 copies of the n bytes after L;
/// - otherwise: ((L & 0x3F) * 256 + next byte) + 65 copies of the n bytes
///   after those two.
/// The page indices (n = 1) expand to ceil(limit / 512) page numbers each; the
/// page store (n = 2) to 512 * pageCount deltas (mapped code point minus code
/// point) of 15 bits, sign in bit 14.
struct SPackedCaseTables {
    int32_t limit;
    const uint8_t* lowerIndex;
    size_t lowerIndexSize;
    const uint8_t* upperIndex;
    size_t upperIndexSize;
    const uint8_t* pageStore;
    size_t pageStoreSize;
    int32_t pageCount;
};

/// Simple case maps of the code points below a limit, as pages of 512 signed
/// deltas shared between both maps and between identical stretches of code
/// points. The process-wide instance comes from `get`; other instances (made
/// on the stack, owned by their maker) serve tests. Read-only after its build,
/// so any thread may look up without a lock; `build` and `clear` need the
/// instance to themselves. Nothing throws: damaged input leaves the tables
/// empty, and empty tables map every code point to itself.
class PERU_EXPORT CCaseTables {
public:
    static constexpr int kPageBits = 9;
    static constexpr int32_t kPageSize = 1 << kPageBits;

    CCaseTables() = default;
    CCaseTables(const CCaseTables&) = delete;
    CCaseTables& operator=(const CCaseTables&) = delete;

    /// The process-wide tables, built from the generated data by the first
    /// call (thread-safe) and cleared at exit, never destroyed. Always the same
    /// object, so callers may keep the reference (and the compiler may hoist
    /// the call out of loops).
    [[gnu::const]] static const CCaseTables& get() noexcept;

    /// Clears, then expands `packed`. False when any table is damaged (a run
    /// that overflows or falls short of its table, a truncated run, a page
    /// number outside the store) or when memory runs out; the tables are then
    /// left empty.
    [[nodiscard]] bool build(const SPackedCaseTables& packed) noexcept;
    /// Frees the pages; every lookup then passes its code point through.
    void clear() noexcept;

    /// Number of code points covered from 0; 0 while empty.
    int32_t getLimit() const { return m_limit; }
    /// Number of entries of each page index: ceil(limit / 512).
    int32_t getPageSlotCount() const;
    /// Number of distinct pages in the store.
    int32_t getPageCount() const { return m_pageCount; }
    /// The 512 deltas of each map for code points 512 * slot onwards;
    /// 0 <= slot < getPageSlotCount().
    const int16_t* getLowerPage(int32_t slot) const { return m_lowerPages[slot]; }
    const int16_t* getUpperPage(int32_t slot) const { return m_upperPages[slot]; }

    /// c itself when outside [0, limit), negative values included.
    int32_t toLower(int32_t c) const { return map(m_lowerPages.get(), c); }
    int32_t toUpper(int32_t c) const { return map(m_upperPages.get(), c); }

private:
    bool buildPages(const SPackedCaseTables& packed);
    int32_t map(const int16_t* const* pages, int32_t c) const {
        // The unsigned comparison also sends negative values through.
        if (static_cast<uint32_t>(c) >= static_cast<uint32_t>(m_limit))
            return c;
        return c + pages[c >> kPageBits][c & (kPageSize - 1)];
    }

    int32_t m_limit = 0;
    int32_t m_pageCount = 0;
    std::unique_ptr<const int16_t*[]> m_lowerPages;
    std::unique_ptr<const int16_t*[]> m_upperPages;
    std::unique_ptr<int16_t[]> m_pageStore;
};

/// The simple lowercase mapping of code point c (c itself when it has none).
inline int32_t toLowerCaseChar(int32_t c) { return CCaseTables::get().toLower(c); }

/// The simple uppercase mapping of code point c (c itself when it has none).
inline int32_t toUpperCaseChar(int32_t c) { return CCaseTables::get().toUpper(c); }

}  // namespace peru
