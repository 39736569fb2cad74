// Decodes arbitrary bytes as Base64, padded and unpadded, and checks that
// what decodes encodes back to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "peru/base64.h"
#include "peru/exception.h"
#include "peru/i_memory_block.h"
#include "peru/win32/utf8_text.h"
#include "support/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace peru;
    if (size > lumi_fuzz::kMaxInput)
        return 0;
    const char* text = reinterpret_cast<const char*>(data);
    try {
        if (P<IMemoryBlock> bytes = decodeBase64(text, int32_t(size))) {
            std::string again =
                win32::toUTF8Bytes(encodeBase64(bytes->getData(), bytes->getSize()));
            P<IMemoryBlock> back = decodeBase64(again.c_str(), int32_t(again.size()));
            if (!back || back->getSize() != bytes->getSize() ||
                std::memcmp(back->getData(), bytes->getData(), size_t(bytes->getSize())) != 0)
                std::abort();
        }
    } catch (const CException&) {
        // The refusal of bad text is the expected outcome.
    }
    uint8_t* bytes = nullptr;
    int32_t count = 0;
    if (base64DecodeUnpadded(text, int32_t(size), bytes, count))
        delete[] bytes;
    return 0;
}
