// med/timeline_items/track_list_box_credits_item.cpp: the credits slide and its partner.
#include "med/timeline_items/track_list_box_credits_item.h"

#include <tinyxml.h>
#include <wx/brush.h>
#include <wx/dc.h>
#include <wx/pen.h>

#include "graphics/graphic_container.h"
#include "med/credits/credits_wizard_result.h"
#include "med/stills/duration_label.h"
#include "med/stills/picture_thumbnail.h"
#include "med/timeline_items/i_track_list_box_item_host.h"
#include "med/timeline_items/lane_bar.h"
#include "med/timeline_items/slide_item_painting.h"
#include "med/timeline_items/track_list_box_subtitle_item.h"
#include "med/widgets/skin_manager.h"

namespace med {

namespace {
// Keeps a credits slide and its subtitle bar at the same times and draws both. The slide holds a
// counted reference to the bar, and the bar points back with a raw pointer that is set separately.
// A time set on either side goes through the base setter, then to the partner, and the slide
// writes the new duration into the credits result. Removing the slide unpairs the two and asks the
// box to remove the bar.
constexpr int kCreditsSubtitleColour = 22;
constexpr int kCreditsLayer = -100;
}  // namespace

// Pairing is only half done here: the bar's back pointer has to be set with setCreditsItem. Until
// then the bar moves alone and its hitArea turns resizing off. creditsResult must not be null,
// since it is read at once; creditsSubtitle may be.
CTrackListBoxCreditsItem::CTrackListBoxCreditsItem(
    ITrackListBoxItemHost* box, IDynamicRowListBoxRow* row,
    peru::P<CTrackListBoxSubtitleCreditsItem> creditsSubtitle,
    peru::P<CCreditsWizardResult> creditsResult, double from, double to)
    : CTrackListBoxCommonItem(row, from, to), m_creditsResult(std::move(creditsResult)),
      m_creditsSubtitle(std::move(creditsSubtitle)), m_box(box) {
    setLayer(kCreditsLayer);
    setResizable(m_creditsResult->getBackgroundType() != bt_transparent);
    setResizeEdges(kEndEdge);
    setDraggable(m_creditsResult->getPosition() == cp_timestamp);
    setAutoresizable(false);
}

CTrackListBoxCreditsItem::~CTrackListBoxCreditsItem() = default;

// The base setter comes first because storeDuration reads the item's new times. With a paired bar,
// setFrom(5) here calls the bar's setFrom(5), which calls followFrom(5) on this slide and stops
// there; the duration is simply stored a second time.
void CTrackListBoxCreditsItem::setFrom(double from) {
    CTrackListBoxCommonItem::setFrom(from);
    storeDuration();
    if (m_creditsSubtitle)
        m_creditsSubtitle->setFrom(from);
}

void CTrackListBoxCreditsItem::setTo(double to) {
    CTrackListBoxCommonItem::setTo(to);
    storeDuration();
    if (m_creditsSubtitle)
        m_creditsSubtitle->setTo(to);
}

// Does not call the partner back. If the bar used setFrom on the slide instead, the two setters
// would call each other without end.
void CTrackListBoxCreditsItem::followFrom(double from) {
    CTrackListBoxCommonItem::setFrom(from);
    storeDuration();
}

void CTrackListBoxCreditsItem::followTo(double to) {
    CTrackListBoxCommonItem::setTo(to);
    storeDuration();
}

void CTrackListBoxCreditsItem::storeDuration() { m_creditsResult->setDuration(getDuration()); }

void CTrackListBoxCreditsItem::paint(wxDC& dc, const SDynamicRowListBoxContext& context) {
    if (m_creditsResult->getBackgroundType() == bt_transparent)
        return;
    const wxRect rect = roundedItemRect(*this, context);
    if (!isInDrawingArea(rect, context))
        return;
    // The callback is needed only when the background is missing; a change of width alone rebuilds
    // just the strip from the kept picture.
    paintSlideStrip(dc, rect, getDuration(), m_strip, m_background, [this] {
        return createPictureThumbnail(
            m_creditsResult->getBackgroundType(), m_box->getAspectRatioValue(),
            m_creditsResult->getImageFile(), m_creditsResult->getBackgroundColour(),
            m_box->getSkin());
    });
}

void CTrackListBoxCreditsItem::paintSelection(wxDC& dc,
                                              const SDynamicRowListBoxContext& context) {
    if (m_creditsResult->getBackgroundType() == bt_transparent)
        return;
    paintSlideSelection(dc, *this, context, m_box->getSkin());
}

void CTrackListBoxCreditsItem::onRemoved() {
    // m_removing is set while the removal comes from the bar's side, and stops the bar from being
    // removed a second time.
    if (m_removing || !m_creditsSubtitle)
        return;
    // Unpaired before the box is called, so the bar can no longer reach this slide while it is
    // being removed. m_creditsSubtitle is kept, so the bar object stays alive through the call.
    m_creditsSubtitle->setCreditsItem(nullptr);
    m_box->removeItem(m_creditsSubtitle.get());
}

void CTrackListBoxCreditsItem::writeXml(TiXmlElement& element) const {
    CTrackListBoxCommonItem::writeXml(element);
    element.SetAttribute("type", "CTrackListBoxCreditsItem");
}

void CTrackListBoxCreditsItem::dropCachedBitmap() { m_strip.reset(); }

peru::P<CCreditsWizardResult> CTrackListBoxCreditsItem::getCreditsResult() const {
    return m_creditsResult;
}

peru::P<CTrackListBoxSubtitleCreditsItem> CTrackListBoxCreditsItem::getCreditsSubtitle() const {
    return m_creditsSubtitle;
}

peru::P<CCreditsWizardResult> copyTrackItemReferenceA(const CTrackListBoxCreditsItem& item) {
    return item.getCreditsResult();
}

CTrackListBoxSubtitleCreditsItem::CTrackListBoxSubtitleCreditsItem(ITrackListBoxItemHost* box,
                                                                   IDynamicRowListBoxRow* row,
                                                                   double from, double to)
    : CTrackListBoxCommonItem(row, from, to), m_skin(&box->getSkin()) {
    setResizable(true);
    setAutoresizable(false);
    setDraggable(false);
    // The tinted picture is fetched once, here, and reused by each paint. m_skin is already set by
    // the initialiser list.
    m_background =
        m_skin->getTintedBitmap("subtitle.png", m_skin->getColour(kCreditsSubtitleColour));
}

CTrackListBoxSubtitleCreditsItem::~CTrackListBoxSubtitleCreditsItem() = default;

int CTrackListBoxSubtitleCreditsItem::hitArea(int x, int y, int handleSize,
                                              const SDynamicRowListBoxContext& context) const {
    // The rule follows the partner's current credits, which an edit may have
    // changed since the last hit test.
    auto* self = const_cast<CTrackListBoxSubtitleCreditsItem*>(this);
    // Edges are worked out anew on each hit test, before the base reads them.
    if (m_creditsItem) {
        const peru::P<CCreditsWizardResult> result = m_creditsItem->getCreditsResult();
        self->setResizable(true);
        // Transparent credits at cp_end give the start edge. The same position with another
        // background, or cp_timestamp with any background, gives the end edge.
        const bool startEdge = result->getPosition() == cp_end &&
                               result->getBackgroundType() == bt_transparent;
        self->setResizeEdges(startEdge ? kStartEdge : kEndEdge);
    } else {
        self->setResizable(false);
    }
    return CTrackListBoxCommonItem::hitArea(x, y, handleSize, context);
}

void CTrackListBoxSubtitleCreditsItem::setFrom(double from) {
    CTrackListBoxCommonItem::setFrom(from);
    if (m_creditsItem)
        m_creditsItem->followFrom(from);
}

void CTrackListBoxSubtitleCreditsItem::setTo(double to) {
    CTrackListBoxCommonItem::setTo(to);
    if (m_creditsItem)
        m_creditsItem->followTo(to);
}

void CTrackListBoxSubtitleCreditsItem::paint(wxDC& dc, const SDynamicRowListBoxContext& context) {
    const wxRect rect = roundedItemRect(*this, context);
    if (!isInDrawingArea(rect, context))
        return;
    // Stays empty without a partner or when the credits have no documents; the label is then made
    // from the duration and an empty text.
    wxString text;
    if (m_creditsItem) {
        const peru::P<CCreditsWizardResult> result = m_creditsItem->getCreditsResult();
        if (result->getDocumentCount() > 0)
            text = firstTextOfDocument(result->getDocument(0).get());
    }
    drawNinePart(dc, *m_background->getBitmap(), rect, 8);
    // The label is made afresh on each paint, so edited credits show without dropping a cache. A
    // bar 100 pixels wide offers it 84 pixels, and it is drawn 4 pixels in from the left.
    const std::unique_ptr<wxBitmap> label =
        createDurationLabel(getDuration(), text, rect.width - 16, false);
    dc.DrawBitmap(*label, rect.x + 4, rect.y + (rect.height - label->GetHeight()) / 2, true);
}

void CTrackListBoxSubtitleCreditsItem::paintSelection(wxDC& dc,
                                                      const SDynamicRowListBoxContext& context) {
    const wxRect rect = roundedItemRect(*this, context);
    // isInDrawingArea also accepts rectangles that only touch. With an area from x 0 and 800 wide,
    // GetRight() is 799, so a bar starting at 800 gets no frame.
    if (!isInDrawingArea(rect, context) || rect.x > context.area.GetRight() || rect.width < 1)
        return;
    dc.SetPen(wxPen(m_skin->getColour(kSelectionFrameColour), 1, wxPENSTYLE_SOLID));
    // A transparent brush leaves the bar's picture visible inside the frame.
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRoundedRectangle(rect, 1);
}

}  // namespace med
