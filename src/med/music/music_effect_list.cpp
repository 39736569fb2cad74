// med/music/music_effect_list.cpp: the virtual list of one category's jingles.
#include "med/music/music_effect_list.h"

#include <algorithm>

#include <wx/imaglist.h>
#include <wx/settings.h>

#include "med/core/localize.h"
#include "med/shell/movie_editor_app.h"
#include "med/widgets/skin_manager.h"
#include "med/widgets/skin_manager_bitmap.h"
#include "med/widgets/sound_list_style.h"

namespace med {

// Shows one category of the catalogue as a virtual list. `refresh` collects references to the
// matching effects in m_shown, and the toolkit then asks `OnGetItemText` and `OnGetItemImage` for
// a row when it draws it, so the control stores no texts itself. Until the first `refresh` m_shown
// is empty.
CMusicEffectList::CMusicEffectList(wxWindow* parent, wxWindowID id)
    : CMusicEffectList(parent, id, getMovieEditorApp()->getMusicEffectManager(),
                       *getSkinManager()) {}

CMusicEffectList::CMusicEffectList(wxWindow* parent, wxWindowID id, CMusicEffectManager* manager,
                                   CSkinManager& skin)
    : wxListView(parent, id, wxDefaultPosition, wxDefaultSize,
                 wxLC_REPORT | wxLC_ALIGN_TOP | wxLC_VIRTUAL | wxVSCROLL),
      m_manager(manager), m_images(styleSoundList(*this, skin)) {}

CMusicEffectList::~CMusicEffectList() {
    // `SetImageList` leaves ownership with the caller, so the list is detached first and then
    // deleted here; the control never holds a dangling pointer.
    SetImageList(nullptr, wxIMAGE_LIST_SMALL);
    delete m_images;
}

void CMusicEffectList::refresh(int category) {
    m_shown.clear();
    for (int i = 0; m_manager && i < m_manager->getItemCount(); ++i) {
        peru::P<CMusicEffect> effect = m_manager->getItem(i);
        if (category == 0 || effect->getCategory() == category)
            m_shown.push_back(effect);
    }
    // One column, whatever the calls before left.
    DeleteAllColumns();
    InsertColumn(0, localizeToWx("med.CMusicEffectList.objects", "Objects"), wxLIST_FORMAT_LEFT,
                 kSoundListWidth);
    SetItemCount(long(m_shown.size()));
    Refresh();
}

wxString CMusicEffectList::OnGetItemText(long item, long) const {
    // `refresh` empties m_shown before it sets the new count, so a request in between may still
    // name a row of the old list.
    if (item < 0 || item >= long(m_shown.size()))
        return wxString();
    return m_shown[size_t(item)]->getListText();
}

int CMusicEffectList::OnGetItemImage(long) const { return 0; }

}  // namespace med
