// platform/dskb/genisoimage_image.h: DVD-Video and Blu-ray images, which
// need UDF, made by genisoimage from a staging tree.
#pragma once

#include <string>

namespace dskb2 {

class CContent;
class CLog;
class CProgress;

enum class EUdfImage { kDvdVideo, kBluray };

/// Writes the image of `content` to `imagePath` (phase 1): a staging tree of
/// hard links (copies across file systems) in `stagingFolder`, then
/// genisoimage over it. DVD-Video puts the video folder's files in VIDEO_TS
/// beside an empty AUDIO_TS. genisoimage's failure throws CError 1 with its
/// output in the log; a cancel ends it and throws CError 8.
void makeUdfImage(EUdfImage kind, const CContent& content, const std::string& stagingFolder,
                  const std::string& imagePath, CProgress& progress, CLog& log);

}  // namespace dskb2
