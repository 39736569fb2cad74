// med/timeline_items/track_list_box_picture_item.cpp: painting, paste, XML and results of
// picture slides.
#include "med/timeline_items/track_list_box_picture_item.h"

#include <tinyxml.h>
#include <wx/brush.h>
#include <wx/dc.h>
#include <wx/pen.h>

#include "med/core/image_functions.h"
#include "med/effects/ken_burns_params.h"
#include "med/stills/strip_bitmap.h"
#include "med/timeline_items/i_track_list_box_item_host.h"
#include "med/timeline_items/slide_item_painting.h"
#include "med/timeline_items/track_list_box_item_resolver_command_event.h"
#include "med/timeline_items/track_list_box_video_item_resolver.h"

namespace med {

// Draws picture slides, paints them red after a failed load and takes in what the resolver found
// in the file. paint() moves the item's request forward, builds the strip when there is none and
// reuses it afterwards, while applyResolvedData() fills in date, average colour and size once they
// are known. assign() carries a duration over from another slide and drops the strip drawn for the
// old one.
CTrackListBoxPictureItem::CTrackListBoxPictureItem(ITrackListBoxItemHost* box,
                                                   IDynamicRowListBoxRow* row,
                                                   const wxFileName& fileName, double from,
                                                   double to, bool inserted)
    : CTrackListBoxVideoItem(box, row, fileName, from, to), m_inserted(inserted) {
    setResizable(true);
    setResizeEdges(kEndEdge);
    setInfoText(fileName.GetName());
}

CTrackListBoxPictureItem::~CTrackListBoxPictureItem() = default;

void CTrackListBoxPictureItem::paint(wxDC& dc, const SDynamicRowListBoxContext& context) {
    const wxRect rect = roundedItemRect(*this, context);
    if (!isInDrawingArea(rect, context))
        return;
    // What is on screen is resolved first.
    getResolver().promote(this);
    // Built only when no strip is cached, so a step that changes what it shows, such as a new
    // duration, has to drop it, as assign() does.
    if (!getStrip())
        setStrip(createStripBitmap(getThumbnailAt(0), rect.width, rect.height, getDuration(),
                                   getBox()->getAspectRatioValue()));
    dc.DrawBitmap(*getStrip(), rect.x, rect.y, true);
    if (m_loadFailed) {
        dc.SetPen(*wxRED_PEN);
        dc.SetBrush(*wxRED_BRUSH);
        dc.DrawRectangle(rect);
    }
}

void CTrackListBoxPictureItem::paintSelection(wxDC& dc,
                                              const SDynamicRowListBoxContext& context) {
    if (context.activeItem != this && !context.isSelected(this))
        return;
    paintRoundedSelection(dc, *this, roundedItemRect(*this, context), context,
                          getBox()->getSkin());
}

bool CTrackListBoxPictureItem::isSameKind(const CDynamicRowListBoxRowItem& other) const {
    return toTrackListBoxPictureItem(&other) != nullptr;
}

void CTrackListBoxPictureItem::assign(const CDynamicRowListBoxRowItem& other) {
    const CTrackListBoxPictureItem* picture = toTrackListBoxPictureItem(&other);
    if (!picture)
        return;
    setAutoresizable(picture->isAutoresizable());
    // Keeps this slide's own start: one starting at 10 s that takes over from a slide lasting from
    // 3 s to 8 s ends at 15 s.
    setTo(getFrom() + picture->getDuration());
    dropCachedBitmap();
}

void CTrackListBoxPictureItem::writeXml(TiXmlElement& element) const {
    CTrackListBoxVideoItem::writeXml(element);
    element.SetAttribute("type", "CTrackListBoxPictureItem");
}

void CTrackListBoxPictureItem::applyResolvedData(CTrackListBoxItemResolverCommandEvent& event) {
    m_date = event.getDate();
    // Starts from the file name each time, so a second result does not add a second date line;
    // without a valid date only the name remains.
    wxString info = getFileName().GetName();
    if (m_date.IsValid())
        info += "\n" + m_date.Format();
    setInfoText(info);
    // The count is checked before image 0 is touched. Without a usable image the colour and size
    // keep their earlier values, at first black and 128 x 128.
    if (event.getThumbnailCount() > 0 && event.getImage(0).IsOk()) {
        m_averageColour = averageColour(event.getImage(0));
        m_pictureSize = event.getImage(0).GetSize();
    }
    CTrackListBoxVideoItem::applyResolvedData(event);
}

void CTrackListBoxPictureItem::setKenBurnsEffect(peru::P<CKenBurnsParams> effect) {
    m_kenBurnsEffect = std::move(effect);
}

peru::P<CKenBurnsParams> CTrackListBoxPictureItem::getKenBurnsEffect() const {
    return m_kenBurnsEffect;
}

void CTrackListBoxPictureItem::markLoadFailed() {
    // No method of this class clears the mark again, so a later result does not take the red away.
    m_loadFailed = true;
    getBox()->refreshItems();
}

peru::P<CKenBurnsParams> copyTrackItemReferenceB(const CTrackListBoxPictureItem& item) {
    // Shares the parameter object itself rather than duplicating it, so edits through the result
    // show in the slide.
    return item.getKenBurnsEffect();
}

}  // namespace med
