// mge/slv/packet_factories.h: the two makers of packets by type name, and
// the process-wide list that asks them in turn.
#pragma once

#include <vector>

#include "mge/slv/i_packet_factory.h"
#include "peru/object.h"

namespace mge::slv {

/// "CStringPacket", "CAckPacket", "CBouncePacket".
class MGE_SLV_EXPORT CDefaultTypesFactory : public peru::CObject, public virtual IPacketFactory {
public:
    peru::P<IDataPacket> createPacket(const peru::String& typeName) override;
};

/// "CFunctionCallPacket".
class MGE_SLV_EXPORT CVornexaPacketFactory : public peru::CObject, public virtual IPacketFactory {
public:
    peru::P<IDataPacket> createPacket(const peru::String& typeName) override;
};

/// The default types' factory, then the protocol's. One per process, held
/// by the global-object registry (`getDataPacketFactory`); any thread (its
/// list never changes after construction).
class MGE_SLV_EXPORT CDataPacketFactory : public peru::CObject {
public:
    CDataPacketFactory();
    ~CDataPacketFactory() override;
    /// The first factory's packet; `CSlvError` "Could not create vornexa
    /// packet with type: " and the name when none knows it.
    peru::P<IDataPacket> createPacket(const peru::String& typeName);

private:
    std::vector<peru::P<IPacketFactory>> m_factories;
};

MGE_SLV_EXPORT const peru::P<CDataPacketFactory>& getDataPacketFactory();

}  // namespace mge::slv
