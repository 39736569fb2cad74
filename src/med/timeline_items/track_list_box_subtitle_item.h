// med/timeline_items/track_list_box_subtitle_item.h: a subtitle on the timeline's subtitle
// row: a graphic document shown over the slides, drawn as a bar in a lane.
#pragma once

#include <memory>

#include <wx/bitmap.h>

#include "med/timeline_items/track_list_box_common_item.h"
#include "peru/p.h"
#include "med_export.h"

namespace graphics {
class CGraphicDocument;
class CGraphicElement;
}  // namespace graphics

namespace med {

class CSkinManager;
class CSkinManagerBitmap;
class ITrackListBoxItemHost;

/// Special uses of a subtitle.
enum ESubtitleSpecialUse : int {
    kOrdinarySubtitle = 0,
    kSecondColourSubtitle = 1,  ///< drawn in the second subtitle colour
    kPictureInformationSubtitle = 2,  ///< hidden: never painted nor framed
};

/// Made by the track list box and the project reader; main thread only.
class MED_EXPORT CTrackListBoxSubtitleItem : public CTrackListBoxCommonItem {
public:
    /// Reads its text from the document; `box` gives the skin only.
    CTrackListBoxSubtitleItem(ITrackListBoxItemHost* box, IDynamicRowListBoxRow* row,
                              peru::P<graphics::CGraphicDocument> document, double from,
                              double to, bool inserted);
    ~CTrackListBoxSubtitleItem() override;

    bool hitTest(int x, int y, const SDynamicRowListBoxContext& context) const override;
    int hitArea(int x, int y, int handleSize,
                const SDynamicRowListBoxContext& context) const override;
    void paint(wxDC& dc, const SDynamicRowListBoxContext& context) override;
    void paintSelection(wxDC& dc, const SDynamicRowListBoxContext& context) override;
    /// "type" = "CTrackListBoxSubtitleItem".
    void writeXml(TiXmlElement& element) const override;
    void dropCachedBitmap() override;

    int getLane() const { return m_lane; }
    void setLane(int lane) { m_lane = lane; }
    int getSpecialUse() const { return m_specialUse; }
    void setSpecialUse(int specialUse);
    /// Seconds; -1 for none of its own.
    double getFadeDuration() const { return m_fadeDuration; }
    void setFadeDuration(double seconds) { m_fadeDuration = seconds; }
    bool isInserted() const { return m_inserted; }
    void setInserted(bool inserted) { m_inserted = inserted; }
    peru::P<graphics::CGraphicDocument> getDocument() const;
    void addElement(graphics::CGraphicElement* element);
    /// Whether the document held it.
    bool removeElement(graphics::CGraphicElement* element);
    int getElementCount() const;
    /// The text of the document's first text element (empty without one),
    /// also as the info text.
    void updateText();
    const wxString& getText() const { return m_text; }
    void markForRedraw(bool = true) { dropCachedBitmap(); }

private:
    peru::P<graphics::CGraphicDocument> m_document;
    peru::P<CSkinManagerBitmap> m_background;
    peru::P<CSkinManagerBitmap> m_specialBackground;
    std::unique_ptr<wxBitmap> m_strip;
    int m_specialUse = kOrdinarySubtitle;
    bool m_inserted;
    double m_fadeDuration = -1.0;
    int m_lane = 0;
    wxString m_text;
    CSkinManager* m_skin;
};

/// The text of the document's first text element; empty without one (or
/// without a document).
MED_EXPORT wxString firstTextOfDocument(const graphics::CGraphicDocument* document);

/// The subtitle's document (a new reference).
MED_EXPORT peru::P<graphics::CGraphicDocument>
copyTrackItemReferenceA(const CTrackListBoxSubtitleItem& item);

inline CTrackListBoxSubtitleItem* toTrackListBoxSubtitleItem(CDynamicRowListBoxRowItem* item) {
    return dynamic_cast<CTrackListBoxSubtitleItem*>(item);
}

}  // namespace med
