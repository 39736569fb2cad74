// med/timeline_items/track_list_box_blank_item.h: a blank slide (a plain colour or the
// skin's gradient in a colour) on the timeline's slides row.
#pragma once

#include <memory>

#include <wx/bitmap.h>

#include "med/timeline_items/track_list_box_common_item.h"
#include "peru/p.h"
#include "med_export.h"

namespace med {

class CEmptyItemData;
class ITrackListBoxItemHost;

/// Made by the track list box and the project reader; main thread only.
class MED_EXPORT CTrackListBoxBlankItem : public CTrackListBoxCommonItem {
public:
    CTrackListBoxBlankItem(ITrackListBoxItemHost* box, IDynamicRowListBoxRow* row,
                           peru::P<CEmptyItemData> data, double from, double to);
    ~CTrackListBoxBlankItem() override;

    void paint(wxDC& dc, const SDynamicRowListBoxContext& context) override;
    void paintSelection(wxDC& dc, const SDynamicRowListBoxContext& context) override;
    /// "type" = "CTrackListBoxBlankItem".
    void writeXml(TiXmlElement& element) const override;
    void dropCachedBitmap() override;

    peru::P<CEmptyItemData> getEmptyItemData() const;
    /// Replaces the data and forgets background and strip.
    void setEmptyItemData(peru::P<CEmptyItemData> data);

private:
    peru::P<CEmptyItemData> m_emptyItemData;
    std::unique_ptr<wxBitmap> m_strip;
    std::unique_ptr<wxBitmap> m_background;
    ITrackListBoxItemHost* m_box;
};

MED_EXPORT peru::P<CEmptyItemData> copyTrackItemReferenceA(const CTrackListBoxBlankItem& item);

inline CTrackListBoxBlankItem* toTrackListBoxBlankItem(CDynamicRowListBoxRowItem* item) {
    return dynamic_cast<CTrackListBoxBlankItem*>(item);
}

}  // namespace med
