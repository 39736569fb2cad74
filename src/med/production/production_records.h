// med/production/production_records.h: what the produce command decides before a file
// production starts: the road of a format (builder, muxer, log name), the two-pass rule,
// the movie description texts as the render worker takes them, and the encoder records.
// The command itself is produce_driver.h.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <wx/string.h>

#include "med_production_export.h"
#include "mge/encoder_info.h"

namespace med {

class CBitrateCalculatorResult;

/// The builder a file format goes through and what the log names it.
struct SFileRoad {
    enum EBuilder { kFfmpeg, kWindowsMedia, kM2ts };
    EBuilder builder = kFfmpeg;
    /// "IMediaFormat::mf_avi" and so on.
    const char* logName = "";
    /// The framework's container name for the FFmpeg builder; null for the others.
    const char* muxer = nullptr;
    /// A plug-in module loaded beside "tlm_ffmpeg05.dll"; null for none.
    const char* extraModule = nullptr;
};

/// The road of `formatType` (`profile::IMediaFormat::EType`) with the profile's first audio
/// type (`profile::IAudio::EType`). Raises `CError` kInternalError for DVD and unknown types,
/// which never reach the file road.
MED_PRODUCTION_EXPORT SFileRoad chooseFileRoad(int32_t formatType, int32_t audioType);

/// Two passes below 1280 pixels of width or at a quality (slider / 100) of 0.5 or less.
MED_PRODUCTION_EXPORT bool isTwoPassProduction(int32_t width, double quality);

/// A movie description as the worker takes it: ISO-8859-1 bytes that are plain ASCII, every
/// character above 127 written as a decimal character reference. The descriptions are XML
/// whose only non-ASCII text sits in attribute values and text (URIs are already escaped),
/// so the reference is the same character to every reader, and none is lost on the wire.
MED_PRODUCTION_EXPORT std::string toWireText(const wxString& description);

/// The texts the records point into; they must outlive the records.
struct SProductionTexts {
    std::string video;
    std::string audio;
    std::string filterFolderUri;
    std::string animationsFolderUri;
};

/// "file:///": the engine resolves nothing against it.
inline constexpr const char* kProductionBaseUri = "file:///";

/// The video record of a file production (texts borrowed from `texts`; no listener yet).
/// Its pixels are shaped so that the frame shows at `displayWidth`:`displayHeight` (16:9
/// or 4:3, the project's): 720 x 576 at 16:9 gets pixels of 64:45.
MED_PRODUCTION_EXPORT mge::SVideoEncoderInfo
makeVideoRecord(const CBitrateCalculatorResult& rates, int32_t formatType,
                const SProductionTexts& texts, int displayWidth = 16, int displayHeight = 9);

/// The pixel aspect (reduced) that shows `width` x `height` pixels at `displayWidth`:
/// `displayHeight`; 1:1 for a frame within 1% of that shape already (854 x 480 at 16:9).
MED_PRODUCTION_EXPORT void pixelAspectFor(int width, int height, int displayWidth,
                                          int displayHeight, int32_t& num, int32_t& den);
/// An MPEG-2 file is made for DVD authoring programs: its video peaks at 9000 kbit/s at
/// most, and it takes the TV system of `videoNorm` (1 PAL, any other value NTSC): for NTSC
/// 30000/1001 frames a second and 480 lines where the PAL picture has 576 (240 for 288),
/// its pixels reshaped so that the frame still shows as before (64:45 becomes 32:27).
/// Other formats keep the record as it is; PAL keeps its 25 frames a second and its size.
MED_PRODUCTION_EXPORT void fitDvdVideo(mge::SVideoEncoderInfo& video, int32_t formatType,
                                       int32_t videoNorm);
/// The audio record (texts borrowed from `texts`).
MED_PRODUCTION_EXPORT mge::SAudioEncoderInfo makeAudioRecord(const CBitrateCalculatorResult& rates,
                                                             const SProductionTexts& texts);

/// The "Videoprofile:" and "Audioprofile:" lines of the production log.
MED_PRODUCTION_EXPORT std::vector<wxString> describeRecords(const mge::SVideoEncoderInfo& video,
                                                            const mge::SAudioEncoderInfo& audio);

}  // namespace med
