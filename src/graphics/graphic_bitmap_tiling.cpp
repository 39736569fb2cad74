// graphics/graphic_bitmap_tiling.cpp
#include "graphics/graphic_bitmap_tiling.h"

#include <algorithm>
#include <cmath>

#include <wx/dc.h>

#include "graphics/colour_functions.h"
#include "graphics/credit_frames.h"
#include "graphics/graphic_container.h"
#include "peru/exception.h"

namespace graphics {

namespace {

constexpr double kMaxGridIndex = 1e9;

/// Whether the two rectangles share an area (touching edges do not count).
bool meets(const SRect& a, const SRect& b) {
    const double width = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
    const double height = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    return width > 0 && height > 0;
}

/// The first grid index whose tile can meet a view starting at `from`:
/// tiles before it end before the view begins.
double firstIndex(double from, double extent) { return std::max(0.0, std::floor(from / extent) - 1); }

}  // namespace

CGraphicBitmapTiling::CGraphicBitmapTiling(CGraphicContainer* document, const wxSize& tileSize,
                                           const SPoint& tileExtent, int maxTiles)
    : m_document(document), m_tileSize(tileSize), m_maxTiles(maxTiles), m_tileExtent(tileExtent) {}

CGraphicBitmapTiling::~CGraphicBitmapTiling() { clear(); }

bool CGraphicBitmapTiling::isUsable() const {
    return m_document && m_tileExtent.x > 0 && m_tileExtent.y > 0 && m_tileSize.x >= 1 &&
           m_tileSize.y >= 1 && m_tileSize.x <= kMaxTileSide && m_tileSize.y <= kMaxTileSide &&
           std::isfinite(m_tileExtent.x) && std::isfinite(m_tileExtent.y);
}

std::vector<SRect> CGraphicBitmapTiling::neededAreas(const SRect& view) const {
    std::vector<SRect> needed;
    const double right = view.x + view.width;
    const double bottom = view.y + view.height;
    // An empty view meets nothing; grid indices beyond kMaxGridIndex are
    // no document's (and would no longer count up in doubles).
    if (!(view.width > 0) || !(view.height > 0) || !(right / m_tileExtent.x < kMaxGridIndex) ||
        !(bottom / m_tileExtent.y < kMaxGridIndex))
        return needed;
    // Columns and rows left of or above the view are skipped: none of
    // their tiles can meet it.
    for (double i = firstIndex(view.x, m_tileExtent.x); right >= i * m_tileExtent.x; ++i) {
        for (double j = firstIndex(view.y, m_tileExtent.y); bottom >= j * m_tileExtent.y; ++j) {
            const SRect area(i * m_tileExtent.x, j * m_tileExtent.y, m_tileExtent.x,
                             m_tileExtent.y);
            if (meets(area, view))
                needed.push_back(area);
            // One more than the cache can hold is enough to refuse the view.
            if (needed.size() > size_t(kMaxCachedTiles))
                return needed;
        }
    }
    return needed;
}

bool CGraphicBitmapTiling::isCached(const SRect& area) const {
    return std::any_of(m_tiles.begin(), m_tiles.end(),
                       [&](const STile& tile) { return tile.area.isNear(area, 0.001); });
}

void CGraphicBitmapTiling::update(const SRect& view) {
    if (!isUsable())
        return;
    const std::vector<SRect> needed = neededAreas(view);
    if (needed.size() > size_t(kMaxCachedTiles))
        throw peru::CError(peru::String("Cache size exceeded for CGraphicBitmapTiling"));
    std::vector<SRect> missing;
    for (const SRect& area : needed)
        if (!isCached(area))
            missing.push_back(area);
    // Room first: the oldest tiles this view does not need go.
    for (auto tile = m_tiles.begin();
         tile != m_tiles.end() && m_tiles.size() + missing.size() > size_t(kMaxCachedTiles);) {
        const bool wanted = std::any_of(needed.begin(), needed.end(), [&](const SRect& area) {
            return tile->area.isNear(area, 0.001);
        });
        tile = wanted ? tile + 1 : m_tiles.erase(tile);
    }
    for (const SRect& area : missing) {
        auto bitmap = std::make_unique<wxBitmap>(createAlphaBitmap(m_tileSize.x, m_tileSize.y));
        renderDocumentArea(*bitmap, *m_document, m_tileSize.x, m_tileSize.y, area);
        m_tiles.push_back({std::move(bitmap), area});
        ++m_renderedCount;
    }
}

void CGraphicBitmapTiling::draw(wxDC& dc, const SRect& view) {
    if (!isUsable())
        return;
    const double scale = m_tileSize.x / m_tileExtent.x;
    for (const STile& tile : m_tiles) {
        if (!meets(tile.area, view))
            continue;
        dc.DrawBitmap(*tile.bitmap, static_cast<int>((tile.area.x - view.x) * scale),
                      static_cast<int>((tile.area.y - view.y) * scale), false);
    }
}

void CGraphicBitmapTiling::trim() {
    const size_t keep = static_cast<size_t>(std::max(m_maxTiles, 0));
    if (m_tiles.size() > keep)
        m_tiles.erase(m_tiles.begin(), m_tiles.end() - keep);
}

void CGraphicBitmapTiling::paint(wxDC& dc, const SRect& view) {
    update(view);
    draw(dc, view);
    trim();
}

void CGraphicBitmapTiling::clear() { m_tiles.clear(); }

}  // namespace graphics
