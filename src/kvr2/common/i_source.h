// kvr2/common/i_source.h: the media sources that plug-ins open.
#pragma once

#include <cstdint>

#include "kvr2/audio/i_audio_chunk.h"
#include "kvr2/common/i_kvr_picture.h"
#include "kvr2_export.h"
#include "peru/i_base.h"
#include "peru/i_serializable.h"
#include "peru/i_uri.h"
#include "peru/p.h"
#include "peru/string.h"

namespace kvr2::common {

/// An opened media file. Its video and audio parts are obtained with
/// `peru::query`; a part the source lacks answers null. Failures raise
/// `CKVRError` or another `peru::CException`. The operation names are the
/// names of the remote calls.
class KVR2_EXPORT ISource : public virtual peru::IBase {
public:
    virtual bool isOpened() = 0;
    virtual void open() = 0;
    virtual void close() = 0;
    virtual void skipToTime(double fTimestamp) = 0;
    virtual double getDuration() = 0;
    virtual int32_t getBufferStatus() = 0;
    virtual bool isEOF() = 0;
    virtual void setStartTime(double fStartTime) = 0;
    virtual double getStartTime() = 0;
    virtual peru::P<peru::IURI> getURI() = 0;
    virtual bool isLicenceFree() = 0;
    virtual peru::String getPluginName() = 0;
};

class KVR2_EXPORT IVideoSource : public virtual ISource {
public:
    virtual void setMaxSize(int32_t nWidth, int32_t nHeight) = 0;
    virtual int32_t getWidth() = 0;
    virtual int32_t getHeight() = 0;
    virtual double peekNextPictureTimestamp() = 0;
    /// Null when no picture is left.
    virtual peru::P<IKVRPicture> getNextPicture() = 0;
    virtual int32_t getPixelAspectNum() = 0;
    virtual int32_t getPixelAspectDen() = 0;
    virtual double getFrameDuration() = 0;
    virtual int32_t getFrameRateNum() = 0;
    virtual int32_t getFrameRateDen() = 0;
};

/// The descriptions of a medium's audio streams; their members are the
/// plug-ins' choice.
class KVR2_EXPORT IAudioStreamInfos : public virtual peru::IBase,
                                      public virtual peru::ISerializable {};

class KVR2_EXPORT IAudioSource : public virtual ISource {
public:
    virtual peru::P<IAudioStreamInfos> getAudioStreamInfos() = 0;
    virtual void setAudioStream(int32_t nAudioIndex) = 0;
    /// Null when no chunk is left.
    virtual peru::P<audio::IAudioChunk> getNextAudioChunk() = 0;
    virtual int32_t getSampleRate() = 0;
    virtual int32_t getChannelCount() = 0;
    virtual int32_t getBytesPerSample() = 0;
    virtual int32_t getChannelConfiguration() = 0;
};

/// The remote face of an opened source: both parts and the plug-in's log.
class KVR2_EXPORT ISourceServer : public virtual IVideoSource,
                                  public virtual IAudioSource,
                                  public virtual peru::ISerializable {
public:
    /// What the plug-in logged since the last call.
    virtual peru::String getLog() = 0;
};

}  // namespace kvr2::common
