// med/timeline_items/track_list_box_blank_item.cpp: the blank slide's strip.
#include "med/timeline_items/track_list_box_blank_item.h"

#include <tinyxml.h>
#include <wx/dc.h>

#include "med/stills/picture_thumbnail.h"
#include "med/timeline_items/empty_item_data.h"
#include "med/timeline_items/i_track_list_box_item_host.h"
#include "med/timeline_items/slide_item_painting.h"

namespace med {

// Draws a blank slide from two cached bitmaps: a background picture made from the slide's data,
// and a strip fitted to the current rectangle. Painting fills both on demand. dropCachedBitmap
// clears only the strip, while setEmptyItemData clears both. The host box is held as a raw pointer
// and asked for aspect ratio and skin while painting, so it has to outlive the item's use.
CTrackListBoxBlankItem::CTrackListBoxBlankItem(ITrackListBoxItemHost* box,
                                               IDynamicRowListBoxRow* row,
                                               peru::P<CEmptyItemData> data, double from,
                                               double to)
    : CTrackListBoxCommonItem(row, from, to), m_emptyItemData(std::move(data)), m_box(box) {
    setResizable(true);
    setResizeEdges(kEndEdge);
}

CTrackListBoxBlankItem::~CTrackListBoxBlankItem() = default;

void CTrackListBoxBlankItem::paint(wxDC& dc, const SDynamicRowListBoxContext& context) {
    const wxRect rect = roundedItemRect(*this, context);
    if (!isInDrawingArea(rect, context))
        return;
    paintSlideStrip(dc, rect, getDuration(), m_strip, m_background, [this] {
        // Kind 1 selects the gradient and any other value the plain colour. This callback runs
        // only while m_background is missing, so the data is not read again on ordinary repaints.
        const int kind = m_emptyItemData->getKind() == 1 ? kThumbnailGradient : kThumbnailColour;
        return createPictureThumbnail(kind, m_box->getAspectRatioValue(), wxFileName(),
                                      m_emptyItemData->getColour(), m_box->getSkin());
    });
}

void CTrackListBoxBlankItem::paintSelection(wxDC& dc, const SDynamicRowListBoxContext& context) {
    paintSlideSelection(dc, *this, context, m_box->getSkin());
}

void CTrackListBoxBlankItem::writeXml(TiXmlElement& element) const {
    CTrackListBoxCommonItem::writeXml(element);
    element.SetAttribute("type", "CTrackListBoxBlankItem");
}

// Keeps m_background, so the next paint rebuilds the strip without making the thumbnail again.
void CTrackListBoxBlankItem::dropCachedBitmap() { m_strip.reset(); }

peru::P<CEmptyItemData> CTrackListBoxBlankItem::getEmptyItemData() const {
    return m_emptyItemData;
}

void CTrackListBoxBlankItem::setEmptyItemData(peru::P<CEmptyItemData> data) {
    m_emptyItemData = std::move(data);
    // The background still shows the old kind and colour. If only the strip were dropped, it would
    // be rebuilt from that old picture.
    m_background.reset();
    dropCachedBitmap();
}

peru::P<CEmptyItemData> copyTrackItemReferenceA(const CTrackListBoxBlankItem& item) {
    return item.getEmptyItemData();
}

}  // namespace med
