// win32ui/bitmaps.cpp: DIB sections and the block transfers between DCs:
// BitBlt, StretchBlt, SetDIBitsToDevice, AlphaBlend and DrawIconEx.
#include <cstdlib>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "gdi_objects.h"
#include "peru/gui/format/picture_budget.h"
#include "peru/win32/icon_handle_table.h"
#include "peru/win32/os/large_buffer.h"

namespace win32ui {
namespace {

/// x / 255 rounded, for x up to 255 * 255, in each 16-bit half of `pair`
/// (two channels spread as 0x00CC00CC).
inline uint32_t divide255Pair(uint32_t pair) {
    // Adds half of 256 to each half, then t + t / 256 over 256 gives the rounded quotient. 255 *
    // 255 = 65025 becomes 65153, plus 254 is 65407, and shifted that is 255. As 65407 still fits
    // 16 bits, no carry reaches the other channel.
    pair += 0x00800080u;
    // The inner mask removes the bits that the shift brings down from the upper half into the
    // lower one.
    return ((pair + ((pair >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
}

/// Every channel of `pixel` times `factor` / 255, rounded.
inline uint32_t scalePixel(uint32_t pixel, uint32_t factor) {
    // Two channels share each multiplication. The second pair is shifted down first so that every
    // product has 16 bits of room, and moved back afterwards. `factor` must not exceed 255, or the
    // products run into each other.
    return divide255Pair((pixel & 0x00FF00FFu) * factor) |
           (divide255Pair(((pixel >> 8) & 0x00FF00FFu) * factor) << 8);
}

#if defined(__SSE2__)
/// x / 255 rounded in each 16-bit lane, as `divide255Pair`.
inline __m128i divide255Lanes(__m128i value) {
    // The sum can reach 65407, above the signed range, so the shifts must be the logical ones.
    value = _mm_add_epi16(value, _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(value, _mm_srli_epi16(value, 8)), 8);
}

/// Two pixels in 16-bit lanes: source (scaled by `constant` unless 255)
/// over destination.
inline __m128i blendLanesOver(__m128i source, __m128i target, __m128i constant, bool scaled) {
    if (scaled)
        source = divide255Lanes(_mm_mullo_epi16(source, constant));
    // Copies lane 3 of each pixel, its alpha, over all four of its lanes. It is taken after the
    // scaling, because the constant alpha weakens the source's coverage too.
    __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(source, 0xFF), 0xFF);
    __m128i inverse = _mm_sub_epi16(_mm_set1_epi16(255), alpha);
    // With premultiplied colour no channel exceeds its alpha, so the two terms add up to at most
    // 255.
    return _mm_add_epi16(source, divide255Lanes(_mm_mullo_epi16(target, inverse)));
}

/// Four pixels at a time, in 16-bit lanes (SSE2 has no 32-bit multiply);
/// answers how many pixels it did.
int blendQuadsOver(uint32_t* target, const uint32_t* source, int count, uint32_t constant) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i factor = _mm_set1_epi16(short(constant));
    const bool scaled = constant != 255;
    int x = 0;
    // Only whole groups of four are done: of 10 pixels this does 8 and leaves 2 to the caller.
    for (; x + 4 <= count; x += 4) {
        // Unaligned loads, since a clipped row may start at any pixel.
        __m128i from = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + x));
        __m128i into = _mm_loadu_si128(reinterpret_cast<const __m128i*>(target + x));
        __m128i low = blendLanesOver(_mm_unpacklo_epi8(from, zero), _mm_unpacklo_epi8(into, zero),
                                     factor, scaled);
        __m128i high = blendLanesOver(_mm_unpackhi_epi8(from, zero),
                                      _mm_unpackhi_epi8(into, zero), factor, scaled);
        // Narrows the 16-bit lanes back to bytes, low pixels first, in the order in which they
        // were unpacked.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(target + x), _mm_packus_epi16(low, high));
    }
    return x;
}
#else
// Without SSE2 no pixel is done, so blendRowOver's own loop starts at 0 and does the whole row.
int blendQuadsOver(uint32_t*, const uint32_t*, int, uint32_t) { return 0; }
#endif

/// Premultiplied source, first scaled by a constant alpha, over destination:
/// per channel s + d * (255 - sa) / 255.
void blendRowOver(uint32_t* __restrict target, const uint32_t* __restrict source, int count,
                  uint32_t constant) {
    // Picks up where the groups of four ended.
    for (int x = blendQuadsOver(target, source, count, constant); x < count; ++x) {
        uint32_t pixel = constant == 255 ? source[x] : scalePixel(source[x], constant);
        // Half-covering red 0x80400000 over opaque blue 0xFF0000FF: the target is scaled by 127 to
        // 0x7F00007F, and the sum is 0xFF40007F. The plain addition carries into no other channel
        // as long as the source is premultiplied.
        target[x] = pixel + scalePixel(target[x], 255 - (pixel >> 24));
    }
}

/// A source without alpha: s * c / 255 + d * (255 - c) / 255.
void blendRowConstant(uint32_t* __restrict target, const uint32_t* __restrict source, int count,
                      uint32_t constant) {
    // The two weights add up to 255, so the channels cannot overflow: for c = 128, white over
    // white gives 128 + 127 = 255. The top byte is blended like a colour and has no say in the
    // weights.
    for (int x = 0; x < count; ++x)
        target[x] = scalePixel(source[x], constant) + scalePixel(target[x], 255 - constant);
}

/// Straight-alpha source over destination (icons).
void blendRowStraight(uint32_t* target, const uint32_t* source, int count) {
    for (int x = 0; x < count; ++x) {
        uint32_t alpha = source[x] >> 24;
        // Premultiplies the colour first. The alpha is masked out and put back, since otherwise it
        // would be multiplied by itself: 0x80FF0000 becomes 0x80800000.
        uint32_t colour = scalePixel(source[x] & 0x00FFFFFFu, alpha) | (alpha << 24);
        target[x] = colour + scalePixel(target[x], 255 - alpha);
    }
}

/// Both DCs of a transfer, with the source's readable pixels.
struct STransfer {
    // Both scopes last as long as the transfer. Callers test ok() before they use a row or the
    // readable area.
    CDrawingScope target;
    CDrawingScope source;
    STransfer(HDC targetDC, HDC sourceDC) : target(targetDC), source(sourceDC) {}
    bool ok() const { return target.ok() && source.ok(); }
    /// The source's pixels in pixel coordinates.
    const RECT& readable() const { return source.target.area; }
};

/// Calls `row(targetRow, sourceRow, count)` for each run of a transfer of
/// `width` x `height` from source point `from` to target point `to` (pixel
/// coordinates, same size), clipped by both sides.
template <class TRow>
void forEachTransferRow(STransfer& transfer, POINT to, POINT from, int width, int height,
                        TRow&& row) {
    const RECT& readable = transfer.readable();
    // The offset from source to target coordinates; taking it away from a target position gives
    // the source position.
    LONG dx = to.x - from.x;
    LONG dy = to.y - from.y;
    // The source's limits are moved into target coordinates, so one rectangle clips both sides.
    // Copying 120 pixels from x = 10 to x = 4 out of a source 100 wide gives dx = -6 and a right
    // edge of min(124, 94) = 94: the 90 pixels that exist.
    RECT rect{std::max<LONG>(to.x, readable.left + dx), std::max<LONG>(to.y, readable.top + dy),
              std::min<LONG>(to.x + width, readable.right + dx),
              std::min<LONG>(to.y + height, readable.bottom + dy)};
    forEachDrawable(&transfer.target.drawable, rect, [&](int left, int top, int right, int bottom) {
        // Rows go bottom-up when a DC copies onto itself downwards.
        bool upwards = dy > 0;
        // Moving down by 2, row 5 reads row 3, so row 5 must be written before row 3 is
        // overwritten. Moving up needs the opposite order.
        for (int i = 0; i < bottom - top; ++i) {
            int y = upwards ? bottom - 1 - i : top + i;
            row(transfer.target.target.row(y) + left,
                transfer.source.target.row(y - dy) + (left - dx), right - left);
        }
    });
}

// In bytes: a 512 x 512 picture at 4 bytes per pixel just reaches it.
constexpr size_t kLargePixelBlock = size_t(1) << 20;
constexpr size_t kFreedPixelBlocksKept = 4;

}  // namespace

// Gives zeroed memory or null. A freed block is reused only when its size matches exactly, so it
// can be recorded under the same size again. The list is not locked here; CreateDIBSection calls
// this with state().lock held.
uint8_t* allocatePixels(size_t bytes) {
    std::vector<std::pair<size_t, uint8_t*>>& freed = gdi().freedPixels;
    for (auto block = freed.begin(); block != freed.end(); ++block)
        if (block->first == bytes) {
            uint8_t* memory = block->second;
            freed.erase(block);
            // A reused block still holds the pixels of its former bitmap.
            std::memset(memory, 0, bytes);
            return memory;
        }
    auto* memory = static_cast<uint8_t*>(peru::win32::os::allocateLargeBuffer(bytes));
    if (memory)
        std::memset(memory, 0, bytes);
    return memory;
}

// `bytes` must be the size the block was allocated with, because a kept block is later handed out
// by that number. Null is accepted.
void releasePixels(uint8_t* memory, size_t bytes) {
    if (!memory)
        return;
    std::vector<std::pair<size_t, uint8_t*>>& freed = gdi().freedPixels;
    // Small blocks go back at once; only large ones are worth one of the few places in the list.
    if (bytes < kLargePixelBlock) {
        peru::win32::os::freeLargeBuffer(memory);
        return;
    }
    // The list is in order of release, so a fifth block pushes out the one freed longest ago.
    if (freed.size() == kFreedPixelBlocksKept) {
        peru::win32::os::freeLargeBuffer(freed.front().second);
        freed.erase(freed.begin());
    }
    freed.emplace_back(bytes, memory);
}

// Supports only uncompressed 32-bit pictures in memory of its own. The device context is not used;
// a file section, an offset or a palette usage is refused.
HBITMAP CreateDIBSection(HDC, const BITMAPINFO* info, UINT usage, void** bits, HANDLE section,
                         DWORD offset) {
    return guarded<HBITMAP>(nullptr, "CreateDIBSection", [&]() -> HBITMAP {
        std::lock_guard<std::recursive_mutex> locked(state().lock);
        // Cleared before any check, so the caller finds null after every failure that follows.
        if (bits)
            *bits = nullptr;
        if (!countGdiCall("CreateDIBSection"))
            return nullptr;
        if (!info || usage != DIB_RGB_COLORS || section || offset) {
            setLastErrorCode(ERROR_INVALID_PARAMETER);
            return nullptr;
        }
        const BITMAPINFOHEADER& header = info->bmiHeader;
        int64_t width = header.biWidth;
        // Widened before abs(), because the most negative 32-bit height has no positive
        // counterpart in 32 bits. The pixel product below is in 64 bits for the same reason.
        int64_t height = std::abs(int64_t(header.biHeight));
        if (header.biSize < sizeof(BITMAPINFOHEADER) || header.biBitCount != 32 ||
            header.biCompression != BI_RGB || width <= 0 || height <= 0) {
            setLastErrorCode(ERROR_INVALID_PARAMETER);
            return nullptr;
        }
        // Checked before anything is taken.
        if (width * height > peru::gui::kMaxPicturePixels) {
            setLastErrorCode(ERROR_NOT_ENOUGH_MEMORY);
            return nullptr;
        }
        auto bitmap = std::make_shared<SBitmap>();
        bitmap->width = int(width);
        bitmap->height = int(height);
        bitmap->bytes = size_t(width * height) * 4;
        bitmap->memory = allocatePixels(bitmap->bytes);
        if (!bitmap->memory) {
            setLastErrorCode(ERROR_NOT_ENOUGH_MEMORY);
            return nullptr;
        }
        ptrdiff_t stride = ptrdiff_t(width) * 4;
        bool topDown = header.biHeight < 0;
        bitmap->stride = topDown ? stride : -stride;
        // `firstRow` is the top row of the picture and `stride` leads one row down. For a
        // bottom-up picture of 3 x 2 pixels the stride is -12 and the top row starts at byte 12,
        // the second at byte 0. Drawing code can then ignore the orientation.
        bitmap->firstRow = topDown ? bitmap->memory : bitmap->memory + (height - 1) * stride;
        // The caller gets the start of the memory, which for a bottom-up picture is its bottom
        // row, as Win32 lays it out.
        if (bits)
            *bits = bitmap->memory;
        return reinterpret_cast<HBITMAP>(addGdiRecord(gdi().bitmaps, bitmap));
    });
}

BOOL BitBlt(HDC target, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
            DWORD rop) {
    return guarded<BOOL>(FALSE, "BitBlt", [&]() -> BOOL {
        // Handled before a transfer is set up, since these two need no source and the source DC
        // may be null.
        if (rop == BLACKNESS || rop == WHITENESS) {
            CDrawingScope scope(target);
            if (!scope.ok())
                return FALSE;
            POINT at = scope.toPixel(x, y);
            scope.fill(RECT{at.x, at.y, at.x + width, at.y + height},
                       rop == BLACKNESS ? 0 : 0xFFFFFF);
            return TRUE;
        }
        if (rop != SRCCOPY) {
            setLastErrorCode(ERROR_INVALID_PARAMETER);
            return FALSE;
        }
        STransfer transfer(target, source);
        if (!transfer.ok())
            return FALSE;
        countGdiCall("BitBlt");
        forEachTransferRow(transfer, transfer.target.toPixel(x, y),
                           transfer.source.toPixel(sourceX, sourceY), width, height,
                           [](uint32_t* into, const uint32_t* from, int count) {
                               // memmove, because a DC copied onto itself sideways overlaps within
                               // the row; forEachTransferRow's row order takes care of overlap
                               // between rows.
                               std::memmove(into, from, size_t(count) * 4);
                           });
        return TRUE;
    });
}

BOOL StretchBlt(HDC target, int x, int y, int width, int height, HDC source, int sourceX,
                int sourceY, int sourceWidth, int sourceHeight, DWORD rop) {
    return guarded<BOOL>(FALSE, "StretchBlt", [&]() -> BOOL {
        // Equal sizes need no sampling, and BitBlt handles overlap. The raster operations it
        // accepts, BLACKNESS and WHITENESS included, therefore work here only at equal sizes.
        if (width == sourceWidth && height == sourceHeight)
            return BitBlt(target, x, y, width, height, source, sourceX, sourceY, rop);
        if (rop != SRCCOPY || width <= 0 || height <= 0 || sourceWidth <= 0 || sourceHeight <= 0) {
            setLastErrorCode(ERROR_INVALID_PARAMETER);
            return FALSE;
        }
        STransfer transfer(target, source);
        if (!transfer.ok())
            return FALSE;
        POINT to = transfer.target.toPixel(x, y);
        POINT from = transfer.source.toPixel(sourceX, sourceY);
        const RECT& readable = transfer.readable();
        // The nearest source pixel of each target pixel's centre.
        forEachDrawable(&transfer.target.drawable, RECT{to.x, to.y, to.x + width, to.y + height},
                        [&](int left, int top, int right, int bottom) {
                            // Positions are measured from the unclipped corner `to`, so a partial
                            // repaint picks the same source pixels as a full one.
                            for (int ty = top; ty < bottom; ++ty) {
                                // Twice the distance plus one is the pixel's centre in half
                                // pixels. Stretching 2 rows to 4 gives 2/8, 6/8, 10/8 and 14/8, so
                                // rows 0, 0, 1, 1. The result stays below sourceHeight, and 64
                                // bits keep the product from overflowing.
                                int sy = from.y + int((int64_t(ty - to.y) * 2 + 1) * sourceHeight /
                                                      (2 * int64_t(height)));
                                // Target pixels whose source lies outside the readable area keep
                                // their old contents.
                                if (sy < readable.top || sy >= readable.bottom)
                                    continue;
                                uint32_t* into = transfer.target.target.row(ty);
                                const uint32_t* row = transfer.source.target.row(sy);
                                for (int tx = left; tx < right; ++tx) {
                                    int sx = from.x + int((int64_t(tx - to.x) * 2 + 1) *
                                                          sourceWidth / (2 * int64_t(width)));
                                    if (sx >= readable.left && sx < readable.right)
                                        into[tx] = row[sx];
                                }
                            }
                        });
        return TRUE;
    });
}

// Copies a band of scan lines straight from the caller's memory. `bits` starts at line `startScan`
// and holds `lines` lines; lines of the rectangle outside that band are skipped, so a picture can
// be sent piece by piece.
int SetDIBitsToDevice(HDC dc, int x, int y, DWORD width, DWORD height, int sourceX, int sourceY,
                      UINT startScan, UINT lines, const void* bits, const BITMAPINFO* info,
                      UINT usage) {
    return guarded<int>(0, "SetDIBitsToDevice", [&]() -> int {
        CDrawingScope scope(dc);
        if (!scope.ok() || !bits || !info || usage != DIB_RGB_COLORS ||
            info->bmiHeader.biBitCount != 32 || info->bmiHeader.biCompression != BI_RGB ||
            info->bmiHeader.biWidth <= 0 || width > 0x7FFFFFFF || height > 0x7FFFFFFF) {
            setLastErrorCode(ERROR_INVALID_PARAMETER);
            return 0;
        }
        countGdiCall("SetDIBitsToDevice");
        const int dibWidth = info->bmiHeader.biWidth;
        const bool topDown = info->bmiHeader.biHeight < 0;
        const auto* scans = static_cast<const uint8_t*>(bits);
        POINT to = scope.toPixel(x, y);
        // Trims the columns to those the DIB has. With sourceX = -5 drawing starts 5 pixels in;
        // with sourceX = 10, a width of 100 and a DIB 80 wide it stops at 70.
        int left = std::max(0, -sourceX);
        int right = std::min<int>(int(width), dibWidth - sourceX);
        int set = 0;
        for (int i = 0; i < int(height); ++i) {
            // Scan lines count from the top of a top-down DIB, from the bottom
            // of a bottom-up one, whose rectangle starts at its lower left.
            int64_t scan = topDown ? int64_t(sourceY) + i : int64_t(sourceY) + int(height) - 1 - i;
            // For a bottom-up DIB of height 10 and sourceY 0, the top target row i = 0 takes scan
            // 9 and i = 9 takes scan 0. The comparison is in 64 bits, so a negative scan counts as
            // below the band.
            if (scan < startScan || scan >= int64_t(startScan) + lines)
                continue;
            // Counts the lines found in the band, even when clipping then leaves nothing of them
            // to draw.
            ++set;
            // Lines of 32-bit pixels need no padding, so the distance between them is just the
            // width times 4.
            const auto* row = reinterpret_cast<const uint32_t*>(
                scans + (scan - startScan) * int64_t(dibWidth) * 4);
            forEachDrawable(&scope.drawable,
                            RECT{to.x + left, to.y + i, to.x + right, to.y + i + 1},
                            [&](int from, int top, int to_, int) {
                                // `from` is a clipped target column; its distance from `to.x` plus
                                // sourceX is the column in the DIB.
                                std::memcpy(scope.target.row(top) + from,
                                            row + sourceX + (from - to.x),
                                            size_t(to_ - from) * 4);
                            });
        }
        return set;
    });
}

BOOL AlphaBlend(HDC target, int x, int y, int width, int height, HDC source, int sourceX,
                int sourceY, int sourceWidth, int sourceHeight, BLENDFUNCTION blend) {
    return guarded<BOOL>(FALSE, "AlphaBlend", [&]() -> BOOL {
        STransfer transfer(target, source);
        if (!transfer.ok())
            return FALSE;
        countGdiCall("AlphaBlend");
        POINT to = transfer.target.toPixel(x, y);
        POINT from = transfer.source.toPixel(sourceX, sourceY);
        const RECT& readable = transfer.readable();
        // Win32 refuses a source rectangle outside the source and negative sizes.
        if (blend.BlendOp != AC_SRC_OVER || width < 0 || height < 0 || sourceWidth < 0 ||
            sourceHeight < 0 || from.x < readable.left || from.y < readable.top ||
            from.x + sourceWidth > readable.right || from.y + sourceHeight > readable.bottom) {
            setLastErrorCode(ERROR_INVALID_PARAMETER);
            return FALSE;
        }
        // Applies in both modes: on top of the pixels' own alpha, or alone when AC_SRC_ALPHA is
        // not set.
        const uint32_t constant = blend.SourceConstantAlpha;
        const bool perPixel = blend.AlphaFormat & AC_SRC_ALPHA;
        auto blendRow = [&](uint32_t* into, const uint32_t* row, int count) {
            if (perPixel)
                blendRowOver(into, row, count, constant);
            else
                blendRowConstant(into, row, count, constant);
        };
        if (width == sourceWidth && height == sourceHeight) {
            forEachTransferRow(transfer, to, from, width, height, blendRow);
            return TRUE;
        }
        // Nothing to draw counts as success, and the divisions by width and height below never
        // meet a zero.
        if (width == 0 || height == 0 || sourceWidth == 0 || sourceHeight == 0)
            return TRUE;
        // Stretched: the nearest source pixels of a row first, then the blend.
        std::vector<uint32_t> sampled;
        // Unlike StretchBlt this needs no test per pixel: the whole source rectangle was checked
        // above, and the centre formula never leaves it.
        forEachDrawable(&transfer.target.drawable, RECT{to.x, to.y, to.x + width, to.y + height},
                        [&](int left, int top, int right, int bottom) {
                            // The buffer holds one clipped row and is reused for the rows of a
                            // run, as the blend functions need their source pixels side by side.
                            sampled.resize(size_t(right - left));
                            for (int ty = top; ty < bottom; ++ty) {
                                int sy = from.y + int((int64_t(ty - to.y) * 2 + 1) * sourceHeight /
                                                      (2 * int64_t(height)));
                                const uint32_t* row = transfer.source.target.row(sy);
                                for (int tx = left; tx < right; ++tx)
                                    sampled[size_t(tx - left)] =
                                        row[from.x + int((int64_t(tx - to.x) * 2 + 1) *
                                                         sourceWidth / (2 * int64_t(width)))];
                                blendRow(transfer.target.target.row(ty) + left, sampled.data(),
                                         right - left);
                            }
                        });
        return TRUE;
    });
}

BOOL DrawIconEx(HDC dc, int x, int y, HICON icon, int width, int height, UINT, HBRUSH,
                UINT flags) {
    return guarded<BOOL>(FALSE, "DrawIconEx", [&]() -> BOOL {
        // The shared pointer keeps the pixels alive for the whole drawing, even if the icon leaves
        // the table meanwhile.
        std::shared_ptr<const peru::win32::SIconPixels> pixels =
            peru::win32::getIconHandleTable()->find(icon);
        CDrawingScope scope(dc);
        if (!scope.ok() || !pixels || pixels->width <= 0 || pixels->height <= 0) {
            setLastErrorCode(ERROR_INVALID_HANDLE);
            return FALSE;
        }
        // Either bit of DI_NORMAL draws the whole picture; with neither, the call succeeds without
        // drawing.
        if (!(flags & DI_NORMAL))
            return TRUE;
        // Zero or less means the icon's own size, decided for each direction separately.
        width = width > 0 ? width : pixels->width;
        height = height > 0 ? height : pixels->height;
        POINT to = scope.toPixel(x, y);
        const auto* bgra = reinterpret_cast<const uint32_t*>(pixels->bgra.data());
        std::vector<uint32_t> sampled;
        forEachDrawable(&scope.drawable, RECT{to.x, to.y, to.x + width, to.y + height},
                        [&](int left, int top, int right, int bottom) {
                            sampled.resize(size_t(right - left));
                            for (int ty = top; ty < bottom; ++ty) {
                                // Samples from the pixel's leading edge, not its centre as the
                                // stretching calls do: 32 rows drawn as 16 take rows 0, 2, 4 up to
                                // 30. `ty` stays below to.y + height, so the result is below the
                                // icon's height.
                                int sy = int(int64_t(ty - to.y) * pixels->height / height);
                                for (int tx = left; tx < right; ++tx)
                                    sampled[size_t(tx - left)] =
                                        bgra[sy * pixels->width +
                                             int(int64_t(tx - to.x) * pixels->width / width)];
                                // Icon pixels carry straight alpha, so they go through the blend
                                // that premultiplies first.
                                blendRowStraight(scope.target.row(ty) + left, sampled.data(),
                                                 right - left);
                            }
                        });
        return TRUE;
    });
}

}  // namespace win32ui
