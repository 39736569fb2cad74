#include "peru/gui/win32/region_creator.h"

#include <algorithm>
#include <cstring>

namespace peru::gui::win32 {

using namespace win32ui;

namespace {

/// Unites regions as they come, pairing equal-sized partial unions (a binary
/// counter), so that each rectangle is copied about log(blocks) times rather
/// than once per later block; the union and the number of CombineRgn calls
/// (one less than the parts) are those of uniting one after the other.
class CRegionUnion {
public:
    CRegionUnion() = default;
    CRegionUnion(const CRegionUnion&) = delete;
    CRegionUnion& operator=(const CRegionUnion&) = delete;
    ~CRegionUnion() {
        for (const SPart& part : m_parts)
            DeleteObject(part.region);
    }

    /// Takes `region`; false (and everything deleted) when a union fails.
    bool add(HRGN region) {
        m_parts.push_back(SPart{region, 1});
        while (m_parts.size() >= 2 && m_parts.back().count == m_parts[m_parts.size() - 2].count)
            if (!uniteLastTwo())
                return false;
        return true;
    }
    /// The union of all, which the caller owns; null when there was none or
    /// a union failed.
    HRGN finish() {
        while (m_parts.size() >= 2)
            if (!uniteLastTwo())
                return nullptr;
        HRGN result = m_parts.empty() ? nullptr : m_parts.back().region;
        m_parts.clear();
        return result;
    }

private:
    struct SPart {
        HRGN region;
        int64_t count;
    };

    bool uniteLastTwo() {
        SPart last = m_parts.back();
        m_parts.pop_back();
        SPart& into = m_parts.back();
        int kind = CombineRgn(into.region, into.region, last.region, RGN_OR);
        DeleteObject(last.region);
        if (kind == ERROR_REGION) {
            for (const SPart& part : m_parts)
                DeleteObject(part.region);
            m_parts.clear();
            return false;
        }
        into.count += last.count;
        return true;
    }

    std::vector<SPart> m_parts;
};

}  // namespace

CRegionCreator::CRegionCreator() { m_rectList.reserve(10); }

CRegionCreator::~CRegionCreator() = default;

void CRegionCreator::setMask(const uint8_t* mask, int32_t width, int32_t height) {
    m_rects.clear();
    m_rects.convert(mask, width, height);
    m_rectList.clear();
    for (const CRect& rect : m_rects.getRects())
        m_rectList.push_back(RECT{rect.x, rect.y, rect.x + rect.width, rect.y + rect.height});
}

std::vector<uint8_t> CRegionCreator::buildRegionData(int32_t first, int32_t count) const {
    const int32_t available = std::max<int32_t>(0, int32_t(m_rectList.size()) - first);
    const int32_t n = count < 0 ? available : std::min(count, available);
    std::vector<uint8_t> block(sizeof(RGNDATAHEADER) + size_t(n) * sizeof(RECT));
    RGNDATAHEADER header;
    header.iType = RDH_RECTANGLES;
    header.nCount = DWORD(n);
    header.nRgnSize = DWORD(n * sizeof(RECT));
    header.rcBound = RECT{};
    for (int32_t i = 0; i < n; ++i) {
        const RECT& rect = m_rectList[size_t(first + i)];
        RECT& bound = header.rcBound;
        bound = i == 0 ? rect
                       : RECT{std::min(bound.left, rect.left), std::min(bound.top, rect.top),
                              std::max(bound.right, rect.right),
                              std::max(bound.bottom, rect.bottom)};
    }
    std::memcpy(block.data(), &header, sizeof header);
    if (n > 0)
        std::memcpy(block.data() + sizeof header, &m_rectList[size_t(first)],
                    size_t(n) * sizeof(RECT));
    return block;
}

HRGN CRegionCreator::createRegion() {
    CRegionUnion united;
    const int32_t total = int32_t(m_rectList.size());
    for (int32_t first = 0; first < total; first += kRectsPerBlock) {
        std::vector<uint8_t> block = buildRegionData(first, kRectsPerBlock);
        HRGN part = ExtCreateRegion(nullptr, DWORD(block.size()),
                                    reinterpret_cast<const RGNDATA*>(block.data()));
        // A refused block: what was built goes with `united`.
        if (!part)
            return createRegionByRects();
        if (!united.add(part))
            return nullptr;
    }
    return united.finish();
}

HRGN CRegionCreator::createRegionByRects() {
    CRegionUnion united;
    for (const RECT& rect : m_rectList) {
        HRGN part = CreateRectRgn(rect.left, rect.top, rect.right, rect.bottom);
        if (!part || !united.add(part))
            return nullptr;
    }
    return united.finish();
}

bool createRegionFromMask(HRGN& region, const uint8_t* mask, int32_t width, int32_t height) {
    region = nullptr;
    CRegionCreator creator;
    creator.setMask(mask, width, height);
    const std::vector<RECT>& rects = creator.getRectList();
    if (rects.size() == 1 && rects[0].left == 0 && rects[0].top == 0 && rects[0].right == width &&
        rects[0].bottom == height)
        return true;
    region = creator.createRegion();
    return region != nullptr;
}

}  // namespace peru::gui::win32
