// images/smart_uri.cpp: decoding the smart record and reading its target text.
#include "images/smart_uri.h"

#include <algorithm>
#include <string>

#include "peru/base64.h"
#include "peru/i_memory_block.h"
#include "peru/string.h"
#include "peru/uri.h"

namespace images {

namespace {
// Turns a "smart" URI into the URI it carries. The fragment is Base64-decoded into a zeroed record
// of fixed size, and the UTF-16 text that starts at this offset is collected up to its zero
// character and parsed. URIs of other schemes are only copied.
constexpr size_t kTextStart = 8;
}

SSmartRecord decodeSmartRecord(const peru::IURI* uri) {
    SSmartRecord record{};
    peru::String fragment = uri->getFragment();
    if (fragment->isNull())
        return record;
    peru::String text = fragment.toCodePage();
    peru::P<peru::IMemoryBlock> bytes = peru::decodeBase64(
        static_cast<const char*>(text->getData()), int32_t(text->getByteLength()));
    if (bytes) {
        // Limits the count at both ends: a negative size becomes 0 and 2000 bytes become 1032.
        // After shorter data the record's zeros remain and end the text.
        size_t size = std::min(size_t(std::max(bytes->getSize(), 0)), record.size());
        std::copy(bytes->getData(), bytes->getData() + size, record.begin());
    }
    return record;
}

peru::P<peru::IURI> resolveSmartURI(const peru::IURI* uri) {
    if (!uri->isScheme(peru::String("smart")))
        return peru::makeURI(*uri);
    SSmartRecord record = decodeSmartRecord(uri);
    // The text ends at its zero character or, at the latest, with the record.
    std::u16string text;
    // Steps by whole characters; the 1024 bytes after the start hold at most 512.
    for (size_t i = kTextStart; i + 1 < record.size(); i += 2) {
        // Low byte first: 41 00 gives 0x0041.
        char16_t c = char16_t(record[i] | record[i + 1] << 8);
        if (c == 0)
            break;
        text.push_back(c);
    }
    return peru::makeURI(peru::String::fromUTF16(text.data(), int(text.size())));
}

}  // namespace images
