// mge/slv/ack_packet.cpp: the acknowledgement.
#include "mge/slv/ack_packet.h"

namespace mge::slv {

// Gives the packet its type name and recognises an acknowledgement by that name, not by its C++
// class.
peru::String CAckPacket::getTypeName() const { return "CAckPacket"; }

bool isAckPacket(const IDataPacket* packet) {
    return packet && packet->getTypeName() == peru::String("CAckPacket");
}

peru::String CAckPacket::getDescription() const { return "<CAckPacket />"; }

}  // namespace mge::slv
