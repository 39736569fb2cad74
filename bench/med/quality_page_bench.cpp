// The production wizard's quality page: one page update (three bitrate
// calculators over a profile of 10 video and 5 audio levels, the labels and
// the gauge) and a burst of 100 thumb-track events, each against formatting
// the same size label alone ("vs_label_only"). Goals: an update below 1 ms
// ("us_per_update") and the 100 events handled within one 60 Hz frame
// ("ms_per_100_events" below 16.7, "pending_after" 0: no queue growth). Run
// under a display (xvfb-run -a).
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/init.h>
#include <wx/slider.h>
#include <wx/xrc/xmlres.h>

#include "med/production/wizard/quality_estimate.h"
#include "med/production/wizard/slideshow_encode_wizard.h"
#include "med/profile/media_formats_reader.h"
#include "med/shell/movie_editor_app.h"
#include "med/widgets/skin_manager.h"
#include "support/bench_app.h"

namespace {

/// One file format with one profile of 10 video and 5 audio levels.
std::string benchCatalogue() {
    std::string levels;
    for (int i = 0; i < 10; ++i) {
        // The heights run from 1080 down to 270 in steps of 90. Each is a multiple of 9, so the
        // integer width is exact: 1080 gives 1920, 990 gives 1760 and 270 gives 480.
        const int height = 1080 - i * 90;
        levels += "<quality width=\"" + std::to_string(height * 16 / 9) + "\" height=\"" +
                  std::to_string(height) + "\" quality=\"" + std::to_string(1.0 - i * 0.09) +
                  "\"><param name=\"maxbpp\" value=\"0.08\"/>"
                  "<param name=\"minbpp\" value=\"0.007\"/></quality>";
    }
    std::string audio;
    // Five levels from 320 down to 128 in steps of 48, with quality falling from 1.0 to 0.2.
    for (int i = 0; i < 5; ++i)
        audio += "<quality samplerate=\"48000\" bitrate=\"" + std::to_string(320 - i * 48) +
                 "\" channel=\"2\" quality=\"" + std::to_string(1.0 - i * 0.2) + "\"/>";
    return "<mediaformats><format textid=\"bench\" text=\"Bench\">"
           "<profile textid=\"bench.profile\" text=\"Profile\" extension=\"mp4\">"
           "<video><aspect type=\"16:9\">" +
           levels + "</aspect></video><audio>" + audio +
           "</audio></profile></format></mediaformats>";
}

/// An application object over a private copy of the program data, and the
/// wizard of a file production over the bench catalogue.
struct SBenchWizard {
    SBenchWizard() {
        // mkdtemp writes the chosen name over the X characters, so the pattern has to be a
        // writable array and not a pointer to a literal.
        char pattern[] = "/tmp/lumi-quality-bench-XXXXXX";
        root = mkdtemp(pattern);
        std::filesystem::copy(LUMI_PROGRAM_DATA_DIR, root + "/program",
                              std::filesystem::copy_options::recursive);
        std::filesystem::create_directories(root + "/temp");
        // Replaces the whole mode, leaving access to the owner alone whatever the umask gave.
        std::filesystem::permissions(root + "/temp", std::filesystem::perms::owner_all);
        med::SAppFolderRoots roots;
        roots.program = root + "/program";
        roots.privateTemp = root + "/temp";
        roots.appData = root + "/data";
        roots.music = root + "/Music";
        roots.pictures = root + "/Pictures";
        roots.videos = root + "/Videos";
        app = peru::newObject<med::CMovieEditorApp>(roots);
        app->setAspectRatio(1);
        // The handlers have to be registered before windows are built from the resource file;
        // without them its window classes are unknown to the loader.
        wxXmlResource::Get()->InitAllHandlers();
        wxXmlResource::Get()->Load(wxString::FromUTF8(root + "/program/skins/default/med.xrc"));
        skins = peru::newObject<med::CSkinManager>(
            wxFileName::DirName(wxString::FromUTF8(root + "/program/skins/default")));
        // The services carry plain pointers to the application and the skins. This object keeps
        // the owning references, so both outlive the wizard.
        med::SEncodeWizardServices services;
        services.app = app.get();
        services.skins = skins.get();
        std::string reason;
        services.formats = med::profile::readMediaFormats(benchCatalogue(), reason);
        wizard = new med::CSlideshowEncodeWizard(nullptr, 600, 1, services);
        wizard->createPages();
        // The lookup by resource id finds only windows that exist, so it has to follow
        // createPages.
        slider = dynamic_cast<wxSlider*>(wizard->FindWindow(XRCID("QualitySlider")));
        slider->SetValue(50);
    }
    ~SBenchWizard() {
        // Destroying a top-level window only queues its deletion; the idle pass carries it out.
        // Both happen here in the body, because the skins and the application are released only
        // after it ends.
        wizard->Destroy();
        wxTheApp->ProcessIdle();
        std::filesystem::remove_all(root);
    }

    std::string root;
    peru::P<med::CMovieEditorApp> app;
    peru::P<med::CSkinManager> skins;
    // Freed through Destroy, not by a smart pointer. The slider below is a child window and goes
    // with it.
    med::CSlideshowEncodeWizard* wizard = nullptr;
    wxSlider* slider = nullptr;
};

// Built on the first call and then shared by both benchmarks, so the copying and page building are
// paid once and outside the timed calls. The constructor creates windows, so startBenchApp has to
// succeed first.
SBenchWizard& benchWizard() {
    static SBenchWizard wizard;
    return wizard;
}

void BM_QualityPageUpdate(benchmark::State& state) {
    if (!lumi_bench::startBenchApp("med_quality_page_bench")) {
        state.SkipWithError("no display");
        return;
    }
    SBenchWizard& bench = benchWizard();
    // A negative size means no estimate; the run stops rather than time a page that has nothing to
    // calculate.
    if (bench.wizard->estimateFileSizeMb(0.5) < 0) {
        state.SkipWithError("the bench profile gives no estimate");
        return;
    }
    auto update = [&] { bench.wizard->updateQualityPage(); };
    auto labelOnly = [&] { benchmark::DoNotOptimize(med::formatFileSizeLabel(60.0)); };
    double updateTime = 0, labelTime = 0;
    for (auto _ : state) {
        // The two sides alternate call by call, so a change in machine load falls on both about
        // equally.
        for (int round = 0; round < 20; ++round) {
            updateTime += lumi_bench::timeOf(update);
            labelTime += lumi_bench::timeOf(labelOnly);
        }
    }
    state.counters["vs_label_only"] = updateTime / labelTime;
    // Each iteration holds 20 updates: 10 iterations taking 0.004 s in total are 200 updates, or
    // 20 us each.
    state.counters["us_per_update"] = updateTime / (20.0 * state.iterations()) * 1e6;
}
// The library's own time column covers 20 updates plus 20 labels per iteration; the counters hold
// the separate figures.
BENCHMARK(BM_QualityPageUpdate)->Unit(benchmark::kMicrosecond);

void BM_ThumbTrackBurst(benchmark::State& state) {
    if (!lumi_bench::startBenchApp("med_quality_page_bench")) {
        state.SkipWithError("no display");
        return;
    }
    SBenchWizard& bench = benchWizard();
    auto burst = [&] {
        for (int i = 0; i < 100; ++i) {
            // Queuing the event does not move the slider; the positions 0 to 99 travel in the
            // events only.
            wxScrollEvent track(wxEVT_SCROLL_THUMBTRACK, bench.slider->GetId(), i);
            track.SetEventObject(bench.slider);
            // The handler queues a copy, so the local event may go out of scope. Nothing is
            // handled until ProcessPendingEvents below, which puts both posting and handling
            // inside the timed burst.
            bench.slider->GetEventHandler()->AddPendingEvent(track);
        }
        wxTheApp->ProcessPendingEvents();
    };
    auto labelsOnly = [&] {
        for (int i = 0; i < 100; ++i)
            benchmark::DoNotOptimize(med::formatFileSizeLabel(i));
    };
    double burstTime = 0, labelTime = 0;
    for (auto _ : state) {
        burstTime += lumi_bench::timeOf(burst);
        labelTime += lumi_bench::timeOf(labelsOnly);
    }
    state.counters["vs_label_only"] = burstTime / labelTime;
    state.counters["ms_per_100_events"] = burstTime / state.iterations() * 1e3;
    // Sampled once, after the last burst: 1 means that events were still queued when processing
    // returned.
    state.counters["pending_after"] = wxTheApp->HasPendingEvents() ? 1 : 0;
}
BENCHMARK(BM_ThumbTrackBurst)->Unit(benchmark::kMillisecond);

}  // namespace
