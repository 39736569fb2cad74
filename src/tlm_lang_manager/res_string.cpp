/*
 * Reads the length-prefixed texts of language files, together with the number reader and bounds
 * check that the other readers share. A text is checked against the rest of the stream, read as
 * bytes, and only then turned into UTF-16 units.
 */
#include "tlm_lang_manager/res_string.h"

#include <algorithm>
#include <vector>

#include "images/i_stream.h"
#include "images/little_endian.h"
#include "peru/file_error.h"

namespace tlm_lang {

uint32_t readUInt32(chf::IStream* stream) {
    uint8_t bytes[4];
    stream->read(bytes, 4);
    return chf::loadUInt32(bytes);
}

void requireRemaining(chf::IStream* stream, uint64_t bytes) {
    int64_t remaining = stream->getLength() - stream->getPosition();
    // The sign is tested first, because a negative rest would become a huge number in the cast.
    if (remaining < 0 || bytes > uint64_t(remaining))
        throw peru::CFileCorruptedError();
}

void CResString::read(chf::IStream* stream) {
    // Cleared up front, so a failed read leaves no text rather than the old one.
    m_text.reset();
    m_length = 0;
    uint32_t count = readUInt32(stream);
    if (count == 0)
        return;
    // Widened before doubling: a count of 0x80000000 would wrap to 0 in 32 bits.
    requireRemaining(stream, uint64_t(count) * 2);
    std::vector<uint8_t> bytes(size_t(count) * 2);
    // Chunk streams read at most 2 GiB at once; the check above bounds count.
    for (size_t done = 0; done < bytes.size();) {
        size_t step = std::min<size_t>(bytes.size() - done, size_t(1) << 30);
        stream->read(bytes.data() + done, int32_t(step));
        done += step;
    }
    std::unique_ptr<char16_t[]> text(new char16_t[count]);
    for (uint32_t i = 0; i < count; ++i)
        text[i] = char16_t(bytes[2 * i] | bytes[2 * i + 1] << 8);
    text[count - 1] = 0;  // the last unit is the terminator whatever it holds
    // Units 'a', 0, 'b', 0 have count 4 but length 1.
    uint32_t length = 0;
    while (text[length])
        ++length;
    m_text = std::move(text);
    m_length = length;
}

}  // namespace tlm_lang
