// kvr2/common/format_client.cpp: the format operations as remote calls.
#include "kvr2/common/format_client.h"

#include "kvr2/audio/audio_chunk_remote.h"
#include "kvr2/common/kvr_picture_remote.h"
#include "kvr2/common/remote_calls.h"
#include "peru/cast.h"
#include "peru/uri.h"

namespace kvr2::common {

using peru::newObject;

// Carries a format's operations over to the host by name: a method wraps its arguments in named
// remote variables, sends the call through the streams given to the base class and hands back the
// unpacked reply. Void, bool, integer, string and URI replies go through shared call helpers,
// while the 64-bit size and the parameter record build their call, run it and read the first
// result themselves. The names sent are plain strings, so renaming a C++ method does not change
// them.
CFormatClient::CFormatClient(const peru::P<peru::IInStream>& in,
                             const peru::P<peru::IOutStream>& out,
                             const peru::P<peru::IMemoryManager>& memoryManager)
    : CRemoteStreamClient(in, out), m_memoryManager(memoryManager) {}

CFormatClient::~CFormatClient() = default;

bool CFormatClient::isOpened() { return callBoolNamed(*this, "isOpened"); }

void CFormatClient::open() { callVoidNamed(*this, "open"); }

void CFormatClient::close() { callVoidNamed(*this, "close"); }

peru::P<peru::IURI> CFormatClient::getURI() {
    return callURINamed(*this, makeCall("getURI", newObject<peru::CRemoteVarURI>("Result", nullptr)));
}

bool CFormatClient::isLicenceFree() { return callBoolNamed(*this, "isLicenceFree"); }

peru::String CFormatClient::getPluginName() { return callStringNamed(*this, "getPluginName"); }

int64_t CFormatClient::getEstimatedSizeBytes(double fDuration) {
    auto call = makeCall("getEstimatedSizeBytes", newObject<peru::CRemoteVarInteger64>("Result", 0),
                         {newObject<peru::CRemoteVarDouble>("fDuration", fDuration)});
    // The call has to run before the result is read; until then "Result" holds just the starting 0
    // given to `makeCall`.
    this->call(call.get());
    return peru::cast<peru::CRemoteVarInteger64>(call->getResults().front().get())->getValue();
}

const SFormatParams* CFormatClient::getVideoParameter() {
    auto call = makeCall("getVideoParameter", newObject<peru::CRemoteVarStruct<SFormatParams>>(
                                                  "Result", makeRecord<SFormatParams>()));
    this->call(call.get());
    // The record is copied into the member because `call` is a local reference, and a pointer into
    // its result variable could dangle once this method returns. Repeated calls return the same
    // address with newer contents.
    m_videoParameter =
        peru::cast<peru::CRemoteVarStruct<SFormatParams>>(call->getResults().front().get())
            ->getValue();
    return &m_videoParameter;
}

void CFormatClient::writeFrame(const peru::P<IKVRPicture>& pPicture) {
    // The type id sent with the picture, such as 3 for NV12 or 4 for YV12, tells apart layouts
    // that raw pixel bytes do not.
    auto carrier = newObject<CKVRPictureRemote>(pPicture, getMemoryManager());
    callVoidNamed(*this, "writeFrame", {newObject<peru::CRemoteVarObject>("pPicture", carrier)});
}

int32_t CFormatClient::getWantedImageType() { return callIntegerNamed(*this, "getWantedImageType"); }

int32_t CFormatClient::getSampleRate() { return callIntegerNamed(*this, "getSampleRate"); }

int32_t CFormatClient::getChannelCount() { return callIntegerNamed(*this, "getChannelCount"); }

int32_t CFormatClient::getBytesPerSample() { return callIntegerNamed(*this, "getBytesPerSample"); }

void CFormatClient::setAudioQuality(double fQuality) {
    callVoidNamed(*this, "setAudioQuality", {newObject<peru::CRemoteVarDouble>("fQuality", fQuality)});
}

void CFormatClient::setAudioBitRate(int32_t nNominal, int32_t nMin, int32_t nMax) {
    callVoidNamed(*this, "setAudioBitRate",
                  {newObject<peru::CRemoteVarInteger>("nNominal", nNominal),
                   newObject<peru::CRemoteVarInteger>("nMin", nMin),
                   newObject<peru::CRemoteVarInteger>("nMax", nMax)});
}

void CFormatClient::writeAudioChunk(const peru::P<audio::IAudioChunk>& pAudioChunk) {
    // As in `writeFrame`, a new carrier is made for each call and takes the memory manager along.
    auto carrier = newObject<audio::CAudioChunkRemote>(pAudioChunk, getMemoryManager());
    callVoidNamed(*this, "writeAudioChunk", {newObject<peru::CRemoteVarObject>("pAudioChunk", carrier)});
}

peru::String CFormatClient::getLog() { return callStringNamed(*this, "getLog"); }

}  // namespace kvr2::common
