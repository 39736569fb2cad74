// med/timeline_items/track_list_box_music_item.cpp: music effect and recording bars.
#include "med/timeline_items/track_list_box_music_item.h"

#include <tinyxml.h>
#include <wx/dc.h>

#include "med/core/localize.h"
#include "med/timeline_items/i_track_list_box_item_host.h"
#include "med/timeline_items/lane_bar.h"
#include "med/timeline_items/slide_item_painting.h"
#include "med/widgets/skin_manager.h"
#include "med/widgets/window_geometry.h"

namespace med {

namespace {
// Draws music row items as bars in lanes and caches each finished bar as a strip. The base class
// handles hit tests, painting and the cache, while the two derived classes only choose a tinted
// background and a label in their constructors. A strip is rebuilt when it is missing or its size
// no longer matches the bar.
constexpr int kMusicEffectColour = 32;
constexpr int kRecordingColour = 33;
}  // namespace

// The maximum duration is fixed from the times given here: from 2 to 7.5 gives 5.5, and later
// calls of setFrom or setTo leave it alone. An item read back with shortened times therefore
// starts with that shorter limit.
CTrackListBoxMusicItem::CTrackListBoxMusicItem(ITrackListBoxItemHost* box,
                                               const wxFileName& fileName,
                                               IDynamicRowListBoxRow* row, double from, double to)
    : CTrackListBoxCommonItem(row, from, to), m_fileName(fileName), m_box(box),
      m_maxDuration(to - from) {
    setResizable(true);
}

CTrackListBoxMusicItem::~CTrackListBoxMusicItem() = default;

// Hit tests and painting use the same m_lane, so a lane change moves the picture and its mouse
// area together.
bool CTrackListBoxMusicItem::hitTest(int x, int y,
                                     const SDynamicRowListBoxContext& context) const {
    return laneBarHitTest(*this, m_lane, x, y, context);
}

int CTrackListBoxMusicItem::hitArea(int x, int y, int,
                                    const SDynamicRowListBoxContext& context) const {
    return laneBarHitArea(*this, m_lane, x, y, context);
}

void CTrackListBoxMusicItem::paint(wxDC& dc, const SDynamicRowListBoxContext& context) {
    if (!isVisible())
        return;
    const wxRect bar = laneBarRect(*this, m_lane, context);
    // Bars out of view are neither built nor drawn.
    if (!rectsIntersect(bar, context.area))
        return;
    // Only the size is compared. A change of anything else drawn in the strip needs
    // dropCachedBitmap or markForRedraw to become visible. Dropping comes before the test for a
    // missing strip, so one paint both discards and rebuilds it.
    if (m_strip && m_strip->GetSize() != bar.GetSize())
        dropCachedBitmap();
    // Without a background the strip is built from wxNullBitmap.
    if (!m_strip)
        m_strip = createLaneBarStrip(m_background ? *m_background->getBitmap() : wxNullBitmap,
                                     bar.GetSize(), getDuration(), m_label);
    dc.DrawBitmap(*m_strip, bar.x, bar.y, true);
}

void CTrackListBoxMusicItem::paintSelection(wxDC& dc,
                                            const SDynamicRowListBoxContext& context) {
    paintLaneBarFrame(dc, *this, laneBarRect(*this, m_lane, context), context, m_box->getSkin());
}

void CTrackListBoxMusicItem::writeXml(TiXmlElement& element) const {
    CTrackListBoxCommonItem::writeXml(element);
    element.SetAttribute("type", "CTrackListBoxMusicEffectItem");
}

void CTrackListBoxMusicItem::dropCachedBitmap() { m_strip.reset(); }

// The text is used twice: drawn into the strip and set as the item's info text. An existing strip
// is not dropped; the calls here come from constructors, before one is made.
void CTrackListBoxMusicItem::setLabel(const wxString& label) {
    m_label = label;
    setInfoText(label);
}

void CTrackListBoxMusicItem::setBackground(peru::P<CSkinManagerBitmap> background) {
    m_background = std::move(background);
}

CTrackListBoxMusicEffectItem::CTrackListBoxMusicEffectItem(
    ITrackListBoxItemHost* box, const wxFileName& fileName, IDynamicRowListBoxRow* row,
    double from, double to, const wxString& textId, const wxString& originalText)
    : CTrackListBoxMusicItem(box, fileName, row, from, to), m_textId(textId),
      m_originalText(originalText) {
    CSkinManager& skin = box->getSkin();
    setBackground(skin.getTintedBitmap("subtitle.png", skin.getColour(kMusicEffectColour)));
    // The label is looked up once, at construction. The utf8_str() buffers are temporaries that
    // last only until this statement ends.
    setLabel(localizeToWx(textId.utf8_str(), originalText.utf8_str()));
}

CTrackListBoxMusicEffectItem::~CTrackListBoxMusicEffectItem() = default;

CTrackListBoxRecordingItem::CTrackListBoxRecordingItem(ITrackListBoxItemHost* box,
                                                       const wxFileName& fileName,
                                                       IDynamicRowListBoxRow* row, double from,
                                                       double to)
    : CTrackListBoxMusicItem(box, fileName, row, from, to) {
    setAutoresizable(false);
    CSkinManager& skin = box->getSkin();
    setBackground(skin.getTintedBitmap("subtitle.png", skin.getColour(kRecordingColour)));
    // GetName() leaves out folder and extension, so "take1.wav" is labelled "take1". A later
    // setFileName does not change the label.
    setLabel(fileName.GetName());
}

CTrackListBoxRecordingItem::~CTrackListBoxRecordingItem() = default;

}  // namespace med
