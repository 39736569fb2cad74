// kvr2/audio/audio_chunk_remote.cpp: the audio chunk on the plug-in host's
// pipe.
#include "kvr2/audio/audio_chunk_remote.h"

#include "kvr2/audio/audio_chunk.h"
#include "peru/file_error.h"
#include "peru/i_data_in_stream.h"
#include "peru/i_data_out_stream.h"
#include "peru/memory_block.h"

namespace kvr2::audio {

// Carries an audio chunk over a pipe: the sender wraps a chunk and writes it, the receiver reads
// one and picks it up with `getChunk`.
CAudioChunkRemote::CAudioChunkRemote(const peru::P<IAudioChunk>& chunk,
                                     const peru::P<peru::IMemoryManager>& memoryManager)
    : m_chunk(chunk), m_memoryManager(memoryManager) {}

CAudioChunkRemote::~CAudioChunkRemote() = default;

void CAudioChunkRemote::write(peru::IDataOutStream* out) {
    out->writeBool(m_chunk != nullptr);
    if (!m_chunk)
        return;
    const int32_t size = m_chunk->getSize();
    out->writeDouble(m_chunk->getTime());
    out->writeInt32(size);
    if (size > 0)
        out->write(m_chunk->getData(), size);
}

bool CAudioChunkRemote::read(peru::IDataInStream* in) {
    // Dropped first, so a read that fails leaves no old chunk behind.
    m_chunk = nullptr;
    // An absent chunk is a valid message: the read succeeds and the held chunk stays null.
    if (!in->readBool())
        return true;
    const double time = in->readDouble();
    const int32_t size = in->readInt32();
    // The count comes from another process: checked before it sizes a block.
    if (size < 0 || size > kMaxBytes)
        throw peru::CFileCorruptedError();
    const int64_t length = in->getLength();
    // A negative length skips this test. With length 100 and position 60, a size of 40 passes and
    // 41 is refused before a block is allocated.
    if (length >= 0 && size > length - in->getPosition())
        throw peru::CFileCorruptedError();
    peru::P<peru::IMemoryBlock> block;
    if (m_memoryManager)
        block = m_memoryManager->allocate(size);
    else
        block = peru::makeMemoryBlock(size);
    if (size > 0)
        in->readFully(block->getData(), size);
    // Set last, once all bytes have arrived; a size of 0 still gives a chunk.
    m_chunk = CAudioChunk::create(time, block);
    return true;
}

}  // namespace kvr2::audio
