// Adding 1,000 pictures to the main window, from `addFiles` until the timeline holds them
// all (the order dialog answered at once; thumbnails come later), against the least a
// program must do to know the same files are pictures: `stat` plus FreeImage's
// `FreeImage_GetFileType` on each, in the same run ("vs_header_reads"; the goal: below 2).
// Run under a display (xvfb-run -a).
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/modalhook.h>

#include "med/frame/slideshow_editor_frame.h"
#include "med/media/kvr_video_manager.h"
#include "med/shell/movie_editor_app.h"
#include "med/timeline/slideshow_track_list_box.h"
#include "med/timeline_items/track_list_box_video_item_resolver.h"
#include "peru/array.h"
#include "peru/uri_to_path.h"
#include "peru/wxutil/wx_string.h"
#include "support/bench_app.h"
#include "support/bench_editor_app.h"
#include "support/run_program.h"

// After the toolkit: FreeImage's Windows type names make wx take itself for its MSW port.
#include <FreeImage.h>

namespace {

constexpr int kPictureCount = 1000;

/// Every modal dialog (the order dialog) answers OK at once.
class COkToAll : public wxModalDialogHook {
public:
    COkToAll() { Register(); }
    ~COkToAll() override { Unregister(); }

protected:
    int Enter(wxDialog*) override { return wxID_OK; }
    void Exit(wxDialog*) override {}
};

/// kPictureCount copies of one small JPEG made by ImageMagick; empty when it cannot run.
std::vector<std::string> makePictures() {
    char pattern[] = "/tmp/lumi-adding-XXXXXX";
    const std::string folder = mkdtemp(pattern);
    const std::string first = folder + "/picture0000.jpg";
    if (!lumi_bench::runProgram({"convert", "-size", "64x48", "gradient:red-blue", first}))
        return {};
    std::vector<std::string> paths = {first};
    for (int i = 1; i < kPictureCount; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "/picture%04d.jpg", i);
        std::filesystem::copy_file(first, folder + name);
        paths.push_back(folder + name);
    }
    return paths;
}

void BM_AddThousandPictures(benchmark::State& state) {
    if (!lumi_bench::startBenchEditor("med_adding_bench")) {
        state.SkipWithError("no display or no editor data");
        return;
    }
    const std::vector<std::string> paths = makePictures();
    if (paths.empty()) {
        state.SkipWithError("ImageMagick's convert did not run");
        return;
    }
    auto* frame = new med::CSlideshowEditorFrame(nullptr);
    frame->SetSize(wxRect(0, 0, 1050, 720));
    frame->Show();
    med::CSlideshowTrackListBox& timeline = *frame->getTimeline();
    timeline.getItemResolver()->stop();
    wxArrayString pictures, videos;
    frame->getMediaExtensions(pictures, videos);
    COkToAll answers;

    auto ours = [&] {
        peru::P<peru::IArray> uris = peru::CArray::create();
        for (const std::string& path : paths)
            uris->add(peru::pathToURIViaSystem(wxutil::fromWxString(wxString(path))).get());
        frame->addFiles(uris, pictures, videos, 4.0, -1);
    };
    int peerPictures = 0;
    auto peer = [&] {
        peerPictures = 0;
        for (const std::string& path : paths) {
            struct stat info;
            if (stat(path.c_str(), &info) == 0 &&
                FreeImage_GetFileType(path.c_str(), 0) != FIF_UNKNOWN)
                ++peerPictures;
        }
    };
    // Neither the thumbnails nor the emptying are timed.
    auto reset = [&] {
        timeline.getItemResolver()->stop();
        timeline.clear();
        wxTheApp->ProcessPendingEvents();
    };
    double oursTime = 0, peerTime = 0;
    for (auto _ : state) {
        oursTime += lumi_bench::timeOf(ours);
        if (timeline.countPictures() != kPictureCount)
            state.SkipWithError("the timeline does not hold every picture");
        reset();
        peerTime += lumi_bench::timeOf(peer);
        if (peerPictures != kPictureCount)
            state.SkipWithError("the peer did not read every picture");
    }
    frame->Destroy();
    wxTheApp->ProcessPendingEvents();
    wxTheApp->ProcessIdle();
    if (med::CKVRVideoManager* videos = med::getMovieEditorApp()->getVideoManager())
        videos->stopCleanupThread();
    state.counters["vs_header_reads"] = oursTime / peerTime;
    state.counters["ms_ours"] = oursTime / double(state.iterations()) * 1e3;
    state.counters["ms_header_reads"] = peerTime / double(state.iterations()) * 1e3;
}
BENCHMARK(BM_AddThousandPictures)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
