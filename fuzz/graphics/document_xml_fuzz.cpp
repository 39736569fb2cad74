// Reads arbitrary bytes as a graphic document with the inline base64 store
// (file links off, as for outside text), then writes what was read and
// reads that again. Errors of our own classes are the expected outcome;
// crashes, endless recursion, sanitizer reports and leaks are faults. The
// elements need a running toolkit: run under Xvfb.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include <wx/image.h>

#include "graphics/document_input.h"
#include "peru/exception.h"
#include "support/gui_toolkit.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!lumi_fuzz::startGuiToolkit() || size > (1u << 20))
        return 0;
    try {
        std::string_view bytes(reinterpret_cast<const char*>(data), size);
        peru::P<graphics::CGraphicDocument> document = lumi_fuzz::readDocument(bytes);
        auto store = peru::newObject<graphics::CBase64Resources>();
        lumi_fuzz::readDocument(
            graphics::writeGraphicDocumentText(*document, "graphicdocument", *store));
        document->clone();
    } catch (const peru::CException&) {
    }
    return 0;
}
