// mge/slv/packet_io.h: a packet on the worker pipe: its type name as a
// string body, then its body.
#pragma once

#include "mge/slv/i_data_packet.h"
#include "peru/p.h"

namespace peru {
class IInStream;
class IOutStream;
class IPipeClient;
}  // namespace peru

namespace mge::slv {

/// Writes the packet to the pipe's output stream. The pipe's errors pass
/// through; a pipe that is not connected raises `CSlvError`.
MGE_SLV_EXPORT void writePacket(peru::IPipeClient* pipe, const IDataPacket* packet);
/// Reads one packet, waiting until it has come whole. `CSlvError` for a
/// type name or body it refuses; the pipe's errors pass through.
MGE_SLV_EXPORT peru::P<IDataPacket> readPacket(peru::IPipeClient* pipe);

/// The same on any stream.
MGE_SLV_EXPORT void writePacketTo(peru::IOutStream* out, const IDataPacket* packet);
MGE_SLV_EXPORT peru::P<IDataPacket> readPacketFrom(peru::IInStream* in);

}  // namespace mge::slv
