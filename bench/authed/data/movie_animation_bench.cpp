// A menu movie animation's frame copy at 600x600 against memcpy of the same
// rows, timed side by side in one run. The engine renders one frame of a clip
// that ffmpeg makes; both copies read that frame through the engine's frame
// lock. Counters: "us_copy" per copyFrame, "us_memcpy" per row-by-row memcpy,
// "vs_memcpy" their ratio (goal: at most 2).
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>
#include <unistd.h>
#include <wx/app.h>
#include <wx/init.h>

#include "authed/data/movie_animation.h"
#include "authed/data/movie_file.h"
#include "moviedisc/handler/movie_disc_handler.h"

namespace {

constexpr int kSize = 600;

bool startGuiApp() {
    static const bool started = [] {
        static int argc = 1;
        static char name[] = "authed_data_bench";
        static char* argv[] = {name, nullptr};
        wxApp::SetInstance(new wxApp);
        return wxEntryStart(argc, argv) && wxTheApp->CallOnInit();
    }();
    return started;
}

/// The clip's own folder; empty until made (or when none could be made).
std::string& clipFolder() {
    static std::string folder;
    return folder;
}

/// A 1 s 600x600 clip, made once; removed with its folder at exit.
const std::string& clip() {
    static const std::string path = [] {
        char pattern[] = "/tmp/authed_data_bench_XXXXXX";
        const char* folder = mkdtemp(pattern);
        if (folder) {
            clipFolder() = folder;
            std::atexit([] {
                std::error_code ignored;
                std::filesystem::remove_all(clipFolder(), ignored);
            });
        }
        std::string file = std::string(folder ? folder : "/tmp") + "/clip.mp4";
        const std::string command =
            "ffmpeg -nostdin -v error -y -f lavfi -i testsrc=size=600x600:rate=25 "
            "-t 1 -pix_fmt yuv420p '" +
            file + "'";
        if (std::system(command.c_str()) != 0)
            file.clear();
        return file;
    }();
    return path;
}

void BM_CopyFrameVsMemcpy(benchmark::State& state) {
    if (!startGuiApp() || clip().empty()) {
        state.SkipWithError("needs a display and ffmpeg");
        return;
    }
    peru::P<authed::data::CMovieFile> movie = peru::newObject<authed::data::CMovieFile>();
    movie->setFileName(wxFileName(wxString::FromUTF8(clip())));
    movie->setDuration(1.0);
    movie->setWidth(kSize);
    movie->setHeight(kSize);
    moviedisc::handler::SAnimationNodeParams record;
    movie->fillAnimationInfo(record, 0.0, kSize, kSize);
    peru::P<authed::data::CMovieAnimation> animation =
        peru::newObject<authed::data::CMovieAnimation>(
            kSize, wxBitmap(), true, record, 0, movie->writeDescription(0.0), kSize, kSize, 0.0, 0);
    animation->start();
    for (int i = 0; i < 500 && !animation->isRunning(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (!animation->nextFrame()) {
        state.SkipWithError("the engine gave no frame");
        return;
    }

    // The peer reads the same engine frame from an extractor of its own.
    moviedisc::handler::CMovieDiscHandler& engine =
        *moviedisc::handler::CMovieDiscHandler::getInstance();
    peru::P<moviedisc::handler::CEngineExtractor> source =
        engine.getAnimationExtractor(engine.createContext(2), animation->getRecord(), 1, 0);
    quorvane_extractor* handle = source->getHandle();
    handle->vtbl->play(handle);
    handle->vtbl->advance(handle);
    std::vector<unsigned char> target(size_t(kSize) * kSize * 4);
    auto memcpyRows = [&] {
        void* pixels = nullptr;
        int stride = 0;
        handle->vtbl->lockFrame(handle, &pixels, &stride);
        const auto* row = static_cast<const unsigned char*>(pixels);
        for (int y = 0; y < kSize; ++y, row += stride)
            std::memcpy(target.data() + size_t(y) * kSize * 4, row, size_t(kSize) * 4);
        handle->vtbl->unlockFrame(handle);
        benchmark::DoNotOptimize(target.data());
    };

    using Clock = std::chrono::steady_clock;
    double copySeconds = 0, memcpySeconds = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        animation->copyFrame();
        const auto middle = Clock::now();
        memcpyRows();
        copySeconds += std::chrono::duration<double>(middle - start).count();
        memcpySeconds += std::chrono::duration<double>(Clock::now() - middle).count();
    }
    animation->stop();
    const double n = double(state.iterations());
    state.counters["us_copy"] = copySeconds / n * 1e6;
    state.counters["us_memcpy"] = memcpySeconds / n * 1e6;
    state.counters["vs_memcpy"] = copySeconds / memcpySeconds;
    wxTheApp->ProcessPendingEvents();
}
BENCHMARK(BM_CopyFrameVsMemcpy)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

}  // namespace
