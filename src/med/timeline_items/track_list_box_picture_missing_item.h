// med/timeline_items/track_list_box_picture_missing_item.h: a picture whose file is
// missing: it shows the skin's dummy picture and keeps the real name.
#pragma once

#include "med/timeline_items/track_list_box_picture_item.h"

namespace med {

/// Made by the track list box when a project names a picture that is not
/// there; main thread only.
class MED_EXPORT CTrackListBoxPictureMissingItem : public CTrackListBoxPictureItem {
public:
    CTrackListBoxPictureMissingItem(ITrackListBoxItemHost* box, IDynamicRowListBoxRow* row,
                                    const wxFileName& missingFileName, double from, double to,
                                    bool inserted);
    ~CTrackListBoxPictureMissingItem() override;

    wxFileName getMissingFileName() const { return m_missingFileName; }

protected:
    /// The real picture, so that saving keeps the project's reference.
    wxFileName getSavedFileName() const override { return m_missingFileName; }

private:
    wxFileName m_missingFileName;
};

}  // namespace med
