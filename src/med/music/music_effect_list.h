// med/music/music_effect_list.h: the list of the jingles of one category that the main window
// shows beside the timeline.
#pragma once

#include <vector>

#include <wx/listctrl.h>

#include "med/music/music_effect.h"
#include "med/music/music_effect_manager.h"
#include "peru/p.h"
#include "med_export.h"

class wxImageList;

namespace med {

class CSkinManager;

/// A virtual list view with one column "Objects" and the skin's effect icon on every row
/// (a report view: the toolkit gives virtual lists no other form). Owned by its wx parent; it keeps
/// the catalogue and the shown effects until it is destroyed. Main thread only. Construction raises
/// `CError` 4 when the skin has no "16x16_sfx.png".
class MED_EXPORT CMusicEffectList : public wxListView {
public:
    /// Over the application object's catalogue and skin.
    CMusicEffectList(wxWindow* parent, wxWindowID id);
    CMusicEffectList(wxWindow* parent, wxWindowID id, CMusicEffectManager* manager,
                     CSkinManager& skin);
    ~CMusicEffectList() override;

    /// Shows the effects of `category`, every effect for 0.
    void refresh(int category);
    int getShownCount() const { return int(m_shown.size()); }
    /// The shown effect at a row, 0 <= row < getShownCount().
    peru::P<CMusicEffect> getEffect(int row) const { return m_shown[size_t(row)]; }

protected:
    wxString OnGetItemText(long item, long column) const override;
    int OnGetItemImage(long item) const override;

private:
    peru::P<CMusicEffectManager> m_manager;
    std::vector<peru::P<CMusicEffect>> m_shown;
    wxImageList* m_images;
};

}  // namespace med
