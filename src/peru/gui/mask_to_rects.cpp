// peru/gui/mask_to_rects.cpp: the column and row passes of the mask split.
#include "peru/gui/mask_to_rects.h"

#include <algorithm>

#include "peru/object_error.h"
#include "peru/string.h"

namespace peru::gui {
namespace {

enum class ELineKind { clear, set, mixed };

}  // namespace

CMaskToRects::CMaskToRects() = default;
CMaskToRects::~CMaskToRects() = default;

void CMaskToRects::convert(const uint8_t* mask, int32_t width, int32_t height) {
    m_rects.clear();
    if (!mask || width <= 0 || height <= 0)
        return;
    m_mask = mask;
    m_pitch = width;
    scanColumns(CRect{0, 0, width, height});
    m_mask = nullptr;
    sortRects();
}

CRect CMaskToRects::getRect(int32_t index) const {
    if (index < 0 || index >= getRectCount())
        throw CInvalidArgError(String("index"), String("CMaskToRects::getRect"));
    return m_rects[size_t(index)];
}

void CMaskToRects::scanColumns(const CRect& area) {
    // The columns are judged in one sweep along the rows, which keeps the
    // reads in memory order: each column's kind, and whether its pattern
    // differs from the column to its left.
    const size_t width = size_t(area.width);
    std::vector<uint8_t> anySet(width, 0), anyClear(width, 0), differsFromLeft(width, 0);
    // Distinct buffers: restrict lets the compiler vectorise the sweep.
    uint8_t* __restrict set = anySet.data();
    uint8_t* __restrict clear = anyClear.data();
    uint8_t* __restrict differs = differsFromLeft.data();
    std::vector<uint8_t> rowHasSet(size_t(area.height), 0);
    for (int32_t y = 0; y < area.height; ++y) {
        const uint8_t* __restrict row = m_mask + int64_t(area.y + y) * m_pitch + area.x;
        uint8_t anyInRow = 0;
        for (size_t x = 0; x < width; ++x) {
            const uint8_t isSet = row[x] != 0;
            set[x] |= isSet;
            clear[x] |= isSet ^ 1;
            anyInRow |= isSet;
        }
        rowHasSet[size_t(y)] = anyInRow;
        for (size_t x = 1; x < width; ++x)
            differs[x] |= uint8_t((row[x] != 0) ^ (row[x - 1] != 0));
    }
    auto kindOf = [&](size_t x) {
        if (anySet[x] && anyClear[x])
            return ELineKind::mixed;
        return anySet[x] ? ELineKind::set : ELineKind::clear;
    };

    std::vector<CRect> strips;
    size_t x = 0;
    while (x < width) {
        const size_t runFirst = x;
        const ELineKind kind = kindOf(x);
        ++x;
        if (kind == ELineKind::mixed) {
            // Columns equal to their left neighbour all equal the first.
            while (x < width && !differsFromLeft[x])
                ++x;
            strips.push_back(
                CRect{area.x + int32_t(runFirst), area.y, int32_t(x - runFirst), area.height});
            continue;
        }
        while (x < width && kindOf(x) == kind)
            ++x;
        if (kind == ELineKind::set)
            m_rects.push_back(
                CRect{area.x + int32_t(runFirst), area.y, int32_t(x - runFirst), area.height});
    }
    addStripRuns(strips, rowHasSet);
}

void CMaskToRects::addStripRuns(const std::vector<CRect>& strips,
                                const std::vector<uint8_t>& rowHasSet) {
    // Every row of a strip of identical columns is wholly set or clear, so
    // its first column tells the runs. The strips share their rows, so they
    // are walked together row by row, in memory order.
    if (strips.empty())
        return;
    const int32_t top = strips.front().y;
    const int32_t end = top + strips.front().height;
    std::vector<int32_t> runFirst(strips.size(), -1);
    size_t openRuns = 0;
    for (int32_t y = top; y <= end; ++y) {
        // A clear row with no run open changes nothing.
        if (y < end && !openRuns && !rowHasSet[size_t(y - top)])
            continue;
        const uint8_t* row = y < end ? m_mask + int64_t(y) * m_pitch : nullptr;
        for (size_t i = 0; i < strips.size(); ++i) {
            const bool set = row && row[strips[i].x];
            if (set && runFirst[i] < 0) {
                runFirst[i] = y;
                ++openRuns;
            } else if (!set && runFirst[i] >= 0) {
                m_rects.push_back(
                    CRect{strips[i].x, runFirst[i], strips[i].width, y - runFirst[i]});
                runFirst[i] = -1;
                --openRuns;
            }
        }
    }
}

void CMaskToRects::sortRects() {
    std::sort(m_rects.begin(), m_rects.end(),
              [](const CRect& a, const CRect& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
}

}  // namespace peru::gui
