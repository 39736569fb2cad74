// A full repaint of a timeline of 1000 pictures (their 128-pixel thumbnails
// already resolved), 999 transitions, 1000 subtitles and 200 music effects,
// unwrapped and wrapped, against a plain drawing of the same visible
// thumbnails and rectangles with wxDC::DrawBitmap and DrawRectangle into a
// memory DC of the same size. Goals: a repaint with the strips cached within
// 1.5 times the plain drawing ("vs_plain_cached"), the first repaint after a
// zoom step (which drops every strip) within 4 times ("vs_plain_after_zoom").
// One resize step of a slide in the middle (limits, ripple of the later
// slides, the subtitles following them) under 16 ms ("ms_per_resize_step").
// "rows_share_of_cached" is the part of a cached repaint that the rows and
// their items take. Run under a display (xvfb-run -a).
#include <algorithm>
#include <vector>

#include <benchmark/benchmark.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>

#include "graphics/graphic_container.h"
#include "med/effects/plugin_item.h"
#include "med/row_list_box/dynamic_row_list_box_row_impl.h"
#include "med/timeline/track_list_box_lane_row.h"
#include "med/timeline_items/track_list_box_item_resolver_command_event.h"
#include "med/timeline_items/track_list_box_music_item.h"
#include "med/timeline_items/track_list_box_picture_item.h"
#include "med/timeline_items/track_list_box_subtitle_item.h"
#include "med/timeline_items/track_list_box_video_item_resolver.h"
#include "med/timeline_items/track_list_box_video_transition_item.h"
#include "med/widgets/skin_manager.h"
#include "support/bench_app.h"
#include "support/bench_editor_app.h"

namespace {

constexpr int kPictures = 1000;
constexpr int kMusicEffects = 200;
constexpr double kZoom = 20;
const wxSize kClient(1280, 400);

/// The timeline with the resize state of its base reachable.
class CPaintBenchBox : public lumi_bench::CBenchTrackListBox {
public:
    using CBenchTrackListBox::CBenchTrackListBox;
    void holdEndEdge(med::CDynamicRowListBoxRowItem* item) {
        m_activeItem.item = item;
        m_activeItem.row = 2;
        m_resizeStartEdge = false;
        beginResize();
    }
    /// The row list box's own part of a repaint: rows, ghosts and overlay.
    void paintRowsOnly(wxDC& dc) { CDynamicRowListBox::paintContent(dc); }
    void moveMouseTo(double seconds) { m_mouse = wxPoint(timeToPoints(seconds).front().x, 60); }
};

/// The timeline of the benchmark in a frame; destroyed with it.
struct STimeline {
    wxFrame* frame = nullptr;
    CPaintBenchBox* box = nullptr;
    peru::P<med::CMovieEditorApp> app;
    wxBitmap thumbnail;

    STimeline() {
        app = lumi_bench::makeBenchEditorApp(LUMI_PROGRAM_DATA_DIR);
        frame = new wxFrame(nullptr, wxID_ANY, "bench", wxPoint(0, 0), wxDefaultSize);
        frame->SetClientSize(kClient);
        box = new CPaintBenchBox(frame, nullptr, app,
                                 peru::newObject<med::CSkinManager>(
                                     wxFileName::DirName(LUMI_PROGRAM_DATA_DIR "/skins/default")));
        box->getItemResolver()->stop();
        box->SetSize(kClient);
        frame->Show();
        wxImage picture(128, 96);
        for (int y = 0; y < 96; ++y)
            for (int x = 0; x < 128; ++x)
                picture.SetRGB(x, y, x * 2, y * 2, 128);
        thumbnail = wxBitmap(picture);

        box->beginUpdate();
        for (int i = 0; i < kPictures; ++i) {
            if (i > 0)
                box->addTransition(nullptr, 1);
            const auto item = box->addPicture(wxFileName("/pictures/p.jpg"), 4, -1, false);
            med::CTrackListBoxItemResolverCommandEvent resolved(
                med::kResolverResultCommand, peru::P<med::CTrackListBoxVideoItem>(item.get()));
            resolved.addThumbnail(0, picture);
            item->applyResolvedData(resolved);
        }
        for (int i = 0; i < kPictures; ++i)
            box->addSubtitleElements({}, i * 5 + 1, 2, false);
        for (int i = 0; i < kMusicEffects; ++i)
            box->addMusicEffect(wxFileName("/fx/bell.wav"), i * 25 + 2, 3, "bell", "Bell");
        box->endUpdate();
        box->setZoom(kZoom);
        box->handleSize();
    }
    ~STimeline() { frame->Destroy(); }
};

/// Items of the slides, subtitle and music rows that the window shows.
struct SVisible {
    int pictures = 0;
    int rectangles = 0;
};

SVisible countVisible(med::CTrackListBox& box) {
    std::vector<std::pair<double, double>> ranges;
    if (box.isWrapMode()) {
        const int lines =
            std::min<int>(box.getLineCount(), kClient.y / std::max(box.getLinesHeight(), 1) + 1);
        const auto all = box.getLines();
        for (int i = 0; i < lines && i < static_cast<int>(all.size()); ++i)
            ranges.push_back(all[i]);
    } else {
        ranges.emplace_back(box.timeAt(0, 0), box.timeAt(kClient.x, 0));
    }
    SVisible visible;
    for (const auto& item : box.getItemsSortedByStart()) {
        for (const auto& [from, to] : ranges) {
            if (item->getTo() < from || item->getFrom() > to)
                continue;
            if (med::toTrackListBoxPictureItem(item.get()))
                ++visible.pictures;
            else
                ++visible.rectangles;
            break;
        }
    }
    return visible;
}

void BM_TimelineRepaint(benchmark::State& state) {
    if (!lumi_bench::startBenchApp("med_timeline_paint_bench")) {
        state.SkipWithError("no display");
        return;
    }
    STimeline timeline;
    CPaintBenchBox& box = *timeline.box;
    box.setWrapMode(state.range(0) != 0);
    box.handleSize();

    wxBitmap target(kClient, 24);
    wxMemoryDC dc(target);
    auto ours = [&] { box.paintContent(dc); };
    auto rowsOnly = [&] { box.paintRowsOnly(dc); };
    const SVisible visible = countVisible(box);
    const wxBitmap shown = wxBitmap(timeline.thumbnail.ConvertToImage().Scale(86, 65));
    auto plain = [&] {
        dc.SetBackground(*wxBLACK_BRUSH);
        dc.Clear();
        for (int i = 0; i < visible.pictures; ++i)
            dc.DrawBitmap(shown, (i * 100) % kClient.x, 30 + (i * 100 / kClient.x) % 3 * 100);
        dc.SetPen(*wxBLACK_PEN);
        dc.SetBrush(*wxGREEN_BRUSH);
        for (int i = 0; i < visible.rectangles; ++i)
            dc.DrawRectangle((i * 40) % kClient.x, 110 + (i * 40 / kClient.x) % 5 * 20, 40, 20);
    };
    double zoom = kZoom;
    auto stepZoom = [&] {
        zoom = zoom == kZoom ? kZoom * 1.25 : kZoom;
        box.setZoom(zoom);
    };
    ours();
    plain();
    double cachedTime = 0, afterZoomTime = 0, plainTime = 0, rowsTime = 0;
    for (auto _ : state) {
        for (int round = 0; round < 5; ++round) {
            stepZoom();
            afterZoomTime += lumi_bench::timeOf(ours);
            cachedTime += lumi_bench::timeOf(ours);
            plainTime += lumi_bench::timeOf(plain);
            rowsTime += lumi_bench::timeOf(rowsOnly);
        }
    }
    state.counters["vs_plain_cached"] = cachedTime / plainTime;
    state.counters["vs_plain_after_zoom"] = afterZoomTime / plainTime;
    // How much of the cached repaint is the rows' and items' own painting.
    state.counters["rows_share_of_cached"] = rowsTime / cachedTime;
    state.counters["visible_pictures"] = visible.pictures;
    state.counters["visible_rectangles"] = visible.rectangles;
    state.counters["ms_per_cached_paint"] = cachedTime / (5.0 * state.iterations()) * 1e3;
}
BENCHMARK(BM_TimelineRepaint)->ArgName("wrapped")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_TimelineResizeStep(benchmark::State& state) {
    if (!lumi_bench::startBenchApp("med_timeline_paint_bench")) {
        state.SkipWithError("no display");
        return;
    }
    STimeline timeline;
    CPaintBenchBox& box = *timeline.box;
    // The picture in the middle: slides row index 2 × 500.
    med::CDynamicRowListBoxRowItem* slide = box.getSlidesRow().getItem(2 * kPictures / 2).get();
    const double from = slide->getFrom();
    box.holdEndEdge(slide);
    bool longer = false;
    auto step = [&] {
        longer = !longer;
        box.moveMouseTo(from + (longer ? 6 : 4));
        box.resizeToMouse();
    };
    step();
    double total = 0;
    for (auto _ : state)
        total += lumi_bench::timeOf(step);
    box.endResize(true);
    state.counters["ms_per_resize_step"] = total / state.iterations() * 1e3;
}
BENCHMARK(BM_TimelineResizeStep)->Unit(benchmark::kMillisecond);

}  // namespace
