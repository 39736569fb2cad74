// win32ui/regions.cpp: GDI regions as pixman regions, and window regions.
#include <algorithm>
#include <cstring>

#include "gdi_objects.h"

namespace win32ui {
namespace {

using SLock = std::lock_guard<std::recursive_mutex>;

// Gives the region its handle by adding it to the GDI table. The callers here hold the state lock
// and add a region only once it is fully built, so a failed call leaves no handle behind.
HRGN addRegion(std::shared_ptr<SRegion> region) {
    return reinterpret_cast<HRGN>(addGdiRecord(gdi().regions, std::move(region)));
}

// Replaces the contents of an already initialised region; the old contents are released first, or
// their storage would leak. Edges may come in either order: left 10 and right 4 give x 4 and width
// 6. Equal edges give an empty region.
void setRect(pixman_region32_t* region, int left, int top, int right, int bottom) {
    int x = std::min(left, right);
    int y = std::min(top, bottom);
    pixman_region32_fini(region);
    pixman_region32_init_rect(region, x, y, uint32_t(std::abs(right - left)),
                              uint32_t(std::abs(bottom - top)));
}

// Copies the region's boxes out as RECTs, in pixman's order: bands from top to bottom, left to
// right within a band, with no overlaps. The copy stays valid after the region changes or is
// deleted, which SetWindowRgn relies on.
std::vector<RECT> rectsOf(const pixman_region32_t* region) {
    int count = 0;
    const pixman_box32_t* boxes =
        pixman_region32_rectangles(const_cast<pixman_region32_t*>(region), &count);
    std::vector<RECT> rects;
    rects.reserve(size_t(count));
    for (int i = 0; i < count; ++i)
        rects.push_back(toRect(boxes[i]));
    return rects;
}

/// The union of `boxes` (any order, overlapping or not) into `into`.
/// pixman's own validation of unbanded rectangles (tall columns beside short
/// runs, as masks give them) reallocates per band; uniting halves of the
/// list recursively keeps each box copied about log(n) times.
bool uniteBoxes(const std::vector<pixman_box32_t>& boxes, pixman_region32_t* into) {
    // A local struct because a lambda cannot easily call itself. Each call adds to what `into`
    // already holds, so the caller passes an empty region to get the union of the boxes alone.
    struct SUnite {
        static bool range(const pixman_box32_t* first, size_t count, pixman_region32_t* into) {
            // Short runs are added box by box, stopping at the first failed allocation. An empty
            // list succeeds and leaves `into` as it was.
            if (count <= 16) {
                bool done = true;
                for (size_t i = 0; i < count && done; ++i)
                    done = pixman_region32_union_rect(into, into, first[i].x1, first[i].y1,
                                                      uint32_t(first[i].x2 - first[i].x1),
                                                      uint32_t(first[i].y2 - first[i].y1));
                return done;
            }
            // The first half grows `into` itself and only the second half needs a region of its
            // own. 40 boxes split into 20 and 20, then into four runs of 10, which are short
            // enough to add directly.
            SRegion second;
            return range(first, count / 2, into) &&
                   range(first + count / 2, count - count / 2, &second.region) &&
                   pixman_region32_union(into, into, &second.region);
        }
    };
    return SUnite::range(boxes.data(), boxes.size(), into);
}

}  // namespace

// Corners may be given in any order, since setRect sorts them. An exception inside the body is
// meant to end in the null result given to guarded.
HRGN CreateRectRgn(int left, int top, int right, int bottom) {
    return guarded<HRGN>(nullptr, "CreateRectRgn", [&] {
        SLock locked(state().lock);
        auto region = std::make_shared<SRegion>();
        setRect(&region->region, left, top, right, bottom);
        return addRegion(std::move(region));
    });
}

// Builds a region from a header and a list of rectangles, which may overlap and come in any order.
// The input is checked in full before anything is read from the buffer, and the handle is made
// last.
HRGN ExtCreateRegion(const XFORM* transform, DWORD size, const RGNDATA* data) {
    return guarded<HRGN>(nullptr, "ExtCreateRegion", [&]() -> HRGN {
        SLock locked(state().lock);
        if (!countGdiCall("ExtCreateRegion"))
            return nullptr;
        // Transforms are not stood in; the header and the rectangles must
        // fit the size given.
        if (transform || !data || size < sizeof(RGNDATAHEADER) ||
            data->rdh.dwSize != sizeof(RGNDATAHEADER) || data->rdh.iType != RDH_RECTANGLES ||
            data->rdh.nCount > (size - sizeof(RGNDATAHEADER)) / sizeof(RECT)) {
            setLastErrorCode(ERROR_INVALID_PARAMETER);
            return nullptr;
        }
        std::vector<pixman_box32_t> boxes;
        // The count has been checked against `size` by now, so this reserve cannot be driven by a
        // count larger than the data. That check divides instead of multiplying, so a huge count
        // cannot wrap: 72 bytes less the 32-byte header leave 40, room for 2 rectangles of 16
        // bytes.
        boxes.reserve(data->rdh.nCount);
        const char* bytes = data->Buffer;
        for (DWORD i = 0; i < data->rdh.nCount; ++i) {
            RECT rect;
            // Buffer is a plain char array, so each RECT is copied out instead of being read
            // through a cast pointer. Empty rectangles are then dropped, as they add no area; if
            // none remain, the result is a valid empty region.
            std::memcpy(&rect, bytes + i * sizeof(RECT), sizeof rect);
            if (!isEmptyRect(rect))
                boxes.push_back(pixman_box32_t{rect.left, rect.top, rect.right, rect.bottom});
        }
        auto region = std::make_shared<SRegion>();
        if (!uniteBoxes(boxes, &region->region)) {
            setLastErrorCode(ERROR_NOT_ENOUGH_MEMORY);
            return nullptr;
        }
        return addRegion(std::move(region));
    });
}

// Writes the combination of `first` and `second` into `target`, which must already exist and may
// be one of the sources. The return value is the kind of the result, or ERROR_REGION on failure.
int CombineRgn(HRGN target, HRGN first, HRGN second, int mode) {
    return guarded<int>(ERROR_REGION, "CombineRgn", [&]() -> int {
        SLock locked(state().lock);
        countGdiCall("CombineRgn");
        SRegion* into = findRegion(target);
        SRegion* a = findRegion(first);
        // RGN_COPY ignores `second`, so callers may pass null there; aliasing it to `a` lets the
        // check below serve every mode.
        SRegion* b = mode == RGN_COPY ? a : findRegion(second);
        if (!into || !a || !b)
            return ERROR_REGION;
        bool done = true;
        switch (mode) {
        case RGN_COPY:
            done = pixman_region32_copy(&into->region, &a->region);
            break;
        case RGN_AND:
            done = pixman_region32_intersect(&into->region, &a->region, &b->region);
            break;
        case RGN_OR:
            done = pixman_region32_union(&into->region, &a->region, &b->region);
            break;
        case RGN_DIFF:
            done = pixman_region32_subtract(&into->region, &a->region, &b->region);
            break;
        case RGN_XOR: {
            // The exclusive or is the union of both differences. They go into temporaries because
            // `into` may be `a` or `b`: writing the first difference there would spoil the input
            // of the second.
            SRegion onlyA;
            SRegion onlyB;
            done = pixman_region32_subtract(&onlyA.region, &a->region, &b->region) &&
                   pixman_region32_subtract(&onlyB.region, &b->region, &a->region) &&
                   pixman_region32_union(&into->region, &onlyA.region, &onlyB.region);
            break;
        }
        default:
            setLastErrorCode(ERROR_INVALID_PARAMETER);
            return ERROR_REGION;
        }
        if (!done) {
            setLastErrorCode(ERROR_NOT_ENOUGH_MEMORY);
            return ERROR_REGION;
        }
        return regionKind(&into->region);
    });
}

// Reshapes an existing region in place, so its handle stays valid. Edges are sorted as in
// CreateRectRgn.
BOOL SetRectRgn(HRGN handle, int left, int top, int right, int bottom) {
    SLock locked(state().lock);
    SRegion* region = findRegion(handle);
    if (!region)
        return FALSE;
    setRect(&region->region, left, top, right, bottom);
    return TRUE;
}

int OffsetRgn(HRGN handle, int dx, int dy) {
    SLock locked(state().lock);
    SRegion* region = findRegion(handle);
    if (!region)
        return ERROR_REGION;
    // Moves the region by a relative amount, so repeated calls add up; its shape and kind stay the
    // same.
    pixman_region32_translate(&region->region, dx, dy);
    return regionKind(&region->region);
}

// Gives the smallest rectangle around the region. An empty region succeeds with NULLREGION and an
// all-zero box, while ERROR_REGION leaves the box untouched.
int GetRgnBox(HRGN handle, RECT* box) {
    SLock locked(state().lock);
    SRegion* region = findRegion(handle);
    if (!region || !box)
        return ERROR_REGION;
    int kind = regionKind(&region->region);
    *box = kind == NULLREGION ? RECT{} : toRect(*pixman_region32_extents(&region->region));
    return kind;
}

BOOL EqualRgn(HRGN first, HRGN second) {
    SLock locked(state().lock);
    SRegion* a = findRegion(first);
    SRegion* b = findRegion(second);
    if (!a || !b)
        return ERROR_REGION;
    return pixman_region32_equal(&a->region, &b->region) ? TRUE : FALSE;
}

// Left and top edges are inside, right and bottom edges are not: a region from 0 to 10 contains x
// 9 but not x 10. An unknown handle contains no point.
BOOL PtInRegion(HRGN handle, int x, int y) {
    SLock locked(state().lock);
    SRegion* region = findRegion(handle);
    return region && pixman_region32_contains_point(&region->region, x, y, nullptr) ? TRUE
                                                                                     : FALSE;
}

// Meant to be called twice: first with null data to learn the size, then with a buffer at least
// that large. Three rectangles need 32 + 3 * 16 = 80 bytes. A buffer that is too small is left
// untouched and the needed size is returned again; 0 means an unknown handle.
DWORD GetRegionData(HRGN handle, DWORD size, RGNDATA* data) {
    SLock locked(state().lock);
    SRegion* region = findRegion(handle);
    if (!region)
        return 0;
    std::vector<RECT> rects = rectsOf(&region->region);
    DWORD needed = DWORD(sizeof(RGNDATAHEADER) + rects.size() * sizeof(RECT));
    if (!data || size < needed)
        return needed;
    data->rdh = RGNDATAHEADER{};
    data->rdh.iType = RDH_RECTANGLES;
    data->rdh.nCount = DWORD(rects.size());
    data->rdh.nRgnSize = DWORD(rects.size() * sizeof(RECT));
    // An empty region has no bounds to report, so rcBound keeps the zeros set above.
    if (!rects.empty())
        data->rdh.rcBound = toRect(*pixman_region32_extents(&region->region));
    std::memcpy(data->Buffer, rects.data(), rects.size() * sizeof(RECT));
    return needed;
}

BOOL DeleteRgn(HRGN region) { return DeleteObject(region); }

// Gives the window a region, or removes it when `region` is null. On success the handle is used up
// and the caller must not use or delete it; on failure the caller still has it.
int SetWindowRgn(HWND handle, HRGN region, BOOL) {
    return guarded<int>(0, "SetWindowRgn", [&]() -> int {
        PWindow window = findOwnWindow(handle);
        if (!window)
            return 0;
        {
            SLock locked(state().lock);
            SRegion* record = region ? findRegion(region) : nullptr;
            if (region && !record) {
                setLastErrorCode(ERROR_INVALID_PARAMETER);
                return 0;
            }
            // The window owns the region from now on; it keeps its bands.
            window->hasRegion = record != nullptr;
            // The rectangles are copied before the erase below, which may free the record.
            // hasRegion is kept apart from the list because an empty region and no region both
            // have an empty list.
            window->region = record ? rectsOf(&record->region) : std::vector<RECT>{};
            if (record)
                gdi().regions.erase(reinterpret_cast<uintptr_t>(region));
        }
        // Called after this function's lock scope has ended, so the host is told once the new
        // region is in place.
        notifyHost(handle, EHostChange::region);
        return 1;
    });
}

int GetWindowRgnBox(HWND handle, RECT* box) {
    PWindow window = findWindow(handle);
    if (!window || !box)
        return ERROR_REGION;
    SLock locked(state().lock);
    if (!window->hasRegion)
        return ERROR_REGION;
    // An all-zero box means nothing has been gathered yet, so the first rectangle is taken whole;
    // merging with the zeros would pull the box to the origin. (10,10,20,20) and (15,30,40,50)
    // give (10,10,40,50).
    RECT bounds{};
    for (const RECT& rect : window->region)
        bounds = isEmptyRect(bounds) ? rect
                                     : RECT{std::min(bounds.left, rect.left),
                                            std::min(bounds.top, rect.top),
                                            std::max(bounds.right, rect.right),
                                            std::max(bounds.bottom, rect.bottom)};
    *box = bounds;
    // The list holds separate bands, so its length tells the kind: none is empty, one is a plain
    // rectangle, more is complex.
    return window->region.empty() ? NULLREGION
                                  : window->region.size() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

// False means there is no region to apply. True with an empty list means the window has a region
// that covers nothing, so callers must not treat the two alike.
bool getWindowRegionRects(HWND handle, std::vector<RECT>* rects) {
    PWindow window = findWindow(handle);
    if (!window || !rects)
        return false;
    SLock locked(state().lock);
    if (!window->hasRegion)
        return false;
    *rects = window->region;
    return true;
}

}  // namespace win32ui
