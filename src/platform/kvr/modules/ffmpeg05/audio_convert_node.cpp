// kvr/modules/ffmpeg05/audio_convert_node.cpp: "ffmpeg05.audioconvert": resamples 16-bit
// interleaved sound to the rate and channel count of the first downstream requirement.
#include <string>

extern "C" {
#include <libswresample/swresample.h>
}

#include "platform/kvr/modules/ffmpeg05/node_types.h"
#include "platform/kvr/nodekit/av_error.h"
#include "platform/kvr/nodekit/media_tables.h"
#include "platform/kvr/nodekit/node_base.h"

namespace kvr::ffmpeg05 {

namespace {

using namespace nodekit;

// Resamples sound blocks with libswresample, or passes them on untouched when rate and channel
// count already match. The first block of a run settles the target format, the input format and
// the start time in setUp. From then on a non-null m_swr marks the run as set up, even if blocks
// only pass through. Freeing m_swr, on a command or after the end of stream, makes the next block
// start a new run.
class AudioConvertNode : public NodeBase {
public:
    AudioConvertNode(kvr_node node, const std::string &type) : NodeBase(node) {
        m_in = addPort(KVR_PORT_IN, type + ".in", 2);
        m_out = addPort(KVR_PORT_OUT, type + ".out");
    }
    ~AudioConvertNode() override { swr_free(&m_swr); }

private:
    // Whatever the command says, the resampler goes together with the samples it still holds, so
    // sound from before a seek does not run into the sound after it.
    void command(kvr_table) override {
        swr_free(&m_swr);
        m_produced = 0;
        m_endOfStream = false;
        setFinished(false);
    }

    // A key missing from the requirement falls back to the block's own value: one that names only
    // 48000 Hz keeps the channel count.
    void setUp(const AudioBlock &a, double time) {
        kvr_table want = requirement(m_out, "samplerate");
        m_rate = want ? static_cast<int>(kvr_tableGetInt(want, "samplerate", a.sampleRate)) : a.sampleRate;
        m_channels = want ? static_cast<int>(kvr_tableGetInt(want, "channels", a.channels)) : a.channels;
        if (m_rate <= 0 || m_rate > 768000 || m_channels <= 0 || m_channels > 8)
            throw NodeError("requested sound format is invalid");
        m_inRate = a.sampleRate;
        m_inChannels = a.channels;
        AVChannelLayout in{}, out{};
        av_channel_layout_default(&in, a.channels);
        av_channel_layout_default(&out, m_channels);
        checkAv(swr_alloc_set_opts2(&m_swr, &out, AV_SAMPLE_FMT_S16, m_rate, &in, AV_SAMPLE_FMT_S16, a.sampleRate, 0,
                                    nullptr),
                "resampler");
        checkAv(swr_init(m_swr), "resampler");
        m_start = time;
        m_produced = 0;
    }

    // A null input with 0 frames drains what the resampler holds. The room asked for is an upper
    // bound, so the table is cut down afterwards. Times count produced samples: from a start of
    // 2.0 with 24000 samples out at 48000 Hz, the next block is stamped 2.5.
    void convert(const uint8_t *input, int frames) {
        int room = swr_get_out_samples(m_swr, frames);
        if (room <= 0)
            return;
        int16_t *samples = nullptr;
        TableHandle out = newAudioTable(context(), m_rate, m_channels, room,
                                        m_start + double(m_produced) / m_rate, &samples);
        uint8_t *dst[1] = {reinterpret_cast<uint8_t *>(samples)};
        const uint8_t *src[1] = {input};
        int n = checkAv(swr_convert(m_swr, dst, room, input ? src : nullptr, frames), "resampling");
        // The resampler may keep all of a short input for its filter; no empty table goes out
        // then.
        if (n == 0)
            return;
        if (n < room) {
            // Shrink to what was produced, without a second copy of the samples.
            kvr_tableSetData(out.get(), "data", samples, size_t(n) * m_channels * 2);
        }
        m_produced += n;
        push(m_out, out.get());
    }

    void work() override {
        while (canPush(m_out)) {
            if (m_endOfStream) {
                // Ready for a new run of the stream (after a seek the graph is set to work again).
                pushEndOfStream(m_out);
                swr_free(&m_swr);
                m_endOfStream = false;
                setFinished(true);
                return;
            }
            TableHandle t = take(m_in);
            if (!t)
                return;
            if (isEndOfStream(t.get())) {
                if (m_swr && !m_passThrough)
                    convert(nullptr, 0);
                // Draining may have taken the port's last room, so the end is only noted here and
                // sent once canPush holds again, perhaps in a later call.
                m_endOfStream = true;
                continue;
            }
            AudioBlock a = readAudio(t.get());
            if (!m_swr) {
                setUp(a, kvr_tableGetDouble(t.get(), "presentationtime", 0.0));
                m_passThrough = m_rate == a.sampleRate && m_channels == a.channels;
            }
            // The resampler was built for the first block's format and would misread samples of
            // another.
            if (a.sampleRate != m_inRate || a.channels != m_inChannels)
                throw NodeError("sound format changed inside the stream");
            if (m_passThrough)
                push(m_out, t.get());
            else
                convert(reinterpret_cast<const uint8_t *>(a.samples), a.frames);
        }
    }

    int m_in = 0;
    int m_out = 0;
    SwrContext *m_swr = nullptr;
    bool m_passThrough = false;
    bool m_endOfStream = false;
    int m_rate = 0;
    int m_channels = 0;
    int m_inRate = 0;
    int m_inChannels = 0;
    double m_start = 0;
    int64_t m_produced = 0;
};

}  // namespace

kvr_id createAudioConverter(kvr_plugin plugin, kvr_graph graph) {
    return NodeBase::create<AudioConvertNode>(plugin, graph);
}

}  // namespace kvr::ffmpeg05
