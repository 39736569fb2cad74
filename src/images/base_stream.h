// images/base_stream.h: reference counting and block moves shared by the
// concrete chunk file streams.
#pragma once

#include <cstdint>
#include <memory>

#include "images/i_stream.h"

namespace chf {

/// Implements `insertSpace` and `removeSpace` by moving the bytes after the
/// position through one 64 KiB buffer, made at the first move. Subclasses
/// supply the byte operations, `extend` and `truncate`. Confined to one
/// thread. `removeSpace` checks `canTruncate` before it moves anything, so a
/// stream that cannot shrink is never left half-moved.
class IMAGES_EXPORT CBaseStream : public IStream {
public:
    static constexpr int32_t kBufferSize = 65536;

    CBaseStream();
    ~CBaseStream() override;

    void addRef() override;
    void release() override;
    void insertSpace(int64_t count) override;
    void removeSpace(int64_t count) override;

    /// Shortens the stream to `length`.
    virtual void truncate(int64_t length) = 0;
    /// Lengthens the stream to `length` with zero bytes.
    virtual void extend(int64_t length) = 0;
    /// Whether `truncate` works on this stream.
    virtual bool canTruncate() const { return true; }

private:
    uint8_t* buffer();

    int32_t m_count = 1;
    std::unique_ptr<uint8_t[]> m_buffer;
};

}  // namespace chf
