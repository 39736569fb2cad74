// brm/structs/ep_map_builder.h: the EP map of a clip built from the key
// frames the muxer listed, for the clip information writer.
#pragma once

#include <cstdint>
#include <vector>

#include "brm/ffmpeg05_meta/ffmpeg05_metadata.h"
#include "brm/structs/cpi.h"

namespace brm::structs {

/// The PID of the one video stream our muxer writes.
constexpr uint16_t kClipVideoPid = 0x1011;

/// The 3-bit size class of a key picture of `dstpacket` source packets.
BRM_STRUCTS_EXPORT uint8_t iEndPositionOffset(int64_t dstpacket);

/// Appends the video stream's map (PID 0x1011, type video) built from
/// `keyframes` in file order to `cpi`'s EP map and sets the CPI type to the
/// EP map. A fine entry keeps the low 17 bits of `srcpkt`; one whose fine
/// SPN goes back within a coarse period is dropped.
BRM_STRUCTS_EXPORT void buildEpMap(CPI& cpi, const std::vector<ffmpeg05_meta::Keyframe>& keyframes);

}  // namespace brm::structs
