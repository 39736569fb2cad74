// peru/base64.cpp: padded and unpadded Base64 text.
#include "peru/base64.h"

#include <cstring>
#include <new>

#include "peru/memory_block.h"
#include "peru/object_error.h"

namespace peru {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

/// The alphabet index of each byte, `outside` for the others.
struct SDecodeTable {
    constexpr explicit SDecodeTable(uint32_t outside) : values() {
        for (int i = 0; i < 256; ++i)
            values[i] = outside;
        for (uint32_t i = 0; i < 64; ++i)
            values[static_cast<unsigned char>(kAlphabet[i])] = i;
    }
    constexpr uint32_t operator[](char c) const { return values[static_cast<unsigned char>(c)]; }
    uint32_t values[256];
};

// A character outside the alphabet has the index -1: as an unsigned value
// all its bits are set, which gives the same bytes without shifting a
// negative number.
constexpr SDecodeTable kPaddedTable(0xFFFFFFFFu);
constexpr SDecodeTable kUnpaddedTable(0x80u);

void encodeGroups(const uint8_t* in, int32_t n, char* out, bool pad) {
    int32_t i = 0;
    for (; i + 3 <= n; i += 3) {
        *out++ = kAlphabet[in[i] >> 2];
        *out++ = kAlphabet[((in[i] & 3) << 4) | (in[i + 1] >> 4)];
        *out++ = kAlphabet[((in[i + 1] & 15) << 2) | (in[i + 2] >> 6)];
        *out++ = kAlphabet[in[i + 2] & 63];
    }
    if (n - i == 1) {
        *out++ = kAlphabet[in[i] >> 2];
        *out++ = kAlphabet[(in[i] & 3) << 4];
        if (pad) {
            *out++ = '=';
            *out++ = '=';
        }
    } else if (n - i == 2) {
        *out++ = kAlphabet[in[i] >> 2];
        *out++ = kAlphabet[((in[i] & 3) << 4) | (in[i + 1] >> 4)];
        *out++ = kAlphabet[(in[i + 1] & 15) << 2];
        if (pad)
            *out++ = '=';
    }
    *out = 0;
}

}  // namespace

String encodeBase64(const void* bytes, int32_t length) {
    if (length < 0 || (!bytes && length > 0))
        throw CInvalidArgError("length", "encodeBase64");
    size_t textLength = 4 * ((static_cast<size_t>(length) + 2) / 3);
    auto* text = new char[textLength + 1];
    encodeGroups(static_cast<const uint8_t*>(bytes), length, text, true);
    return String::adoptCodePage(text);
}

P<IMemoryBlock> decodeBase64(const char* text, int32_t length) {
    if (length < 0 || (!text && length > 0))
        throw CInvalidArgError("length", "decodeBase64");
    int32_t groups = length / 4;
    P<CMemoryBlock> block = makeMemoryBlock(groups * 3);
    uint8_t* out = block->getData();
    int32_t produced = 0;
    for (int32_t g = 0; g < groups; ++g) {
        const char* group = text + 4 * g;
        uint32_t i0 = kPaddedTable[group[0]], i1 = kPaddedTable[group[1]];
        uint32_t i2 = kPaddedTable[group[2]], i3 = kPaddedTable[group[3]];
        out[produced++] = static_cast<uint8_t>((i0 << 2) | ((i1 >> 4) & 3));
        if (group[2] == '=')
            continue;
        out[produced++] = static_cast<uint8_t>((i1 << 4) | ((i2 >> 2) & 15));
        if (group[3] == '=')
            continue;
        out[produced++] = static_cast<uint8_t>((i2 << 6) | i3);
    }
    block->setSize(produced);
    return block;
}

char* base64EncodeUnpadded(const void* bytes, int32_t n) {
    if (n < 0 || (!bytes && n > 0))
        return nullptr;
    size_t textLength = (8 * static_cast<size_t>(n) + 5) / 6;
    auto* text = new (std::nothrow) char[textLength + 1];
    if (text)
        encodeGroups(static_cast<const uint8_t*>(bytes), n, text, false);
    return text;
}

bool base64DecodeUnpadded(const char* text, uint8_t*& bytes, int32_t& count) {
    size_t length = text ? std::strlen(text) : 0;
    if (length > INT32_MAX)
        return false;
    return base64DecodeUnpadded(text, static_cast<int32_t>(length), bytes, count);
}

bool base64DecodeUnpadded(const char* text, int32_t length, uint8_t*& bytes, int32_t& count) {
    bytes = nullptr;
    count = 0;
    if (length < 0)
        return false;
    int32_t total = static_cast<int32_t>(6 * static_cast<int64_t>(length) / 8);
    auto* out = new (std::nothrow) uint8_t[static_cast<size_t>(total) + 1];
    if (!out)
        return false;
    int32_t produced = 0;
    int32_t i = 0;
    for (; i + 4 <= length; i += 4) {
        uint32_t c0 = kUnpaddedTable[text[i]], c1 = kUnpaddedTable[text[i + 1]];
        uint32_t c2 = kUnpaddedTable[text[i + 2]], c3 = kUnpaddedTable[text[i + 3]];
        out[produced++] = static_cast<uint8_t>((c0 << 2) | (c1 >> 4));
        out[produced++] = static_cast<uint8_t>((c1 << 4) | (c2 >> 2));
        out[produced++] = static_cast<uint8_t>((c2 << 6) | c3);
    }
    int32_t rest = length - i;
    if (rest >= 2) {
        uint32_t c0 = kUnpaddedTable[text[i]], c1 = kUnpaddedTable[text[i + 1]];
        out[produced++] = static_cast<uint8_t>((c0 << 2) | (c1 >> 4));
        if (rest == 3) {
            uint32_t c2 = kUnpaddedTable[text[i + 2]];
            out[produced++] = static_cast<uint8_t>((c1 << 4) | (c2 >> 2));
        }
    }
    out[produced] = 0;
    bytes = out;
    count = produced;
    return true;
}

}  // namespace peru
