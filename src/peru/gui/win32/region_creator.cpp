#include "peru/gui/win32/region_creator.h"

#include <algorithm>
#include <cstring>

namespace peru::gui::win32 {

using namespace win32ui;

namespace {

/// Unites `part` into `united` (the first part becomes it) and deletes the
/// part; when that fails both are deleted and `united` is null.
bool uniteInto(HRGN& united, HRGN part) {
    if (!united) {
        united = part;
        return true;
    }
    int kind = CombineRgn(united, united, part, RGN_OR);
    DeleteObject(part);
    if (kind != ERROR_REGION)
        return true;
    DeleteObject(united);
    united = nullptr;
    return false;
}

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
    HRGN united = nullptr;
    const int32_t total = int32_t(m_rectList.size());
    for (int32_t first = 0; first < total; first += kRectsPerBlock) {
        std::vector<uint8_t> block = buildRegionData(first, kRectsPerBlock);
        HRGN part = ExtCreateRegion(nullptr, DWORD(block.size()),
                                    reinterpret_cast<const RGNDATA*>(block.data()));
        if (!part) {
            if (united)
                DeleteObject(united);
            return createRegionByRects();
        }
        if (!uniteInto(united, part))
            return nullptr;
    }
    return united;
}

HRGN CRegionCreator::createRegionByRects() {
    HRGN united = nullptr;
    for (const RECT& rect : m_rectList) {
        HRGN part = CreateRectRgn(rect.left, rect.top, rect.right, rect.bottom);
        if (!part) {
            if (united)
                DeleteObject(united);
            return nullptr;
        }
        if (!uniteInto(united, part))
            return nullptr;
    }
    return united;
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
