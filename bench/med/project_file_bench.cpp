// Saving and opening a large project: 1,000 pictures with custom Ken Burns,
// 999 transitions, 300 subtitles and 20 recordings. In the same run TinyXML
// prints and parses the same bytes, and `stat` runs on the same files. The
// counters "vs_tinyxml_print" (writer against the print) and
// "vs_tinyxml_parse_stat" (`loadState` against the parse plus the stats) are
// the ratios of the times per pass. A second benchmark applies the read show
// to a real timeline ("apply_seconds", the goal: under 1). Run under a display
// (xvfb-run -a).
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <tinyxml.h>
#include <wx/filename.h>
#include <wx/frame.h>

#include "graphics/graphic_container.h"
#include "med/effects/ken_burns.h"
#include "med/effects/ken_burns_params.h"
#include "med/effects/plugin_item.h"
#include "med/effects/text_effect.h"
#include "med/music/music_manager.h"
#include "med/project/project_settings.h"
#include "med/project/project_settings_reader.h"
#include "med/project/project_state_apply.h"
#include "med/project/project_xml_writer.h"
#include "med/timeline/track_list_box.h"
#include "med/timeline_items/track_list_box_video_item_resolver.h"
#include "med/widgets/skin_manager.h"
#include "support/bench_app.h"
#include "support/bench_editor_app.h"

namespace {

using lumi_bench::CBenchTrackListBox;

// Paths of everything on disk that the benchmarks use. All of it lies under folder, so removing
// that one folder cleans up.
struct SBenchShow {
    std::string folder;
    std::vector<wxFileName> pictures;
    std::vector<wxFileName> recordings;
    wxFileName projectFile;
};

SBenchShow makeShowFiles() {
    SBenchShow show;
    // The process id keeps simultaneous runs apart. Both benchmarks of one process get the same
    // folder name, which works because the first removes its folder before the second creates it.
    show.folder = std::filesystem::temp_directory_path().string() + "/lumi-project-bench-" +
                  std::to_string(getpid());
    std::filesystem::create_directories(show.folder + "/pictures");
    std::filesystem::create_directories(show.folder + "/Show");
    show.projectFile = wxFileName(show.folder + "/Show.sedprj");
    for (int i = 0; i < 1000; ++i) {
        const std::string path = show.folder + "/pictures/picture " + std::to_string(i) + ".jpg";
        // One byte, not an image: the stat calls of the peer need only a path that exists.
        std::ofstream(path) << "x";
        show.pictures.emplace_back(path);
    }
    for (int i = 0; i < 20; ++i) {
        const std::string path = show.folder + "/Show/recording" + std::to_string(i) + ".wav";
        std::ofstream(path) << "x";
        show.recordings.emplace_back(path);
    }
    return show;
}

// Builds the whole project with a new writer and returns its text, so repeated calls do the same
// work and can be timed. The transition, the Ken Burns parameters and the subtitle document are
// shared by all items that use them.
wxString writeShow(const SBenchShow& show, const peru::P<med::CPluginItem>& transition,
                   const peru::P<med::CKenBurnsParams>& kenBurns,
                   graphics::CGraphicDocument& subtitle) {
    peru::P<med::CXmlWriter> writer = med::createXmlWriter(true, 2);
    writer->setLog([](const wxString&) {});
    med::writeProjectSettings(*writer, med::SProjectSettings());
    // Pictures are placed 4 seconds apart, the last (i = 999) at 3996. A transition comes just
    // before its picture with the same time value; the first picture has none, hence 999
    // transitions.
    for (size_t i = 0; i < show.pictures.size(); ++i) {
        if (i > 0)
            writer->addTransition(transition, 4.0 * i, 1, true, false, 0);
        writer->addPicture(show.pictures[i], 4, 4.0 * i, 5, 0, *wxBLACK, true, false, true,
                           kenBurns.get());
    }
    // The subtitles keep the 4-second step of the pictures, from 0 to 1196, so they fall in the
    // first part of the show.
    for (int i = 0; i < 300; ++i)
        writer->addSubtitle(i, subtitle, 4.0 * i, 3, -1, 0);
    // Twenty recordings at steps of 10 run from 0 to 190.
    for (size_t i = 0; i < show.recordings.size(); ++i)
        writer->addRecording(show.recordings[i], 10.0 * i, 5, true, 1);
    return writer->toXmlText();
}

/// The show's files and the objects its items share; the files go with it.
struct SBenchContent {
    // Members are initialized in the order of their declaration, so the files exist first. The
    // transition is loaded and the custom movement set here, before anyone can call write().
    SBenchContent()
        : show(makeShowFiles()),
          transition(med::CAnimationItem::create()),
          kenBurns(med::createKenBurnsParams(med::kKenBurnsCustom)),
          subtitle(graphics::CGraphicDocument::create()) {
        transition->load(LUMI_PROGRAM_DATA_DIR "/animations/transition_crossfade.xml");
        kenBurns->setStart(0.1, 0.2, 0.3);
        kenBurns->setEnd(0.4, 0.5, 0.6);
    }
    // The files last exactly as long as this object, so it has to outlive every load and stat of
    // their paths.
    ~SBenchContent() { std::filesystem::remove_all(show.folder); }

    wxString write() const { return writeShow(show, transition, kenBurns, *subtitle); }

    SBenchShow show;
    peru::P<med::CAnimationItem> transition;
    peru::P<med::CKenBurnsParams> kenBurns;
    peru::P<graphics::CGraphicDocument> subtitle;
};

void BM_ProjectSaveAndOpen(benchmark::State& state) {
    if (!lumi_bench::startBenchApp("med_project_bench")) {
        state.SkipWithError("no display");
        return;
    }
    const SBenchContent content;
    const SBenchShow& show = content.show;
    const wxString text = content.write();
    // The buffer is kept in a variable so that its data stays valid during the copy below. Its
    // length counts bytes, not characters, as the peer and the byte counter need.
    const wxScopedCharBuffer utf8 = text.utf8_str();
    const std::string bytes(utf8.data(), utf8.length());
    TiXmlDocument peerDocument;
    // Parsed once before the loop, so the print timing covers printing alone.
    peerDocument.Parse(bytes.c_str(), nullptr, TIXML_ENCODING_UTF8);

    double writeTime = 0, printTime = 0, readTime = 0, parseTime = 0;
    for (auto _ : state) {
        // Times building the project as well as turning it into text, while the peer prints a
        // document that is already built.
        writeTime += lumi_bench::timeOf([&] {
            benchmark::DoNotOptimize(content.write());
        });
        printTime += lumi_bench::timeOf([&] {
            // A new printer for each pass, because a reused one would append to the text it
            // already holds.
            TiXmlPrinter printer;
            printer.SetIndent(" ");
            peerDocument.Accept(&printer);
            benchmark::DoNotOptimize(printer.Size());
        });
        readTime += lumi_bench::timeOf([&] {
            // A new reader for each pass, so no state carries over. The content comes from memory:
            // makeShowFiles only names Show.sedprj and does not create it.
            auto reader = peru::newObject<med::CSettingsReader>(show.projectFile, false);
            reader->setBytes(bytes);
            if (!reader->loadState())
                state.SkipWithError("the saved project was refused");
        });
        parseTime += lumi_bench::timeOf([&] {
            TiXmlDocument document;
            document.Parse(bytes.c_str(), nullptr, TIXML_ENCODING_UTF8);
            // After the parse the peer looks up the 1,000 pictures and 20 recordings, 1,020 stat
            // calls a pass. DoNotOptimize keeps the unused results from being dropped.
            struct stat status;
            for (const wxFileName& file : show.pictures)
                benchmark::DoNotOptimize(::stat(file.GetFullPath().utf8_str(), &status));
            for (const wxFileName& file : show.recordings)
                benchmark::DoNotOptimize(::stat(file.GetFullPath().utf8_str(), &status));
        });
    }
    // Here ours is on top, so lower is better: 30 ms against 20 ms gives 1.5.
    state.counters["vs_tinyxml_print"] = writeTime / printTime;
    state.counters["vs_tinyxml_parse_stat"] = readTime / parseTime;
    state.counters["bytes"] = double(bytes.size());
    // The ratios swing with the peer's short times on a busy machine; the
    // absolute times per pass show what moved.
    const double passes = double(state.iterations());
    // The sums are in seconds: 0.25 s of writing over 5 passes shows as 50 ms.
    state.counters["write_ms"] = 1000 * writeTime / passes;
    state.counters["print_ms"] = 1000 * printTime / passes;
    state.counters["load_ms"] = 1000 * readTime / passes;
    state.counters["parse_stat_ms"] = 1000 * parseTime / passes;
}
BENCHMARK(BM_ProjectSaveAndOpen)->Unit(benchmark::kMillisecond)->Iterations(5);

// Writes and loads the project once outside the timing, then measures only how long the loaded
// state takes to apply to the targets.
void BM_ProjectApply(benchmark::State& state) {
    if (!lumi_bench::startBenchApp("med_project_bench")) {
        state.SkipWithError("no display");
        return;
    }
    const SBenchContent content;
    auto reader = peru::newObject<med::CSettingsReader>(content.show.projectFile, false);
    reader->setText(content.write());
    // The loop below uses the state of this reader, so a refused load has to end the benchmark
    // before any window is made.
    if (!reader->loadState()) {
        state.SkipWithError("the saved project was refused");
        return;
    }

    peru::P<med::CMovieEditorApp> app = lumi_bench::makeBenchEditorApp(LUMI_PROGRAM_DATA_DIR);
    auto* frame = new wxFrame(nullptr, wxID_ANY, "bench");
    // The box is a child of the frame, which deletes it; nothing here may delete it separately.
    auto* box = new CBenchTrackListBox(frame, nullptr, app,
                                       peru::newObject<med::CSkinManager>(wxFileName::DirName(
                                           LUMI_PROGRAM_DATA_DIR "/skins/default")));
    box->getItemResolver()->stop();
    // These locals keep the music manager and the text effect alive for the whole loop, since
    // targets is given plain pointers from get().
    auto music = peru::newObject<med::CMusicManager>();
    auto effect = peru::newObject<med::CTextEffect>();
    med::SProjectTargets targets;
    targets.trackList = box;
    targets.musicList = music.get();
    targets.textEffect = effect.get();
    targets.recordingCopyFolder = wxFileName::DirName(content.show.folder + "/Recording");
    peru::P<med::CAnimationItem> transition = content.transition;
    // Ignores the name it is asked for and returns the one loaded crossfade, so no catalogue of
    // transitions has to be set up. The lambda holds its own reference to the item.
    targets.findTransition = [transition](const wxString&) { return transition; };

    double seconds = 0;
    // Each pass applies the same state to the same targets with no reset between, so the second
    // and third start with a box that has already been through an apply.
    for (auto _ : state)
        seconds += lumi_bench::timeOf([&] { med::applyProjectState(reader->getState(), targets); });
    // Mean seconds of one pass: 1.5 s in total over 3 passes gives 0.5, which meets the goal.
    state.counters["apply_seconds"] = seconds / double(state.iterations());
    // Takes the track list box with it, so box must not be used after this.
    frame->Destroy();
}
BENCHMARK(BM_ProjectApply)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
