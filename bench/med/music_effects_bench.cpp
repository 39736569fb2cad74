// med/music_effects_bench.cpp: the start-up load of a catalogue of 100 music effects (one
// media-information call each) against ffprobe on the same 100 files, in one run
// (counter "ratio": ours / theirs).
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>

#include "med/media/movie_disc_handler.h"
#include "med/music/music_effect_manager.h"

namespace {

// Shared by the catalogue maker, the count check and the ffprobe loop, so both sides handle the
// same number of files.
constexpr int kEffectCount = 100;

double secondsSince(const std::chrono::steady_clock::time_point& start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// A catalogue folder of 100 descriptions over 100 copies of one 3-second MP3 made by sox.
std::filesystem::path makeCatalogue() {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "med_bench_musiceffects";
    // Clears what an interrupted run left behind: copy_file without an overwrite option throws
    // when its target exists.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string first = (folder / "effect0.mp3").string();
    // Only effect0.mp3 is encoded; the rest are copies of it. A missing or failing sox gives a
    // non-zero status, and the empty path returned then makes the benchmark skip.
    if (std::system(
            ("sox -n -r 44100 -c 2 '" + first + "' synth 3 sine 440 >/dev/null 2>&1").c_str()) != 0)
        return {};
    for (int i = 0; i < kEffectCount; ++i) {
        const std::string name = "effect" + std::to_string(i);
        // Index 0 is the source of the copies, and copying it onto itself would throw.
        if (i > 0)
            std::filesystem::copy_file(first, folder / (name + ".mp3"));
        // The temporary stream closes at the end of the statement, so each description is complete
        // on disk before the next. For i = 7, effect7.xml names effect7.mp3 without a folder.
        std::ofstream(folder / (name + ".xml"))
            << "<musiceffect><name text='" << name << "'/><file src='" << name
            << ".mp3'/><category type='memct_film'/></musiceffect>";
    }
    return folder;
}

void BM_MusicEffectCatalogueAgainstFfprobe(benchmark::State& state) {
    const std::filesystem::path folder = makeCatalogue();
    if (folder.empty()) {
        state.SkipWithError("sox could not make the effect");
        return;
    }
    peru::P<med::CMovieDiscHandler> handler = peru::newObject<med::CMovieDiscHandler>();
    auto manager = peru::newObject<med::CMusicEffectManager>(
        wxFileName::DirName(wxString::FromUTF8(folder.string())));
    double ours = 0, theirs = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        manager->load(handler.get(), [](const wxString&) {});
        ours += secondsSince(start);
        // Checked outside both timed spans. The count must be exactly 100 after every pass on the
        // same manager, so a load that added to the earlier items would fail here from the second
        // pass on.
        if (manager->getItemCount() != kEffectCount || manager->getItem(0)->getDuration() <= 0)
            state.SkipWithError("the catalogue is incomplete");

        start = std::chrono::steady_clock::now();
        // Each file costs the peer a shell and a new ffprobe process, and both are part of its
        // time.
        for (int i = 0; i < kEffectCount; ++i) {
            const std::string probe = "ffprobe -v error -show_format -show_streams '" +
                                      (folder / ("effect" + std::to_string(i) + ".mp3")).string() +
                                      "' >/dev/null 2>&1";
            if (std::system(probe.c_str()) != 0)
                state.SkipWithError("ffprobe failed");
        }
        theirs += secondsSince(start);
    }
    // Ratio of the sums over all passes: 0.5 s against 5 s gives 0.1, and below 1 means the
    // catalogue load is faster.
    state.counters["ratio"] = theirs > 0 ? ours / theirs : 0;
    std::filesystem::remove_all(folder);
}

BENCHMARK(BM_MusicEffectCatalogueAgainstFfprobe)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
