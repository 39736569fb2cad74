// kvr/nodekit/media_tables.h: the table form of pictures, sound blocks and encoded packets.
//   picture: "format" ("rgb.interleaved" = bytes B,G,R,X, or an FFmpeg pixel format name
//     such as "yuv420p"), "width", "height", "data", "firstlineoffset" and "linedelta"
//     (plane 0, line delta may be negative), "plane1.offset"/"plane1.linedelta" ... for
//     further planes, "presentationtime", "duration" (seconds).
//   sound: "format" "pcm.interleaved", "samplerate", "channels", "pcm.bitspervalue" 16,
//     "pcm.signed" 1, "data", "presentationtime".
//   packet: "data", "pts"/"dts" in "timebase" units, "presentationtime"/"decodetime"
//     (seconds), "duration", "keyframe"; the first packet of a stream also carries the
//     stream's codec entries ("codec.id", "extradata", ...) and, for a rate-controlled
//     video encoder, its coded-picture-buffer entries ("codec.cpb.maxrate",
//     "codec.cpb.minrate", "codec.cpb.avgrate", "codec.cpb.buffersize", in bits).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/pixfmt.h>
}

#include "platform/kvr/nodekit/handle.h"

struct AVStream;

namespace kvr::nodekit {

struct VideoPlanes {
    AVPixelFormat format = AV_PIX_FMT_NONE;
    int width = 0;
    int height = 0;
    uint8_t *data[4] = {};
    int linesize[4] = {};
};

/// "rgb.interleaved" -> BGR0; FFmpeg names otherwise; NONE when unknown.
AVPixelFormat pixelFormatOf(const char *name);
std::string pixelFormatName(AVPixelFormat format);

/// The planes of a picture table; throws NodeError when entries are missing or
/// the data block is too small for them.
VideoPlanes readVideo(kvr_table table);
/// Where a picture's planes lie in one block of `bytes`, as newVideoTable lays them out:
/// lines and planes start 64 bytes apart.
struct VideoLayout {
    AVPixelFormat format = AV_PIX_FMT_NONE;
    int width = 0;
    int height = 0;
    int linesize[4] = {};
    size_t offset[4] = {};
    size_t bytes = 0;
};
/// Throws NodeError for a size FFmpeg cannot lay out.
VideoLayout videoLayoutOf(AVPixelFormat format, int width, int height);
/// The planes of a layout over its block.
VideoPlanes planesOf(const VideoLayout &layout, uint8_t *block);
/// Writes a layout's "format", size and plane entries into a picture table.
void describeVideoLayout(kvr_table table, const VideoLayout &layout);

/// A copy of like (times and other entries) with a fresh block for a picture of
/// this format and size; planes gets the writable planes. The block is cleared unless
/// `overwrittenWhole` (the caller writes every line of every plane).
TableHandle newVideoTable(kvr_context context, kvr_table like, AVPixelFormat format, int width, int height,
                          VideoPlanes &planes, bool overwrittenWhole = false);

struct AudioBlock {
    int sampleRate = 0;
    int channels = 0;
    const int16_t *samples = nullptr;
    int frames = 0;  // samples per channel
};
/// A sound table of 16-bit interleaved samples; throws NodeError when malformed.
AudioBlock readAudio(kvr_table table);
/// A sound table with a fresh block for frames x channels samples.
TableHandle newAudioTable(kvr_context context, int sampleRate, int channels, int frames, double time,
                          int16_t **samples);

/// A packet table (data copied).
TableHandle packetTable(kvr_context context, const AVPacket &packet, AVRational timeBase);
/// Fills packet (new data buffer) and its time base from a packet table.
void readPacket(kvr_table table, AVPacket &packet, AVRational &timeBase);
/// Adds the codec entries of an opened encoder to a (first) packet table.
void addStreamInfo(kvr_table table, const AVCodecContext &codec);
/// True when the table has codec entries; fills parameters and time base.
bool readStreamInfo(kvr_table table, AVCodecParameters &parameters, AVRational &timeBase);
/// Gives stream the coded-picture-buffer properties of a first packet table, where it
/// has them: the program-stream muxers size their mux rate and buffers from them.
void attachBufferInfo(kvr_table table, AVStream &stream);

}  // namespace kvr::nodekit
