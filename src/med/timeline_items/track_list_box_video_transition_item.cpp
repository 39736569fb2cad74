// med/timeline_items/track_list_box_video_transition_item.cpp: the transition's strip and paste.
#include "med/timeline_items/track_list_box_video_transition_item.h"

#include <algorithm>

#include <tinyxml.h>
#include <wx/dc.h>
#include <wx/graphics.h>
#include <wx/image.h>

#include "med/effects/plugin_item.h"
#include "med/stills/duration_label.h"
#include "med/timeline_items/i_track_list_box_item_host.h"
#include "med/timeline_items/slide_item_painting.h"

namespace med {

namespace {
// Draws a transition on the timeline from a strip that is built at the first visible paint and
// reused afterwards. The strip shows the transition's icon and a duration label on a transparent
// ground, each only where the width allows. setTransition and dropCachedBitmap discard it, and the
// next paint builds it anew; m_stripLock covers both the building and the discarding. The skin is
// borrowed from the box, so it must outlive the item.
constexpr int kTransitionLayer = -10;
}  // namespace

CTrackListBoxVideoTransitionItem::CTrackListBoxVideoTransitionItem(ITrackListBoxItemHost* box,
                                                                   IDynamicRowListBoxRow* row,
                                                                   double from, double to)
    : CTrackListBoxCommonItem(row, from, to), m_skin(&box->getSkin()) {
    setLayer(kTransitionLayer);
    setResizable(true);
    setResizeEdges(kEndEdge);
    setDraggable(false);
}

CTrackListBoxVideoTransitionItem::~CTrackListBoxVideoTransitionItem() = default;

void CTrackListBoxVideoTransitionItem::paint(wxDC& dc, const SDynamicRowListBoxContext& context) {
    const wxRect rect = roundedItemRect(*this, context);
    if (!isInDrawingArea(rect, context))
        return;
    wxCriticalSectionLocker lock(m_stripLock);
    // The size is not compared here: a cached strip keeps the width it was built with until
    // dropCachedBitmap runs.
    if (!m_strip) {
        // An image needs at least one pixel each way, while a very short item can round to width
        // 0.
        const int width = std::max(1, rect.width);
        const int height = std::max(1, rect.height);
        wxImage image(width, height);
        image.InitAlpha();
        // InitAlpha makes the image opaque, so alpha is set to 0 before drawing; without a
        // transition the strip stays invisible.
        std::fill_n(image.GetAlpha(), size_t(width) * size_t(height), 0);
        if (m_transition) {
            // The context writes its drawing back to the image when destroyed, so it must go out
            // of scope before the bitmap is made.
            std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(image));
            const wxBitmap* icon = m_transition->getIcon();
            if (icon && icon->IsOk() && icon->GetWidth() < rect.width)
                gc->DrawBitmap(*icon, (width - icon->GetWidth()) / 2,
                               (height - icon->GetHeight()) / 2, icon->GetWidth(),
                               icon->GetHeight());
            const std::unique_ptr<wxBitmap> label =
                createDurationLabel(getDuration(), wxString(), 0, true);
            // Leaves 4 pixels on either side: a label 40 wide needs an item at least 48 wide.
            if (rect.width >= label->GetWidth() + 8)
                gc->DrawBitmap(*label, 4, 4, label->GetWidth(), label->GetHeight());
        }
        m_strip = std::make_unique<wxBitmap>(image, 32);
    }
    dc.DrawBitmap(*m_strip, rect.x, rect.y, true);
}

void CTrackListBoxVideoTransitionItem::paintSelection(wxDC& dc,
                                                      const SDynamicRowListBoxContext& context) {
    paintRoundedSelection(dc, *this, roundedItemRect(*this, context), context, *m_skin);
}

bool CTrackListBoxVideoTransitionItem::isSameKind(const CDynamicRowListBoxRowItem& other) const {
    return toTrackListBoxVideoTransitionItem(&other) != nullptr;
}

void CTrackListBoxVideoTransitionItem::assign(const CDynamicRowListBoxRowItem& other) {
    const CTrackListBoxVideoTransitionItem* transition = toTrackListBoxVideoTransitionItem(&other);
    if (!transition)
        return;
    // Both items then refer to the same animation object; it is not cloned.
    setTransition(transition->getTransition());
    setAutoresizable(transition->isAutoresizable());
    setManualTransition(transition->isManualTransition());
    // Only the length is taken over, not the position: an item starting at 10 given a 2 second
    // source ends at 12.
    setTo(getFrom() + transition->getDuration());
}

void CTrackListBoxVideoTransitionItem::writeXml(TiXmlElement& element) const {
    CTrackListBoxCommonItem::writeXml(element);
    // Set after the base attributes, so this value stands if the base wrote a type too.
    element.SetAttribute("type", "CTrackListBoxVideoTransitionItem");
}

void CTrackListBoxVideoTransitionItem::dropCachedBitmap() {
    wxCriticalSectionLocker lock(m_stripLock);
    m_strip.reset();
}

peru::P<CAnimationItem> CTrackListBoxVideoTransitionItem::getTransition() const {
    return m_transition;
}

void CTrackListBoxVideoTransitionItem::setTransition(peru::P<CAnimationItem> transition) {
    m_transition = std::move(transition);
    dropCachedBitmap();
}

}  // namespace med
