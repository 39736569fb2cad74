// med/widgets/sound_list_style.cpp: the shared look of the sound lists.
#include "med/widgets/sound_list_style.h"

#include <algorithm>

#include <wx/imaglist.h>
#include <wx/listctrl.h>
#include <wx/settings.h>

#include "med/widgets/skin_manager.h"
#include "med/widgets/skin_manager_bitmap.h"

namespace med {

// Dresses a list control in the shared sound list look and hands back the raw image list, which
// the control merely refers to.
wxImageList* styleSoundList(wxListView& list, CSkinManager& skin) {
    constexpr int kIconSize = 16;
    list.SetBackgroundColour(wxNullColour);
    list.SetMinSize(wxSize(kSoundListWidth, -1));
    auto* images = new wxImageList(kIconSize, kIconSize, true, 1);
    // No one holds the image list yet, so a throw from the skin would leak it.
    try {
        images->Add(*skin.getBitmap("16x16_sfx.png")->getBitmap());
    } catch (...) {
        delete images;
        throw;
    }
    list.SetImageList(images, wxIMAGE_LIST_SMALL);
    wxFont font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    // A 9 point default becomes 11; a 7 point one is raised to 10.
    font.SetPointSize(std::max(font.GetPointSize() + 2, 10));
    list.SetFont(font);
    return images;
}

}  // namespace med
