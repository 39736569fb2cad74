// peru/gui/mask_to_rects.h: splitting a one-byte-per-pixel window mask into
// disjoint rectangles that cover exactly its set pixels.
#pragma once

#include <cstdint>
#include <vector>

#include "peru/object.h"
#include "peru/rect.h"
#include "peru_gui_export.h"

namespace peru::gui {

/// Converts a mask (width x height bytes, row after row, non-zero marks a
/// pixel of the window) into rectangles sorted by y, then x. Runs of equal
/// columns are found first and each run of identical mixed columns is split
/// by rows, so large uniform areas give few rectangles. Made on the stack or
/// with `newObject`; one thread at a time. `getRect` raises
/// `CInvalidArgError` for an index outside the list.
class PERU_GUI_EXPORT CMaskToRects : public CObject {
public:
    CMaskToRects();
    ~CMaskToRects() override;

    /// Replaces the list with the rectangles of `mask`; a mask of no pixels
    /// gives none.
    void convert(const uint8_t* mask, int32_t width, int32_t height);
    int32_t getRectCount() const { return int32_t(m_rects.size()); }
    CRect getRect(int32_t index) const;
    const std::vector<CRect>& getRects() const { return m_rects; }
    void clear() { m_rects.clear(); }

private:
    // Splits `area` into runs of equal columns; set runs become rectangles
    // and each run of identical mixed columns is split by rows.
    void scanColumns(const CRect& area);
    // Adds the set row runs of strips of identical mixed columns, all
    // spanning the same rows; `rowHasSet` flags the rows with a set pixel.
    void addStripRuns(const std::vector<CRect>& strips, const std::vector<uint8_t>& rowHasSet);
    void sortRects();

    const uint8_t* m_mask = nullptr;
    int32_t m_pitch = 0;
    std::vector<CRect> m_rects;
};

}  // namespace peru::gui
