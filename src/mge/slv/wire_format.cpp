// mge/slv/wire_format.cpp: int32 and string fields of the worker pipe.
#include "mge/slv/wire_format.h"

#include <algorithm>
#include <string>

#include "mge/slv/slv_error.h"
#include "peru/i_in_stream.h"
#include "peru/i_out_stream.h"
#include "peru/win32/utf8_text.h"

namespace mge::slv {

int32_t readInt32(peru::IInStream* in) {
    uint8_t bytes[4];
    in->readFully(bytes, 4);
    // Each byte is widened to unsigned before its shift, so the top byte cannot overflow a signed
    // int and the host's byte order plays no part: 2C 01 00 00 gives 300, FF FF FF FF gives -1.
    return static_cast<int32_t>(uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 |
                                uint32_t(bytes[2]) << 16 | uint32_t(bytes[3]) << 24);
}

void writeInt32(peru::IOutStream* out, int32_t value) {
    uint32_t bits = static_cast<uint32_t>(value);
    uint8_t bytes[4] = {uint8_t(bits), uint8_t(bits >> 8), uint8_t(bits >> 16),
                        uint8_t(bits >> 24)};
    out->write(bytes, 4);
}

peru::String readStringBody(peru::IInStream* in) {
    int32_t length = readInt32(in);
    if (length < 0)
        throw CSlvError("String length invalid");
    if (length > kMaxStringBytes)
        throw CSlvError("String length too large");
    // The memory grows as the bytes arrive: a length that promises more than
    // comes costs no large allocation.
    std::string bytes;
    // Reads pieces of at most 65536 bytes: a length of 150000 comes as 65536, 65536 and 18928.
    // Length 0 skips the loop and reads nothing more.
    while (static_cast<int32_t>(bytes.size()) < length) {
        size_t start = bytes.size();
        size_t chunk = std::min<size_t>(size_t(length) - start, 1 << 16);
        bytes.resize(start + chunk);
        in->readFully(&bytes[start], static_cast<int32_t>(chunk));
    }
    return peru::win32::fromUTF8Bytes(bytes);
}

void writeStringBody(peru::IOutStream* out, const peru::String& text) {
    std::string bytes = peru::win32::toUTF8Bytes(text);
    // The prefix counts UTF-8 bytes, not characters, so it is taken after the conversion: "é" is
    // sent as length 2 and two bytes.
    writeInt32(out, static_cast<int32_t>(bytes.size()));
    if (!bytes.empty())
        out->write(bytes.data(), static_cast<int32_t>(bytes.size()));
}

}  // namespace mge::slv
