// images/chunk_stream.h: the data of one chunk as a stream of its own.
#pragma once

#include <cstdint>

#include "images/i_chunk_holder.h"
#include "images/i_chunk_space_listener.h"
#include "images/i_stream.h"

namespace chf {

/// Reads and writes one chunk's data through the file's root stream. Writes
/// past the end grow the chunk in place: the bytes after it move on, and the
/// holder and every enclosing chunk grow with it. Closing (the last
/// `release`) writes a changed length into the chunk's header. Made by
/// `CChunkIterator::openChunkStream` with a count of 1; confined to one
/// thread. Root stream errors pass through.
class IMAGES_EXPORT CChunkStream : public IStream, public IChunkSpaceListener {
public:
    /// `holder` null: the stream of a whole file. Takes references to the
    /// holder and the root.
    CChunkStream(IChunkHolder* holder, IStream* root, int64_t base, int64_t length);

    void addRef() override;
    void release() override;
    int64_t getPosition() override { return m_position; }
    int64_t getLength() override { return m_length; }
    void setPosition(int64_t position) override { m_position = position; }
    void write(const void* buffer, int32_t count) override;
    /// Reads `count` bytes; the caller asks for at most length - position.
    void read(void* buffer, int32_t count) override;
    void insertSpace(int64_t count) override;
    void removeSpace(int64_t count) override;

    void spaceInserted(CChunkStream* source, int64_t position, int64_t count) override;
    void spaceRemoved(CChunkStream* source, int64_t position, int64_t count) override;

    /// Absolute position of the first data byte in the root.
    int64_t getBase() const { return m_base; }

protected:
    ~CChunkStream() override;

    IChunkHolder* m_holder;
    IStream* m_root;
    int64_t m_base;
    int64_t m_length;
    int64_t m_position = 0;
    int64_t m_storedLength;
    int32_t m_count = 1;
    bool m_removed = false;

private:
    friend class CChunkIterator;
    CChunkStream* m_nextSibling = nullptr;
    CChunkStream* m_previousSibling = nullptr;
};

}  // namespace chf
