// peru/win32/item_id_list.h: an item ID list of our shell namespace.
#pragma once

#include <cstdint>
#include <vector>

#include "peru/object.h"
#include "peru/p.h"

namespace peru::win32 {

/// Items in the shell's layout: each item is a 16-bit little-endian size
/// (counting the size field itself) followed by its data; a size of 0 ends
/// the list. The empty list (only the terminator) is the desktop; the null
/// list has no bytes at all. Not shared between threads.
class PERU_EXPORT CItemIDList : public CObject {
public:
    using Bytes = std::vector<uint8_t>;

    /// The null list.
    CItemIDList() = default;
    /// A copy of a raw list; raises `CInvalidArgError` for a list whose
    /// sizes run past `size` bytes or that has no terminator.
    CItemIDList(const uint8_t* raw, size_t size);
    CItemIDList(const CItemIDList& other);

    bool isNull() const { return m_raw.empty(); }
    /// The desktop: a list with no items.
    bool isEmpty() const { return m_raw.size() == 2; }
    int32_t getItemCount() const;
    /// The data bytes of item `index` (without the size field).
    Bytes getItemData(int32_t index) const;
    /// Appends one item with `data` (at most 65533 bytes, else
    /// `CInvalidArgError`). A null list becomes a list first.
    void appendItem(const Bytes& data);
    /// Appends the other's items; two null lists give the empty list.
    void append(const CItemIDList& other);
    /// Drops the last item; false for a null or empty list.
    bool removeLast();
    P<CItemIDList> clone() const;
    /// The parent (every item but the last) and a one-item list of the last
    /// item; false (and two empty lists) for a null or empty list.
    bool split(P<CItemIDList>& parent, P<CItemIDList>& last) const;
    /// The raw bytes, terminator included (empty for the null list).
    const Bytes& getRaw() const { return m_raw; }

private:
    /// Offsets of the items' size fields.
    std::vector<size_t> itemOffsets() const;

    Bytes m_raw;
};

}  // namespace peru::win32
