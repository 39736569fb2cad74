// kvr2/common/source_client.cpp: the source operations as remote calls.
#include "kvr2/common/source_client.h"

#include "kvr2/audio/audio_chunk.h"
#include "kvr2/audio/audio_chunk_remote.h"
#include "kvr2/common/kvr_picture_remote.h"
#include "kvr2/common/remote_calls.h"
#include "peru/cast.h"
#include "peru/uri.h"

namespace kvr2::common {

using peru::newObject;

CSourceClient::CSourceClient(const peru::P<peru::IInStream>& in,
                             const peru::P<peru::IOutStream>& out,
                             const peru::P<peru::IMemoryManager>& memoryManager)
    : CRemoteStreamClient(in, out), m_memoryManager(memoryManager) {}

CSourceClient::~CSourceClient() = default;

bool CSourceClient::isOpened() { return callBoolNamed(*this, "isOpened"); }

void CSourceClient::open() { callVoidNamed(*this, "open"); }

void CSourceClient::close() { callVoidNamed(*this, "close"); }

void CSourceClient::skipToTime(double fTimestamp) {
    callVoidNamed(*this, "skipToTime", {newObject<peru::CRemoteVarDouble>("fTimestamp", fTimestamp)});
}

double CSourceClient::getDuration() { return callDoubleNamed(*this, "getDuration"); }

int32_t CSourceClient::getBufferStatus() { return callIntegerNamed(*this, "getBufferStatus"); }

bool CSourceClient::isEOF() { return callBoolNamed(*this, "isEOF"); }

void CSourceClient::setStartTime(double fStartTime) {
    callVoidNamed(*this, "setStartTime", {newObject<peru::CRemoteVarDouble>("fStartTime", fStartTime)});
}

double CSourceClient::getStartTime() { return callDoubleNamed(*this, "getStartTime"); }

peru::P<peru::IURI> CSourceClient::getURI() {
    peru::P<peru::IURI> empty = peru::makeURI(peru::String(""));
    return callURINamed(*this, makeCall("getURI", newObject<peru::CRemoteVarURI>("Result", empty.get())));
}

bool CSourceClient::isLicenceFree() { return callBoolNamed(*this, "isLicenceFree"); }

peru::String CSourceClient::getPluginName() { return callStringNamed(*this, "getPluginName"); }

void CSourceClient::setMaxSize(int32_t nWidth, int32_t nHeight) {
    callVoidNamed(*this, "setMaxSize",
                  {newObject<peru::CRemoteVarInteger>("nWidth", nWidth),
                   newObject<peru::CRemoteVarInteger>("nHeight", nHeight)});
}

int32_t CSourceClient::getWidth() { return callIntegerNamed(*this, "getWidth"); }

int32_t CSourceClient::getHeight() { return callIntegerNamed(*this, "getHeight"); }

double CSourceClient::peekNextPictureTimestamp() {
    return callDoubleNamed(*this, "peekNextPictureTimestamp");
}

peru::P<IKVRPicture> CSourceClient::getNextPicture() {
    auto holder = newObject<CKVRPictureRemote>(nullptr, m_memoryManager);
    auto call = makeCall("getNextPicture", newObject<peru::CRemoteVarObject>("Result", nullptr));
    peru::P<peru::ISerializable> result = callObject(call.get(), holder);
    if (!result)
        return nullptr;
    return peru::cast<CKVRPictureRemote>(result.get())->getPicture();
}

int32_t CSourceClient::getPixelAspectNum() { return callIntegerNamed(*this, "getPixelAspectNum"); }

int32_t CSourceClient::getPixelAspectDen() { return callIntegerNamed(*this, "getPixelAspectDen"); }

double CSourceClient::getFrameDuration() { return callDoubleNamed(*this, "getFrameDuration"); }

int32_t CSourceClient::getFrameRateNum() { return callIntegerNamed(*this, "getFrameRateNum"); }

int32_t CSourceClient::getFrameRateDen() { return callIntegerNamed(*this, "getFrameRateDen"); }

peru::P<IAudioStreamInfos> CSourceClient::getAudioStreamInfos() {
    // No prototype: the list has no class on this side, so only null reads.
    auto call = makeCall("getAudioStreamInfos", newObject<peru::CRemoteVarObject>("Result", nullptr));
    peru::P<peru::ISerializable> result = callObject(call.get(), nullptr);
    if (!result)
        return nullptr;
    return peru::cast<IAudioStreamInfos>(result.get());
}

void CSourceClient::setAudioStream(int32_t nAudioIndex) {
    callVoidNamed(*this, "setAudioStream", {newObject<peru::CRemoteVarInteger>("nAudioIndex", nAudioIndex)});
}

peru::P<audio::IAudioChunk> CSourceClient::getNextAudioChunk() {
    auto holder = newObject<audio::CAudioChunkRemote>(nullptr, m_memoryManager);
    auto call = makeCall("getNextAudioChunk", newObject<peru::CRemoteVarObject>("Result", nullptr));
    peru::P<peru::ISerializable> result = callObject(call.get(), holder);
    if (!result)
        return nullptr;
    peru::P<audio::IAudioChunk> chunk = peru::cast<audio::CAudioChunkRemote>(result.get())->getChunk();
    if (!chunk)
        return nullptr;
    return audio::CAudioChunk::create(chunk->getTime(), chunk->getMemoryBlock());
}

int32_t CSourceClient::getSampleRate() { return callIntegerNamed(*this, "getSampleRate"); }

int32_t CSourceClient::getChannelCount() { return callIntegerNamed(*this, "getChannelCount"); }

int32_t CSourceClient::getBytesPerSample() { return callIntegerNamed(*this, "getBytesPerSample"); }

int32_t CSourceClient::getChannelConfiguration() {
    return callIntegerNamed(*this, "getChannelConfiguration");
}

peru::String CSourceClient::getLog() { return callStringNamed(*this, "getLog"); }

}  // namespace kvr2::common
