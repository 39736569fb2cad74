// common/dialog/wx/wizard_sizer.cpp
#include "common/dialog/wx/wizard_sizer.h"

#include <wx/wizard.h>

#include "common/dialog/wx/wizard.h"

namespace common::dialog::wx {

wxWizardSizer::wxWizardSizer(CWizard* owner) : m_owner(owner) {}

wxSizerItem* wxWizardSizer::Insert(size_t index, wxSizerItem* item) {
    m_owner->m_usingSizer = true;
    if (item->IsWindow())
        item->GetWindow()->Show();
    return wxSizer::Insert(index, item);
}

// Hides just the windows held directly as items; pages reached only through `GetNext` are left as
// they are.
void wxWizardSizer::hidePages() {
    for (wxSizerItem* item : GetChildren())
        if (item->IsWindow())
            item->GetWindow()->Hide();
}

// Places the current page alone, not the sizer's items, and does nothing while no page is current.
void wxWizardSizer::RecalcSizes() {
    if (wxWizardPage* page = m_owner->GetCurrentPage())
        page->SetSize(wxRect(m_position, m_size), wxSIZE_AUTO);
}

wxSize wxWizardSizer::CalcMin() { return m_owner->GetPageSize(); }

// The -1 sides of `m_childSize` mean nothing is cached, so before the start each call measures
// again and counts pages added since. `IncTo` grows width and height separately: 300x200 and
// 250x400 give 300x400.
wxSize wxWizardSizer::maxChildSize() {
    if (m_childSize.x >= 0 && m_childSize.y >= 0)
        return m_childSize;
    wxSize largest;
    for (wxSizerItem* item : GetChildren()) {
        largest.IncTo(item->CalcMin());
        largest.IncTo(largestSiblingSize(item));
    }
    if (m_owner->m_started)
        m_childSize = largest;
    return largest;
}

wxSize wxWizardSizer::largestSiblingSize(wxSizerItem* item) {
    wxSize largest;
    if (!item->IsWindow())
        return largest;
    auto* page = wxDynamicCast(item->GetWindow(), wxWizardPage);
    if (!page)
        return largest;
    // The `GetNext` chain must end in null. Pages without a sizer add nothing.
    for (page = page->GetNext(); page; page = page->GetNext())
        if (wxSizer* sizer = page->GetSizer())
            largest.IncTo(sizer->CalcMin());
    return largest;
}

}  // namespace common::dialog::wx
