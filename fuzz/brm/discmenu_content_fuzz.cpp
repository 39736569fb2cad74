// Reads arbitrary bytes as a disc-menu document, prints what was read and
// reads the print again. Errors of our own classes are the expected
// outcome; crashes, sanitizer reports and leaks are faults.
#include <cstddef>
#include <cstdint>

#include "brm/discmenuxml/content.h"
#include "peru/exception.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Parsing and printing cost grows with the square of the nesting depth;
    // larger texts only add depth.
    if (size > (1u << 16))
        return 0;
    try {
        peru::String text =
            peru::String::fromCodePage(reinterpret_cast<const char*>(data), int(size));
        peru::P<brm::discmenuxml::CContent> content =
            brm::discmenuxml::CContent::fromXmlString(text);
        brm::discmenuxml::CContent::fromXmlString(content->toXmlString());
    } catch (const peru::CException&) {
        // Refusing a text, or a document that cannot be written back, is the
        // expected outcome.
    }
    return 0;
}
