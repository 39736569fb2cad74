// mge/encoder_info.h: the settings records of one video and one audio stream
// that a graph builder takes.
#pragma once

#include <cstdint>

#include "moviedisc/kvrstatus/i_process_listener.h"
#include "peru/p.h"

namespace mge {

/// One video stream. A plain record copied by value; its texts are
/// zero-terminated bytes that the record does not own (null: none); the
/// builders hand them to the movie engine unchanged. Numbers of 0 or less
/// mean "default" or "unset" where the builders say so.
struct SVideoEncoderInfo {
    int32_t width = 0;
    int32_t height = 0;
    int32_t bitrate = 0;  ///< bits per second
    int32_t minBitrate = 0;
    int32_t maxBitrate = 0;
    int32_t vbvBufferSize = 0;
    int32_t bFrameCount = 0;
    int32_t gopSize = 0;
    int32_t bitrateTolerance = 0;
    int32_t frameRateNum = 0;
    int32_t frameRateDen = 0;
    int32_t qMin = 0;
    int32_t qMax = 0;
    const char* infile = nullptr;  ///< the movie description document
    const char* baseUri = nullptr;
    int32_t listenerId = 0;  ///< the listener's number inside the worker
    /// Receives the progress of this stream; may be null.
    peru::P<::moviedisc::kvrstatus::IProcessListener> processListener;
    const char* filterBaseUri = nullptr;
    const char* animationBaseUri = nullptr;
    const char* themeBaseUri = nullptr;
    const char* shaderUri = nullptr;
    const char* tempUri = nullptr;
    int32_t pixelAspectNum = 1;
    int32_t pixelAspectDen = 1;
};

/// One audio stream; texts as in the video record.
struct SAudioEncoderInfo {
    int32_t bitrate = 0;  ///< bits per second
    int32_t sampleRate = 0;
    int32_t channelCount = 0;
    int32_t pcmFramesPerPacket = 0;
    const char* infile = nullptr;
    const char* baseUri = nullptr;
    int32_t listenerId = 0;
    peru::P<::moviedisc::kvrstatus::IProcessListener> processListener;
    /// Bring the audio to a common loudness.
    bool normalizeAudio = false;
};

}  // namespace mge
