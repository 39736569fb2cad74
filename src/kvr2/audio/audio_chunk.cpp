// kvr2/audio/audio_chunk.cpp: the plain audio chunk.
#include "kvr2/audio/audio_chunk.h"

#include "peru/exception.h"
#include "peru/i_data_in_stream.h"
#include "peru/i_data_out_stream.h"

namespace kvr2::audio {

// Pairs a time with a shared memory block: the accessors answer from the block, and the wire form
// is the time followed by what the block writes.
CAudioChunk::CAudioChunk(double time, const peru::P<peru::IMemoryBlock>& block)
    : m_time(time), m_block(block) {}

CAudioChunk::~CAudioChunk() = default;

peru::P<IAudioChunk> CAudioChunk::create(double time, const peru::P<peru::IMemoryBlock>& block) {
    return peru::newObject<CAudioChunk>(time, block);
}

// A chunk may have no block: it then answers null here and 0 from `getSize`.
uint8_t* CAudioChunk::getData() { return m_block ? m_block->getData() : nullptr; }

int32_t CAudioChunk::getSize() { return m_block ? m_block->getSize() : 0; }

void CAudioChunk::write(peru::IDataOutStream* out) {
    out->writeDouble(m_time);
    if (m_block) {
        m_block->write(out);
    } else {
        out->writeInt32(0);
    }
}

bool CAudioChunk::read(peru::IDataInStream* in) {
    // Tested before the first read, so a refused call takes nothing from the stream.
    if (!m_block)
        throw peru::CError("CAudioChunk: cannot read into a chunk without a memory block");
    m_time = in->readDouble();
    // Fills the shared block itself, so its other holders see the new bytes.
    m_block->read(in);
    return true;
}

}  // namespace kvr2::audio
