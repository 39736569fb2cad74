// peru/hex_text.cpp: hexadecimal text of bytes.
#include "peru/hex_text.h"

#include "peru/object_error.h"
#include "peru/parse_error.h"

namespace peru {

namespace {

int digitValue(char16_t c) {
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

}  // namespace

String bytesToHex(const void* bytes, int32_t n) {
    if (n < 0 || (!bytes && n > 0))
        throw CInvalidArgError("n", "bytesToHex");
    static const char kDigits[] = "0123456789abcdef";
    auto* text = new char[2 * static_cast<size_t>(n) + 1];
    const auto* in = static_cast<const uint8_t*>(bytes);
    for (int32_t i = 0; i < n; ++i) {
        text[2 * i] = kDigits[in[i] >> 4];
        text[2 * i + 1] = kDigits[in[i] & 15];
    }
    text[2 * static_cast<size_t>(n)] = 0;
    return String::adoptCodePage(text);
}

void hexToBytes(const String& text, IMemoryBlock* block, int32_t offset) {
    if (!block || offset < 0)
        throw CInvalidArgError(block ? "offset" : "block", "hexToBytes");
    String utf16 = text.toUTF16();
    const auto* units = static_cast<const char16_t*>(utf16->getData());
    int32_t unitCount = utf16->isNull() ? 0 : utf16->getByteLength() / 2;
    int32_t n = unitCount / 2;
    if (n > INT32_MAX - offset)
        throw CInvalidArgError("text", "hexToBytes");
    block->setSize(offset + n);
    uint8_t* out = block->makeOwn();
    for (int32_t i = 0; i < n; ++i) {
        int high = digitValue(units[2 * i]);
        int low = digitValue(units[2 * i + 1]);
        if (high < 0 || low < 0)
            throw CParseError("Error parsing hex data.");
        out[offset + i] = static_cast<uint8_t>(high << 4 | low);
    }
}

}  // namespace peru
