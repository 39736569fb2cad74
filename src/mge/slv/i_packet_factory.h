// mge/slv/i_packet_factory.h: a maker of packets by type name.
#pragma once

#include "mge/slv/i_data_packet.h"
#include "peru/p.h"
#include "peru/string.h"

namespace mge::slv {

/// Stateless; any thread.
class MGE_SLV_EXPORT IPacketFactory : public virtual peru::IBase {
public:
    /// A new empty packet of the type, or null when the name is unknown
    /// (whole, case-sensitive comparison).
    virtual peru::P<IDataPacket> createPacket(const peru::String& typeName) = 0;
};

}  // namespace mge::slv
