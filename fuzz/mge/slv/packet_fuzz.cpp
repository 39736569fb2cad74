// Reads arbitrary bytes as a run of packets from the worker pipe, as the
// editor and the worker read them, and writes each packet read back.
// Protocol and stream errors are the expected outcome; crashes, sanitizer
// reports and allocations beyond the protocol's limits are faults.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "mge/slv/packet_io.h"
#include "peru/exception.h"
#include "peru/memory_block.h"
#include "peru/memory_io_stream.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0 || size > (1u << 20))
        return 0;
    peru::P<peru::CMemoryBlock> block = peru::makeMemoryBlock(static_cast<int32_t>(size));
    std::memcpy(block->getData(), data, size);
    peru::P<peru::CMemoryIOStream> in = peru::newObject<peru::CMemoryIOStream>(block.get());
    try {
        while (!in->isAtEnd()) {
            peru::P<mge::slv::IDataPacket> packet = mge::slv::readPacketFrom(in.get());
            peru::P<peru::CMemoryIOStream> out = peru::newObject<peru::CMemoryIOStream>();
            mge::slv::writePacketTo(out.get(), packet.get());
            packet->getDescription();
        }
    } catch (const peru::CException&) {
        // The refusal of bad data is the expected outcome.
    }
    return 0;
}
