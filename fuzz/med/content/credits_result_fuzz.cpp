// Reads arbitrary bytes as a project file's "credits" element and writes the
// result again. `med::CError` and the document reader's own errors are the
// expected outcome of damage; crashes, sanitizer reports and leaks are
// faults.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include <wx/xml/xml.h>

#include "graphics/document_xml_text.h"
#include "med/core/error.h"
#include "med/credits/credits_wizard_result.h"
#include "peru/exception.h"
#include "support/gui_toolkit.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!lumi_fuzz::startGuiToolkit() || size > (1u << 20))
        return 0;
    try {
        std::unique_ptr<wxXmlDocument> document =
            graphics::parseXmlText(std::string_view(reinterpret_cast<const char*>(data), size));
        peru::P<med::CCreditsWizardResult> result;
        med::CCreditsWizardResult::create(result);
        result->readXml(document->GetRoot());
        wxXmlNode credits(wxXML_ELEMENT_NODE, "credits");
        result->writeXml(&credits);
    } catch (const med::CError&) {
        // Refused credits: the expected outcome of damage.
    } catch (const peru::CException&) {
        // The XML and document readers' own refusals.
    }
    return 0;
}
