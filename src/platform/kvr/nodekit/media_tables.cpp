// kvr/nodekit/media_tables.cpp: pictures, sound and packets as tables.
#include "platform/kvr/nodekit/media_tables.h"

#include <cstdlib>
#include <cstring>
#include <string>

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libavutil/pixdesc.h>
}

#include "platform/kvr/nodekit/av_error.h"
#include "platform/kvr/nodekit/node_base.h"

namespace kvr::nodekit {

namespace {

// Translates between framework tables and the structures FFmpeg works with: picture planes, 16-bit
// sound blocks, packets and stream parameters. The picture and sound readers check the description
// first and hand on pointers from kvr_tableGetData without copying the samples. New pictures take
// their allocation, plane pointers and table keys from one VideoLayout, so the three agree.
// addStreamInfo stores an encoder's parameters under keys that readStreamInfo and attachBufferInfo
// read back into FFmpeg structures.
const char *const kPlaneOffset[4] = {"firstlineoffset", "plane1.offset", "plane2.offset", "plane3.offset"};
const char *const kPlaneDelta[4] = {"linedelta", "plane1.linedelta", "plane2.linedelta", "plane3.linedelta"};

/// The encoder's coded-picture-buffer properties (its maximum rate and buffer size), or null.
const AVCPBProperties *bufferInfoOf(const AVCodecContext &c) {
    // The size test guards the cast: an entry shorter than the struct is passed over and the
    // search goes on.
    for (int i = 0; i < c.nb_coded_side_data; ++i)
        if (c.coded_side_data[i].type == AV_PKT_DATA_CPB_PROPERTIES &&
            c.coded_side_data[i].size >= static_cast<int>(sizeof(AVCPBProperties)))
            return reinterpret_cast<const AVCPBProperties *>(c.coded_side_data[i].data);
    return nullptr;
}

}  // namespace

AVPixelFormat pixelFormatOf(const char *name) {
    if (!name)
        return AV_PIX_FMT_NONE;
    // This name stands for B,G,R,X bytes, FFmpeg's bgr0. Other names are looked up as FFmpeg's
    // own, and an unknown one gives AV_PIX_FMT_NONE.
    if (std::strcmp(name, "rgb.interleaved") == 0)
        return AV_PIX_FMT_BGR0;
    return av_get_pix_fmt(name);
}

std::string pixelFormatName(AVPixelFormat format) {
    if (format == AV_PIX_FMT_BGR0)
        return "rgb.interleaved";
    const char *name = av_get_pix_fmt_name(format);
    // FFmpeg returns null for a format it does not know, and a std::string must not be built from
    // null.
    return name ? name : "none";
}

VideoPlanes readVideo(kvr_table table) {
    VideoPlanes v;
    v.format = pixelFormatOf(kvr_tableGetString(table, "format", nullptr));
    if (v.format == AV_PIX_FMT_NONE)
        throw NodeError(std::string("unknown picture format: ") + kvr_tableGetString(table, "format", "(none)"));
    // Read as 64-bit and bounded before the casts to int, so an oversized value cannot wrap into a
    // plausible one.
    int64_t w = kvr_tableGetInt(table, "width", 0), h = kvr_tableGetInt(table, "height", 0);
    if (w <= 0 || h <= 0 || w > 16384 || h > 16384)
        throw NodeError("picture without a valid size");
    v.width = static_cast<int>(w);
    v.height = static_cast<int>(h);
    void *data = nullptr;
    size_t size = 0;
    if (!kvr_tableGetData(table, "data", &data, &size))
        throw NodeError("picture without data");
    const AVPixFmtDescriptor *desc = av_pix_fmt_desc_get(v.format);
    int planes = av_pix_fmt_count_planes(v.format);
    for (int p = 0; p < planes; ++p) {
        int minLine = av_image_get_linesize(v.format, v.width, p);
        // Planes 1 and 2 may be subsampled and round up: 5 lines of yuv420p have 3 chroma lines.
        // An alpha plane 3 keeps the full height.
        int lines = (p == 1 || p == 2) ? AV_CEIL_RSHIFT(v.height, desc->log2_chroma_h) : v.height;
        // Plane 0 may leave out its offset and then starts at byte 0; for the others a missing
        // offset becomes -1 and is refused below. A missing line delta means lines packed without
        // padding.
        int64_t offset = kvr_tableGetInt(table, kPlaneOffset[p], p == 0 ? 0 : -1);
        int64_t delta = kvr_tableGetInt(table, kPlaneDelta[p], p == 0 ? minLine : minLine);
        // The magnitude is compared because a delta may be negative, for pictures stored
        // bottom-up. The upper bound keeps it within the int of linesize.
        if (offset < 0 || minLine <= 0 || std::llabs(delta) < minLine || std::llabs(delta) > (1 << 20))
            throw NodeError("picture plane " + std::to_string(p) + " without valid offset and line delta");
        // First and last line must both lie inside the block.
        int64_t last = offset + (lines - 1) * delta;
        // With a negative delta the last line has the lowest address: 4 lines, delta -64 and
        // offset 192 give last = 0. So both ends are tested against the block, whichever comes
        // first in memory.
        if (last < 0 || offset + minLine > static_cast<int64_t>(size) || last + minLine > static_cast<int64_t>(size))
            throw NodeError("picture data block is too small for its size");
        v.data[p] = static_cast<uint8_t *>(data) + offset;
        v.linesize[p] = static_cast<int>(delta);
    }
    return v;
}

// Computes where each plane lies in a single block, without allocating anything; newVideoTable
// allocates the resulting byte count.
VideoLayout videoLayoutOf(AVPixelFormat format, int width, int height) {
    VideoLayout layout;
    layout.format = format;
    layout.width = width;
    layout.height = height;
    checkAv(av_image_fill_linesizes(layout.linesize, format, width), "picture size");
    // Rounds up to a multiple of 64 bytes: a BGR0 line of 100 pixels takes 400 bytes and becomes
    // 448. Zero stays zero.
    for (int &l : layout.linesize)
        l = (l + 63) & ~63;
    ptrdiff_t lines[4] = {layout.linesize[0], layout.linesize[1], layout.linesize[2], layout.linesize[3]};
    size_t sizes[4] = {};
    checkAv(av_image_fill_plane_sizes(sizes, format, height, lines), "picture size");
    for (int p = 0; p < 4; ++p) {
        // A line size of 0 is the mark by which planesOf and describeVideoLayout skip an absent
        // plane.
        if (sizes[p] == 0) {
            layout.linesize[p] = 0;
            continue;
        }
        layout.offset[p] = layout.bytes;
        // Sizes are rounded too, so each plane starts at a multiple of 64 from the block's start.
        // For yuv420p at 100x10 the lines are 128, 64 and 64 bytes, the offsets 0, 1280 and 1600,
        // and the total 1920.
        layout.bytes += (sizes[p] + 63) & ~size_t(63);
    }
    return layout;
}

// The block must hold layout.bytes bytes; the planes returned only point into it and own nothing.
VideoPlanes planesOf(const VideoLayout &layout, uint8_t *block) {
    VideoPlanes planes;
    planes.format = layout.format;
    planes.width = layout.width;
    planes.height = layout.height;
    for (int p = 0; p < 4; ++p) {
        if (layout.linesize[p] == 0)
            continue;
        planes.data[p] = block + layout.offset[p];
        planes.linesize[p] = layout.linesize[p];
    }
    return planes;
}

void describeVideoLayout(kvr_table table, const VideoLayout &layout) {
    kvr_tableSetString(table, "format", pixelFormatName(layout.format).c_str());
    kvr_tableSetInt(table, "width", layout.width);
    kvr_tableSetInt(table, "height", layout.height);
    for (int p = 0; p < 4; ++p) {
        if (layout.linesize[p] == 0) {
            // The table may be a clone of a picture with more planes, for instance yuv420p reused
            // for BGR0; its old plane keys would describe planes that are not there.
            kvr_tableRemove(table, kPlaneOffset[p]);
            kvr_tableRemove(table, kPlaneDelta[p]);
            continue;
        }
        kvr_tableSetInt(table, kPlaneOffset[p], static_cast<int64_t>(layout.offset[p]));
        kvr_tableSetInt(table, kPlaneDelta[p], layout.linesize[p]);
    }
}

// With like given, the new table starts as its clone, and the data block and layout keys are then
// replaced; otherwise it starts from a new table. The planes handed out point into the block
// allocated here, so they depend on the returned table.
TableHandle newVideoTable(kvr_context context, kvr_table like, AVPixelFormat format, int width, int height,
                          VideoPlanes &planes, bool overwrittenWhole) {
    // The handle adopts the new reference at once, so the throws further down release the table.
    TableHandle t(like ? kvr_asTable(kvr_valueClone(kvr_asValue(like))) : kvr_newTable(context));
    if (!t)
        throw NodeError("cannot make a picture table");
    const VideoLayout layout = videoLayoutOf(format, width, height);
    void *data = nullptr;
    const int allocated = overwrittenWhole ? kvr_tableAllocDataForOverwrite(t.get(), "data", layout.bytes, &data)
                                           : kvr_tableAllocData(t.get(), "data", layout.bytes, &data);
    if (!allocated)
        throw NodeError("cannot allocate a picture");
    planes = planesOf(layout, static_cast<uint8_t *>(data));
    describeVideoLayout(t.get(), layout);
    return t;
}

AudioBlock readAudio(kvr_table table) {
    AudioBlock a;
    a.sampleRate = static_cast<int>(kvr_tableGetInt(table, "samplerate", 0));
    a.channels = static_cast<int>(kvr_tableGetInt(table, "channels", 0));
    // The lower bound on channels also keeps the frame count below from dividing by zero.
    if (a.sampleRate <= 0 || a.sampleRate > 768000 || a.channels <= 0 || a.channels > 8)
        throw NodeError("sound block without valid sample rate and channel count");
    // A missing key counts as 16 bits; only a different stated width is refused.
    if (kvr_tableGetInt(table, "pcm.bitspervalue", 16) != 16)
        throw NodeError("sound block with other than 16 bits per sample");
    void *data = nullptr;
    size_t size = 0;
    // A table without data is not an error here: the block is returned with its rate and channels,
    // and samples and frames keep their defaults.
    if (kvr_tableGetData(table, "data", &data, &size)) {
        a.samples = static_cast<const int16_t *>(data);
        // The division drops an incomplete last frame: 1002 bytes of stereo give 250 frames, and
        // the last 2 bytes are ignored.
        a.frames = static_cast<int>(size / (2 * static_cast<size_t>(a.channels)));
    }
    return a;
}

TableHandle newAudioTable(kvr_context context, int sampleRate, int channels, int frames, double time,
                          int16_t **samples) {
    TableHandle t(kvr_newTable(context));
    kvr_table p = t.get();
    kvr_tableSetString(p, "portclass", "data");
    kvr_tableSetString(p, "mediatype", "audio");
    kvr_tableSetString(p, "format", "pcm.interleaved");
    kvr_tableSetInt(p, "samplerate", sampleRate);
    kvr_tableSetInt(p, "channels", channels);
    kvr_tableSetInt(p, "pcm.bitspervalue", 16);
    kvr_tableSetInt(p, "pcm.signed", 1);
    kvr_tableSetDouble(p, "presentationtime", time);
    void *data = nullptr;
    // The cast comes first so that the whole product is computed in size_t: 1024 stereo frames
    // need 1024 * 2 * 2 = 4096 bytes.
    if (!kvr_tableAllocData(p, "data", static_cast<size_t>(frames) * channels * 2, &data))
        throw NodeError("cannot allocate a sound block");
    *samples = static_cast<int16_t *>(data);
    return t;
}

// Stores times twice: as exact ticks, which readPacket reads back, and as seconds. A pts of 3003
// at 1/90000 gives about 0.0334 s. Of the packet's flags only the key flag is kept.
TableHandle packetTable(kvr_context context, const AVPacket &packet, AVRational timeBase) {
    TableHandle t(kvr_newTable(context));
    kvr_table p = t.get();
    kvr_tableSetString(p, "portclass", "data");
    kvr_tableSetData(p, "data", packet.data, static_cast<size_t>(packet.size));
    kvr_tableSetFract(p, "timebase", 0, timeBase.num, timeBase.den);
    // An unset timestamp gets no key at all, since AV_NOPTS_VALUE is the lowest 64-bit integer and
    // would turn into a huge negative time.
    if (packet.pts != AV_NOPTS_VALUE) {
        kvr_tableSetInt(p, "pts", packet.pts);
        kvr_tableSetDouble(p, "presentationtime", static_cast<double>(packet.pts) * av_q2d(timeBase));
    }
    if (packet.dts != AV_NOPTS_VALUE) {
        kvr_tableSetInt(p, "dts", packet.dts);
        kvr_tableSetDouble(p, "decodetime", static_cast<double>(packet.dts) * av_q2d(timeBase));
    }
    kvr_tableSetInt(p, "durationticks", packet.duration);
    kvr_tableSetDouble(p, "duration", static_cast<double>(packet.duration) * av_q2d(timeBase));
    kvr_tableSetInt(p, "keyframe", (packet.flags & AV_PKT_FLAG_KEY) ? 1 : 0);
    return t;
}

void readPacket(kvr_table table, AVPacket &packet, AVRational &timeBase) {
    void *data = nullptr;
    size_t size = 0;
    // The 1 GiB cap keeps the size within the int that av_new_packet takes.
    if (!kvr_tableGetData(table, "data", &data, &size) || size > (1u << 30))
        throw NodeError("packet without data");
    int64_t num = 0, den = 0;
    if (!kvr_tableGetFract(table, "timebase", &num, &den) || num <= 0 || den <= 0 || num > INT32_MAX ||
        den > INT32_MAX)
        throw NodeError("packet without time base");
    timeBase = AVRational{static_cast<int>(num), static_cast<int>(den)};
    // Lets the caller reuse one AVPacket: av_new_packet does not free an earlier buffer, which
    // would leak without this.
    av_packet_unref(&packet);
    // This also resets the packet's other fields, so timestamps, duration and flags have to be set
    // after it. It adds the zeroed padding FFmpeg expects behind the data.
    checkAv(av_new_packet(&packet, static_cast<int>(size)), "packet");
    std::memcpy(packet.data, data, size);
    // Presence is asked first because 0 is a valid timestamp and cannot stand for a missing one.
    packet.pts = kvr_tableHas(table, "pts") ? kvr_tableGetInt(table, "pts", 0) : AV_NOPTS_VALUE;
    packet.dts = kvr_tableHas(table, "dts") ? kvr_tableGetInt(table, "dts", 0) : AV_NOPTS_VALUE;
    packet.duration = kvr_tableGetInt(table, "durationticks", 0);
    if (kvr_tableGetInt(table, "keyframe", 0))
        packet.flags |= AV_PKT_FLAG_KEY;
}

// Expects an opened encoder, as extradata and frame size are settled by avcodec_open2. Ids and
// formats are stored as FFmpeg's enum numbers, so writer and reader must agree on those enums.
void addStreamInfo(kvr_table p, const AVCodecContext &c) {
    kvr_tableSetInt(p, "codec.id", c.codec_id);
    kvr_tableSetInt(p, "codec.type", c.codec_type);
    kvr_tableSetInt(p, "codec.bitrate", c.bit_rate);
    kvr_tableSetFract(p, "codec.timebase", 0, c.time_base.num, c.time_base.den);
    if (c.extradata_size > 0)
        kvr_tableSetData(p, "extradata", c.extradata, static_cast<size_t>(c.extradata_size));
    if (c.codec_type == AVMEDIA_TYPE_VIDEO) {
        kvr_tableSetInt(p, "codec.width", c.width);
        kvr_tableSetInt(p, "codec.height", c.height);
        kvr_tableSetInt(p, "codec.pixfmt", c.pix_fmt);
        kvr_tableSetInt(p, "codec.profile", c.profile);
        kvr_tableSetInt(p, "codec.level", c.level);
        // The frame rate may be unset; a denominator of 0 is stored as 1.
        kvr_tableSetFract(p, "codec.framerate", 0, c.framerate.num, c.framerate.den > 0 ? c.framerate.den : 1);
        if (c.sample_aspect_ratio.num > 0 && c.sample_aspect_ratio.den > 0)
            kvr_tableSetFract(p, "codec.pixelaspect", 0, c.sample_aspect_ratio.num, c.sample_aspect_ratio.den);
        if (const AVCPBProperties *cpb = bufferInfoOf(c)) {
            kvr_tableSetInt(p, "codec.cpb.maxrate", cpb->max_bitrate);
            kvr_tableSetInt(p, "codec.cpb.minrate", cpb->min_bitrate);
            kvr_tableSetInt(p, "codec.cpb.avgrate", cpb->avg_bitrate);
            kvr_tableSetInt(p, "codec.cpb.buffersize", cpb->buffer_size);
        }
    } else {
        // Every type other than video takes this branch, here and in readStreamInfo.
        kvr_tableSetInt(p, "codec.samplerate", c.sample_rate);
        kvr_tableSetInt(p, "codec.channels", c.ch_layout.nb_channels);
        kvr_tableSetInt(p, "codec.sampleformat", c.sample_fmt);
        kvr_tableSetInt(p, "codec.framesize", c.frame_size);
        kvr_tableSetInt(p, "codec.blockalign", c.block_align);
        kvr_tableSetInt(p, "codec.bitspercodedsample", c.bits_per_coded_sample);
    }
}

// Returns false, with par and timeBase untouched, when the table carries no codec description.
bool readStreamInfo(kvr_table p, AVCodecParameters &par, AVRational &timeBase) {
    if (!kvr_tableHas(p, "codec.id"))
        return false;
    par.codec_id = static_cast<AVCodecID>(kvr_tableGetInt(p, "codec.id", AV_CODEC_ID_NONE));
    par.codec_type = static_cast<AVMediaType>(kvr_tableGetInt(p, "codec.type", AVMEDIA_TYPE_UNKNOWN));
    par.bit_rate = kvr_tableGetInt(p, "codec.bitrate", 0);
    int64_t num = 1, den = 25;
    kvr_tableGetFract(p, "codec.timebase", &num, &den);
    timeBase = AVRational{static_cast<int>(num), static_cast<int>(den)};
    void *extra = nullptr;
    size_t extraSize = 0;
    // Extradata that is empty or of 16 MiB and more is passed over without an error, and par keeps
    // what it had.
    if (kvr_tableGetData(p, "extradata", &extra, &extraSize) && extraSize > 0 && extraSize < (1u << 24)) {
        av_freep(&par.extradata);
        // Allocated by FFmpeg's allocator because avcodec_parameters_free releases it with the
        // matching call. The zeroed padding is there for bit readers that run past the end.
        par.extradata = static_cast<uint8_t *>(av_mallocz(extraSize + AV_INPUT_BUFFER_PADDING_SIZE));
        if (!par.extradata)
            throw NodeError("out of memory");
        std::memcpy(par.extradata, extra, extraSize);
        par.extradata_size = static_cast<int>(extraSize);
    }
    if (par.codec_type == AVMEDIA_TYPE_VIDEO) {
        par.width = static_cast<int>(kvr_tableGetInt(p, "codec.width", 0));
        par.height = static_cast<int>(kvr_tableGetInt(p, "codec.height", 0));
        par.format = static_cast<int>(kvr_tableGetInt(p, "codec.pixfmt", AV_PIX_FMT_YUV420P));
        // The default is FFmpeg's unknown value, because 0 is a real profile number for some
        // codecs.
        par.profile = static_cast<int>(kvr_tableGetInt(p, "codec.profile", FF_PROFILE_UNKNOWN));
        par.level = static_cast<int>(kvr_tableGetInt(p, "codec.level", FF_LEVEL_UNKNOWN));
        // num and den still hold the time base here, so they are used only when the call reports
        // an aspect of its own.
        if (kvr_tableGetFract(p, "codec.pixelaspect", &num, &den) && num > 0 && den > 0)
            par.sample_aspect_ratio = AVRational{static_cast<int>(num), static_cast<int>(den)};
    } else {
        par.sample_rate = static_cast<int>(kvr_tableGetInt(p, "codec.samplerate", 0));
        // Only the channel count is stored, so the speaker order becomes FFmpeg's default for that
        // count: 6 channels become 5.1.
        av_channel_layout_default(&par.ch_layout, static_cast<int>(kvr_tableGetInt(p, "codec.channels", 2)));
        par.format = static_cast<int>(kvr_tableGetInt(p, "codec.sampleformat", AV_SAMPLE_FMT_S16));
        par.frame_size = static_cast<int>(kvr_tableGetInt(p, "codec.framesize", 0));
        par.block_align = static_cast<int>(kvr_tableGetInt(p, "codec.blockalign", 0));
        par.bits_per_coded_sample = static_cast<int>(kvr_tableGetInt(p, "codec.bitspercodedsample", 0));
    }
    return true;
}

void attachBufferInfo(kvr_table p, AVStream &stream) {
    // addStreamInfo writes this key only for encoders that report buffer properties; without it
    // the stream is left as it is.
    if (!kvr_tableHas(p, "codec.cpb.maxrate"))
        return;
    size_t size = 0;
    // FFmpeg allocates the struct and reports its size, since sizeof is not a fixed part of its
    // binary interface.
    AVCPBProperties *cpb = av_cpb_properties_alloc(&size);
    if (!cpb)
        throw NodeError("out of memory");
    cpb->max_bitrate = kvr_tableGetInt(p, "codec.cpb.maxrate", 0);
    cpb->min_bitrate = kvr_tableGetInt(p, "codec.cpb.minrate", 0);
    cpb->avg_bitrate = kvr_tableGetInt(p, "codec.cpb.avgrate", 0);
    cpb->buffer_size = kvr_tableGetInt(p, "codec.cpb.buffersize", 0);
    // The largest value is FFmpeg's mark for an unknown delay; 0 would claim a delay of zero.
    cpb->vbv_delay = UINT64_MAX;
    // On success the stream owns the block and frees it later. On failure it still belongs to this
    // function, hence the av_free before the throw.
    if (av_stream_add_side_data(&stream, AV_PKT_DATA_CPB_PROPERTIES, reinterpret_cast<uint8_t *>(cpb), size) < 0) {
        av_free(cpb);
        throw NodeError("out of memory");
    }
}

}  // namespace kvr::nodekit
