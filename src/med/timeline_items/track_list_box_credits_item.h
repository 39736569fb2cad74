// med/timeline_items/track_list_box_credits_item.h: a credits slide on the slides row and
// its partner bar on the row of credits subtitles. Moving or resizing
// either moves the other, and removing either removes both.
#pragma once

#include <memory>

#include <wx/bitmap.h>

#include "med/timeline_items/track_list_box_common_item.h"
#include "peru/p.h"
#include "med_export.h"

namespace med {

class CCreditsWizardResult;
class CSkinManager;
class CSkinManagerBitmap;
class CTrackListBoxSubtitleCreditsItem;
class ITrackListBoxItemHost;

/// Made and paired by the track list box; main thread only. Invisible and
/// fixed in length while its background is transparent; draggable only
/// when placed at a time stamp.
class MED_EXPORT CTrackListBoxCreditsItem : public CTrackListBoxCommonItem {
public:
    CTrackListBoxCreditsItem(ITrackListBoxItemHost* box, IDynamicRowListBoxRow* row,
                             peru::P<CTrackListBoxSubtitleCreditsItem> creditsSubtitle,
                             peru::P<CCreditsWizardResult> creditsResult, double from, double to);
    ~CTrackListBoxCreditsItem() override;

    /// The base setter, the result's duration, then the partner.
    void setFrom(double from) override;
    void setTo(double to) override;
    void paint(wxDC& dc, const SDynamicRowListBoxContext& context) override;
    void paintSelection(wxDC& dc, const SDynamicRowListBoxContext& context) override;
    /// Unless the box is removing it from the subtitle side: unpairs and
    /// has the box remove the partner.
    void onRemoved() override;
    /// "type" = "CTrackListBoxCreditsItem".
    void writeXml(TiXmlElement& element) const override;
    void dropCachedBitmap() override;

    peru::P<CCreditsWizardResult> getCreditsResult() const;
    peru::P<CTrackListBoxSubtitleCreditsItem> getCreditsSubtitle() const;
    void setRemoving(bool removing) { m_removing = removing; }
    /// The partner's moves: the time, then the result's duration.
    void followFrom(double from);
    void followTo(double to);

private:
    void storeDuration();

    peru::P<CCreditsWizardResult> m_creditsResult;
    peru::P<CTrackListBoxSubtitleCreditsItem> m_creditsSubtitle;
    bool m_removing = false;
    std::unique_ptr<wxBitmap> m_strip;
    std::unique_ptr<wxBitmap> m_background;
    ITrackListBoxItemHost* m_box;
};

/// The partner of a credits slide on the row of credits subtitles: drawn
/// directly (no strip) with the first text of the credits. Main thread only.
class MED_EXPORT CTrackListBoxSubtitleCreditsItem : public CTrackListBoxCommonItem {
public:
    CTrackListBoxSubtitleCreditsItem(ITrackListBoxItemHost* box, IDynamicRowListBoxRow* row,
                                     double from, double to);
    ~CTrackListBoxSubtitleCreditsItem() override;

    /// Resizable at its start for transparent credits at the end, at its
    /// end otherwise, not at all without a partner; then the base rule.
    int hitArea(int x, int y, int handleSize,
                const SDynamicRowListBoxContext& context) const override;
    /// The base setter, then the partner follows.
    void setFrom(double from) override;
    void setTo(double to) override;
    void paint(wxDC& dc, const SDynamicRowListBoxContext& context) override;
    void paintSelection(wxDC& dc, const SDynamicRowListBoxContext& context) override;

    /// Not owned: the slide holds this item, not the other way round.
    CTrackListBoxCreditsItem* getCreditsItem() const { return m_creditsItem; }
    void setCreditsItem(CTrackListBoxCreditsItem* item) { m_creditsItem = item; }

private:
    CTrackListBoxCreditsItem* m_creditsItem = nullptr;
    peru::P<CSkinManagerBitmap> m_background;
    CSkinManager* m_skin;
};

/// The credits' result (a new reference).
MED_EXPORT peru::P<CCreditsWizardResult> copyTrackItemReferenceA(const CTrackListBoxCreditsItem& item);

inline CTrackListBoxCreditsItem* toTrackListBoxCreditsItem(CDynamicRowListBoxRowItem* item) {
    return dynamic_cast<CTrackListBoxCreditsItem*>(item);
}
inline CTrackListBoxSubtitleCreditsItem*
toTrackListBoxSubtitleCreditsItem(CDynamicRowListBoxRowItem* item) {
    return dynamic_cast<CTrackListBoxSubtitleCreditsItem*>(item);
}

}  // namespace med
