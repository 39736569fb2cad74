// med/credits/credits_wizard_edit_pages_list.h: the thumbnail list of the credit
// pages under edit in the credits wizard's fading page.
#pragma once

#include <vector>

#include <wx/listctrl.h>

#include "graphics/graphic_container.h"
#include "peru/p.h"
#include "med_export.h"

class wxImageList;

namespace med {

/// An icon list: item i shows page i ("Page i+1") with its
/// thumbnail and carries its modified flag; the three stay together when
/// pages come and go. Holds its pages by strong reference (the same objects
/// the caller handed in, no copies). Owned by its parent window; main
/// thread only; raises nothing of its own.
class MED_EXPORT CCreditsWizardEditPagesList : public wxListView {
public:
    /// Pages in the application's aspect.
    CCreditsWizardEditPagesList(wxWindow* parent, wxWindowID id);
    /// Pages `aspect` wide for each unit of height (16/9 or 4/3).
    CCreditsWizardEditPagesList(wxWindow* parent, wxWindowID id, double aspect);
    ~CCreditsWizardEditPagesList() override;

    /// Appends the page with a cleared modified flag.
    void addPage(const peru::P<graphics::CGraphicDocument>& page);
    /// Draws the page's thumbnail again; a page not in the list is ignored.
    void updatePage(graphics::CGraphicDocument* page);
    /// The first selected page; nothing without a selection.
    void removeSelectedPage();
    void clearPages();

    int getPageCount() const { return int(m_pages.size()); }
    /// The height that shows a row of pages whole, names included.
    int getRowHeight() const;
    /// `index` below the page count.
    peru::P<graphics::CGraphicDocument> getPage(int index) const { return m_pages[index]; }
    void setPageModified(int index, bool modified) { m_modified[index] = modified; }
    bool isPageModified(int index) const { return m_modified[index]; }
    /// The column title the list would show ("Pages").
    static wxString getColumnTitle();

    /// An item's text and thumbnail index, as the rows are filled.
    wxString OnGetItemText(long item, long column) const override;
    int OnGetItemImage(long item) const override;

private:
    void refreshItems();

    double m_aspect;
    wxImageList* m_thumbnails = nullptr;  // owned by the control
    std::vector<peru::P<graphics::CGraphicDocument>> m_pages;
    std::vector<bool> m_modified;
};

}  // namespace med
