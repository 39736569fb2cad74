// moviedisc/kvrstatus/kvr_status_node_audio.cpp: the sound variant's format.
#include "moviedisc/kvrstatus/kvr_status_node_audio.h"

namespace moviedisc::kvrstatus {

// Supplies the sound-specific parts of the status node: a port format built from the three stored
// numbers, and a picture hook that does nothing. The base class does the rest, moving frames and
// reporting a time stamp for each one before the end of the stream.
CKVRStatusNodeAudio::CKVRStatusNodeAudio(kvr_context context, const std::string& name,
                                         int32_t sampleRate, int32_t channelCount,
                                         int32_t bitsPerSample)
    : CKVRStatusNode(context, name), m_sampleRate(sampleRate), m_channelCount(channelCount),
      m_bitsPerSample(bitsPerSample) {}

CKVRStatusNodeAudio::~CKVRStatusNodeAudio() = default;

bool CKVRStatusNodeAudio::addFormats(kvr_table format) {
    return kvr_tableSetString(format, "portclass", "data") &&
           kvr_tableSetString(format, "mediatype", "audio") &&
           kvr_tableSetString(format, "format", "pcm.interleaved") &&
           kvr_tableSetInt(format, "samplerate", m_sampleRate) &&
           kvr_tableSetInt(format, "channels", m_channelCount) &&
           kvr_tableSetInt(format, "pcm.bitspervalue", m_bitsPerSample) &&
           kvr_tableSetInt(format, "pcm.signed", 1);
}

void CKVRStatusNodeAudio::emitPicture(kvr_table, IProcessListener*) {}

// The base class asks for an interval with every reported frame; here it only sets how often the
// empty emitPicture is called.
int64_t CKVRStatusNodeAudio::pictureInterval(kvr_table) { return 1000; }

}  // namespace moviedisc::kvrstatus
