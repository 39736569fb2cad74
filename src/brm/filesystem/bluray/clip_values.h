// brm/filesystem/bluray/clip_values.h: the clip information and playlist of one movie, filled
// from the muxer's metadata. Every stream our muxer writes has the same layout: the program
// map on PID 0x0100, MPEG-2 video on 0x1011 with the PCR on 0x1001, LPCM audio on 0x1100.
#pragma once

#include "brm_filesystem_bluray_export.h"

#include <cstdint>
#include <vector>

#include "brm/ffmpeg05_meta/ffmpeg05_metadata.h"
#include "brm/structs/clip_clpi.h"
#include "brm/structs/playlist_bdmv.h"
#include "peru/p.h"
#include "peru/string.h"

namespace brm::filesystem::bluray {

/// The muxer starts every stream at 600 s: 27000000 ticks of 45 kHz.
constexpr uint32_t kPresentationStart = 27000000;

/// Ticks of 45 kHz from the metadata's last 90 kHz time stamp (its low 32 bits, halved).
BRM_FILESYSTEM_BLURAY_EXPORT uint32_t presentationEndOf(int64_t lastPts);
/// `video_format` of a picture height; -1 for heights a Blu-ray stream cannot have.
BRM_FILESYSTEM_BLURAY_EXPORT int32_t videoFormatOf(int32_t height);
/// `frame_rate` from the rate's numerator alone (24000, 25, 30000; anything else is 24 fps).
BRM_FILESYSTEM_BLURAY_EXPORT int32_t frameRateOf(uint32_t framerateNum);
BRM_FILESYSTEM_BLURAY_EXPORT int32_t audioPresentationTypeOf(int32_t channels);

/// The clip information of the stream the metadata describes.
BRM_FILESYSTEM_BLURAY_EXPORT peru::P<brm::structs::ClipClpi>
buildClipInfo(const ffmpeg05_meta::CFfmpeg05Metadata& metadata);

/// The playlist of clip `clipName`: one play item over the whole clip, an entry mark at the
/// start, one per chapter (seconds) and one just before the end.
BRM_FILESYSTEM_BLURAY_EXPORT peru::P<brm::structs::PlayListBdmv>
buildPlayList(const ffmpeg05_meta::CFfmpeg05Metadata& metadata, const peru::String& clipName,
              const std::vector<double>& chapters);

}  // namespace brm::filesystem::bluray
