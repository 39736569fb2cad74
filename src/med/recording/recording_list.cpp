// med/recording/recording_list.cpp: the recordings' virtual list.
#include "med/recording/recording_list.h"

#include <wx/imaglist.h>

#include "med/recording/recording_manager.h"
#include "med/widgets/skin_manager.h"
#include "med/widgets/sound_list_style.h"

namespace med {

CRecordingList::CRecordingList(wxWindow* parent, wxWindowID id, CRecordingManager* manager)
    : CRecordingList(parent, id, manager, *getSkinManager()) {}

CRecordingList::CRecordingList(wxWindow* parent, wxWindowID id, CRecordingManager* manager,
                               CSkinManager& skin)
    : wxListView(parent, id, wxDefaultPosition, wxDefaultSize,
                 wxLC_REPORT | wxLC_NO_HEADER | wxLC_ALIGN_TOP | wxLC_VIRTUAL | wxVSCROLL),
      m_manager(manager), m_images(styleSoundList(*this, skin)) {}

CRecordingList::~CRecordingList() {
    // The control does not own a list set through SetImageList, so it is detached before the
    // delete; otherwise the control would be left with a pointer to a destroyed list.
    SetImageList(nullptr, wxIMAGE_LIST_SMALL);
    delete m_images;
}

void CRecordingList::refresh() {
    m_shown.clear();
    const int count = m_manager ? m_manager->dumpCount() : 0;
    for (int i = 0; i < count; ++i)
        m_shown.push_back(m_manager->getItem(i));
    // Only the first refresh inserts the column; without the check each later refresh would add
    // one more.
    if (GetColumnCount() == 0)
        InsertColumn(0, wxString(), wxLIST_FORMAT_RIGHT, kSoundListWidth);
    // A virtual list stores no rows. This count tells it how many there are, and it then asks
    // OnGetItemText and OnGetItemImage for those it draws, so m_shown has to be filled before.
    SetItemCount(long(m_shown.size()));
    Refresh();
}

peru::P<CMusicItem> CRecordingList::getShownItem(int row) const {
    if (row < 0 || row >= getShownCount())
        return nullptr;
    return m_shown[size_t(row)];
}

wxString CRecordingList::OnGetItemText(long item, long) const {
    peru::P<CMusicItem> shown = getShownItem(int(item));
    return shown ? shown->getTitle() : wxString();
}

int CRecordingList::OnGetItemImage(long) const { return 0; }

}  // namespace med
