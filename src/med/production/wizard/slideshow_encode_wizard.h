// med/production/wizard/slideshow_encode_wizard.h: the production wizard the main
// window runs for a slideshow: its page texts and default target file.
#pragma once

#include "med/production/wizard/encode_wizard.h"
#include "med_production_export.h"

namespace med {

/// See `CEncodeWizard`; made, run and destroyed the same way.
class MED_PRODUCTION_EXPORT CSlideshowEncodeWizard : public CEncodeWizard {
public:
    using CEncodeWizard::CEncodeWizard;

protected:
    /// The last save folder, the localised "My slideshow" and the chosen
    /// profile's extension.
    wxString getDefaultFileName() override;
    std::map<wxString, wxString> createPageTexts() override;
};

}  // namespace med
