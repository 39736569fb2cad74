// win32ui/device_contexts.cpp: the GDI handle tables and stock objects,
// device contexts (memory, window and paint DCs), their selected objects,
// modes, window origin and clip region.
#include <algorithm>
#include <cstring>

#include "gdi_objects.h"

namespace win32ui {
namespace {

constexpr int kStockBitmap = -1;  // the 1x1 bitmap of a new memory DC; no GetStockObject index

using SLock = std::lock_guard<std::recursive_mutex>;

LOGFONTW stockFont(LONG height, LONG weight) {
    LOGFONTW font;
    font.lfHeight = height;
    font.lfWeight = weight;
    // The name is shorter than the limit, so wcsncpy fills the rest with zeros and ends the
    // string.
    std::wcsncpy(font.lfFaceName, L"DejaVu Sans", LF_FACESIZE - 1);
    return font;
}

// Makes a new object at each call; stockObject calls it once for an index and keeps the handle.
// The `true` that ends each record marks it as stock, which makes DeleteObject leave it alone.
HGDIOBJ makeStockObject(int index) {
    SGdiState& table = gdi();
    auto brush = [&](COLORREF colour, bool hollow) {
        return addGdiRecord(table.brushes,
                            std::make_shared<SBrush>(SBrush{colour, hollow, true}));
    };
    auto pen = [&](int style, COLORREF colour) {
        return addGdiRecord(table.pens, std::make_shared<SPen>(SPen{style, 1, colour, true}));
    };
    auto font = [&](LOGFONTW logFont) {
        return addGdiRecord(table.fonts, std::make_shared<SFont>(SFont{logFont, true}));
    };
    uintptr_t handle = 0;
    switch (index) {
    case WHITE_BRUSH:
        handle = brush(0xFFFFFF, false);
        break;
    case BLACK_BRUSH:
        handle = brush(0, false);
        break;
    case NULL_BRUSH:
        handle = brush(0, true);
        break;
    case WHITE_PEN:
        handle = pen(PS_SOLID, 0xFFFFFF);
        break;
    case BLACK_PEN:
        handle = pen(PS_SOLID, 0);
        break;
    case NULL_PEN:
        handle = pen(PS_NULL, 0);
        break;
    case SYSTEM_FONT:
        handle = font(stockFont(-13, FW_BOLD));
        break;
    case DEFAULT_GUI_FONT:
        handle = font(stockFont(-11, FW_NORMAL));
        break;
    case kStockBitmap: {
        // One black pixel, as a new memory DC has in Win32.
        auto bitmap = std::make_shared<SBitmap>();
        // One 32-bit pixel in one row, so the size and the stride are both 4 bytes.
        bitmap->width = bitmap->height = 1;
        bitmap->memory = allocatePixels(4);
        bitmap->bytes = 4;
        bitmap->firstRow = bitmap->memory;
        bitmap->stride = 4;
        // The flag also lets many DCs hold this bitmap at once, since SelectObject records no
        // owner for a stock bitmap.
        bitmap->stock = true;
        handle = addGdiRecord(table.bitmaps, bitmap);
        break;
    }
    // An unknown index gives null, which stockObject does not cache.
    default:
        return nullptr;
    }
    return reinterpret_cast<HGDIOBJ>(handle);
}

// Gives the DC its starting pen, brush and font and enters it in the table. The caller must hold
// the state lock and must already have set a window or a bitmap, one of which resolveTarget needs.
HDC addDC(std::shared_ptr<SDeviceContext> dc) {
    dc->thread = std::this_thread::get_id();
    dc->pen = static_cast<HPEN>(stockObject(BLACK_PEN));
    dc->brush = static_cast<HBRUSH>(stockObject(WHITE_BRUSH));
    dc->font = static_cast<HFONT>(stockObject(SYSTEM_FONT));
    return reinterpret_cast<HDC>(addGdiRecord(gdi().dcs, std::move(dc)));
}

HDC makeWindowDC(HWND window, bool wholeWindow) {
    SLock locked(state().lock);
    // A null window means the screen and passes; a handle that is not in the window table fails.
    if (window && !findWindow(window))
        return nullptr;
    auto dc = std::make_shared<SDeviceContext>();
    dc->window = window;
    dc->wholeWindow = wholeWindow;
    if (!window)  // the screen: a DC that draws nowhere
        dc->bitmap = static_cast<HBITMAP>(stockObject(kStockBitmap));
    return addDC(std::move(dc));
}

// The common end of ReleaseDC, EndPaint and DeleteDC; 0 means the handle was unknown.
int releaseDC(HDC handle) {
    SLock locked(state().lock);
    SDeviceContext* dc = findDC(handle);
    if (!dc)
        return 0;
    // Frees the bitmap for other DCs and for DeleteObject, which refuses one still marked as
    // selected. The comparison with `handle` keeps a mark that belongs to another DC.
    if (SBitmap* bitmap = findGdiRecord(gdi().bitmaps, dc->bitmap);
        bitmap && bitmap->selectedInto == handle)
        bitmap->selectedInto = nullptr;
    gdi().dcs.erase(reinterpret_cast<uintptr_t>(handle));
    return 1;
}

template <class TRecord>
bool isStock(TGdiTable<TRecord>& table, HGDIOBJ object, bool& found) {
    auto entry = table.find(reinterpret_cast<uintptr_t>(object));
    found = entry != table.end();
    return found && entry->second->stock;
}

// The client rectangle moved to 0,0: {8, 30, 208, 130} becomes {0, 0, 200, 100}. resolveTarget
// relies on this when it takes right and bottom as width and height.
RECT clientSize(const SWindow& window) {
    RECT client = clientRectInWindow(window);
    return RECT{0, 0, client.right - client.left, client.bottom - client.top};
}

}  // namespace

SGdiState& gdi() {
    // Never freed, like the window table: global objects may release GDI
    // objects after static data is gone.
    static SGdiState* const instance = new SGdiState;
    return *instance;
}

// Answers the same handle for an index each time. Stock objects have to be made through here,
// because getGdiObjectCount subtracts the size of this cache. The caller holds the state lock.
HGDIOBJ stockObject(int index) {
    SGdiState& table = gdi();
    auto found = table.stock.find(index);
    if (found != table.stock.end())
        return found->second;
    HGDIOBJ object = makeStockObject(index);
    if (object)
        table.stock.emplace(index, object);
    return object;
}

SFont* findFont(HFONT font) { return findGdiRecord(gdi().fonts, font); }

// The call is counted before the failure test, so a call that setCreationFails makes fail shows in
// the counts too.
bool countGdiCall(const char* name) {
    ++gdi().calls[name];
    if (!gdi().failing.count(name))
        return true;
    setLastErrorCode(ERROR_NOT_ENOUGH_MEMORY);
    return false;
}

int regionKind(const pixman_region32_t* region) {
    int count = pixman_region32_n_rects(const_cast<pixman_region32_t*>(region));
    return count == 0 ? NULLREGION : count == 1 ? SIMPLEREGION : COMPLEXREGION;
}

RECT toRect(const pixman_box32_t& box) { return RECT{box.x1, box.y1, box.x2, box.y2}; }

bool brushColour(HBRUSH handle, COLORREF& colour) {
    uintptr_t value = reinterpret_cast<uintptr_t>(handle);
    // Win32 lets a small number stand in for a brush handle: 6 is COLOR_WINDOW + 1 and reads
    // system colour 5. A real table handle must therefore lie above 31.
    if (value > 0 && value <= 31) {  // COLOR_* + 1
        colour = GetSysColor(int(value) - 1);
        return true;
    }
    auto found = gdi().brushes.find(value);
    // A hollow brush answers false just as an unknown handle does, so the caller has no colour to
    // fill with.
    if (found == gdi().brushes.end() || found->second->hollow)
        return false;
    colour = found->second->colour;
    return true;
}

// Finds the pixels a DC draws on, where its 0,0 lies in them and which part it may touch. Without
// a window that is the whole selected bitmap. With one it is the surface of the top-level window,
// which its child windows share. The target holds raw pointers into that memory, so keep the state
// lock while using it.
bool resolveTarget(const SDeviceContext& dc, STarget& target) {
    if (!dc.window) {
        SBitmap* bitmap = findGdiRecord(gdi().bitmaps, dc.bitmap);
        if (!bitmap)
            return false;
        target.firstRow = bitmap->firstRow;
        target.stride = bitmap->stride;
        target.width = bitmap->width;
        target.height = bitmap->height;
        target.deviceOrigin = POINT{0, 0};
        target.area = RECT{0, 0, bitmap->width, bitmap->height};
        return true;
    }
    SUiState& ui = state();
    auto window = ui.windows.find(dc.window);
    auto top = ui.windows.find(topLevelOf(dc.window));
    if (window == ui.windows.end() || top == ui.windows.end())
        return false;
    const SWindow& topWindow = *top->second;
    POINT topClient = clientOriginOnScreen(topWindow);
    POINT client = clientOriginOnScreen(*window->second);
    RECT inWindow = clientRectInWindow(*window->second);
    // The surface starts at the top-level window's client corner, so the origin is taken relative
    // to that. With the top client at 100,100 on the screen and a child's client at 110,130, the
    // origin is 10,30.
    POINT origin{client.x - topClient.x, client.y - topClient.y};
    RECT size = clientSize(*window->second);
    // A whole-window DC starts at the window's own corner: with a frame of 2 pixels at the left
    // and top, the origin 10,30 moves back to 8,28, and the size grows to the full window.
    if (dc.wholeWindow) {
        origin.x -= inWindow.left;
        origin.y -= inWindow.top;
        const RECT& rect = window->second->rect;
        size = RECT{0, 0, rect.right - rect.left, rect.bottom - rect.top};
    }
    RECT area{origin.x, origin.y, origin.x + size.right, origin.y + size.bottom};
    // A paint DC may touch just the update area, which is in client coordinates and so is moved by
    // the client origin. With the origin 10,30, an update area of {5, 5, 50, 20} limits drawing to
    // {15, 35, 60, 50}.
    if (dc.paint)
        area = RECT{std::max(area.left, LONG(client.x - topClient.x + dc.paintArea.left)),
                    std::max(area.top, LONG(client.y - topClient.y + dc.paintArea.top)),
                    std::min(area.right, LONG(client.x - topClient.x + dc.paintArea.right)),
                    std::min(area.bottom, LONG(client.y - topClient.y + dc.paintArea.bottom))};
    // A child may reach past the edges of its top-level window, and a frame lies at negative
    // coordinates; without this cut, drawing would run outside the surface.
    area = RECT{std::max<LONG>(area.left, 0), std::max<LONG>(area.top, 0),
                std::min<LONG>(area.right, topWindow.surfaceSize.cx),
                std::min<LONG>(area.bottom, topWindow.surfaceSize.cy)};
    // Parts that do not overlap leave right below left or bottom below top. drawableRegion casts
    // the differences to unsigned, where a negative one would become a huge width.
    if (isEmptyRect(area))
        area = RECT{};
    auto* pixels = const_cast<uint32_t*>(topWindow.surface.data());
    target.firstRow = reinterpret_cast<uint8_t*>(pixels);
    // Four bytes a pixel with no padding between rows: a surface 200 pixels wide has a stride of
    // 800.
    target.stride = ptrdiff_t(topWindow.surfaceSize.cx) * 4;
    target.width = topWindow.surfaceSize.cx;
    target.height = topWindow.surfaceSize.cy;
    target.deviceOrigin = origin;
    target.area = area;
    return true;
}

// Initialises `into`, which must not hold a region yet and has to be released with
// pixman_region32_fini afterwards. The result is in the coordinates of the target's pixels.
void drawableRegion(const SDeviceContext& dc, const STarget& target, pixman_region32_t* into) {
    const RECT& area = target.area;
    pixman_region32_init_rect(into, area.left, area.top, uint32_t(area.right - area.left),
                              uint32_t(area.bottom - area.top));
    if (dc.clip) {
        // The DC's clip counts from the DC's own origin and has to be moved to the target's. The
        // move changes a region in place, so it is done on a copy; otherwise the clip would wander
        // with each drawing call.
        SRegion clip(*dc.clip);
        pixman_region32_translate(&clip.region, target.deviceOrigin.x, target.deviceOrigin.y);
        pixman_region32_intersect(into, into, &clip.region);
    }
}

HDC GetDC(HWND window) {
    return guarded<HDC>(nullptr, "GetDC", [&] { return makeWindowDC(window, false); });
}

HDC GetWindowDC(HWND window) {
    return guarded<HDC>(nullptr, "GetWindowDC", [&] { return makeWindowDC(window, true); });
}

// The DC is found by its handle alone; the window is not compared.
int ReleaseDC(HWND, HDC dc) {
    return guarded<int>(0, "ReleaseDC", [&] { return releaseDC(dc); });
}

HDC BeginPaint(HWND window, PAINTSTRUCT* paint) {
    return guarded<HDC>(nullptr, "BeginPaint", [&]() -> HDC {
        if (!paint || !findOwnWindow(window))
            return nullptr;
        // The update area must be read before ValidateRect empties it.
        RECT update{};
        // GetUpdateRect sends WM_ERASEBKGND when the update asked for it.
        GetUpdateRect(window, &update, TRUE);
        ValidateRect(window, nullptr);
        // The lock is taken only now, so that this function does not hold it while the window
        // procedure runs for WM_ERASEBKGND.
        SLock locked(state().lock);
        auto dc = std::make_shared<SDeviceContext>();
        dc->window = window;
        // This flag and paintArea make resolveTarget confine the drawing to the update area.
        dc->paint = true;
        dc->paintArea = update;
        *paint = PAINTSTRUCT{};
        paint->rcPaint = update;
        paint->hdc = addDC(std::move(dc));
        return paint->hdc;
    });
}

// Gives back the DC and nothing more, as BeginPaint has already validated the window.
BOOL EndPaint(HWND, const PAINTSTRUCT* paint) {
    return guarded<BOOL>(FALSE, "EndPaint",
                         [&]() -> BOOL { return paint && releaseDC(paint->hdc) ? TRUE : FALSE; });
}

HDC CreateCompatibleDC(HDC) {
    return guarded<HDC>(nullptr, "CreateCompatibleDC", [&]() -> HDC {
        SLock locked(state().lock);
        if (!countGdiCall("CreateCompatibleDC"))
            return nullptr;
        auto dc = std::make_shared<SDeviceContext>();
        // Until the caller selects a bitmap of its own, the DC's drawing area is this single
        // pixel.
        dc->bitmap = static_cast<HBITMAP>(stockObject(kStockBitmap));
        return addDC(std::move(dc));
    });
}

BOOL DeleteDC(HDC dc) {
    return guarded<BOOL>(FALSE, "DeleteDC", [&] { return releaseDC(dc) ? TRUE : FALSE; });
}

// The object's kind is found by looking the handle up in one table after another, so a handle
// value must not occur in two of them. A null object changes nothing and answers null.
HGDIOBJ SelectObject(HDC handle, HGDIOBJ object) {
    return guarded<HGDIOBJ>(nullptr, "SelectObject", [&]() -> HGDIOBJ {
        SLock locked(state().lock);
        SDeviceContext* dc = findDC(handle);
        if (!dc || !object)
            return nullptr;
        SGdiState& table = gdi();
        uintptr_t key = reinterpret_cast<uintptr_t>(object);
        auto swap = [&](auto& slot) -> HGDIOBJ {
            HGDIOBJ previous = slot;
            slot = static_cast<std::remove_reference_t<decltype(slot)>>(object);
            return previous;
        };
        if (auto bitmap = table.bitmaps.find(key); bitmap != table.bitmaps.end()) {
            // A window DC takes no bitmap, and a bitmap can be in one DC at a time; selecting it
            // again into the DC that holds it is allowed.
            if (dc->window || (bitmap->second->selectedInto && bitmap->second->selectedInto != handle))
                return nullptr;
            // The old bitmap must be released before the new one is marked. When both are the same
            // bitmap, the other order would clear the mark just set.
            if (SBitmap* previous = findGdiRecord(table.bitmaps, dc->bitmap))
                previous->selectedInto = nullptr;
            bitmap->second->selectedInto = bitmap->second->stock ? nullptr : handle;
            return swap(dc->bitmap);
        }
        if (table.brushes.count(key))
            return swap(dc->brush);
        if (table.pens.count(key))
            return swap(dc->pen);
        if (table.fonts.count(key))
            return swap(dc->font);
        // A region becomes the clip as a copy, and the answer is its kind, such as SIMPLEREGION,
        // cast to a handle. Do not select that value back as an object.
        if (table.regions.count(key))
            return reinterpret_cast<HGDIOBJ>(
                uintptr_t(SelectClipRgn(handle, static_cast<HRGN>(object))));
        setLastErrorCode(ERROR_INVALID_HANDLE);
        return nullptr;
    });
}

HGDIOBJ GetCurrentObject(HDC handle, UINT kind) {
    SLock locked(state().lock);
    SDeviceContext* dc = findDC(handle);
    if (!dc)
        return nullptr;
    switch (kind) {
    case OBJ_PEN:
        return dc->pen;
    case OBJ_BRUSH:
        return dc->brush;
    case OBJ_FONT:
        return dc->font;
    case OBJ_BITMAP:
        // A window DC has no bitmap to show, since it draws on the window's surface.
        return dc->window ? nullptr : dc->bitmap;
    default:
        return nullptr;
    }
}

BOOL DeleteObject(HGDIOBJ object) {
    return guarded<BOOL>(FALSE, "DeleteObject", [&]() -> BOOL {
        SLock locked(state().lock);
        SGdiState& table = gdi();
        uintptr_t key = reinterpret_cast<uintptr_t>(object);
        bool found = false;
        // Stock objects stay; deleting one succeeds and does nothing.
        if (isStock(table.brushes, object, found) || isStock(table.pens, object, found) ||
            isStock(table.fonts, object, found) || isStock(table.bitmaps, object, found))
            return TRUE;
        if (auto bitmap = table.bitmaps.find(key); bitmap != table.bitmaps.end()) {
            if (bitmap->second->selectedInto)
                return FALSE;  // Win32 refuses a bitmap still selected
            table.bitmaps.erase(bitmap);
            return TRUE;
        }
        // erase answers how many records it removed, so the chain stops at the table that held the
        // handle.
        if (table.brushes.erase(key) || table.pens.erase(key) || table.fonts.erase(key) ||
            table.regions.erase(key))
            return TRUE;
        setLastErrorCode(ERROR_INVALID_HANDLE);
        return FALSE;
    });
}

HGDIOBJ GetStockObject(int index) {
    return guarded<HGDIOBJ>(nullptr, "GetStockObject", [&]() -> HGDIOBJ {
        SLock locked(state().lock);
        // Negative numbers are refused here because kStockBitmap uses one; that bitmap stays
        // internal.
        return index >= 0 ? stockObject(index) : nullptr;
    });
}

int GetObjectW(HGDIOBJ object, int size, void* buffer) {
    SLock locked(state().lock);
    SGdiState& table = gdi();
    uintptr_t key = reinterpret_cast<uintptr_t>(object);
    if (auto bitmap = table.bitmaps.find(key); bitmap != table.bitmaps.end()) {
        // A null buffer asks for the size needed. A bitmap's data is then given whole or not at
        // all, while a font's may be cut to the buffer size.
        if (!buffer)
            return int(sizeof(BITMAP));
        if (size < int(sizeof(BITMAP)))
            return 0;
        const SBitmap& record = *bitmap->second;
        BITMAP info;
        info.bmWidth = record.width;
        info.bmHeight = record.height;
        info.bmWidthBytes = record.width * 4;
        info.bmPlanes = 1;
        info.bmBitsPixel = 32;
        // bmBits is the lowest address of the pixels. With a negative stride the first row lies
        // highest: for 3 rows and a stride of -40, the address is firstRow - 80. For a stock
        // bitmap it is null.
        info.bmBits = record.stock ? nullptr
                                   : (record.stride > 0 ? record.firstRow
                                                        : record.firstRow +
                                                              (record.height - 1) * record.stride);
        std::memcpy(buffer, &info, sizeof info);
        return int(sizeof info);
    }
    if (auto font = table.fonts.find(key); font != table.fonts.end()) {
        if (!buffer)
            return int(sizeof(LOGFONTW));
        int bytes = std::min<int>(size, sizeof(LOGFONTW));
        if (bytes <= 0)
            return 0;
        std::memcpy(buffer, &font->second->logFont, size_t(bytes));
        return bytes;
    }
    setLastErrorCode(ERROR_INVALID_HANDLE);
    return 0;
}

int GetDeviceCaps(HDC handle, int index) {
    // The host pointer is copied under the lock, and the calls below run after this scope has
    // released it.
    IDisplayHost* host;
    {
        SLock locked(state().lock);
        if (!findDC(handle))
            return 0;
        host = state().host;
    }
    switch (index) {
    case LOGPIXELSX:
    case LOGPIXELSY:
        // Without a display host the usual 96 dots per inch are reported.
        return host ? host->getDpi() : 96;
    case HORZRES:
        return GetSystemMetrics(SM_CXSCREEN);
    case VERTRES:
        return GetSystemMetrics(SM_CYSCREEN);
    case BITSPIXEL:
        return 32;
    case PLANES:
        return 1;
    default:
        return 0;
    }
}

namespace {

/// Reads and replaces one value of a DC; `failed` for a bad handle.
template <class TValue, class TMember>
TValue exchange(HDC handle, TMember SDeviceContext::*member, TValue value, TValue failed) {
    SLock locked(state().lock);
    SDeviceContext* dc = findDC(handle);
    if (!dc)
        return failed;
    // The member's type may differ from TValue, so the old value is converted before it is
    // replaced.
    TValue previous = TValue(dc->*member);
    dc->*member = value;
    return previous;
}

}  // namespace

int SetBkMode(HDC dc, int mode) {
    // 0 is neither of the two modes, so it can tell a failure apart from a previous mode.
    if (mode != TRANSPARENT && mode != OPAQUE) {
        setLastErrorCode(ERROR_INVALID_PARAMETER);
        return 0;
    }
    return exchange(dc, &SDeviceContext::backgroundMode, mode, 0);
}

int GetBkMode(HDC handle) {
    SLock locked(state().lock);
    SDeviceContext* dc = findDC(handle);
    return dc ? dc->backgroundMode : 0;
}

COLORREF SetBkColor(HDC dc, COLORREF colour) {
    // The top byte is dropped: 0x02FF0000 is kept as 0xFF0000. A stored colour set here therefore
    // cannot equal CLR_INVALID, the answer for a bad handle.
    return exchange(dc, &SDeviceContext::backgroundColour, colour & 0xFFFFFF, CLR_INVALID);
}

COLORREF SetTextColor(HDC dc, COLORREF colour) {
    return exchange(dc, &SDeviceContext::textColour, colour & 0xFFFFFF, CLR_INVALID);
}

COLORREF GetTextColor(HDC handle) {
    SLock locked(state().lock);
    SDeviceContext* dc = findDC(handle);
    return dc ? dc->textColour : CLR_INVALID;
}

int SetMapMode(HDC dc, int mode) {
    // Only MM_TEXT: one logical unit is one pixel.
    if (mode != MM_TEXT) {
        setLastErrorCode(ERROR_INVALID_PARAMETER);
        return 0;
    }
    return exchange(dc, &SDeviceContext::mapMode, mode, 0);
}

BOOL OffsetWindowOrgEx(HDC handle, int dx, int dy, POINT* previous) {
    SLock locked(state().lock);
    SDeviceContext* dc = findDC(handle);
    if (!dc)
        return FALSE;
    // The old origin is written out before the shift, so a caller can return to it. Offsets add
    // up: 10 moved by 5 gives 15.
    if (previous)
        *previous = dc->windowOrigin;
    dc->windowOrigin.x += dx;
    dc->windowOrigin.y += dy;
    return TRUE;
}

BOOL GetWindowOrgEx(HDC handle, POINT* origin) {
    SLock locked(state().lock);
    SDeviceContext* dc = findDC(handle);
    if (!dc || !origin)
        return FALSE;
    *origin = dc->windowOrigin;
    return TRUE;
}

int GetClipBox(HDC handle, RECT* box) {
    SLock locked(state().lock);
    SDeviceContext* dc = findDC(handle);
    STarget target;
    if (!dc || !box || !resolveTarget(*dc, target))
        return ERROR_REGION;
    SDrawable drawable(*dc, target);
    // The pointer leads into drawable.region and is valid only as long as `drawable` lives.
    pixman_box32_t* extents = pixman_region32_extents(&drawable.region);
    int kind = regionKind(&drawable.region);
    *box = kind == NULLREGION ? RECT{} : toRect(*extents);
    // An empty box stays {0, 0, 0, 0} and is not shifted.
    if (kind != NULLREGION) {
        // Back to logical coordinates.
        LONG dx = dc->windowOrigin.x - target.deviceOrigin.x;
        // The target's origin is taken off and the window origin added: a left edge at 15 with a
        // target origin of 10 and a window origin of 3 gives 8.
        LONG dy = dc->windowOrigin.y - target.deviceOrigin.y;
        *box = RECT{box->left + dx, box->top + dy, box->right + dx, box->bottom + dy};
    }
    return kind;
}

int GetClipRgn(HDC handle, HRGN region) {
    SLock locked(state().lock);
    SDeviceContext* dc = findDC(handle);
    SRegion* into = findRegion(region);
    if (!dc || !into)
        return -1;
    // 0 means that no clip is set and leaves the caller's region as it was; it differs from -1,
    // the answer for a bad handle.
    if (!dc->clip)
        return 0;
    pixman_region32_copy(&into->region, &dc->clip->region);
    return 1;
}

int GetMetaRgn(HDC handle, HRGN region) {
    SLock locked(state().lock);
    if (!findDC(handle) || !findRegion(region))
        return 0;
    return 0;  // no call here sets a meta region
}

int SelectClipRgn(HDC handle, HRGN region) {
    SLock locked(state().lock);
    SDeviceContext* dc = findDC(handle);
    if (!dc)
        return ERROR_REGION;
    if (!region) {
        // Without a clip the whole target area can be drawn on again.
        dc->clip.reset();
        return SIMPLEREGION;
    }
    SRegion* source = findRegion(region);
    // A bad region handle leaves the present clip in force.
    if (!source)
        return ERROR_REGION;
    // The DC keeps its own copy, so the caller may change or delete the region afterwards.
    dc->clip = std::make_unique<SRegion>(*source);
    return regionKind(&dc->clip->region);
}

int IntersectClipRect(HDC handle, int left, int top, int right, int bottom) {
    SLock locked(state().lock);
    SDeviceContext* dc = findDC(handle);
    if (!dc)
        return ERROR_REGION;
    // The corners may come in either order, and the window origin turns logical into device
    // coordinates. Left 30 and right 10 with an origin of 5 give x = 5 and a width of 20.
    // SelectClipRgn applies no such shift to its region.
    int x = std::min(left, right) - dc->windowOrigin.x;
    int y = std::min(top, bottom) - dc->windowOrigin.y;
    pixman_region32_t rect;
    pixman_region32_init_rect(&rect, x, y, uint32_t(std::abs(right - left)),
                              uint32_t(std::abs(bottom - top)));
    // No clip means no limit, so the rectangle itself becomes the first clip; later calls can only
    // shrink it.
    if (dc->clip) {
        pixman_region32_intersect(&dc->clip->region, &dc->clip->region, &rect);
    } else {
        dc->clip = std::make_unique<SRegion>();
        pixman_region32_copy(&dc->clip->region, &rect);
    }
    pixman_region32_fini(&rect);
    // If nothing is left the answer is NULLREGION, and the empty clip stays set and blocks all
    // drawing until SelectClipRgn replaces or removes it.
    return regionKind(&dc->clip->region);
}

}  // namespace win32ui

namespace win32ui::test {

int getGdiCallCount(const char* function) {
    std::lock_guard<std::recursive_mutex> locked(state().lock);
    // find is used so that asking about a function not yet called adds no entry.
    auto found = gdi().calls.find(function ? function : "");
    return found == gdi().calls.end() ? 0 : found->second;
}

void resetGdiCallCounts() {
    std::lock_guard<std::recursive_mutex> locked(state().lock);
    // Only the counts are cleared; failures set with setCreationFails stay on.
    gdi().calls.clear();
}

void setExtCreateRegionFails(bool fails) { setCreationFails("ExtCreateRegion", fails); }

void setCreationFails(const char* function, bool fails) {
    // The setting lasts until it is turned off and works for functions that ask countGdiCall under
    // exactly this name.
    std::lock_guard<std::recursive_mutex> locked(state().lock);
    if (fails)
        gdi().failing.insert(function);
    else
        gdi().failing.erase(function);
}

int getGdiObjectCount() {
    std::lock_guard<std::recursive_mutex> locked(state().lock);
    SGdiState& table = gdi();
    size_t count = table.dcs.size() + table.bitmaps.size() + table.brushes.size() +
                   table.pens.size() + table.fonts.size() + table.regions.size();
    // Stock objects stay in the tables for good and would look like leaks. A first
    // CreateCompatibleDC can add one DC and four stock objects, the bitmap, pen, brush and font: 5
    // - 4 counts as 1.
    return int(count - table.stock.size());
}

}  // namespace win32ui::test
