// med/credits/credits_wizard_edit_pages_list.cpp: the credit pages list.
#include "med/credits/credits_wizard_edit_pages_list.h"

#include <wx/imaglist.h>

#include "med/credits/credits_text_colour.h"
#include "med/credits/credits_thumbnail.h"
#include "med/shell/movie_editor_app.h"
#include "med/widgets/icon_list_rows.h"
#include "peru/wxutil/wx_string.h"

namespace med {

namespace {

// Not virtual: see showIconListRows. The toolkit's generic icon view puts
// its items in one row from left to right under wxLC_ALIGN_LEFT (and in one
// column under wxLC_ALIGN_TOP): the pages form a strip along the page.
constexpr long kPagesListStyle = wxLC_ICON | wxLC_ALIGN_LEFT | wxHSCROLL;

/// The page's thumbnail, its texts in a colour that reads on the thumbnail's light
/// ground (the page keeps its own).
wxBitmap pageThumbnail(const graphics::CGraphicDocument& page, double aspect) {
    peru::P<graphics::CGraphicDocument> shown = page.clone();
    fitCreditsTextColours(*shown, kCreditsThumbnailGround);
    return makeCreditsThumbnail(*shown, aspect, 0);
}

}  // namespace

CCreditsWizardEditPagesList::CCreditsWizardEditPagesList(wxWindow* parent, wxWindowID id)
    : CCreditsWizardEditPagesList(parent, id, getMovieEditorApp()->getAspectRatioValue()) {}

CCreditsWizardEditPagesList::CCreditsWizardEditPagesList(wxWindow* parent, wxWindowID id,
                                                         double aspect)
    : wxListView(parent, id, wxDefaultPosition, wxDefaultSize, kPagesListStyle),
      m_aspect(aspect) {
    SetBackgroundColour(wxNullColour);
    m_thumbnails =
        new wxImageList(kCreditsThumbnailWidth, creditsThumbnailHeight(aspect), true, 1);
    AssignImageList(m_thumbnails, wxIMAGE_LIST_NORMAL);
    SetItemSpacing(creditsThumbnailSpacing(aspect));
    // The toolkit's own list refuses columns outside the report view, so
    // the icon view goes without its "Pages" column.
}

CCreditsWizardEditPagesList::~CCreditsWizardEditPagesList() = default;

int CCreditsWizardEditPagesList::getRowHeight() const {
    // The toolkit's icon cell: the thumbnail in a frame of 4 pixels and 4
    // more below, the name with 3 pixels around it, and the list's border of
    // 2 pixels above and below.
    return creditsThumbnailHeight(m_aspect) + 8 + 4 + GetCharHeight() + 6 + 2 * 2;
}

wxString CCreditsWizardEditPagesList::getColumnTitle() {
    return wxutil::localizeWx(u"med.CCreditsWizardEditModulesList.pages", u"Pages");
}

void CCreditsWizardEditPagesList::addPage(const peru::P<graphics::CGraphicDocument>& page) {
    m_pages.push_back(page);
    m_modified.push_back(false);
    m_thumbnails->Add(pageThumbnail(*page, m_aspect));
    refreshItems();
}

void CCreditsWizardEditPagesList::updatePage(graphics::CGraphicDocument* page) {
    for (size_t index = 0; index < m_pages.size(); ++index) {
        if (m_pages[index].get() == page) {
            m_thumbnails->Replace(int(index), pageThumbnail(*page, m_aspect));
            Refresh();
            return;
        }
    }
}

void CCreditsWizardEditPagesList::removeSelectedPage() {
    const long selected = GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    if (selected < 0 || selected >= getPageCount())
        return;
    m_pages.erase(m_pages.begin() + selected);
    m_modified.erase(m_modified.begin() + selected);
    m_thumbnails->Remove(int(selected));
    refreshItems();
}

void CCreditsWizardEditPagesList::clearPages() {
    DeleteAllItems();
    m_pages.clear();
    m_modified.clear();
    m_thumbnails->RemoveAll();
    Refresh();
}

void CCreditsWizardEditPagesList::refreshItems() {
    showIconListRows(*this, getPageCount());
    Refresh();
}

wxString CCreditsWizardEditPagesList::OnGetItemText(long item, long) const {
    wxString label = wxutil::localizeWx(u"med.CCreditsWizardEditPagesList.pagename",
                                        u"Page %NUMBER%");
    label.Replace("%NUMBER%", wxString::Format("%ld", item + 1));
    return label;
}

int CCreditsWizardEditPagesList::OnGetItemImage(long item) const {
    return int(item);
}

}  // namespace med
