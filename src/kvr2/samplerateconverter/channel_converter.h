// kvr2/samplerateconverter/channel_converter.h: `CChannelConverter`, one
// mapping of a channel layout onto another, and the 16-bit mixing rule. The
// registered mappings are in channel_converters.h.
#pragma once

#include <cstdint>
#include <vector>

#include "kvr2_samplerateconverter_export.h"
#include "peru/object.h"

namespace kvr2::samplerateconverter {

/// One source term of an output channel: an input channel, attenuated by
/// sqrt(2)/2 or not.
struct STerm {
    int8_t input;
    bool attenuated;
};

/// Maps interleaved 16-bit input frames to separate 16-bit output channels.
/// Each output channel is a chain of terms: the first is copied (or
/// attenuated), each further one mixed in left to right; an empty chain is
/// silence. Immutable, so any thread.
class KVR2_SAMPLERATECONVERTER_EXPORT CChannelConverter : public peru::CObject {
public:
    /// `acmod` -1 means any layout, else an AC-3 coding mode.
    CChannelConverter(int32_t inChannels, int32_t outChannels, int32_t acmod,
                      std::vector<std::vector<STerm>> recipe);
    ~CChannelConverter() override;

    int32_t getInChannels() const { return m_inChannels; }
    int32_t getOutChannels() const { return m_outChannels; }
    int32_t getAcmod() const { return m_acmod; }
    /// True when each output is one input copied unattenuated, or silence.
    bool isRouting() const;

    /// `frames` frames from `input` (interleaved, `inChannels` samples a
    /// frame) into `outputs[c]` (one sample a frame each).
    virtual void convert(int32_t frames, const int16_t* input, int16_t* const* outputs) const;

    /// Mixes `source` into `destination` so that equal signs saturate
    /// instead of wrapping.
    static int16_t mix(int16_t destination, int16_t source, bool attenuated);
    /// `sample` times sqrt(2)/2, truncated toward zero.
    static int16_t attenuate(int16_t sample);

private:
    int32_t m_inChannels;
    int32_t m_outChannels;
    int32_t m_acmod;
    std::vector<std::vector<STerm>> m_recipe;
};

}  // namespace kvr2::samplerateconverter
