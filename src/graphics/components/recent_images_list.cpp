// graphics/components/recent_images_list.cpp
#include "graphics/components/recent_images_list.h"

#include "graphics/components/recent_images_manager.h"
#include "graphics/placeholders.h"
#include "peru/wxutil/wx_string.h"

namespace graphics::components {

namespace {

/// Wide enough for a thumbnail and its label.
constexpr int kColumnWidth = 190;

}  // namespace

CRecentImagesList::CRecentImagesList(wxWindow* parent, wxWindowID id, const wxPoint& position,
                                     const wxSize& size)
    : wxListView(parent, id, position, size,
                 wxLC_REPORT | wxLC_VIRTUAL | wxLC_SINGLE_SEL | wxVSCROLL) {
    const peru::P<CRecentImagesManager>& manager = getRecentImagesManager();
    // SetImageList does not pass ownership, unlike AssignImageList, so the image list stays the
    // manager's and must outlive this window's use of it.
    SetImageList(manager->getImageList(), wxIMAGE_LIST_SMALL);
    AppendColumn(wxutil::localizeWx("graphics.components.Images", "Images"), wxLIST_FORMAT_RIGHT,
                 kColumnWidth);
    // A virtual list stores no rows; it asks the two overrides below for the content of as many
    // rows as are set here.
    SetItemCount(manager->getCount());
}

int CRecentImagesList::OnGetItemImage(long item) const {
    // With 5 pictures, row 0 shows index 4 and row 4 shows index 0.
    return getRecentImagesManager()->getCount() - static_cast<int>(item) - 1;
}

// The number is the manager's index plus one, so the oldest picture is 1 and a picture keeps its
// number when newer ones are added.
wxString CRecentImagesList::OnGetItemText(long item, long) const {
    return replacePlaceholderCopy(
        wxutil::localizeWx("graphics.components.CRecentImagesList.Image", "Image %IMAGENR%"),
        "IMAGENR", wxString::Format("%d", getRecentImagesManager()->getCount() - int(item)));
}

}  // namespace graphics::components
