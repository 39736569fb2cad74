// med/recording/recording_list.h: `CRecordingList`, the virtual list of the project's
// voice recordings beside the timeline.
#pragma once

#include <vector>

#include <wx/listctrl.h>

#include "med/music/music_item.h"
#include "peru/p.h"
#include "med_export.h"

class wxImageList;

namespace med {

class CRecordingManager;
class CSkinManager;

/// One column with the recordings' titles (file names without extension)
/// and the skin's sound icon on every row; a report view, since the toolkit
/// gives virtual lists no other form. Shows a copy of the manager's list
/// taken at each `refresh`. Owned by its wx parent; main thread only.
/// Construction raises `CError` 4 when the skin has no "16x16_sfx.png".
class MED_EXPORT CRecordingList : public wxListView {
public:
    /// Over the application object's skin.
    CRecordingList(wxWindow* parent, wxWindowID id, CRecordingManager* manager);
    CRecordingList(wxWindow* parent, wxWindowID id, CRecordingManager* manager, CSkinManager& skin);
    ~CRecordingList() override;

    /// Takes the manager's recordings again and shows them.
    void refresh();
    int getShownCount() const { return int(m_shown.size()); }
    /// The shown recording at a row, null outside.
    peru::P<CMusicItem> getShownItem(int row) const;

protected:
    wxString OnGetItemText(long item, long column) const override;
    int OnGetItemImage(long item) const override;

private:
    peru::P<CRecordingManager> m_manager;
    std::vector<peru::P<CMusicItem>> m_shown;
    wxImageList* m_images;
};

}  // namespace med
