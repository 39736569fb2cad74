// med/file_production_bench.cpp: a 30-second 1080p slideshow produced through the
// render worker, once directly and once through the file production dialog with its
// progress listener, events and dispatch, in turns in the same run (counter "ratio":
// the dialog's best wall time over the direct one, of 3 pairs; goal below 1.03). Run
// under a display (xvfb-run -a).
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>
#include <wx/frame.h>
#include <wx/xrc/xmlres.h>

#include "med/production/status/encode_status_dialog.h"
#include "med/production/status/moviedisc_encode_process.h"
#include "med/widgets/skin_manager.h"
#include "mge/i_graph_builder_factory.h"
#include "mge/moviedisc/graph_builder_factory.h"
#include "peru/uri_to_path.h"
#include "peru/win32/utf8_text.h"
#include "support/bench_app.h"
#include "support/paired_runs.h"
#include "support/slideshow_movie.h"
#include "tlm_kvr.h"

namespace {

// Length of the show in seconds; it feeds the progress listener and the size estimate, so it must
// match the three 10 s pictures.
constexpr double kSeconds = 30.0;

/// Three 1080p pictures of 10 s each, the framework context and the factory.
struct SSetting {
    SSetting() {
        char pattern[] = "/tmp/lumi-production-bench-XXXXXX";
        folder = mkdtemp(pattern);
        const lumi_bench::SSlideshowMovie movie = lumi_bench::writeSlideshowMovie(folder);
        video = movie.video;
        audio = movie.audio;
        kvr_create(&context);
        // Both plug-in modules are loaded into the context before the factory is built on it.
        for (const char* module : {"tlm_ffmpeg05.dll", "tlm_m2tsmux.dll"})
            kvr_loadPluginModule(context, module);
        factory = mge::moviedisc::createGraphBuilderFactory(context, nullptr);
    }
    ~SSetting() {
        // The factory was made from the context, so it is released first. Left to the member's own
        // destructor, it would go only after this body, when the context is already destroyed.
        factory = nullptr;
        kvr_destroy(context);
        std::filesystem::remove_all(folder);
    }
    // An empty name gives the scratch folder itself, with its closing slash; produce relies on
    // this for one of its arguments.
    peru::P<peru::IURI> uri(const std::string& name) const {
        return peru::pathToURIViaSystem(peru::win32::fromUTF8Bytes(folder + "/" + name));
    }
    mge::SVideoEncoderInfo videoRecord() const {
        mge::SVideoEncoderInfo v;
        v.width = 1920, v.height = 1080, v.bitrate = 15000000, v.maxBitrate = 25000000;
        v.frameRateNum = 25, v.frameRateDen = 1;
        // The text comes from the member string and not from a local, so it outlives the returned
        // record; video must not change while a record is in use. The audio record follows the
        // same rule.
        v.infile = video.c_str(), v.baseUri = "file:///C:/";
        return v;
    }
    mge::SAudioEncoderInfo audioRecord() const {
        mge::SAudioEncoderInfo a;
        a.bitrate = 192000, a.sampleRate = 48000, a.channelCount = 2, a.infile = audio.c_str();
        a.baseUri = "file:///C:/";
        return a;
    }

    /// One production through the worker; false when it did not finish.
    bool produce(bool throughDialog) {
        // Each run gets its own builder, but both ways write the same movie.mpg with the same
        // settings, so they differ only in the dialog and its listener.
        peru::P<mge::IGraphBuilder> builder = factory->createFfmpegGraphBuilder(
            true, uri("movie.mpg").get(), "mux.mpeg2", uri("").get(), false);
        // The direct run passes null for the listener and sets none in the video record, so no
        // progress work is in its time.
        if (!throughDialog)
            return builder->buildEncoder({videoRecord()}, {audioRecord()}, nullptr)->run(nullptr);
        // The dialog has to exist before the encoder is built, because the process listener that
        // goes into the video record is made with a pointer to it.
        auto* dialog = new med::CEncodeStatusDialog(frame, skins.get());
        mge::SVideoEncoderInfo v = videoRecord();
        v.processListener = peru::newObject<med::CMoviediscEncodeProcess>(dialog, false, kSeconds);
        peru::P<mge::IEncoder> encoder = builder->buildEncoder({v}, {audioRecord()}, nullptr);
        // The size argument is total bits per second over 8, times the length: 15200000 / 8 * 30 =
        // 57000000 bytes. The 15200000 covers the video's 15000000 and the audio's 192000, rounded
        // up.
        const bool done = dialog->runProduction(*builder, *encoder, *uri("movie.mpg"),
                                                int64_t(15200000 / 8 * kSeconds), false, false,
                                                med::SUploadRequest());
        dialog->Destroy();
        return done;
    }

    std::string folder;
    std::string video;
    std::string audio;
    // Owned by this struct: created in the constructor and destroyed in the destructor, after the
    // factory.
    kvr_context context = nullptr;
    peru::P<mge::IGraphBuilderFactory> factory;
    peru::P<med::CSkinManager> skins;
    wxFrame* frame = nullptr;
};

void BM_ProductionDirectAndThroughDialog(benchmark::State& state) {
    if (!lumi_bench::startBenchApp("med_production_bench")) {
        state.SkipWithError("no display");
        return;
    }
    wxXmlResource::Get()->InitAllHandlers();
    wxXmlResource::Get()->Load(LUMI_PROGRAM_DATA_DIR "/skins/default/med.xrc");
    SSetting setting;
    setting.skins = peru::newObject<med::CSkinManager>(
        wxFileName::DirName(LUMI_PROGRAM_DATA_DIR "/skins/default"));
    setting.frame = new wxFrame(nullptr, wxID_ANY, "editor");
    // The loop runs once; the repeats are the 3 pairs inside it, which share one setting, so the
    // movie's sources are written only once.
    for (auto _ : state)
        lumi_bench::reportBestPairs(
            state, 3, [&](bool throughDialog) { return setting.produce(throughDialog); });
    // The frame is a raw pointer that the setting does not free, so it is destroyed here, after
    // the last dialog that had it as parent.
    setting.frame->Destroy();
}

BENCHMARK(BM_ProductionDirectAndThroughDialog)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
