// Parses arbitrary UTF-8 text as a URI and reads back its parts, its text and
// its local path.
#include <cstddef>
#include <cstdint>

#include "peru/exception.h"
#include "peru/string.h"
#include "peru/uri.h"
#include "peru/uri_to_path.h"
#include "support/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace peru;
    if (size > lumi_fuzz::kMaxInput)
        return 0;
    try {
        P<IURI> uri = makeURI(String::fromUTF8(reinterpret_cast<const char*>(data), int32_t(size)));
        uri->toUTF8String();
        makeURI(*uri);
        uriToPathViaSystem(uri.get(), 0);
    } catch (const CException&) {
        // The refusal of a bad URI is the expected outcome.
    }
    return 0;
}
