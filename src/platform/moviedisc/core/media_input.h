// quorvane/media_input.h: opening the best stream of one kind in a media file with FFmpeg,
// shared by clips and sounds.
#pragma once

#include <string>

extern "C" {
#include <libavutil/avutil.h>
}

struct AVFormatContext;
struct AVCodecContext;

namespace quorvane {

/// Opens path and a decoder for its best stream of type into format, codec and stream;
/// throws EngineError ("cannot read <what> "path": ...") and leaves nothing open. A
/// decoder with frame threads decodes the next picture on a thread of its own while the
/// caller works on the last, when frameThreads is 2 or more.
void openMediaInput(const std::string& path, AVMediaType type, const char* what,
                    AVFormatContext*& format, AVCodecContext*& codec, int& stream,
                    int frameThreads = 1);

}  // namespace quorvane
