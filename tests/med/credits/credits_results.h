// Credits results for the wizard's tests: a new one, and one taken through
// the project file's XML and back.
#pragma once

#include <wx/xml/xml.h>

#include "med/credits/credits_wizard_result.h"
#include "peru/p.h"

namespace med::credits_test {

inline peru::P<CCreditsWizardResult> newCreditsResult() {
    peru::P<CCreditsWizardResult> result;
    CCreditsWizardResult::create(result);
    return result;
}

inline peru::P<CCreditsWizardResult> throughCreditsXml(const CCreditsWizardResult& result) {
    wxXmlNode credits(wxXML_ELEMENT_NODE, "credits");
    result.writeXml(&credits);
    peru::P<CCreditsWizardResult> read = newCreditsResult();
    read->readXml(&credits);
    return read;
}

}  // namespace med::credits_test
