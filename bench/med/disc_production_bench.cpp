// A 10-second PAL DVD of three pictures produced by the DVD creator, once
// directly with a listener that ignores every report and once through the
// disc production dialog (encode thread, listener bridge, events, 100 ms
// waits; the burn answers at once), in turns in the same run (counter
// "ratio": the dialog's best wall time over the direct one, of 3 pairs; goal
// below 1.03). Run under a display (xvfb-run -a).
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>
#include <wx/frame.h>
#include <wx/timer.h>
#include <wx/xrc/xmlres.h>

#include "brm/filesystem/dvd/disc_creator.h"
#include "brm/filesystem/i_disc_creator.h"
#include "brm/filesystem/i_disc_creator_listener.h"
#include "common/anvil/wx/project_write_event.h"
#include "med/production/disc/anvil_handler.h"
#include "med/production/disc/no_menu_content_producer.h"
#include "med/production/status/moviedisc_encode_status_dialog.h"
#include "med/widgets/skin_manager.h"
#include "peru/array.h"
#include "peru/uri_to_path.h"
#include "peru/win32/utf8_text.h"
#include "support/bench_app.h"
#include "support/paired_runs.h"
#include "support/run_program.h"

namespace {

/// Hears nothing; never aborts.
class CNullListener : public peru::CObject, public virtual brm::filesystem::IDiscCreatorListener {
public:
    // Every report has an empty body, so the direct run's time holds the calls to the listener but
    // no handling of them.
    void onStreamStarted(const peru::String&, int32_t, int32_t, int32_t) override {}
    void onStreamFinished(const peru::String&, int32_t, int32_t, int32_t) override {}
    void onEncodingFinished() override {}
    void onStreamProgress(const peru::String&, int32_t, int32_t, double) override {}
    void onStreamPicture(const peru::String&, int32_t, int32_t, int32_t, const uint32_t*,
                         int32_t) override {}
    void onStreamWork(const peru::String&, int32_t, int32_t) override {}
    // A constant false lets the creator run to its end, as the dialog run also must for the pair
    // to be comparable.
    bool isAborted() override { return false; }
    void onProgress(double, double) override {}
    void onStreamFilesWritten(const peru::String&, int32_t, peru::IArray*) override {}
};

/// A DVD with room whose burn finishes at once.
class CInstantBurner : public med::CAnvilHandler {
public:
    // The ull suffix makes the product 64-bit: 4500 * 1048576 is 4718592000, which does not fit in
    // 32 bits.
    uint64_t getFreeBytesOnDisc(int32_t) override { return 4500ull * 1048576; }
    bool burnVideoTs(int32_t, const wxFileName&, wxEvtHandler* target, double,
                     const wxString&) override {
        // The event is queued, not handled here: AddPendingEvent stores a clone, so passing a
        // temporary is fine, and the target hears of the end only once its event loop runs, after
        // this call has returned true.
        target->AddPendingEvent(common::anvil::wx::CProjectWriteEvent(
            common::anvil::wx::EVT_PROJECT_WRITE_FINISHED, -1, 3.0, true));
        return true;
    }
};

// The scratch folder and the inputs shared by both ways of producing. The constructor leaves
// skins, burner and frame empty; the benchmark must set them before produce(true), while
// produce(false) does not use them.
struct SSetting {
    SSetting() {
        // mkdtemp writes the unique ending into this buffer, so it has to be a writable array and
        // not a pointer to a literal.
        char pattern[] = "/tmp/lumi-disc-bench-XXXXXX";
        folder = mkdtemp(pattern);
        for (const char* name : {"drives", "out", "tmp", "filter", "animations", "themes"})
            std::filesystem::create_directories(folder + "/" + name);
        setenv("DSKB_VIRTUAL_DRIVES", (folder + "/drives").c_str(), 1);
        // The tracks start at 0, 3.3 and 6.6 s and last 3.4 s each, so neighbours overlap by 0.1 s
        // and the last one ends at 6.6 + 3.4 = 10 s, the duration given to the track list below.
        for (int i = 0; i < 3; ++i) {
            const std::string picture = folder + "/p" + std::to_string(i) + ".jpg";
            lumi_bench::runProgram({"convert", "-size", "640x480",
                                    i % 2 ? "gradient:#2040D0-#F0E0A0" : "gradient:#D04020-#20A040",
                                    picture});
            video += "<track duration=\"3.4\" start=\"" + std::to_string(i * 3.3) +
                     "\" index=\"0\" enabled=\"1\"><filter duration=\"3.4\" "
                     "src=\"kenburns/anim_kenburns.seq\"><boolean name=\"enableshadow\" "
                     "value=\"0\"/><uri name=\"first\" value=\"file://" +
                     picture + "\"/></filter></track>";
        }
        // Until here video holds bare track elements; they can be wrapped only after the loop has
        // added the last one.
        video = "<infile><videotracklist duration=\"10\" id=\"v\">" + video +
                "</videotracklist></infile>";
    }
    ~SSetting() { std::filesystem::remove_all(folder); }

    // Builds the content anew for each production, so no run gets a tree that an earlier one has
    // used. The audio track list is 10 s long but has no tracks.
    peru::P<brm::discmenuxml::CContent> content() const {
        return peru::newObject<med::CNoMenuContentProducer>(
                   true, false, false, false, wxString::FromUTF8(video),
                   "<infile><audiotracklist duration=\"10\" id=\"a\"/></infile>")
            ->produce();
    }
    // The slash added at the end makes each name a folder URI; pass folder names only.
    peru::P<peru::IURI> uri(const std::string& name) const {
        return peru::pathToURIViaSystem(peru::win32::fromUTF8Bytes(folder + "/" + name + "/"));
    }

    // Success is judged differently on the two paths: the direct one looks for the finished VOB on
    // disk, the dialog one returns what runDiscProduction reports.
    bool produce(bool throughDialog) {
        if (!throughDialog) {
            // Emptying the output first keeps the check below honest: otherwise the VOB of an
            // earlier run would pass for the result of this one.
            std::filesystem::remove_all(folder + "/out");
            std::filesystem::create_directories(folder + "/out");
            auto listener = peru::newObject<CNullListener>();
            // The raw pointers come from temporaries that live until the end of this full
            // expression, so they hold for the whole create call but must not be used after it.
            brm::filesystem::dvd::createDiscCreator()->create(
                uri("out").get(), uri("tmp").get(), peru::newObject<peru::CArray>().get(),
                peru::newObject<peru::CArray>().get(), uri("filter").get(), uri("animations").get(),
                uri("themes").get(), content().get(), 0, 0, listener.get());
            return std::filesystem::exists(folder + "/out/VIDEO_TS/VTS_01_1.VOB");
        }
        auto* dialog = new med::CMoviediscEncodeStatusDialog(frame, skins.get(), burner.get());
        // Nobody is there to press a button, so a 10 ms timer ends the dialog's modal state
        // whenever it finds one. The IsModal test is needed because EndModal may be called only on
        // a dialog that is being shown modally.
        wxTimer closer;
        closer.Bind(wxEVT_TIMER, [dialog](wxTimerEvent&) {
            if (dialog->IsModal())
                dialog->EndModal(wxID_OK);
        });
        closer.Start(10);
        const bool done = dialog->runDiscProduction(0, 0, content(), "BENCH", false);
        // Destroy defers the deletion to idle time. The timer, which holds the dialog's pointer,
        // goes at the return below and so cannot fire on a deleted dialog.
        dialog->Destroy();
        return done;
    }

    std::string folder;
    std::string video;
    peru::P<med::CSkinManager> skins;
    peru::P<CInstantBurner> burner;
    wxFrame* frame = nullptr;
};

void BM_DvdDirectAndThroughDialog(benchmark::State& state) {
    if (!lumi_bench::startBenchApp("med_disc_production_bench")) {
        state.SkipWithError("no display");
        return;
    }
    // Handlers and resources are loaded once, before the first dialog and outside the pairs, so
    // their cost does not count against the dialog.
    wxXmlResource::Get()->InitAllHandlers();
    wxXmlResource::Get()->Load(LUMI_PROGRAM_DATA_DIR "/skins/default/med.xrc");
    SSetting setting;
    setting.skins = peru::newObject<med::CSkinManager>(
        wxFileName::DirName(LUMI_PROGRAM_DATA_DIR "/skins/default"));
    setting.burner = peru::newObject<CInstantBurner>();
    setting.frame = new wxFrame(nullptr, wxID_ANY, "editor");
    for (auto _ : state)
        lumi_bench::reportBestPairs(
            state, 3, [&](bool throughDialog) { return setting.produce(throughDialog); });
    setting.frame->Destroy();
}

// One iteration is enough because its body already makes the 3 pairs. With UseManualTime the
// library reports the time handed to it through the state instead of its own clock's.
BENCHMARK(BM_DvdDirectAndThroughDialog)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
