// platform/dskb/cursor.h: a cursor over the entries of one folder of a
// disc's image, read once when it is made.
#pragma once

#include <string>

#include "platform/dskb/handle_table.h"
#include "platform/dskb/image_reader.h"

namespace dskb2 {

/// Made by DSKB_DiscDataCreateCursorW; used by one thread at a time.
class CCursor : public CObject {
public:
    explicit CCursor(std::vector<SImageEntry> entries) : m_entries(std::move(entries)) {}

    /// Moves onto the next entry; false past the last one.
    bool next() {
        if (m_position != m_entries.size())
            ++m_position;  // from "before the first" (all bits set) to 0
        return m_position < m_entries.size();
    }
    /// CError 13 before the first next and past the last entry.
    const SImageEntry& entry() const {
        if (m_position >= m_entries.size())
            throw CError(13, "the cursor stands on no entry");
        return m_entries[m_position];
    }
    std::u16string nameText;

private:
    std::vector<SImageEntry> m_entries;
    size_t m_position = size_t(-1);
};

}  // namespace dskb2
