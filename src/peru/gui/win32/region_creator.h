// peru/gui/win32/region_creator.h: a GDI window region from a mask, for
// shaped top-level windows.
#pragma once

#include <cstdint>
#include <vector>

#include "peru/gui/mask_to_rects.h"
#include "peru/object.h"
#include "peru_gui_win32_export.h"
#include "win32ui_gdi.h"

namespace peru::gui::win32 {

/// Cuts a mask (one byte per pixel, row after row, non-zero: inside) into
/// rectangles and hands them to ExtCreateRegion 4094 at a time; when that
/// refuses a block, unites one rectangle region after the other instead.
/// Made on the stack or with `newObject`; GUI thread only. Raises nothing:
/// every GDI failure ends in a null region.
class PERU_GUI_WIN32_EXPORT CRegionCreator : public CObject {
public:
    /// Rectangles per ExtCreateRegion block.
    static constexpr int32_t kRectsPerBlock = 4094;

    CRegionCreator();
    ~CRegionCreator() override;

    /// Converts the mask; its rectangles become RECTs, by top, then left.
    void setMask(const uint8_t* mask, int32_t width, int32_t height);
    const std::vector<win32ui::RECT>& getRectList() const { return m_rectList; }
    /// The region of all rectangles (the caller owns it), or null.
    win32ui::HRGN createRegion();
    /// The same, one CreateRectRgn per rectangle.
    win32ui::HRGN createRegionByRects();
    /// An RGNDATA block of `count` RECTs from `first` (-1: all from `first`).
    std::vector<uint8_t> buildRegionData(int32_t first, int32_t count) const;

private:
    CMaskToRects m_rects;
    std::vector<win32ui::RECT> m_rectList;
};

/// The window region of a `width` x `height` mask. True with `region` null
/// when the mask covers everything (no region needed); true with a region
/// the caller owns; false with null when the mask is empty or GDI failed.
PERU_GUI_WIN32_EXPORT bool createRegionFromMask(win32ui::HRGN& region, const uint8_t* mask,
                                                int32_t width, int32_t height);

}  // namespace peru::gui::win32
