// images/base_stream.cpp: moving the tail of a stream to open or close a gap.
#include "images/base_stream.h"

#include <algorithm>

#include "peru/object_error.h"
#include "peru/string.h"

namespace chf {

// Opens or closes a gap at the current position by copying the rest of the stream in blocks
// through one buffer. Insertion copies from the last block to the first and removal from the first
// to the last, so source bytes are read before they are overwritten. Both leave the position at
// the start of the gap.
CBaseStream::CBaseStream() = default;
CBaseStream::~CBaseStream() = default;

void CBaseStream::addRef() { ++m_count; }

void CBaseStream::release() {
    if (--m_count == 0)
        delete this;
}

uint8_t* CBaseStream::buffer() {
    if (!m_buffer)
        m_buffer.reset(new uint8_t[kBufferSize]);
    return m_buffer.get();
}

void CBaseStream::insertSpace(int64_t count) {
    if (count == 0)
        return;
    if (count < 0)
        throw peru::CInvalidArgError(peru::String("count"), peru::String("insertSpace"));
    int64_t start = getPosition();
    int64_t length = getLength();
    int64_t tail = std::max<int64_t>(length - start, 0);
    // The last block ends at the length; the blocks before it are full.
    int64_t lastSize = tail % kBufferSize;
    if (lastSize == 0 && tail > 0)
        lastSize = kBufferSize;
    // With length 200000 and position 10000, the tail is 190000 bytes and the last block 58928, so
    // blocks start at 141072, 75536 and 10000.
    int64_t lastStart = tail > 0 ? length - lastSize : start;
    // Extending is needed only when the last block would land wholly past the end, or when there
    // is no tail to move; otherwise writing that block runs over the end itself.
    if (lastStart + count > length)
        extend(lastStart + count);
    if (tail > 0) {
        uint8_t* block = buffer();
        // From the last block to the first, so nothing is overwritten before it moved.
        for (int64_t blockStart = lastStart, size = lastSize; blockStart >= start;
             size = kBufferSize, blockStart -= kBufferSize) {
            setPosition(blockStart);
            read(block, int32_t(size));
            setPosition(blockStart + count);
            write(block, int32_t(size));
            if (blockStart == start)
                break;
        }
    }
    setPosition(start);
}

void CBaseStream::removeSpace(int64_t count) {
    if (count == 0)
        return;
    int64_t start = getPosition();
    int64_t length = getLength();
    // Subtracting keeps the check free of overflow and also rejects a position past the end.
    if (count < 0 || count > length - start)
        throw peru::CInvalidArgError(peru::String("count"), peru::String("removeSpace"));
    if (!canTruncate())
        throw peru::CError(peru::String("The stream cannot be shortened."));
    uint8_t* block = buffer();
    // Removing 30 bytes at 20 from a 100-byte stream copies bytes 50 to 99 down to 20, then cuts
    // the length to 70.
    for (int64_t from = start + count; from < length; from += kBufferSize) {
        int32_t size = int32_t(std::min<int64_t>(kBufferSize, length - from));
        setPosition(from);
        read(block, size);
        setPosition(from - count);
        write(block, size);
    }
    truncate(length - count);
    setPosition(start);
}

}  // namespace chf
