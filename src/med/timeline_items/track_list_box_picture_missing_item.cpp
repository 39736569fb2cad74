// med/timeline_items/track_list_box_picture_missing_item.cpp: the missing picture's item.
#include "med/timeline_items/track_list_box_picture_missing_item.h"

#include "med/timeline_items/i_track_list_box_item_host.h"
#include "med/widgets/skin_manager.h"

namespace med {

// Stands in for a picture that is not there by giving the base class the skin's dummy picture as
// its file, while the real name is held apart for saving. The box is dereferenced here, so it must
// not be null.
CTrackListBoxPictureMissingItem::CTrackListBoxPictureMissingItem(
    ITrackListBoxItemHost* box, IDynamicRowListBoxRow* row, const wxFileName& missingFileName,
    double from, double to, bool inserted)
    : CTrackListBoxPictureItem(box, row, box->getSkin().getResourcePath("PictureDummy.png"), from,
                               to, inserted),
      m_missingFileName(missingFileName) {}

CTrackListBoxPictureMissingItem::~CTrackListBoxPictureMissingItem() = default;

}  // namespace med
