// med/timeline_items/track_list_box_subtitle_item.cpp: subtitle bars and their text.
#include "med/timeline_items/track_list_box_subtitle_item.h"

#include <tinyxml.h>
#include <wx/dc.h>

#include "graphics/element_casts.h"
#include "graphics/graphic_container.h"
#include "graphics/graphic_text.h"
#include "med/timeline_items/i_track_list_box_item_host.h"
#include "med/timeline_items/lane_bar.h"
#include "med/widgets/skin_manager.h"
#include "med/widgets/window_geometry.h"

namespace med {

namespace {
// Shows a graphic document as a bar in one lane of the subtitle row. Geometry, hit tests and frame
// come from the shared lane bar functions, which are all given m_lane, so clicks and drawing agree
// on the place. paint() keeps the finished bar in m_strip until its size changes or
// dropCachedBitmap() clears it. The label is a stored copy of the document's first text, reread by
// updateText().
constexpr int kSubtitleColour = 20;
constexpr int kSecondSubtitleColour = 21;
}  // namespace

// The skin is kept as a plain pointer and used again by paintSelection(), so it has to outlive the
// item; the box itself is not kept.
CTrackListBoxSubtitleItem::CTrackListBoxSubtitleItem(ITrackListBoxItemHost* box,
                                                     IDynamicRowListBoxRow* row,
                                                     peru::P<graphics::CGraphicDocument> document,
                                                     double from, double to, bool inserted)
    : CTrackListBoxCommonItem(row, from, to), m_document(std::move(document)),
      m_inserted(inserted), m_skin(&box->getSkin()) {
    setResizable(true);
    // Both tinted backgrounds are fetched now, so a later change of special use has only to drop
    // the strip.
    m_background = m_skin->getTintedBitmap("subtitle.png", m_skin->getColour(kSubtitleColour));
    m_specialBackground =
        m_skin->getTintedBitmap("subtitle.png", m_skin->getColour(kSecondSubtitleColour));
    updateText();
}

CTrackListBoxSubtitleItem::~CTrackListBoxSubtitleItem() = default;

bool CTrackListBoxSubtitleItem::hitTest(int x, int y,
                                        const SDynamicRowListBoxContext& context) const {
    return laneBarHitTest(*this, m_lane, x, y, context);
}

int CTrackListBoxSubtitleItem::hitArea(int x, int y, int,
                                       const SDynamicRowListBoxContext& context) const {
    return laneBarHitArea(*this, m_lane, x, y, context);
}

void CTrackListBoxSubtitleItem::paint(wxDC& dc, const SDynamicRowListBoxContext& context) {
    if (!isVisible() || m_specialUse == kPictureInformationSubtitle)
        return;
    const wxRect bar = laneBarRect(*this, m_lane, context);
    if (!rectsIntersect(bar, context.area))
        return;
    // Only the size is compared, so a new label or colour at the same size shows up only once the
    // strip has been dropped.
    if (m_strip && m_strip->GetSize() != bar.GetSize())
        dropCachedBitmap();
    if (!m_strip) {
        const peru::P<CSkinManagerBitmap>& background =
            m_specialUse == kSecondColourSubtitle ? m_specialBackground : m_background;
        m_strip = createLaneBarStrip(*background->getBitmap(), bar.GetSize(), getDuration(),
                                     m_text);
    }
    dc.DrawBitmap(*m_strip, bar.x, bar.y, true);
}

void CTrackListBoxSubtitleItem::paintSelection(wxDC& dc,
                                               const SDynamicRowListBoxContext& context) {
    if (m_specialUse == kPictureInformationSubtitle)
        return;
    paintLaneBarFrame(dc, *this, laneBarRect(*this, m_lane, context), context, *m_skin);
}

void CTrackListBoxSubtitleItem::writeXml(TiXmlElement& element) const {
    CTrackListBoxCommonItem::writeXml(element);
    element.SetAttribute("type", "CTrackListBoxSubtitleItem");
}

void CTrackListBoxSubtitleItem::dropCachedBitmap() { m_strip.reset(); }

void CTrackListBoxSubtitleItem::setSpecialUse(int specialUse) {
    m_specialUse = specialUse;
    dropCachedBitmap();
}

peru::P<graphics::CGraphicDocument> CTrackListBoxSubtitleItem::getDocument() const {
    return m_document;
}

void CTrackListBoxSubtitleItem::addElement(graphics::CGraphicElement* element) {
    dropCachedBitmap();
    // Needs a document, unlike getElementCount(), which counts a null one as 0 elements. The
    // stored label stays as it was until updateText() is called.
    m_document->add(element);
}

bool CTrackListBoxSubtitleItem::removeElement(graphics::CGraphicElement* element) {
    dropCachedBitmap();
    return m_document->removeElement(element);
}

int CTrackListBoxSubtitleItem::getElementCount() const {
    return m_document ? m_document->getCount() : 0;
}

void CTrackListBoxSubtitleItem::updateText() {
    m_text = firstTextOfDocument(m_document.get());
    setInfoText(m_text);
}

wxString firstTextOfDocument(const graphics::CGraphicDocument* document) {
    if (!document)
        return wxString();
    for (int i = 0; i < document->getCount(); ++i) {
        peru::P<graphics::CGraphicElement> element = document->getElement(i);
        // Stops at the first text element even if its text is empty: for a shape, an empty text
        // and "Hello" the result is empty, not "Hello".
        if (peru::P<graphics::CGraphicText> text = graphics::toGraphicTextRef(element.get()))
            return text->getPlainText();
    }
    return wxString();
}

peru::P<graphics::CGraphicDocument> copyTrackItemReferenceA(const CTrackListBoxSubtitleItem& item) {
    // The document is shared with the subtitle, not duplicated, so a change made through the
    // result changes the subtitle too.
    return item.getDocument();
}

}  // namespace med
