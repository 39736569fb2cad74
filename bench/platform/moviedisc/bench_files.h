// Helpers of the movie engine benchmarks: a folder of the run's own for the fixtures they make,
// running a command line of ffmpeg or sox, and pulling a description's frames.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include "quorvane.h"

namespace quorvanebench {

/// A folder of its own for the run's fixtures, removed at exit.
struct Folder {
    std::string path;
    Folder() {
        char pattern[] = "/tmp/quorvane_bench_XXXXXX";
        if (const char* dir = mkdtemp(pattern))
            path = dir;
    }
    ~Folder() {
        if (!path.empty())
            std::system(("rm -rf '" + path + "'").c_str());
    }
};

/// The run's folder (made on the first call), or /tmp when none could be made.
inline std::string folder() {
    static Folder made;
    return made.path.empty() ? std::string("/tmp") : made.path;
}

/// Runs a command line; its exit code, -1 when it did not end normally.
inline int run(const std::string& command) {
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

/// Pulls every 1920x1080 frame of the description `movie` at 25 frames a second; calls
/// sink(frame bytes) for each. The count of frames, 0 when the engine refused it.
template <class Sink> int renderMovie(const std::string& movie, Sink sink) {
    quorvane_animation_node_params p{};
    p.width = 1920, p.height = 1080, p.infile = movie.c_str(), p.baseUri = "C:\\";
    p.frameRateNum = 25, p.frameRateDen = 1;
    quorvane_extractor* x = MovieDisc_getAnimationExtractor(nullptr, nullptr, &p, 1, 0, nullptr);
    if (!x)
        return 0;
    x->vtbl->play(x);
    int frames = 0;
    while (x->vtbl->advance(x)) {
        void* pixels;
        int stride;
        x->vtbl->lockFrame(x, &pixels, &stride);
        sink(static_cast<const uint8_t*>(pixels));
        x->vtbl->unlockFrame(x);
        ++frames;
    }
    x->vtbl->release(x);
    return frames;
}

}  // namespace quorvanebench
