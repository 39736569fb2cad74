// images/chunk_file.cpp: opening a chunk file from its 16-byte header.
#include "images/chunk_file.h"

#include <cstring>

#include "images/little_endian.h"
#include "peru/file_error.h"

namespace chf {

// Opens a chunk file by checking its header and presenting the area after it as a chunk iterator
// without a holder.
CChunkFile::CChunkFile(IStream* root, const char typeName[8], int64_t base, int64_t length)
    : CChunkIterator(nullptr, root, base, length) {
    std::memcpy(m_typeName, typeName, 8);
    m_typeName[8] = 0;
}

CChunkFile::~CChunkFile() = default;

CChunkFile* openChunkFile(IStream* stream) {
    uint8_t header[16];
    stream->read(header, 16);
    int64_t base = stream->getPosition();
    // The length fills the last 8 header bytes, directly before the base, which is where
    // CChunkStream::release writes it back.
    int64_t length = loadInt64(header + 8);
    if (length < 0 || length > stream->getLength() - base)
        throw peru::CFileCorruptedError();
    return new CChunkFile(stream, reinterpret_cast<const char*>(header), base, length);
}

}  // namespace chf
