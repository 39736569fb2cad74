// Scrubbing the preview over picture slides: the still of each of three 12-megapixel
// JPEGs with a Ken Burns movement at 30 positions, at a 1920-wide display over the
// skin's background, against ImageMagick fitting the same photo to 1920x1080 for each
// still (`convert photo.jpg -resize 1920x1080`, written nowhere), side by side in one run.
// Counters give each side's stills per second and the ratio. Run under a display
// (xvfb-run -a).
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "med/effects/ken_burns_params.h"
#include "med/row_list_box/dynamic_row_list_box_row_impl.h"
#include "med/stills/timeline_picture_render.h"
#include "med/timeline/test_item_host.h"
#include "med/timeline_items/track_list_box_picture_item.h"
#include "support/bench_app.h"
#include "support/run_program.h"

namespace {

constexpr int kPhotos = 3;
constexpr int kPositions = 30;
// ImageMagick's side runs only this many stills of each photo: each one decodes afresh.
constexpr int kTheirStillsPerPhoto = 3;

/// The photos, made once in the temporary folder.
const std::vector<std::string>& photos() {
    static const std::vector<std::string> paths = [] {
        std::vector<std::string> files;
        const char* patterns[kPhotos] = {"testsrc2", "smptehdbars", "rgbtestsrc"};
        for (int i = 0; i < kPhotos; ++i) {
            const std::string file = (std::filesystem::temp_directory_path() /
                                      ("med_still_bench_" + std::to_string(i) + ".jpg"))
                                         .string();
            if (!std::filesystem::exists(file))
                lumi_bench::runProgram({"ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i",
                                        std::string(patterns[i]) + "=s=4000x3000", "-frames:v",
                                        "1", "-q:v", "3", file});
            files.push_back(file);
        }
        return files;
    }();
    return paths;
}

void BM_ScrubStillsAgainstImageMagick(benchmark::State& state) {
    if (!lumi_bench::startBenchApp("med_still_bench")) {
        state.SkipWithError("no display");
        return;
    }
    med::CTrackListBoxVideoItemResolver::SSources sources;
    sources.displayAspect = [] { return 16.0 / 9.0; };
    med::test::CTestItemHost host(sources);
    med::CDynamicRowListBoxRowImpl row;
    med::STimelinePictureRequest request;
    request.backgroundEnabled = true;
    request.castShadows = true;
    request.width = 1920;
    request.aspect = 16.0 / 9.0;
    request.skins = &host.getSkin();

    double ours = 0, theirs = 0, ourStills = 0, theirStills = 0;
    for (auto _ : state) {
        std::vector<peru::P<med::CTrackListBoxPictureItem>> items;
        for (const std::string& photo : photos()) {
            auto item = peru::newObject<med::CTrackListBoxPictureItem>(
                &host, &row, wxFileName(photo), 0, 5, false);
            auto params = peru::newObject<med::CKenBurnsParams>();
            params->setStart(0, 0, 0);
            params->setEnd(0.1, -0.1, 0.3);
            item->setKenBurnsEffect(params);
            items.push_back(item);
        }
        ours += lumi_bench::timeOf([&] {
            for (const auto& item : items) {
                request.items = {item};
                for (int i = 0; i < kPositions; ++i) {
                    request.time = 5.0 * i / (kPositions - 1);
                    benchmark::DoNotOptimize(med::renderTimelinePictureAt(request));
                }
            }
        });
        ourStills += kPhotos * kPositions;
        theirs += lumi_bench::timeOf([&] {
            for (const std::string& photo : photos())
                for (int i = 0; i < kTheirStillsPerPhoto; ++i)
                    lumi_bench::runProgram({"convert", photo, "-resize", "1920x1080", "null:"});
        });
        theirStills += kPhotos * kTheirStillsPerPhoto;
    }
    const double ourRate = ourStills / ours;
    const double theirRate = theirStills / theirs;
    state.counters["ours_stills_per_second"] = ourRate;
    state.counters["imagemagick_stills_per_second"] = theirRate;
    state.counters["ratio_ours_to_imagemagick"] = ourRate / theirRate;
}
BENCHMARK(BM_ScrubStillsAgainstImageMagick)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
