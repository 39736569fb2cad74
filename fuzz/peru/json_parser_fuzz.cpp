// Parses arbitrary bytes as JSON, once as UTF-8 text and once as the UTF-16LE
// stream the parser reads from files.
#include <cstddef>
#include <cstdint>

#include "peru/exception.h"
#include "peru/json_parser.h"
#include "peru/json_printer.h"
#include "peru/string.h"
#include "support/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace peru;
    if (size > lumi_fuzz::kMaxInput)
        return 0;
    try {
        CJsonParser::parseText(String::fromUTF8(reinterpret_cast<const char*>(data), int32_t(size)));
    } catch (const CException&) {
        // The refusal of bad text is the expected outcome.
    }
    try {
        P<IInStream> stream = lumi_fuzz::memoryStream(data, size, nullptr);
        newObject<CJsonParser>()->parse(stream.get());
    } catch (const CException&) {
        // As above.
    }
    return 0;
}
