// kvr2/samplerateconverter/channel_converter.cpp: channel mapping and the
// 16-bit mixing rule.
#include "kvr2/samplerateconverter/channel_converter.h"

#include <cmath>
#include <cstring>
#include <utility>

namespace kvr2::samplerateconverter {

namespace {
// Turns interleaved 16-bit frames into separate output channels by following a chain of source
// terms for each. It finishes one output channel before the next and rereads the input for each,
// so the outputs must not overlap the input. The order of terms matters, since each mixing step
// returns to 16 bits: 20000, 20000, -20000 mixes to 7793, but 20000, -20000, 20000 to 20000.
const double kAttenuation = std::sqrt(2.0) * 0.5;
}

CChannelConverter::CChannelConverter(int32_t inChannels, int32_t outChannels, int32_t acmod,
                                     std::vector<std::vector<STerm>> recipe)
    : m_inChannels(inChannels), m_outChannels(outChannels), m_acmod(acmod),
      m_recipe(std::move(recipe)) {}

CChannelConverter::~CChannelConverter() = default;

bool CChannelConverter::isRouting() const {
    for (const std::vector<STerm>& terms : m_recipe)
        if (terms.size() > 1 || (terms.size() == 1 && terms[0].attenuated))
            return false;
    return true;
}

int16_t CChannelConverter::attenuate(int16_t sample) {
    return static_cast<int16_t>(static_cast<int32_t>(sample * kAttenuation));
}

// For equal signs a share of the product is taken back, which keeps the sum in range: 16384 with
// 16384 gives 32768 - 8192 = 24576, and -32768 with itself stays -32768.
int16_t CChannelConverter::mix(int16_t destination, int16_t source, bool attenuated) {
    const int32_t d = destination;
    const int32_t s = attenuated ? attenuate(source) : source;
    if (s < 0 && d < 0)
        return static_cast<int16_t>(s + d + (s * d) / 32768);
    // Opposite signs or a zero cannot leave the 16-bit range, so the plain sum is enough.
    if (source <= 0 || d <= 0)
        return static_cast<int16_t>(s + d);
    return static_cast<int16_t>(s + d - (s * d) / 32767);
}

void CChannelConverter::convert(int32_t frames, const int16_t* input,
                                int16_t* const* outputs) const {
    for (int32_t c = 0; c < m_outChannels; ++c) {
        // The recipe must hold a chain for each output channel, as this index is not checked.
        const std::vector<STerm>& terms = m_recipe[static_cast<size_t>(c)];
        int16_t* out = outputs[c];
        if (terms.empty()) {
            std::memset(out, 0, static_cast<size_t>(frames) * sizeof(int16_t));
            continue;
        }
        const int16_t* in = input;
        for (int32_t f = 0; f < frames; ++f, in += m_inChannels) {
            const STerm& first = terms[0];
            int16_t value = first.attenuated ? attenuate(in[first.input]) : in[first.input];
            for (size_t t = 1; t < terms.size(); ++t)
                value = mix(value, in[terms[t].input], terms[t].attenuated);
            out[f] = value;
        }
    }
}

}  // namespace kvr2::samplerateconverter
