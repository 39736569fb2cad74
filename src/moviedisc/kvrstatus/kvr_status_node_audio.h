// moviedisc/kvrstatus/kvr_status_node_audio.h: the status node of a sound
// stream: time stamps only.
#pragma once

#include <cstdint>

#include "moviedisc/kvrstatus/kvr_status_node.h"

namespace moviedisc::kvrstatus {

/// Accepts signed interleaved PCM of the sample rate, channel count and
/// sample width given at construction (the graph construction passes 16
/// bits); reports time stamps, no pictures.
class MOVIEDISC_KVRSTATUS_EXPORT CKVRStatusNodeAudio : public CKVRStatusNode {
public:
    CKVRStatusNodeAudio(kvr_context context, const std::string& name, int32_t sampleRate,
                        int32_t channelCount, int32_t bitsPerSample);
    ~CKVRStatusNodeAudio() override;

protected:
    bool addFormats(kvr_table format) override;
    void emitPicture(kvr_table frame, IProcessListener* listener) override;
    int64_t pictureInterval(kvr_table frame) override;

private:
    int32_t m_sampleRate;
    int32_t m_channelCount;
    int32_t m_bitsPerSample;
};

}  // namespace moviedisc::kvrstatus
