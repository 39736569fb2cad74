// kvr2/common/kvr_plugin_client.cpp: the plug-in operations as remote calls.
#include "kvr2/common/kvr_plugin_client.h"

#include <cstring>

#include "kvr2/common/format_client.h"
#include "kvr2/common/plugin_extensions.h"
#include "kvr2/common/remote_calls.h"
#include "kvr2/common/source_client.h"
#include "peru/cast.h"

namespace kvr2::common {

using peru::newObject;

CKVRPluginClient::CKVRPluginClient(const peru::P<peru::IInStream>& in,
                                   const peru::P<peru::IOutStream>& out,
                                   const peru::P<peru::IMemoryManager>& memoryManager)
    : CRemoteStreamClient(in, out), m_in(in), m_out(out), m_memoryManager(memoryManager) {
    setMemoryManager(memoryManager);
}

CKVRPluginClient::~CKVRPluginClient() = default;

peru::String CKVRPluginClient::getPluginName() { return callStringNamed(*this, "getPluginName"); }

int32_t CKVRPluginClient::getValidTypes() { return callIntegerNamed(*this, "getValidTypes"); }

peru::P<IPluginExtensions> CKVRPluginClient::getValidExtensions(int32_t nTypes) {
    auto call = makeCall("getValidExtensions", newObject<peru::CRemoteVarObject>("Result", nullptr),
                         {newObject<peru::CRemoteVarInteger>("nTypes", nTypes)});
    peru::P<peru::ISerializable> list = callObject(call.get(), newObject<CPluginExtensions>());
    if (!list)
        return nullptr;
    return peru::cast<IPluginExtensions>(list.get());
}

peru::P<ISource> CKVRPluginClient::tryCreateSource(const peru::P<peru::IURI>& uri, int32_t nTypes,
                                                   bool bDontCloseAfterTesting,
                                                   const SSourceParams* pParams) {
    // The source record travels as the caller's 24 bytes, as they are.
    SSourceParams record;
    std::memset(&record, 0, sizeof record);
    if (pParams)
        std::memcpy(&record, pParams, sizeof record);
    auto call = makeCall(
        "tryCreateSource", newObject<peru::CRemoteVarObject>("Result", nullptr),
        {newObject<peru::CRemoteVarURI>("uri", uri.get()),
         newObject<peru::CRemoteVarInteger>("nTypes", nTypes),
         newObject<peru::CRemoteVarBool>("bDontCloseAfterTesting", bDontCloseAfterTesting),
         newObject<peru::CRemoteVarStruct<SSourceParams>>("pParams", record)});
    auto source = newObject<CSourceClient>(m_in, m_out, m_memoryManager);
    peru::P<peru::ISerializable> result = callObject(call.get(), source);
    if (!result)
        return nullptr;
    return peru::P<ISource>(peru::cast<ISourceServer>(result.get()));
}

peru::P<IFormat> CKVRPluginClient::tryCreateFormat(const peru::P<peru::IURI>& uri, int32_t nTypes,
                                                   bool bDontCloseAfterTesting,
                                                   const SFormatParams* pParams) {
    auto call = makeCall(
        "tryCreateFormat", newObject<peru::CRemoteVarObject>("Result", nullptr),
        {newObject<peru::CRemoteVarURI>("uri", uri.get()),
         newObject<peru::CRemoteVarInteger>("nTypes", nTypes),
         newObject<peru::CRemoteVarBool>("bDontCloseAfterTesting", bDontCloseAfterTesting),
         newObject<peru::CRemoteVarStruct<SFormatParams>>("pParams", copyRecord(pParams))});
    auto format = newObject<CFormatClient>(m_in, m_out, m_memoryManager);
    peru::P<peru::ISerializable> result = callObject(call.get(), format);
    if (!result)
        return nullptr;
    return peru::P<IFormat>(peru::cast<IFormatServer>(result.get()));
}

peru::P<peru::IBase> CKVRPluginClient::tryCreateImageSource(const peru::P<peru::IURI>&,
                                                            const SImageParams*) {
    return nullptr;
}

peru::String CKVRPluginClient::getLog() { return callStringNamed(*this, "getLog"); }

}  // namespace kvr2::common
