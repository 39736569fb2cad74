// mge/slv/packet_io.cpp: packets to and from the pipe; a packet goes out in one write.
#include "mge/slv/packet_io.h"

#include "mge/slv/packet_factories.h"
#include "mge/slv/slv_error.h"
#include "mge/slv/string_packet.h"
#include "peru/i_memory_block.h"
#include "peru/i_pipe_client.h"
#include "peru/memory_io_stream.h"

namespace mge::slv {

void writePacketTo(peru::IOutStream* out, const IDataPacket* packet) {
    peru::newObject<CStringPacket>(packet->getTypeName())->write(out);
    packet->write(out);
}

peru::P<IDataPacket> readPacketFrom(peru::IInStream* in) {
    peru::P<CStringPacket> typeName = peru::newObject<CStringPacket>();
    typeName->read(in);
    peru::P<IDataPacket> packet = getDataPacketFactory()->createPacket(typeName->getText());
    packet->read(in);
    return packet;
}

void writePacket(peru::IPipeClient* pipe, const IDataPacket* packet) {
    peru::P<peru::IPipeOutStream> out = pipe->getOutStream();
    if (!out)
        throw CSlvError("Pipe is not connected");
    // One write for the whole packet: written field by field, each field would wake the
    // reader on the other side, which waits for the packet's next bytes.
    peru::P<peru::CMemoryIOStream> bytes = peru::newObject<peru::CMemoryIOStream>();
    writePacketTo(bytes.get(), packet);
    peru::P<peru::IMemoryBlock> block = bytes->getMemoryBlock();
    out->write(block->getData(), block->getSize());
}

peru::P<IDataPacket> readPacket(peru::IPipeClient* pipe) {
    peru::P<peru::IPipeInStream> in = pipe->getInStream();
    if (!in)
        throw CSlvError("Pipe is not connected");
    return readPacketFrom(in.get());
}

}  // namespace mge::slv
