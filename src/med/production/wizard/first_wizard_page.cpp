// med/production/wizard/first_wizard_page.cpp
#include "med/production/wizard/first_wizard_page.h"

namespace med {

wxWizardPage* CFirstWizardPage::GetNext() const {
    auto found = nextPages.find(key);
    return found == nextPages.end() ? nullptr : found->second;
}

}  // namespace med
