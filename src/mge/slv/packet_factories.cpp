// mge/slv/packet_factories.cpp: packets made by type name.
#include "mge/slv/packet_factories.h"

#include "mge/slv/ack_packet.h"
#include "mge/slv/bounce_packet.h"
#include "mge/slv/function_call_packet.h"
#include "mge/slv/slv_error.h"
#include "mge/slv/string_packet.h"
#include "peru/global_obj_factory.h"

namespace mge::slv {

peru::P<IDataPacket> CDefaultTypesFactory::createPacket(const peru::String& typeName) {
    // The name must equal what the packet's `getTypeName` returns, because `writePacketTo` sends
    // that text ahead of the body.
    if (typeName == "CStringPacket")
        return peru::newObject<CStringPacket>();
    if (typeName == "CAckPacket")
        return peru::newObject<CAckPacket>();
    if (typeName == "CBouncePacket")
        return peru::newObject<CBouncePacket>();
    // Null is no error at this level; it tells `CDataPacketFactory` to ask the next factory.
    return nullptr;
}

peru::P<IDataPacket> CVornexaPacketFactory::createPacket(const peru::String& typeName) {
    if (typeName == "CFunctionCallPacket")
        return peru::newObject<CFunctionCallPacket>();
    return nullptr;
}

CDataPacketFactory::CDataPacketFactory() {
    // The factories are asked in this order, so the first to know a name decides; the two lists of
    // names don't overlap at present.
    m_factories.push_back(peru::newObject<CDefaultTypesFactory>());
    m_factories.push_back(peru::newObject<CVornexaPacketFactory>());
}

CDataPacketFactory::~CDataPacketFactory() = default;

peru::P<IDataPacket> CDataPacketFactory::createPacket(const peru::String& typeName) {
    for (const peru::P<IPacketFactory>& factory : m_factories) {
        if (peru::P<IDataPacket> packet = factory->createPacket(typeName))
            return packet;
    }
    // Throwing instead of returning null lets `readPacketFrom` call `read` on the result without a
    // check.
    throw CSlvError(peru::String("Could not create vornexa packet with type: ") + typeName);
}

namespace {

peru::P<CDataPacketFactory> createDataPacketFactory() {
    return peru::newObject<CDataPacketFactory>();
}

}  // namespace

const peru::P<CDataPacketFactory>& getDataPacketFactory() {
    // Only the address of this variable matters, as a key unique in the process; its value is
    // never used. It has to be static so that each call passes the same address and finds the same
    // factory.
    static char key;
    return peru::getGlobalObject<CDataPacketFactory>(&key, &createDataPacketFactory);
}

}  // namespace mge::slv
