// win32ui/gdi_objects.h: the records behind GDI handles, one handle table
// per kind, and where a DC's pixels are. Guarded by the stand-in's one
// mutex (state().lock), which every GDI call holds while it works.
#pragma once

#include <pixman.h>

#include <algorithm>
#include <cstddef>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <unordered_map>

#include "window_table.h"
#include "win32ui_gdi.h"

namespace win32ui {

/// A pixman region owned by its record.
struct SRegion {
    pixman_region32_t region;
    SRegion() { pixman_region32_init(&region); }
    SRegion(const SRegion& other) {
        pixman_region32_init(&region);
        pixman_region32_copy(&region, const_cast<pixman_region32_t*>(&other.region));
    }
    SRegion& operator=(const SRegion&) = delete;
    ~SRegion() { pixman_region32_fini(&region); }
};

/// Zeroed pixel memory, as Win32 gives DIB sections; null when it cannot be
/// had. Lock held. Blocks of 1 MiB and more come on huge pages, and a few
/// freed ones are kept for the next bitmap of their size: a drawing makes a
/// DIB section per translucent image, and fresh pages cost more to fault in
/// than to clear.
uint8_t* allocatePixels(size_t bytes);
/// Gives memory of `allocatePixels` back; lock held.
void releasePixels(uint8_t* memory, size_t bytes);

struct SBitmap {
    int width = 0;
    int height = 0;
    uint8_t* firstRow = nullptr;  // the top row
    ptrdiff_t stride = 0;         // bytes from a row to the one below it
    uint8_t* memory = nullptr;    // from allocatePixels
    size_t bytes = 0;
    HDC selectedInto = nullptr;
    bool stock = false;

    SBitmap() = default;
    SBitmap(const SBitmap&) = delete;
    SBitmap& operator=(const SBitmap&) = delete;
    ~SBitmap() { releasePixels(memory, bytes); }
};

struct SBrush {
    COLORREF colour = 0;
    bool hollow = false;
    bool stock = false;
};

struct SPen {
    int style = PS_SOLID;
    int width = 1;
    COLORREF colour = 0;
    bool stock = false;
};

struct SFont {
    LOGFONTW logFont;
    bool stock = false;
};

struct SDeviceContext {
    HWND window = nullptr;  // null: a memory DC
    bool wholeWindow = false;  // GetWindowDC: window coordinates, not client ones
    bool paint = false;        // BeginPaint: limited to the update rectangle
    RECT paintArea;            // client coordinates
    std::thread::id thread;
    HBITMAP bitmap = nullptr;
    HPEN pen = nullptr;
    HBRUSH brush = nullptr;
    HFONT font = nullptr;
    COLORREF textColour = 0;
    COLORREF backgroundColour = 0xFFFFFF;
    int backgroundMode = OPAQUE;
    int mapMode = MM_TEXT;
    POINT windowOrigin;
    POINT position;
    std::unique_ptr<SRegion> clip;  // device coordinates; null: none
};

template <class TRecord>
using TGdiTable = std::unordered_map<uintptr_t, std::shared_ptr<TRecord>>;

struct SGdiState {
    TGdiTable<SDeviceContext> dcs;
    TGdiTable<SBitmap> bitmaps;
    TGdiTable<SBrush> brushes;
    TGdiTable<SPen> pens;
    TGdiTable<SFont> fonts;
    TGdiTable<SRegion> regions;
    std::map<int, HGDIOBJ> stock;
    uintptr_t nextHandle = 0x10000;  // one sequence for all kinds: no value names two objects
    std::vector<std::pair<size_t, uint8_t*>> freedPixels;  // large blocks kept for reuse
    std::map<std::string, int> calls;
    std::set<std::string> failing;  // creation functions a test makes fail
};

/// The tables; lock held.
SGdiState& gdi();

/// A new handle value for a record of `table`; lock held.
template <class TRecord>
uintptr_t addGdiRecord(TGdiTable<TRecord>& table, std::shared_ptr<TRecord> record) {
    uintptr_t handle = gdi().nextHandle++;
    table.emplace(handle, std::move(record));
    return handle;
}

/// The record of a live handle of this kind, or null with ERROR_INVALID_HANDLE.
template <class TRecord>
TRecord* findGdiRecord(TGdiTable<TRecord>& table, const void* handle) {
    auto found = table.find(reinterpret_cast<uintptr_t>(handle));
    if (found == table.end()) {
        setLastErrorCode(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    return found->second.get();
}

inline SDeviceContext* findDC(HDC dc) { return findGdiRecord(gdi().dcs, dc); }
inline SRegion* findRegion(HRGN region) { return findGdiRecord(gdi().regions, region); }
SFont* findFont(HFONT font);
/// The stock object of `index` (made on first use); lock held.
HGDIOBJ stockObject(int index);
/// Counts a call of `name`; false when a test makes it fail.
bool countGdiCall(const char* name);

/// Where a DC's pixels are: rows of BGRA, the place of device (0, 0) on them
/// and the part the DC may draw on (both in pixel coordinates).
struct STarget {
    uint8_t* firstRow = nullptr;
    ptrdiff_t stride = 0;
    int width = 0;
    int height = 0;
    POINT deviceOrigin;
    RECT area;
    uint32_t* row(int y) const { return reinterpret_cast<uint32_t*>(firstRow + y * stride); }
};

/// The pixels of `dc`, or false (a DC whose window is gone); lock held.
bool resolveTarget(const SDeviceContext& dc, STarget& target);
/// The part of the target that drawing may change: the area, within the
/// clip region; pixel coordinates.
void drawableRegion(const SDeviceContext& dc, const STarget& target, pixman_region32_t* into);
/// Logical point to pixel coordinates.
inline POINT toPixel(const SDeviceContext& dc, const STarget& target, int x, int y) {
    return POINT{x - dc.windowOrigin.x + target.deviceOrigin.x,
                 y - dc.windowOrigin.y + target.deviceOrigin.y};
}
/// Calls `paint(left, top, right, bottom)` for each part of `rect` (pixel
/// coordinates) that drawing may change.
template <class TPaint>
void forEachDrawable(const pixman_region32_t* drawable, const RECT& rect, TPaint&& paint) {
    if (isEmptyRect(rect))
        return;
    pixman_region32_t part;
    pixman_region32_init_rect(&part, rect.left, rect.top, uint32_t(rect.right - rect.left),
                              uint32_t(rect.bottom - rect.top));
    pixman_region32_intersect(&part, &part, const_cast<pixman_region32_t*>(drawable));
    int count = 0;
    const pixman_box32_t* boxes = pixman_region32_rectangles(&part, &count);
    for (int i = 0; i < count; ++i)
        paint(boxes[i].x1, boxes[i].y1, boxes[i].x2, boxes[i].y2);
    pixman_region32_fini(&part);
}
/// The drawing's region, made and freed around a call.
struct SDrawable {
    pixman_region32_t region;
    SDrawable(const SDeviceContext& dc, const STarget& target) {
        pixman_region32_init(&region);
        drawableRegion(dc, target, &region);
    }
    SDrawable(const SDrawable&) = delete;
    SDrawable& operator=(const SDrawable&) = delete;
    ~SDrawable() { pixman_region32_fini(&region); }
};

/// One drawing call: holds the lock and finds the DC, its pixels and the
/// part it may change. `ok` is false for a bad DC or a window that is gone.
class CDrawingScope {
public:
    explicit CDrawingScope(HDC handle) : m_locked(state().lock), m_dc(findDC(handle)) {
        m_ok = m_dc && resolveTarget(*m_dc, target);
        pixman_region32_init(&drawable);
        if (m_ok)
            drawableRegion(*m_dc, target, &drawable);
    }
    CDrawingScope(const CDrawingScope&) = delete;
    CDrawingScope& operator=(const CDrawingScope&) = delete;
    ~CDrawingScope() { pixman_region32_fini(&drawable); }

    bool ok() const { return m_ok; }
    SDeviceContext& dc() { return *m_dc; }
    POINT toPixel(int x, int y) const { return win32ui::toPixel(*m_dc, target, x, y); }
    /// A logical rectangle (normalised) in pixel coordinates.
    RECT toPixel(const RECT& rect) const {
        POINT a = toPixel(std::min(rect.left, rect.right), std::min(rect.top, rect.bottom));
        POINT b = toPixel(std::max(rect.left, rect.right), std::max(rect.top, rect.bottom));
        return RECT{a.x, a.y, b.x, b.y};
    }
    bool isDrawable(int x, int y) {
        const pixman_box32_t* box = pixman_region32_extents(&drawable);
        if (x < box->x1 || y < box->y1 || x >= box->x2 || y >= box->y2)
            return false;
        return pixman_region32_n_rects(&drawable) == 1 ||
               pixman_region32_contains_point(&drawable, x, y, nullptr);
    }
    /// Sets blue, green and red of each pixel of `rect` (pixel coordinates)
    /// that may be changed; alpha stays.
    void fill(const RECT& rect, uint32_t colour) {
        forEachDrawable(&drawable, rect, [&](int left, int top, int right, int bottom) {
            for (int y = top; y < bottom; ++y) {
                uint32_t* row = target.row(y);
                for (int x = left; x < right; ++x)
                    row[x] = (row[x] & 0xFF000000u) | colour;
            }
        });
    }

    STarget target;
    pixman_region32_t drawable;

private:
    std::lock_guard<std::recursive_mutex> m_locked;
    SDeviceContext* m_dc;
    bool m_ok = false;
};

/// COLORREF (0x00BBGGRR) as a BGRA pixel with alpha 0.
inline uint32_t toPixelColour(COLORREF colour) {
    return ((colour & 0xFF) << 16) | (colour & 0xFF00) | ((colour >> 16) & 0xFF);
}
/// A region's kind by its rectangle count.
int regionKind(const pixman_region32_t* region);
RECT toRect(const pixman_box32_t& box);

/// The colour of a brush handle (or a COLOR_* + 1 value); false for a hollow
/// or unknown brush; lock held.
bool brushColour(HBRUSH brush, COLORREF& colour);

}  // namespace win32ui
