// mge/slv/ack_packet.h: the acknowledgement, a packet without body.
#pragma once

#include "mge/slv/i_data_packet.h"
#include "peru/object.h"

namespace mge::slv {

/// Made with `peru::newObject`.
class MGE_SLV_EXPORT CAckPacket : public peru::CObject, public virtual IDataPacket {
public:
    peru::String getTypeName() const override;
    void read(peru::IInStream*) override {}
    void write(peru::IOutStream*) const override {}
    /// "<CAckPacket />".
    peru::String getDescription() const override;
};

/// True when `packet` is an acknowledgement (false for null).
MGE_SLV_EXPORT bool isAckPacket(const IDataPacket* packet);

}  // namespace mge::slv
