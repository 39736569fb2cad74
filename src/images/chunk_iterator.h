// images/chunk_iterator.h: walking a chunk area and opening its chunks.
#pragma once

#include <cstdint>

#include "images/chunk_stream.h"

namespace chf {

/// A chunk stream whose data is a sequence of chunks, with a cursor on the
/// current chunk. Chunks opened from it keep it alive and tell it when they
/// grow; it keeps its cursor and its other open chunks right and passes the
/// change on to its own holder. `next` raises `peru::CFileCorruptedError` for
/// a chunk whose length is negative or runs past the area. Confined to one
/// thread.
class IMAGES_EXPORT CChunkIterator : public CChunkStream, public IChunkHolder {
public:
    CChunkIterator(IChunkHolder* holder, IStream* root, int64_t base, int64_t length);

    void addRef() override { CChunkStream::addRef(); }
    void release() override { CChunkStream::release(); }

    /// Back before the first chunk.
    void rewind();
    /// Steps to the next chunk; false at the end of the area.
    bool next();
    uint32_t getCurrentId() const { return m_currentId; }
    int64_t getCurrentLength() const { return m_currentLength; }
    /// The current chunk's header, relative to this stream's first byte.
    int64_t getCurrentHeaderPosition() const { return m_currentHeaderPosition; }

    /// The current chunk's data (after `next` answered true); count 1.
    CChunkStream* openChunkStream();
    /// The current chunk's data as a chunk area; count 1.
    CChunkIterator* openChunkIterator();

    void spaceInserted(CChunkStream* source, int64_t position, int64_t count) override;
    void spaceRemoved(CChunkStream* source, int64_t position, int64_t count) override;
    void childClosed(CChunkStream* child) override;

protected:
    ~CChunkIterator() override;

private:
    void checkCurrent() const;
    void link(CChunkStream* child);

    CChunkStream* m_firstChild = nullptr;
    uint32_t m_currentId = 0;
    int64_t m_currentLength = 0;
    int64_t m_currentHeaderPosition = 0;
    bool m_currentValid = false;
};

}  // namespace chf
