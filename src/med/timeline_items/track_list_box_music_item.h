// med/timeline_items/track_list_box_music_item.h: the items of the timeline's music row:
// music effects and voice recordings, drawn as bars in lanes. Their common
// base holds the file, the lane and the strip.
#pragma once

#include <memory>

#include <wx/bitmap.h>
#include <wx/filename.h>

#include "med/timeline_items/track_list_box_common_item.h"
#include "peru/p.h"
#include "med_export.h"

namespace med {

class CSkinManagerBitmap;
class ITrackListBoxItemHost;

/// Base of the music row's items; not made by itself. Main thread only.
class MED_EXPORT CTrackListBoxMusicItem : public CTrackListBoxCommonItem {
public:
    CTrackListBoxMusicItem(ITrackListBoxItemHost* box, const wxFileName& fileName,
                           IDynamicRowListBoxRow* row, double from, double to);
    ~CTrackListBoxMusicItem() override;

    bool hitTest(int x, int y, const SDynamicRowListBoxContext& context) const override;
    /// The bar's 8-pixel edges; the handle size plays no part.
    int hitArea(int x, int y, int handleSize,
                const SDynamicRowListBoxContext& context) const override;
    void paint(wxDC& dc, const SDynamicRowListBoxContext& context) override;
    void paintSelection(wxDC& dc, const SDynamicRowListBoxContext& context) override;
    /// "type" = "CTrackListBoxMusicEffectItem" for both kinds (the reader
    /// tells them apart by their other attributes).
    void writeXml(TiXmlElement& element) const override;
    void dropCachedBitmap() override;

    int getLane() const { return m_lane; }
    void setLane(int lane) { m_lane = lane; }
    /// The item's duration when made; resizing never goes beyond it.
    double getMaxDuration() const { return m_maxDuration; }
    wxFileName getFileName() const { return m_fileName; }
    void setFileName(const wxFileName& fileName) { m_fileName = fileName; }
    void markForRedraw(bool = true) { dropCachedBitmap(); }
    const wxString& getLabel() const { return m_label; }

protected:
    ITrackListBoxItemHost* getBox() const { return m_box; }
    void setLabel(const wxString& label);
    void setBackground(peru::P<CSkinManagerBitmap> background);

private:
    wxFileName m_fileName;
    std::unique_ptr<wxBitmap> m_strip;
    int m_lane = 0;
    ITrackListBoxItemHost* m_box;
    double m_maxDuration;
    peru::P<CSkinManagerBitmap> m_background;
    wxString m_label;
};

/// A music effect of the catalogue: "subtitle.png" in skin colour 32,
/// labelled with its localised name.
class MED_EXPORT CTrackListBoxMusicEffectItem : public CTrackListBoxMusicItem {
public:
    CTrackListBoxMusicEffectItem(ITrackListBoxItemHost* box, const wxFileName& fileName,
                                 IDynamicRowListBoxRow* row, double from, double to,
                                 const wxString& textId, const wxString& originalText);
    ~CTrackListBoxMusicEffectItem() override;

    wxString getTextId() const { return m_textId; }
    wxString getOriginalText() const { return m_originalText; }

private:
    wxString m_textId;
    wxString m_originalText;
};

/// A voice recording: "subtitle.png" in skin colour 33, labelled with the
/// file's name; not auto-resized.
class MED_EXPORT CTrackListBoxRecordingItem : public CTrackListBoxMusicItem {
public:
    CTrackListBoxRecordingItem(ITrackListBoxItemHost* box, const wxFileName& fileName,
                               IDynamicRowListBoxRow* row, double from, double to);
    ~CTrackListBoxRecordingItem() override;
};

inline wxFileName getTrackItemFileName(const CTrackListBoxMusicItem& item) {
    return item.getFileName();
}

inline CTrackListBoxMusicItem* toTrackListBoxMusicItem(CDynamicRowListBoxRowItem* item) {
    return dynamic_cast<CTrackListBoxMusicItem*>(item);
}
inline CTrackListBoxMusicEffectItem* toTrackListBoxMusicEffectItem(CDynamicRowListBoxRowItem* item) {
    return dynamic_cast<CTrackListBoxMusicEffectItem*>(item);
}
inline CTrackListBoxRecordingItem* toTrackListBoxRecordingItem(CDynamicRowListBoxRowItem* item) {
    return dynamic_cast<CTrackListBoxRecordingItem*>(item);
}

}  // namespace med
