// quorvane/media_api.cpp: the MovieDisc_ entry points that describe media rather than
// render it: media information, loudness, file types, display sizes and the adapter.
#include "quorvane.h"

#include <atomic>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

extern "C" {
#include <libavformat/avformat.h>
}

#include "platform/moviedisc/core/engine_error.h"
#include "platform/moviedisc/core/last_error.h"
#include "platform/moviedisc/core/loudness.h"
#include "platform/moviedisc/core/media_probe.h"

namespace quorvane {

namespace {

// Gives C callers media information, the loudness gain, the file types and display sizes. Each
// object handed out embeds its public struct as first member, with vtbl pointing at a static table
// of functions; these cast the public pointer back to the whole object to reach its private
// fields. The strings and pictures they return belong to the object and end with it. Media
// information is reference counted, while the other two kinds are deleted by their first release.
// The entry points that can throw do their work inside guarded, so that exceptions pass through it
// on the way to the caller.
struct MediaInfo {
    quorvane_media_info base;
    std::atomic<int> refs{1};
    MediaProbeResult result;
    quorvane_picture picture{};
};
// The cast holds only while base stays the first member, and only for pointers that came from
// MovieDisc_readMediaInfoEx.
MediaInfo* infoOf(quorvane_media_info* i) { return reinterpret_cast<MediaInfo*>(i); }
// The count starts at 1 for the creator, so after one infoAddRef it takes two releases to delete.
// The atomic decrement yields the new value, so just one caller sees 0 even when threads release
// together.
void infoRelease(quorvane_media_info* i) {
    if (--infoOf(i)->refs == 0)
        delete infoOf(i);
}
void infoAddRef(quorvane_media_info* i) { ++infoOf(i)->refs; }
// Null tells the caller that no thumbnail was decoded. The picture points into
// result.thumbnail.pixels, so that vector must not change while the object lives.
const quorvane_picture* infoThumbnail(quorvane_media_info* i) {
    return infoOf(i)->picture.pixels ? &infoOf(i)->picture : nullptr;
}
const char* infoXml(quorvane_media_info* i) { return infoOf(i)->result.xml.c_str(); }
// The functions fill the table by position. Release and add-ref have the same signature, so
// swapping them would still compile.
const quorvane_media_info_vtbl kMediaInfoVtbl = {infoRelease, infoAddRef, infoThumbnail,
                                                 infoXml};

struct DisplayInfo {
    quorvane_display_info base;
    int width;
    double frameRate;
    double aspect;
};
DisplayInfo* displayOf(quorvane_display_info* d) { return reinterpret_cast<DisplayInfo*>(d); }
void displayRelease(quorvane_display_info* d) { delete displayOf(d); }
int displayWidth(quorvane_display_info* d) { return displayOf(d)->width; }
double displayRate(quorvane_display_info* d) { return displayOf(d)->frameRate; }
double displayAspect(quorvane_display_info* d) { return displayOf(d)->aspect; }
const quorvane_display_info_vtbl kDisplayVtbl = {displayRelease, displayWidth, displayRate,
                                                 displayAspect};

/// An extension the engine opens, with its kind and the FFmpeg demuxer that reads it.
struct FileType {
    const char* extension;
    int kind;
    // Looked up with av_find_input_format, which accepts any one name of a demuxer's
    // comma-separated list; "mp4" and "mov" therefore find the same demuxer.
    const char* demuxer;
};
const FileType kFileTypes[] = {
    {".avi", QUORVANE_MEDIA_VIDEO, "avi"},       {".mp4", QUORVANE_MEDIA_VIDEO, "mp4"},
    {".m4v", QUORVANE_MEDIA_VIDEO, "mp4"},       {".mov", QUORVANE_MEDIA_VIDEO, "mov"},
    {".3gp", QUORVANE_MEDIA_VIDEO, "mov"},       {".mkv", QUORVANE_MEDIA_VIDEO, "matroska"},
    {".webm", QUORVANE_MEDIA_VIDEO, "matroska"}, {".mpg", QUORVANE_MEDIA_VIDEO, "mpeg"},
    {".mpeg", QUORVANE_MEDIA_VIDEO, "mpeg"},     {".vob", QUORVANE_MEDIA_VIDEO, "mpeg"},
    {".mts", QUORVANE_MEDIA_VIDEO, "mpegts"},    {".m2ts", QUORVANE_MEDIA_VIDEO, "mpegts"},
    {".wmv", QUORVANE_MEDIA_VIDEO, "asf"},       {".asf", QUORVANE_MEDIA_VIDEO, "asf"},
    {".flv", QUORVANE_MEDIA_VIDEO, "flv"},       {".mp3", QUORVANE_MEDIA_AUDIO, "mp3"},
    {".wav", QUORVANE_MEDIA_AUDIO, "wav"},       {".wma", QUORVANE_MEDIA_AUDIO, "asf"},
    {".ogg", QUORVANE_MEDIA_AUDIO, "ogg"},       {".flac", QUORVANE_MEDIA_AUDIO, "flac"},
    {".m4a", QUORVANE_MEDIA_AUDIO, "mp4"},       {".aac", QUORVANE_MEDIA_AUDIO, "aac"},
    {".jpg", QUORVANE_MEDIA_PICTURE, "image2"},  {".jpeg", QUORVANE_MEDIA_PICTURE, "image2"},
    {".png", QUORVANE_MEDIA_PICTURE, "image2"},  {".bmp", QUORVANE_MEDIA_PICTURE, "image2"},
};

struct FileTypes {
    quorvane_file_types base;
    // The extension in UTF-16 with its kind. Filled before the object is handed out and not
    // changed later, which keeps the pointers from typesNext valid until release.
    std::vector<std::pair<std::u16string, int>> entries;
    size_t next = 0;
};
FileTypes* typesOf(quorvane_file_types* t) { return reinterpret_cast<FileTypes*>(t); }
void typesRelease(quorvane_file_types* t) { delete typesOf(t); }
void typesReset(quorvane_file_types* t) { typesOf(t)->next = 0; }
// Returns 1 with both outputs set, or 0 with both untouched. Past the end it keeps returning 0
// until typesReset; a null output also gives 0 and does not use up an entry.
int typesNext(quorvane_file_types* t, const uint16_t** extension, int* kind) {
    FileTypes* types = typesOf(t);
    if (types->next >= types->entries.size() || !extension || !kind)
        return 0;
    const auto& entry = types->entries[types->next++];
    *extension = reinterpret_cast<const uint16_t*>(entry.first.c_str());
    *kind = entry.second;
    return 1;
}
const quorvane_file_types_vtbl kFileTypesVtbl = {typesRelease, typesReset, typesNext};

/// Asks the caller's listener; the engine goes on unless it answers -1.
bool askProgress(quorvane_decoder_progress* progress, const std::string& decoder,
                 const std::string& port) {
    // The tests run from the outside in, each guarding the next access, so a missing listener,
    // table or function counts as consent.
    return !progress || !progress->vtbl || !progress->vtbl->tryingDecoder ||
           progress->vtbl->tryingDecoder(progress, 0, decoder.c_str(), port.c_str()) != -1;
}

}  // namespace

}  // namespace quorvane

using namespace quorvane;

quorvane_media_info* MovieDisc_readMediaInfoEx(const quorvane_media_info_params* params) {
    return guarded<quorvane_media_info*>(nullptr, [&]() -> quorvane_media_info* {
        // The size is checked before the fields behind it are read: a block shorter than this
        // struct is refused, a longer one is accepted.
        if (!params || params->size < int32_t(sizeof(quorvane_media_info_params)) ||
            !params->path)
            throw EngineError("media information needs a parameter block and a path");
        MediaProbeRequest request;
        request.path = params->path;
        request.mediaKind = params->mediaKind;
        request.thumbnailWidth = params->thumbnailWidth;
        request.thumbnailHeight = params->thumbnailHeight;
        // NaN and infinity become 0, the first picture, because the probe later rounds this time
        // to an integer timestamp.
        request.thumbnailTime = std::isfinite(params->thumbnailTime) ? params->thumbnailTime : 0;
        quorvane_decoder_progress* progress = params->progress;
        request.tryingDecoder = [progress](const std::string& decoder, const std::string& port) {
            return askProgress(progress, decoder, port);
        };
        auto* info = new MediaInfo;
        info->base.vtbl = &kMediaInfoVtbl;
        try {
            // A raw pointer owns info here, so a throwing probe, including one stopped by the
            // listener, has to delete it before the exception goes on.
            info->result = probeMedia(request);
        } catch (...) {
            delete info;
            throw;
        }
        const Thumbnail& thumbnail = info->result.thumbnail;
        // Filled only once result sits in its final place, since picture borrows the vector's
        // data. Rows are packed: a width of 160 gives a stride of 640 bytes.
        if (!thumbnail.pixels.empty())
            info->picture = {thumbnail.width, thumbnail.height, thumbnail.width * 4,
                             thumbnail.pixels.data()};
        return &info->base;
    });
}

// Both integers are ignored; the result depends on the file alone.
double MovieDisc_NormalizeAnalyze(const char* path, int, int) {
    return guarded<double>(1.0, [&] {
        if (!path)
            throw EngineError("loudness analysis needs a path");
        return gainToTarget(measureLoudness(path));
    });
}

quorvane_file_types* MovieDisc_enumerateFileTypes(void) {
    return guarded<quorvane_file_types*>(nullptr, [] {
        auto* types = new FileTypes;
        types->base.vtbl = &kFileTypesVtbl;
        for (const FileType& type : kFileTypes) {
            // One absent demuxer can drop several extensions: without "asf", .wmv, .asf and .wma
            // are all left out.
            if (!av_find_input_format(type.demuxer))
                continue;  // this FFmpeg cannot read it
            // Widens byte by byte, which is right only while the table's extensions are plain
            // ASCII.
            std::u16string extension(type.extension, type.extension + strlen(type.extension));
            types->entries.emplace_back(extension, type.kind);
        }
        return &types->base;
    });
}

quorvane_display_info* MovieDisc_queryDisplayInfo(int, int videoNorm, int aspectRatio) {
    return guarded<quorvane_display_info*>(nullptr, [&] {
        // Any norm but 1 counts as 25 frames a second with 576 lines, and any aspect but 2 as
        // 16:9. Norm 1 with aspect 2 picks kWidths[1][1], 640, at 30000/1001 frames a second.
        const bool ntsc = videoNorm == 1;
        const bool fourThree = aspectRatio == 2;
        // Square-pixel widths of the norm's 576 or 480 lines.
        static const int kWidths[2][2] = {{1024, 768}, {854, 640}};
        auto* info = new DisplayInfo{{&kDisplayVtbl},
                                     kWidths[ntsc][fourThree],
                                     ntsc ? 30000.0 / 1001.0 : 25.0,
                                     fourThree ? 4.0 / 3.0 : 16.0 / 9.0};
        return &info->base;
    });
}

int MovieDisc_checkGraphicsAdapter(void) { return 1; }

const char* MovieDisc_getGraphicsInfo(void) {
    return "quorvane: software rendering (no graphics adapter used)";
}

// Names the same module as kDecoderModule in media_probe.cpp; the two strings have to be changed
// together.
const char* MovieDisc_getDecodeInfoStoreXMLDebugInfo(int) {
    return "<decodeinfo-store decoder=\"ffmpeg\" dll=\"tlm_ffmpeg05.dll\"/>";
}
