// kvr2/samplerateconverter/channel_converters.h: the registered channel
// mappings and the choice among them.
#pragma once

#include <cstdint>
#include <vector>

#include "kvr2/samplerateconverter/channel_converter.h"
#include "peru/p.h"

namespace kvr2::samplerateconverter {

/// The 26 mappings in their fixed order. Channel orders: 3 = L R C;
/// 4 = L R SL SR (acmod 5: L R C S); 5 = L R C SL SR; 6 = L R C LFE SL SR;
/// 8 = the six, then back left and back right.
KVR2_SAMPLERATECONVERTER_EXPORT std::vector<peru::P<CChannelConverter>> createChannelConverters();

/// The first mapping with these counts and `acmod`, else the first with
/// these counts for any layout; null when there is none.
KVR2_SAMPLERATECONVERTER_EXPORT CChannelConverter*
findChannelConverter(const std::vector<peru::P<CChannelConverter>>& converters, int32_t inChannels,
                     int32_t outChannels, int32_t acmod);

}  // namespace kvr2::samplerateconverter
