// Reads arbitrary bytes as a stored menu page (its document, attributes,
// extra data and music, resources inline), then writes it again and runs
// the page lookups on it. Errors of our own classes are the expected
// outcome; crashes, sanitizer reports and leaks are faults. Pictures need a
// running toolkit: run under Xvfb.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include <wx/xml/xml.h>

#include "authed/data/page.h"
#include "graphics/base64_resources.h"
#include "graphics/document_xml_text.h"
#include "peru/exception.h"
#include "support/fuzz_input.h"
#include "support/gui_toolkit.h"

namespace {

void readPage(std::string_view bytes) {
    std::unique_ptr<wxXmlDocument> document = graphics::parseXmlText(bytes);
    const wxXmlNode* root = document->GetRoot();
    if (!root)
        return;
    peru::P<authed::data::CPage> page = peru::newObject<authed::data::CPage>();
    page->readXml(root, peru::newObject<graphics::CBase64Resources>());
    const authed::data::CPage::PageList pages = {page};
    authed::data::CPage::findUpPage(page.get(), pages);
    authed::data::CPage::findMenuPageOfMovie(pages, page->getMovieIndex());
    wxXmlNode written(wxXML_ELEMENT_NODE, "page");
    page->writeXml(&written, peru::newObject<graphics::CBase64Resources>());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!lumi_fuzz::startGuiToolkit() || size > lumi_fuzz::kMaxInput)
        return 0;
    try {
        readPage(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const peru::CException&) {
        // Refused input: the expected outcome.
    }
    return 0;
}
