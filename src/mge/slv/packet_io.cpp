// mge/slv/packet_io.cpp: packets to and from the pipe.
#include "mge/slv/packet_io.h"

#include "mge/slv/packet_factories.h"
#include "mge/slv/slv_error.h"
#include "mge/slv/string_packet.h"
#include "peru/i_pipe_client.h"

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
    writePacketTo(out.get(), packet);
}

peru::P<IDataPacket> readPacket(peru::IPipeClient* pipe) {
    peru::P<peru::IPipeInStream> in = pipe->getInStream();
    if (!in)
        throw CSlvError("Pipe is not connected");
    return readPacketFrom(in.get());
}

}  // namespace mge::slv
