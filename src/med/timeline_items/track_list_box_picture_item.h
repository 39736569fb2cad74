// med/timeline_items/track_list_box_picture_item.h: a picture on the timeline's slides row,
// with its date, proportions and colour from the resolver, its Ken Burns
// effect and its failure mark.
#pragma once

#include <wx/colour.h>
#include <wx/datetime.h>
#include <wx/gdicmn.h>

#include "med/timeline_items/track_list_box_video_item.h"

namespace med {

class CKenBurnsParams;

/// A picture slide: resizable at its end, draggable, auto-resized. Made by
/// the track list box and the project reader; main thread only.
class MED_EXPORT CTrackListBoxPictureItem : public CTrackListBoxVideoItem {
public:
    /// `inserted`: added inside the existing slides rather than at the end.
    CTrackListBoxPictureItem(ITrackListBoxItemHost* box, IDynamicRowListBoxRow* row,
                             const wxFileName& fileName, double from, double to, bool inserted);
    ~CTrackListBoxPictureItem() override;

    /// Promotes its request, draws the strip, and red over it once failed.
    void paint(wxDC& dc, const SDynamicRowListBoxContext& context) override;
    /// The rounded frame with handles, for the active or a selected item.
    void paintSelection(wxDC& dc, const SDynamicRowListBoxContext& context) override;
    /// True for pictures, missing ones included.
    bool isSameKind(const CDynamicRowListBoxRowItem& other) const override;
    /// Takes only the other picture's duration and auto-resize flag.
    void assign(const CDynamicRowListBoxRowItem& other) override;
    /// The video item's attributes and "type" = "CTrackListBoxPictureItem".
    void writeXml(TiXmlElement& element) const override;
    /// The date (and the info text's date line), the colour and proportions.
    void applyResolvedData(CTrackListBoxItemResolverCommandEvent& event) override;

    wxDateTime getDate() const { return m_date; }
    /// 128 x 128 until the thumbnail arrives; then its size.
    wxSize getPictureSize() const { return m_pictureSize; }
    wxColour getAverageColour() const { return m_averageColour; }
    bool isLoadFailed() const { return m_loadFailed; }
    bool isInserted() const { return m_inserted; }
    void setInserted(bool inserted) { m_inserted = inserted; }
    void setKenBurnsEffect(peru::P<CKenBurnsParams> effect);
    peru::P<CKenBurnsParams> getKenBurnsEffect() const;
    /// GUI thread, on the resolver's 6551: paints the item red until the
    /// track list box removes it.
    void markLoadFailed();

private:
    bool m_loadFailed = false;
    bool m_inserted;
    wxDateTime m_date;
    wxColour m_averageColour = *wxBLACK;
    wxSize m_pictureSize{128, 128};
    peru::P<CKenBurnsParams> m_kenBurnsEffect;
};

/// The picture's Ken Burns effect (a new reference), null when none.
MED_EXPORT peru::P<CKenBurnsParams> copyTrackItemReferenceB(const CTrackListBoxPictureItem& item);

inline CTrackListBoxPictureItem* toTrackListBoxPictureItem(CDynamicRowListBoxRowItem* item) {
    return dynamic_cast<CTrackListBoxPictureItem*>(item);
}
inline const CTrackListBoxPictureItem*
toTrackListBoxPictureItem(const CDynamicRowListBoxRowItem* item) {
    return dynamic_cast<const CTrackListBoxPictureItem*>(item);
}

}  // namespace med
