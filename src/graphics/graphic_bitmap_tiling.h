// graphics/graphic_bitmap_tiling.h: the tile cache of scrolling credits: a
// tall document rendered in tiles of a fixed grid, only the tiles a frame
// needs, the newest kept between frames. The frame functions are in
// credit_frames.h.
#pragma once

#include <memory>
#include <vector>

#include <wx/bitmap.h>
#include <wx/gdicmn.h>

#include "graphics/point.h"
#include "graphics/rect.h"
#include "graphics_export.h"
#include "peru/p.h"

class wxDC;

namespace graphics {

class CGraphicContainer;

/// Owned by its caller; holds a reference to the document. Tile (i, j),
/// i, j >= 0, shows the document area (i * extent.x, j * extent.y, extent).
/// A cache of at most `kMaxCachedTiles` tiles: a view that alone needs more
/// raises `peru::CError` "Cache size exceeded for CGraphicBitmapTiling" and
/// changes nothing. Extents or tile sizes <= 0 (or sides above
/// `kMaxTileSide`) render and draw nothing. Main thread only.
class GRAPHICS_EXPORT CGraphicBitmapTiling {
public:
    static constexpr int kMaxCachedTiles = 40;
    static constexpr int kMaxTileSide = 8192;

    /// `tileSize` in pixels, `tileExtent` in document units; `maxTiles`
    /// are kept after each paint.
    CGraphicBitmapTiling(CGraphicContainer* document, const wxSize& tileSize,
                         const SPoint& tileExtent, int maxTiles);
    ~CGraphicBitmapTiling();
    CGraphicBitmapTiling(const CGraphicBitmapTiling&) = delete;
    CGraphicBitmapTiling& operator=(const CGraphicBitmapTiling&) = delete;

    /// Renders the grid tiles meeting `view` that are not cached yet; to
    /// make room it first drops the oldest tiles `view` does not need.
    void update(const SRect& view);
    /// Draws the cached tiles meeting `view`, oldest first, at one scale
    /// (tile width over extent width), without mask.
    void draw(wxDC& dc, const SRect& view);
    /// Drops the oldest tiles beyond `maxTiles`.
    void trim();
    /// `update`, `draw`, `trim`.
    void paint(wxDC& dc, const SRect& view);
    void clear();

    int getTileCount() const { return static_cast<int>(m_tiles.size()); }
    /// The area of the tile at `index`, oldest first.
    SRect getTileArea(int index) const { return m_tiles[index].area; }
    /// Tiles rendered since construction.
    long getRenderedCount() const { return m_renderedCount; }

private:
    struct STile {
        std::unique_ptr<wxBitmap> bitmap;
        SRect area;
    };

    bool isUsable() const;
    /// The grid areas meeting `view`, column by column.
    std::vector<SRect> neededAreas(const SRect& view) const;
    bool isCached(const SRect& area) const;

    std::vector<STile> m_tiles;
    peru::P<CGraphicContainer> m_document;
    wxSize m_tileSize;
    int m_maxTiles;
    SPoint m_tileExtent;
    long m_renderedCount = 0;
};

}  // namespace graphics
