// peru/win32/icon_handle_table.h: the process-wide table of live icons that
// icon handles (HICON) name.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "peru/object.h"
#include "peru/p.h"
#include "peru/win32/win32_types.h"

namespace peru::win32 {

/// An icon's picture: rows top-down, 4 bytes per pixel (blue, green, red,
/// alpha), the order of a 32-bit Windows DIB.
struct SIconPixels {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint8_t> bgra;
};

/// Hands out icon handles: keys that name pictures in this table, never
/// pointers. A handle parsed from a text is only ever looked up, so an
/// unknown or stale one finds nothing. A global object
/// (`getIconHandleTable`); any thread, guarded by its own mutex.
class PERU_EXPORT CIconHandleTable : public CObject {
public:
    CIconHandleTable();
    ~CIconHandleTable() override;

    /// A new handle of the picture; the caller owns it (`destroyIcon`).
    HICON createIcon(std::shared_ptr<const SIconPixels> pixels);
    /// Drops the handle; false when it names no live icon.
    bool destroyIcon(HICON handle);
    /// The picture of a live handle, or null.
    std::shared_ptr<const SIconPixels> find(HICON handle) const;
    /// The handle whose decimal value `key` is, when it is live; else null.
    HICON findKey(uint64_t key) const;

private:
    mutable std::mutex m_lock;  // guards m_icons and m_nextKey
    std::map<uint64_t, std::shared_ptr<const SIconPixels>> m_icons;
    uint64_t m_nextKey = 1;
};

PERU_EXPORT const P<CIconHandleTable>& getIconHandleTable();

}  // namespace peru::win32
