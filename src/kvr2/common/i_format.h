// kvr2/common/i_format.h: the media formats (encoders) that plug-ins create.
#pragma once

#include <cstdint>

#include "kvr2/audio/i_audio_chunk.h"
#include "kvr2/common/i_kvr_picture.h"
#include "kvr2/common/kvr_plugin_params.h"
#include "kvr2_export.h"
#include "peru/i_base.h"
#include "peru/i_serializable.h"
#include "peru/i_uri.h"
#include "peru/p.h"
#include "peru/string.h"

namespace kvr2::common {

/// An output file being written. Its video and audio parts are obtained with
/// `peru::query`; a part the format lacks answers null.
class KVR2_EXPORT IFormat : public virtual peru::IBase {
public:
    virtual bool isOpened() = 0;
    virtual void open() = 0;
    virtual void close() = 0;
    virtual peru::P<peru::IURI> getURI() = 0;
    virtual bool isLicenceFree() = 0;
    virtual peru::String getPluginName() = 0;
    virtual int64_t getEstimatedSizeBytes(double fDuration) = 0;
};

class KVR2_EXPORT IVideoFormat : public virtual IFormat {
public:
    /// The record the format was created with; it stays the format's own.
    virtual const SFormatParams* getVideoParameter() = 0;
    virtual void writeFrame(const peru::P<IKVRPicture>& pPicture) = 0;
    /// A picture type id (`IKVRPicture::EType`).
    virtual int32_t getWantedImageType() = 0;
};

class KVR2_EXPORT IAudioFormat : public virtual IFormat {
public:
    virtual int32_t getSampleRate() = 0;
    virtual int32_t getChannelCount() = 0;
    virtual int32_t getBytesPerSample() = 0;
    virtual void setAudioQuality(double fQuality) = 0;
    virtual void setAudioBitRate(int32_t nNominal, int32_t nMin, int32_t nMax) = 0;
    virtual void writeAudioChunk(const peru::P<audio::IAudioChunk>& pAudioChunk) = 0;
};

/// The remote face of a created format: both parts and the plug-in's log.
class KVR2_EXPORT IFormatServer : public virtual IVideoFormat,
                                  public virtual IAudioFormat,
                                  public virtual peru::ISerializable {
public:
    virtual peru::String getLog() = 0;
};

}  // namespace kvr2::common
