// peru/case_tables.cpp: expansion of the packed tables, and the process-wide
// instance built from the generated data.
#include "peru/case_tables.h"

#include <cstdlib>
#include <new>
#include <vector>

#include "peru/case_tables_data.h"

namespace peru {
namespace {

// The longest run one header can describe.
constexpr size_t kMaxRun = 0x3FFF + 65;

// Expands `size` packed bytes into exactly `count` values of `n` bytes each.
// False (and `out` empty) on any damage: a run header or value cut off by the
// end of the input, a run that passes `count`, input left over once `count`
// values are written, or fewer than `count` values at the end.
bool expandRuns(const uint8_t* in, size_t size, size_t n, size_t count,
                std::vector<uint16_t>& out) {
    out.clear();
    if (size != 0 && !in)
        return false;
    // Every input byte yields at most kMaxRun values; refuse before allocating.
    if (count / kMaxRun > size)
        return false;
    out.assign(count, 0);
    size_t pos = 0;
    size_t written = 0;
    while (pos < size) {
        if (written == count)
            break;
        const uint8_t lead = in[pos];
        size_t run = 1;
        size_t valueAt = pos;  // a literal is its own value
        if (lead >= 0xC0) {
            run = (lead & 0x3F) + 1;
            valueAt = pos + 1;
        } else if (lead >= 0x80) {
            if (size - pos < 2)
                break;
            run = (static_cast<size_t>(lead & 0x3F) << 8 | in[pos + 1]) + 65;
            valueAt = pos + 2;
        }
        if (size - valueAt < n || run > count - written)
            break;
        uint16_t value = 0;
        for (size_t i = 0; i < n; ++i)
            value = static_cast<uint16_t>(value << 8 | in[valueAt + i]);
        for (size_t i = 0; i < run; ++i)
            out[written++] = value;
        pos = valueAt + n;
    }
    if (pos == size && written == count)
        return true;
    out.clear();
    return false;
}

// Page numbers of one map as pointers into the store; null when a number lies
// outside the store (a damaged index must not point past it).
std::unique_ptr<const int16_t*[]> pointPages(const std::vector<uint16_t>& index,
                                             const int16_t* store, int32_t pageCount) {
    std::unique_ptr<const int16_t*[]> pages(new const int16_t*[index.size()]);
    for (size_t slot = 0; slot < index.size(); ++slot) {
        if (index[slot] >= pageCount)
            return nullptr;
        pages[slot] = store + static_cast<size_t>(index[slot]) * CCaseTables::kPageSize;
    }
    return pages;
}

CCaseTables* makeProcessTables() noexcept {
    alignas(CCaseTables) static unsigned char storage[sizeof(CCaseTables)];
    auto* tables = new (storage) CCaseTables;
    // A damaged build leaves the tables empty: lookups then pass every code
    // point through and case-insensitive operations compare exactly, which is
    // the documented outcome, so the result needs no further handling.
    static_cast<void>(tables->build(kPackedCaseTables));
    std::atexit([] { const_cast<CCaseTables&>(CCaseTables::get()).clear(); });
    return tables;
}

}  // namespace

const CCaseTables& CCaseTables::get() noexcept {
    // Placed in static storage and never destroyed, only cleared at exit: a
    // lookup from a later exit handler still reads a valid limit of 0 and
    // passes its code point through.
    static CCaseTables* const tables = makeProcessTables();
    return *tables;
}

bool CCaseTables::build(const SPackedCaseTables& packed) noexcept {
    clear();
    try {
        return buildPages(packed);
    } catch (const std::bad_alloc&) {
        // Out of memory: the tables stay empty, as after damaged input.
        clear();
        return false;
    }
}

bool CCaseTables::buildPages(const SPackedCaseTables& packed) {
    if (packed.limit < 0 || packed.pageCount < 0)
        return false;
    const size_t slots = (static_cast<size_t>(packed.limit) + kPageSize - 1) / kPageSize;
    const size_t deltas = static_cast<size_t>(packed.pageCount) * kPageSize;

    std::vector<uint16_t> store, lower, upper;
    if (!expandRuns(packed.pageStore, packed.pageStoreSize, 2, deltas, store) ||
        !expandRuns(packed.lowerIndex, packed.lowerIndexSize, 1, slots, lower) ||
        !expandRuns(packed.upperIndex, packed.upperIndexSize, 1, slots, upper))
        return false;

    std::unique_ptr<int16_t[]> pageStore(new int16_t[deltas]);
    for (size_t i = 0; i < deltas; ++i) {
        // 15-bit deltas: bit 14 is the sign, copied into bit 15.
        const uint16_t raw = store[i] & 0x7FFF;
        pageStore[i] = static_cast<int16_t>(raw | (raw & 0x4000) << 1);
    }
    auto lowerPages = pointPages(lower, pageStore.get(), packed.pageCount);
    auto upperPages = pointPages(upper, pageStore.get(), packed.pageCount);
    if (!lowerPages || !upperPages)
        return false;

    m_pageStore = std::move(pageStore);
    m_lowerPages = std::move(lowerPages);
    m_upperPages = std::move(upperPages);
    m_pageCount = packed.pageCount;
    m_limit = packed.limit;
    return true;
}

void CCaseTables::clear() noexcept {
    m_limit = 0;
    m_pageCount = 0;
    m_lowerPages.reset();
    m_upperPages.reset();
    m_pageStore.reset();
}

int32_t CCaseTables::getPageSlotCount() const {
    return static_cast<int32_t>((static_cast<int64_t>(m_limit) + kPageSize - 1) / kPageSize);
}

}  // namespace peru
