// Parses arbitrary bytes through the guarded XML entry, in each encoding our
// readers ask TinyXML for. A refusal or TinyXML's own error is the expected
// outcome; crashes, reads outside the text, stack overflows and slow parses
// (the quadratic attribute lookup) are faults.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "peru/guarded_xml.h"
#include "support/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > lumi_fuzz::kMaxInput)
        return 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (TiXmlEncoding encoding :
         {TIXML_DEFAULT_ENCODING, TIXML_ENCODING_UTF8, TIXML_ENCODING_UNKNOWN}) {
        TiXmlDocument document;
        int errorRow = 0;
        if (peru::parseXmlGuarded(document, bytes, encoding, errorRow))
            (void)document.RootElement();
    }
    return 0;
}
