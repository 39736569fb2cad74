// Restoring the subtitles' anchors as re-applying the durations does
// (`collectSubtitlePositions`, the slides re-timed, `restoreSubtitlePositions`)
// on n pictures with n subtitles, half of them picture information, against
// a plain pass that shifts each subtitle by an offset stored beforehand
// ("vs_plain_pass"; the goal: within 3). "ns_per_subtitle" at 1000 and 2000
// shows the growth, which must stay near linear: a resize does this on every
// mouse move. Run under a display (xvfb-run -a).

#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <wx/frame.h>

#include "graphics/graphic_container.h"
#include "med/shell/movie_editor_app.h"
#include "med/timeline/subtitle_position.h"
#include "med/timeline/track_list_box.h"
#include "med/timeline/track_list_box_lane_row.h"
#include "med/timeline_items/track_list_box_picture_item.h"
#include "med/timeline_items/track_list_box_subtitle_item.h"
#include "med/timeline_items/track_list_box_video_item_resolver.h"
#include "med/widgets/skin_manager.h"
#include "support/bench_app.h"
#include "support/bench_editor_app.h"

namespace {

using lumi_bench::CBenchTrackListBox;

void BM_RestoreSubtitlePositions(benchmark::State& state) {
    if (!lumi_bench::startBenchApp("med_subtitle_bench")) {
        state.SkipWithError("no display");
        return;
    }
    const int count = static_cast<int>(state.range(0));
    peru::P<med::CMovieEditorApp> app = lumi_bench::makeBenchEditorApp(LUMI_PROGRAM_DATA_DIR);
    auto* frame = new wxFrame(nullptr, wxID_ANY, "bench");
    auto* box = new CBenchTrackListBox(frame, nullptr, app,
                                       peru::newObject<med::CSkinManager>(wxFileName::DirName(
                                           LUMI_PROGRAM_DATA_DIR "/skins/default")));
    box->getItemResolver()->stop();

    std::vector<peru::P<med::CTrackListBoxPictureItem>> pictures;
    for (int i = 0; i < count; ++i)
        pictures.push_back(box->addPicture(wxFileName("/pictures/p.jpg"), 4, -1, false));
    med::CTrackListBoxSubtitleRow& row = box->getSubtitleRow();
    std::vector<peru::P<med::CTrackListBoxSubtitleItem>> subtitles;
    for (int i = 0; i < count; ++i) {
        const double from = pictures[i]->getFrom();
        const bool information = i % 2 == 0;
        auto subtitle = peru::newObject<med::CTrackListBoxSubtitleItem>(
            box, &row, graphics::CGraphicDocument::create(), information ? from : from + 1,
            information ? from + 4 : from + 3, false);
        if (information)
            subtitle->setSpecialUse(med::kPictureInformationSubtitle);
        // Straight into the list: the lanes are laid out once below.
        row.med::CDynamicRowListBoxRowImpl::addItem(subtitle.get());
        subtitles.push_back(subtitle);
    }
    row.layoutLanes();

    // Every picture half a second longer, so each subtitle moves.
    auto retime = [&](double slide) {
        for (int i = 0; i < count; ++i) {
            pictures[i]->setFrom(i * slide);
            pictures[i]->setTo((i + 1) * slide);
        }
    };
    std::vector<double> offsets(subtitles.size());
    for (size_t i = 0; i < subtitles.size(); ++i)
        offsets[i] = i * 0.5;
    bool longer = false;
    auto ours = [&] {
        const auto positions = box->collectSubtitlePositions();
        longer = !longer;
        retime(longer ? 4.5 : 4);
        box->restoreSubtitlePositions(positions, false);
    };
    auto plain = [&] {
        longer = !longer;
        retime(longer ? 4.5 : 4);
        const double sign = longer ? 1 : -1;
        for (size_t i = 0; i < subtitles.size(); ++i) {
            med::CTrackListBoxSubtitleItem& subtitle = *subtitles[i];
            subtitle.setFrom(subtitle.getFrom() + sign * offsets[i]);
            subtitle.setTo(subtitle.getTo() + sign * offsets[i]);
        }
    };
    ours();
    ours();
    double oursTime = 0, plainTime = 0;
    for (auto _ : state) {
        for (int round = 0; round < 10; ++round) {
            oursTime += lumi_bench::timeOf(ours);
            plainTime += lumi_bench::timeOf(plain);
        }
    }
    state.counters["vs_plain_pass"] = oursTime / plainTime;
    state.counters["ns_per_subtitle"] = oursTime / (10.0 * state.iterations() * count) * 1e9;
    frame->Destroy();
}
BENCHMARK(BM_RestoreSubtitlePositions)->Arg(1000)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
