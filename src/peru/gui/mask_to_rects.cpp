// peru/gui/mask_to_rects.cpp: the column and row passes of the mask split.
#include "peru/gui/mask_to_rects.h"

#include <algorithm>

#include "peru/object_error.h"
#include "peru/string.h"

namespace peru::gui {
namespace {

enum class ELineKind { clear, set, mixed };

// The kind of `count` bytes `step` apart.
ELineKind lineKind(const uint8_t* bytes, int64_t step, int32_t count) {
    bool anySet = false;
    bool anyClear = false;
    for (int32_t i = 0; i < count && !(anySet && anyClear); ++i, bytes += step)
        (bytes[0] ? anySet : anyClear) = true;
    if (anySet && anyClear)
        return ELineKind::mixed;
    return anySet ? ELineKind::set : ELineKind::clear;
}

bool lineMatchesPattern(const uint8_t* bytes, int64_t step, const uint8_t* pattern, int32_t count) {
    for (int32_t i = 0; i < count; ++i, bytes += step)
        if ((bytes[0] != 0) != (pattern[i] != 0))
            return false;
    return true;
}

}  // namespace

CMaskToRects::CMaskToRects() = default;
CMaskToRects::~CMaskToRects() = default;

void CMaskToRects::convert(const uint8_t* mask, int32_t width, int32_t height) {
    m_rects.clear();
    if (!mask || width <= 0 || height <= 0)
        return;
    m_mask = mask;
    m_pitch = width;
    m_pattern.resize(size_t(std::max(width, height)));
    scanLines(CRect{0, 0, width, height}, true);
    m_pattern = std::vector<uint8_t>();
    m_mask = nullptr;
    sortRects();
}

CRect CMaskToRects::getRect(int32_t index) const {
    if (index < 0 || index >= getRectCount())
        throw CInvalidArgError(String("index"), String("CMaskToRects::getRect"));
    return m_rects[size_t(index)];
}

void CMaskToRects::scanLines(const CRect& area, bool byColumns) {
    // A line is a column (its positions step by the pitch) or a row.
    const int32_t lineFirst = byColumns ? area.x : area.y;
    const int32_t lineEnd = lineFirst + (byColumns ? area.width : area.height);
    const int32_t length = byColumns ? area.height : area.width;
    const int64_t step = byColumns ? m_pitch : 1;
    const uint8_t* corner = m_mask + int64_t(area.y) * m_pitch + area.x;
    auto lineAt = [&](int32_t line) {
        return corner + (byColumns ? line - area.x : int64_t(line - area.y) * m_pitch);
    };
    auto runRect = [&](int32_t first, int32_t count) {
        return byColumns ? CRect{first, area.y, count, area.height}
                         : CRect{area.x, first, area.width, count};
    };

    int32_t line = lineFirst;
    while (line < lineEnd) {
        const int32_t runFirst = line;
        const ELineKind kind = lineKind(lineAt(line), step, length);
        ++line;
        if (kind == ELineKind::mixed) {
            const uint8_t* first = lineAt(runFirst);
            for (int32_t i = 0; i < length; ++i)
                m_pattern[size_t(i)] = first[i * step] != 0;
            while (line < lineEnd &&
                   lineMatchesPattern(lineAt(line), step, m_pattern.data(), length))
                ++line;
            // Across identical lines every crossing line is uniform, so the
            // other pass ends the recursion.
            scanLines(runRect(runFirst, line - runFirst), !byColumns);
            continue;
        }
        while (line < lineEnd && lineKind(lineAt(line), step, length) == kind)
            ++line;
        if (kind == ELineKind::set)
            m_rects.push_back(runRect(runFirst, line - runFirst));
    }
}

void CMaskToRects::sortRects() {
    std::sort(m_rects.begin(), m_rects.end(),
              [](const CRect& a, const CRect& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
}

}  // namespace peru::gui
