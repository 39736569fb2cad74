// brm/structs/ep_map_builder.cpp
#include "brm/structs/ep_map_builder.h"

#include "brm/structs/enumerations.h"

namespace brm::structs {

uint8_t iEndPositionOffset(int64_t dstpacket) {
    // The picture's size in bytes, as the signed 32-bit value players use.
    const int32_t size = int32_t(uint32_t(dstpacket) * 192u);
    const int32_t limits[] = {0x20000, 0x40000, 0x60000, 0x90000, 0xE0000, 0x140000};
    for (uint8_t i = 0; i < 6; ++i)
        if (size < limits[i])
            return uint8_t(i + 1);
    return 7;
}

void buildEpMap(CPI& cpi, const std::vector<ffmpeg05_meta::Keyframe>& keyframes) {
    peru::P<EP_map_for_one_stream_PID> stream = peru::newObject<EP_map_for_one_stream_PID>();
    stream->stream_PID = kClipVideoPid;
    stream->EP_stream_type = epst_video1;
    stream->fines.reserve(keyframes.size());
    int32_t lastCoarsePts = -1;
    uint32_t lastFineSpn = 0;
    for (const ffmpeg05_meta::Keyframe& keyframe : keyframes) {
        peru::P<EP_fine> fine = peru::newObject<EP_fine>();
        fine->PTS_EP_fine = uint16_t((keyframe.pts >> 9) & 0x7FF);
        fine->SPN_EP_fine = uint32_t(keyframe.srcpkt) & 0x1FFFF;
        fine->I_end_position_offset = iEndPositionOffset(keyframe.dstpacket);
        const bool goesBack = fine->SPN_EP_fine < lastFineSpn;
        if (!goesBack)
            lastFineSpn = fine->SPN_EP_fine;
        const int32_t coarsePts = int32_t((keyframe.pts >> 19) & 0x3FFF);
        if (coarsePts != lastCoarsePts) {
            lastFineSpn = fine->SPN_EP_fine;
            lastCoarsePts = coarsePts;
            peru::P<EP_coarse> coarse = peru::newObject<EP_coarse>();
            coarse->ref_to_EP_fine_id = uint32_t(stream->fines.size());
            coarse->PTS_EP_coarse = uint16_t(coarsePts);
            coarse->SPN_EP_coarse = uint32_t(keyframe.srcpkt);
            stream->fines.push_back(std::move(fine));
            stream->coarses.push_back(std::move(coarse));
        } else if (!goesBack) {
            stream->fines.push_back(std::move(fine));
        }
    }
    cpi.EP_map->streams.push_back(std::move(stream));
    cpi.CPI_type = cpit_EP_map;
}

}  // namespace brm::structs
