// med/production/wizard/first_wizard_page.h: the production wizard's first page,
// whose next page is chosen at run time from a table.
#pragma once

#include <cstdint>
#include <map>

#include "med/widgets/xrc_help_wizard_page.h"
#include "med_production_export.h"

namespace med {

/// The format page: its next page is the table's page under the current
/// key (a chosen format's address, or 1 for the disc road), none when the
/// key has no entry, which makes Next finish the wizard. The wizard writes
/// table and key; the pages in it are not owned. Made and owned like any
/// `CXrcHelpWizardPage`; main thread only.
class MED_PRODUCTION_EXPORT CFirstWizardPage : public CXrcHelpWizardPage {
public:
    using CXrcHelpWizardPage::CXrcHelpWizardPage;

    wxWizardPage* GetNext() const override;

    std::map<intptr_t, wxWizardPage*> nextPages;
    intptr_t key = 0;
};

}  // namespace med
