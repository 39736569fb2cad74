// med/production/production_records.cpp: format roads, the two-pass rule, the wire texts
// and the encoder records of a file production.
#include "med/production/production_records.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>

#include "med/core/bitrate_calculator.h"
#include "med/core/error.h"
#include "med/profile/i_audio.h"
#include "med/profile/i_media_format.h"
#include "med/profile/i_media_parameter.h"

namespace med {

namespace {

using profile::IMediaFormat;

// Maps a format to its builder and modules, escapes the description texts and fills plain encoder
// records from the calculated rates. makeVideoRecord starts each format at 25 frames a second and
// fitDvdVideo then edits that same record for MPEG-2, so they must run in that order;
// describeRecords prints whatever the records hold when it is called. Both picture steps get their
// pixel shape from pixelAspectFor. No state is kept between calls, but the records hold bare
// pointers into the SProductionTexts strings.
int32_t qualityParameter(profile::IVideoQuality& quality, const char* name) {
    peru::P<profile::IMediaParameter> parameters = quality.getParameters();
    return parameters ? parameters->getInt(name, 0) : 0;
}

}  // namespace

SFileRoad chooseFileRoad(int32_t formatType, int32_t audioType) {
    switch (formatType) {
    case IMediaFormat::mf_avi:
        return {SFileRoad::kFfmpeg, "IMediaFormat::mf_avi", "mux.avi", nullptr};
    case IMediaFormat::mf_mpeg:
        return {SFileRoad::kFfmpeg, "IMediaFormat::mf_mpeg", "mux.mpeg1", nullptr};
    case IMediaFormat::mf_mpeg2:
        // Only MPEG-2 looks at the audio type, because AC-3 sound takes a container name of its
        // own.
        if (audioType == profile::IAudio::at_ac3)
            return {SFileRoad::kFfmpeg, "IMediaFormat::mf_mpeg2_ac3", "mux.mpeg2.ac3", nullptr};
        return {SFileRoad::kFfmpeg, "IMediaFormat::mf_mpeg2", "mux.mpeg2", nullptr};
    case IMediaFormat::mf_wmv:
        return {SFileRoad::kWindowsMedia, "IMediaFormat::mf_wmv", nullptr, "tlm_wmf.dll"};
    case IMediaFormat::mf_m2ts:
        return {SFileRoad::kM2ts, "IMediaFormat::mf_m2ts", nullptr, "tlm_m2tsmux.dll"};
    default:
        throw CError(kInternalError,
                     wxString::Format("format type %d has no file production", int(formatType)));
    }
}

bool isTwoPassProduction(int32_t width, double quality) { return width < 1280 || quality <= 0.5; }

std::string toWireText(const wxString& description) {
    std::string bytes;
    bytes.reserve(description.length());
    for (wxString::const_iterator it = description.begin(); it != description.end(); ++it) {
        const uint32_t c = uint32_t((*it).GetValue());
        // ASCII passes unchanged, markup included, so the XML keeps its structure. An é, code 233,
        // becomes six bytes: ampersand, hash, 233 and semicolon.
        if (c < 0x80) {
            bytes.push_back(char(c));
            continue;
        }
        // Decimal, because the worker pipe's printer passes hexadecimal references through
        // unescaped and they would be resolved one level too early.
        bytes += "&#" + std::to_string(c) + ";";
    }
    return bytes;
}

void pixelAspectFor(int width, int height, int displayWidth, int displayHeight, int32_t& num,
                    int32_t& den) {
    // Set before the checks, so a zero or negative size leaves square pixels and the division
    // below never meets a zero.
    num = den = 1;
    if (width <= 0 || height <= 0 || displayWidth <= 0 || displayHeight <= 0)
        return;
    // Cross-multiplying keeps the ratio in whole numbers: 720 x 576 at 16:9 gives 9216 to 6480,
    // which the common divisor 144 reduces to 64:45. The products are 64-bit because fitDvdVideo
    // passes shapes already multiplied by an aspect.
    const int64_t n = int64_t(displayWidth) * height;
    const int64_t d = int64_t(displayHeight) * width;
    // 854 x 480 at 16:9 gives 7680 to 7686, which would otherwise reduce to the odd aspect
    // 1280:1281.
    if (std::abs(double(n) / double(d) - 1.0) < 0.01)
        return;
    const int64_t common = std::gcd(n, d);
    num = int32_t(n / common);
    den = int32_t(d / common);
}

mge::SVideoEncoderInfo makeVideoRecord(const CBitrateCalculatorResult& rates, int32_t formatType,
                                       const SProductionTexts& texts, int displayWidth,
                                       int displayHeight) {
    profile::IVideoQuality& quality = *rates.getVideoQuality();
    mge::SVideoEncoderInfo video;
    video.width = quality.getWidth();
    video.height = quality.getHeight();
    // A calculated rate of 4000 becomes 4096000 here, with a minimum of about 70% of that and a
    // maximum of 8192000, exactly twice the target.
    video.bitrate = rates.getVideoBitrate() * 1024;
    video.minBitrate = int32_t(double(video.bitrate) * 0.7);
    video.maxBitrate = rates.getVideoBitrate() * 2048;
    // A quality without a parameter list gives 0 for these three.
    video.vbvBufferSize = qualityParameter(quality, "vbvsize");
    video.bFrameCount = qualityParameter(quality, "bframes");
    video.gopSize = qualityParameter(quality, "gop");
    video.bitrateTolerance = 0;
    video.frameRateNum = 25;
    video.frameRateDen = 1;
    const bool bounded = formatType == IMediaFormat::mf_avi || formatType == IMediaFormat::mf_mpeg2;
    video.qMin = bounded ? 5 : 0;
    video.qMax = bounded ? 16 : 0;
    // Borrowed pointers: changing or destroying the strings in `texts` afterwards leaves the
    // record dangling.
    video.infile = texts.video.c_str();
    video.baseUri = kProductionBaseUri;
    video.filterBaseUri = texts.filterFolderUri.c_str();
    video.animationBaseUri = texts.animationsFolderUri.c_str();
    video.themeBaseUri = "";
    video.shaderUri = "";
    video.tempUri = "";
    pixelAspectFor(video.width, video.height, displayWidth, displayHeight, video.pixelAspectNum,
                   video.pixelAspectDen);
    return video;
}

void fitDvdVideo(mge::SVideoEncoderInfo& video, int32_t formatType, int32_t videoNorm) {
    // Apply this once per record: a second NTSC call would cut 480 lines to 400.
    if (formatType != IMediaFormat::mf_mpeg2)
        return;
    // A DVD player reads at most 10080 kbit/s; FFmpeg's DVD target leaves room for the
    // sound the same way.
    constexpr int32_t kDvdPeakVideoRate = 9000000;
    // The outer max keeps the peak from falling below the target rate, so a target above 9000000
    // becomes the peak itself.
    video.maxBitrate = std::max(video.bitrate, std::min(video.maxBitrate, kDvdPeakVideoRate));
    if (videoNorm == 1)
        return;
    video.frameRateNum = 30000;
    video.frameRateDen = 1001;
    // The frame keeps the shape it shows at: fewer lines, taller pixels.
    const int shownWidth = video.width * video.pixelAspectNum;
    // The shown shape must be taken before the height changes. 720 x 576 at 64:45 shows as 46080 x
    // 25920, and keeping that shape with 480 lines needs pixels of 32:27.
    const int shownHeight = video.height * video.pixelAspectDen;
    // The multiplication has to come first, since 480 / 576 alone is 0 in integers.
    video.height = video.height * 480 / 576;
    pixelAspectFor(video.width, video.height, shownWidth, shownHeight, video.pixelAspectNum,
                   video.pixelAspectDen);
}

mge::SAudioEncoderInfo makeAudioRecord(const CBitrateCalculatorResult& rates,
                                       const SProductionTexts& texts) {
    profile::IAudioQuality& quality = *rates.getAudioQuality();
    mge::SAudioEncoderInfo audio;
    // The profile's kbit/s; the builders take bits per second.
    audio.bitrate = rates.getAudioBitrate() * 1000;
    audio.sampleRate = quality.getSampleRate();
    audio.channelCount = quality.getChannels();
    audio.pcmFramesPerPacket = 240;
    audio.infile = texts.audio.c_str();
    audio.baseUri = kProductionBaseUri;
    audio.normalizeAudio = false;
    return audio;
}

std::vector<wxString> describeRecords(const mge::SVideoEncoderInfo& video,
                                      const mge::SAudioEncoderInfo& audio) {
    return {
        "Videoprofile:",
        wxString::Format("   Bitrate=%d, MaxBitrate=%d, WidthxHeight=%dx%d, VBVSize=%d, BFrames=%d",
                         int(video.bitrate), int(video.maxBitrate), int(video.width),
                         int(video.height), int(video.vbvBufferSize), int(video.bFrameCount)),
        "Audioprofile:",
        wxString::Format("   Bitrate=%d, Samplerate=%d, Channels=%d", int(audio.bitrate),
                         int(audio.sampleRate), int(audio.channelCount)),
    };
}

}  // namespace med
