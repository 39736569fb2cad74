// The main window's start, from its constructor until it has painted once,
// against the same XRC frame with empty panels (plain LoadFrame and LoadPanel,
// Show, paint), both in one run ("vs_plain_frame"; the goal: below 2). Run
// under a display; the editor's data come from the built program folder, the
// sound goes to ALSA's null device.
#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/xrc/xmlres.h>

#include "med/frame/slideshow_editor_frame.h"
#include "med/media/kvr_video_manager.h"
#include "med/shell/movie_editor_app.h"
#include "support/bench_app.h"
#include "support/bench_editor_app.h"

namespace {

/// Shows `frame` and lets it paint once.
void showAndPaint(wxFrame& frame) {
    frame.SetSize(wxRect(0, 0, 1050, 720));
    frame.Show();
    frame.Update();
    wxTheApp->ProcessPendingEvents();
    while (wxTheApp->Pending())
        wxTheApp->Dispatch();
}

void BM_MainWindowStart(benchmark::State& state) {
    if (!lumi_bench::startBenchEditor("med_main_window_bench")) {
        state.SkipWithError("no display or no editor data");
        return;
    }
    auto ours = [] {
        auto* frame = new med::CSlideshowEditorFrame(nullptr);
        showAndPaint(*frame);
        frame->Destroy();
    };
    auto plain = [] {
        auto* frame = new wxFrame;
        wxXmlResource::Get()->LoadFrame(frame, nullptr, "med.MovieEditorFrameStandalone");
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        frame->SetSizer(sizer);
        sizer->Add(wxXmlResource::Get()->LoadPanel(frame, "med.MovieEditorPanel"), 1, wxEXPAND);
        sizer->Add(wxXmlResource::Get()->LoadPanel(frame, "med.MovieEditorFooterPanel"), 0,
                   wxEXPAND);
        showAndPaint(*frame);
        frame->Destroy();
    };
    // Destruction is not timed: it ends at the next idle time.
    auto flush = [] {
        wxTheApp->ProcessPendingEvents();
        wxTheApp->ProcessIdle();
    };
    ours();
    flush();
    plain();
    flush();
    double oursTime = 0, plainTime = 0;
    for (auto _ : state) {
        oursTime += lumi_bench::timeOf(ours);
        flush();
        plainTime += lumi_bench::timeOf(plain);
        flush();
    }
    // As the editor does before the toolkit goes.
    if (med::CKVRVideoManager* videos = med::getMovieEditorApp()->getVideoManager())
        videos->stopCleanupThread();
    state.counters["vs_plain_frame"] = oursTime / plainTime;
    state.counters["ms_per_start"] = oursTime / state.iterations() * 1e3;
    state.counters["ms_plain_frame"] = plainTime / state.iterations() * 1e3;
}
BENCHMARK(BM_MainWindowStart)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
