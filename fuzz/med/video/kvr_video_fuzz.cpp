// Bytes as a video file for the frame grabber: the framework's FFmpeg decoder reads them
// and the grabber's sink copies what reaches it; any of them gives a picture, the black
// substitute or `med::CError`, never a crash, a hang or a copy outside a picture.
// Seeds: a small clip (ffmpeg -f lavfi -i testsrc2=d=1:s=64x36:r=10 -c:v mpeg4), its
// first half, an empty file and random bytes.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "med/core/error.h"
#include "med/media/kvr_video.h"
#include "med/media/movie_disc_handler_movie_info.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const char* folder = std::getenv("TMPDIR");
    std::string path = std::string(folder && *folder ? folder : "/tmp") + "/med_video_XXXXXX";
    const int fd = mkstemp(path.data());
    if (fd < 0)
        return 0;
    const bool written = write(fd, data, size) == static_cast<ssize_t>(size);
    close(fd);
    if (written) {
        const char* xml = "<media-info><decodeinfo-video decoder='ffmpeg05.decoder' "
                          "dll='tlm_ffmpeg05.dll'/></media-info>";
        peru::P<med::CKVRVideo> video = peru::newObject<med::CKVRVideo>(
            wxFileName(wxString::FromUTF8(path.c_str())), 3, 640, 16.0 / 9.0,
            peru::newObject<med::CMovieDiscHandlerMovieInfo>(xml, nullptr, 0, 0), nullptr);
        try {
            (void)video->getFrameImage(0.5);
            (void)video->getFrameRange(0.0, 1.0, nullptr);
        } catch (const med::CError&) {
            // A file the decoder refuses: the error is the expected answer.
        }
    }
    unlink(path.c_str());
    return 0;
}
