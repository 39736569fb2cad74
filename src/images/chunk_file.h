// images/chunk_file.h: a whole chunk file: type name, area length and its chunks.
#pragma once

#include "images/chunk_iterator.h"

namespace chf {

/// The top-level chunk area of a file. Made by `openChunkFile` (count 1);
/// closing it writes a changed area length back. Confined to one thread.
class IMAGES_EXPORT CChunkFile : public CChunkIterator {
public:
    CChunkFile(IStream* root, const char typeName[8], int64_t base, int64_t length);

    /// The 8 characters of the type name, zero-terminated.
    const char* getTypeName() const { return m_typeName; }

protected:
    ~CChunkFile() override;

private:
    char m_typeName[9];
};

/// Reads the type name and area length at the stream's position. An area
/// length that is negative or runs past the stream's end raises
/// `peru::CFileCorruptedError`; a stream too short for the header raises the
/// stream's end error. The caller compares the type name.
IMAGES_EXPORT CChunkFile* openChunkFile(IStream* stream);

}  // namespace chf
