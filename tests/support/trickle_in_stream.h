// support/trickle_in_stream.h: an input stream over fixed bytes that cannot
// tell its length, cannot seek and delivers at most a few bytes per read, as
// a pipe does.
#pragma once

#include <algorithm>
#include <cstring>
#include <string>

#include "peru/i_in_stream.h"
#include "peru/object.h"
#include "peru/stream_copy.h"
#include "peru/stream_error.h"

namespace lumi_test {

class CTrickleInStream : public peru::CObject, public virtual peru::IInStream {
public:
    /// `step` bytes at most per read; `emptyReads` reads deliver nothing
    /// before the first byte comes.
    CTrickleInStream(std::string bytes, int32_t step, int emptyReads = 0)
        : m_bytes(std::move(bytes)), m_step(step), m_emptyReads(emptyReads) {}

    int64_t getPosition() override { return static_cast<int64_t>(m_position); }
    int64_t getLength() override { return -1; }
    bool isClosed() override { return false; }
    void close() override {}
    peru::P<peru::IURI> getURI() override { return nullptr; }

    void copyTo(peru::IOutStream* out, void* buffer, int32_t size,
                peru::ICancellation* cancel) override {
        peru::copyStreamTo(*this, *out, buffer, size, cancel);
    }
    void readFully(void* buffer, int32_t n) override {
        // Keeps reading like a blocking pipe until n bytes came or the end.
        int32_t total = 0;
        while (total < n && !isAtEnd())
            total += read(static_cast<char*>(buffer) + total, n - total);
        if (total < n)
            throw peru::CEndOfStreamError();
    }
    int32_t read(void* buffer, int32_t n) override {
        if (m_emptyReads > 0) {
            --m_emptyReads;
            return 0;
        }
        size_t count = std::min<size_t>({static_cast<size_t>(n), static_cast<size_t>(m_step),
                                         m_bytes.size() - m_position});
        std::memcpy(buffer, m_bytes.data() + m_position, count);
        m_position += count;
        ++m_reads;
        return static_cast<int32_t>(count);
    }
    int32_t readNonBlocking(void* buffer, int32_t n) override { return read(buffer, n); }
    void skipFully(int32_t n) override { peru::skipFullyBySkip(*this, n); }
    int32_t skip(int32_t n) override {
        size_t count = std::min<size_t>(static_cast<size_t>(n), m_bytes.size() - m_position);
        m_position += count;
        return static_cast<int32_t>(count);
    }
    int32_t skipNonBlocking(int32_t n) override { return skip(n); }
    bool isAtEnd() override { return m_position == m_bytes.size(); }

    int readCount() const { return m_reads; }

private:
    std::string m_bytes;
    int32_t m_step;
    int m_emptyReads;
    size_t m_position = 0;
    int m_reads = 0;
};

}  // namespace lumi_test
