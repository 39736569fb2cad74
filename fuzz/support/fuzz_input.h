// fuzz/support/fuzz_input.h: ways to hand a fuzz input to a reader as the
// program would: a memory stream named like a file, or a file on disk (fuzz_file.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "peru/memory_block.h"
#include "peru/memory_io_stream.h"
#include "peru/stream_copy.h"
#include "peru/string.h"
#include "peru/uri.h"
#include "support/fuzz_file.h"

namespace lumi_fuzz {

/// A seekable stream over the bytes whose URI is `uri` (none for null).
inline peru::P<peru::CMemoryIOStream> memoryStream(const uint8_t* data, size_t size,
                                                   const char* uri) {
    peru::P<peru::IURI> name = uri ? peru::makeURI(peru::String(uri)) : peru::P<peru::IURI>();
    auto stream = peru::newObject<peru::CMemoryIOStream>(nullptr, name.get());
    if (size > 0)
        stream->write(data, int32_t(size));
    stream->seek(0);
    return stream;
}

/// A memory block holding a copy of the bytes; an empty input gives an empty
/// block (whose data is null, which `memcpy` may not be given).
inline peru::P<peru::CMemoryBlock> memoryBlockOf(const uint8_t* data, size_t size) {
    peru::P<peru::CMemoryBlock> block = peru::makeMemoryBlock(int32_t(size));
    if (size > 0)
        std::memcpy(block->getData(), data, size);
    return block;
}

/// Passes reads to another stream but cannot tell its length, as a pipe.
class CUnknownLengthStream : public peru::CObject, public virtual peru::IInStream {
public:
    explicit CUnknownLengthStream(peru::IInStream* inner) : m_inner(inner) {}
    int64_t getPosition() override { return m_inner->getPosition(); }
    int64_t getLength() override { return -1; }
    bool isClosed() override { return false; }
    void close() override {}
    peru::P<peru::IURI> getURI() override { return m_inner->getURI(); }
    void copyTo(peru::IOutStream* out, void* buffer, int32_t size,
                peru::ICancellation* cancel) override {
        peru::copyStreamTo(*this, *out, buffer, size, cancel);
    }
    void readFully(void* buffer, int32_t n) override { m_inner->readFully(buffer, n); }
    int32_t read(void* buffer, int32_t n) override { return m_inner->read(buffer, n); }
    int32_t readNonBlocking(void* buffer, int32_t n) override { return read(buffer, n); }
    void skipFully(int32_t n) override { m_inner->skipFully(n); }
    int32_t skip(int32_t n) override { return m_inner->skip(n); }
    int32_t skipNonBlocking(int32_t n) override { return skip(n); }
    bool isAtEnd() override { return m_inner->isAtEnd(); }

private:
    peru::P<peru::IInStream> m_inner;
};

}  // namespace lumi_fuzz
