// DVD menus against the same disc without them, in one run: three titles of 6 s with three
// menu pages of 2 s (highlight layer, spumux) against the three titles alone. The menus
// should cost no more than encoding their own background seconds at the engine's title rate:
// goal `menus_over_title_rate` (extra processor time, helpers included, over the time of as
// many title seconds) <= 1.2, from the least of three runs of each; the same of wall time
// beside it.
// Run `build/bin/quorvane_dvd_menu_bench`.
#include <algorithm>
#include <chrono>
#include <string>

#include <sys/resource.h>

#include <benchmark/benchmark.h>

#include "quorvane.h"

#include "bench_files.h"

namespace {

using quorvanebench::folder;
using quorvanebench::run;

constexpr int kTitles = 3;
constexpr double kTitleSeconds = 6;
constexpr int kPages = 3;
constexpr double kMenuSeconds = 2;

std::string num(double v) { return std::to_string(v); }

std::string track(double seconds, const std::string& item, const std::string& place = "") {
    return "<track duration=\"" + num(seconds) + "\" start=\"0\" index=\"0\" enabled=\"1\" " +
           place + ">" + item + "</track>";
}

/// A moving test picture, so that the encoder has real work.
const std::string& clip() {
    static std::string path = [] {
        std::string p = folder() + "/clip.mkv";
        run("ffmpeg -y -loglevel error -f lavfi -i testsrc2=s=720x576:r=25:d=" +
            num(kTitleSeconds) + " -c:v ffv1 " + p);
        return p;
    }();
    return path;
}

std::string video(double seconds) {
    return "<video duration=\"" + num(seconds) + "\" starttime=\"0\" src=\"" + clip() +
           "\" rotation=\"0\" mirrorvertical=\"0\" mirrorhorizontal=\"0\"/>";
}

std::string blank(double seconds, const char* color) {
    return "<filter duration=\"" + num(seconds) +
           "\" src=\"/opt/lumivista/filter/blank/filter_blank.filter\"><string name=\"skinpath\" "
           "value=\"file:///c:/\"/><string name=\"backgroundType\" value=\"bt_singlecolor\"/>"
           "<string name=\"color\" value=\"" +
           color + "\"/></filter>";
}

std::string menus() {
    std::string s = "<menus default=\"main\">";
    const std::string entries = "<entry rgb=\"#ff0000\"/><entry rgb=\"#00ff00\"/>"
                                "<entry rgb=\"#0000ff\"/><entry rgb=\"#000000\"/>";
    const std::string scheme = "<color-scheme><entry index=\"0\" alpha=\"11\"/><entry index=\"1\" "
                               "alpha=\"11\"/><entry index=\"2\" alpha=\"11\"/><entry index=\"3\" "
                               "alpha=\"0\"/></color-scheme>";
    for (int p = 0; p < kPages; ++p) {
        const std::string id = p == 0 ? "main" : "page" + std::to_string(p);
        s += "<menu id=\"" + id + "\"><palette>" + entries + "</palette><color-schemes>" + scheme +
             scheme + scheme + "</color-schemes><background loop=\"true\"><video infile-id=\"bg" +
             std::to_string(p) + "\"/><subpicture infile-id=\"hover\"><rgb-index-map>" +
             "<entry rgb=\"#ffff0000\"/><entry rgb=\"#ff00ff00\"/><entry rgb=\"#ff0000ff\"/>"
             "<entry rgb=\"#00000000\"/></rgb-index-map>" + scheme +
             "</subpicture><audio infile-id=\"bg" + std::to_string(p) + "\"/></background>" +
             "<buttons default=\"b0\">";
        for (int b = 0; b < kTitles; ++b)
            s += "<button id=\"b" + std::to_string(b) + "\"><display-rect x=\"72\" y=\"" +
                 std::to_string(114 + 116 * b) +
                 "\" width=\"180\" height=\"57\"/><color-scheme index=\"1\"/><action "
                 "key=\"enter\"><play playlist=\"main\" index=\"" +
                 std::to_string(b) + "\"/></action></button>";
        s += "</buttons></menu>";
    }
    return s + "</menus>";
}

std::string authoring(bool withMenus) {
    std::string lists, clips, plays;
    for (int i = 0; i < kTitles; ++i) {
        const std::string id = "m" + std::to_string(i);
        lists += "<videotracklist id=\"" + id + "_video\" duration=\"" + num(kTitleSeconds) +
                 "\">" + track(kTitleSeconds, video(kTitleSeconds)) +
                 "</videotracklist><audiotracklist id=\"" + id + "_audio\" duration=\"" +
                 num(kTitleSeconds) + "\"></audiotracklist>";
        clips += "<clip id=\"" + id + "\"><video src=\"#" + id + "_video\"/><audio src=\"#" + id +
                 "_audio\"/></clip>";
        plays += "<play clip=\"" + id + "\" menu-entry=\"true\"/>";
    }
    return "<moviedisc><display-system format=\"dvd\" aspect-ratio=\"4:3\" norm=\"pal\"/><infile>" +
           lists + "</infile><clips>" + clips + "</clips><playlists><playlist id=\"main\">" +
           plays + "</playlist></playlists><label>dvd</label>" + (withMenus ? menus() : "") +
           "</moviedisc>";
}

/// Processor seconds of this process (its render threads too) and its ended children.
double processorSeconds() {
    double total = 0;
    for (int who : {RUSAGE_SELF, RUSAGE_CHILDREN}) {
        rusage usage{};
        getrusage(who, &usage);
        total += double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                 double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    }
    return total;
}

struct Cost {
    double wall = 1e9;
    double processor = 1e9;
};

/// Wall and processor seconds of one encoding into a fresh folder; negative on failure.
Cost encodeCost(const std::string& text, quorvane_context* context) {
    const std::string temp = folder() + "/out";
    run("rm -rf '" + temp + "' && mkdir '" + temp + "'");
    const double processorBefore = processorSeconds();
    const auto start = std::chrono::steady_clock::now();
    const int ok = MovieDisc_encode(text.c_str(), "file:///C:/", temp.c_str(), "", "", "", 0, 0,
                                    nullptr, nullptr, context);
    Cost cost;
    cost.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    cost.processor = processorSeconds() - processorBefore;
    if (!ok)
        cost.wall = cost.processor = -1;
    return cost;
}

void BM_MenusAgainstTitlesAlone(benchmark::State& state) {
    quorvane_context* context = MovieDisc_createContext(nullptr, 0);
    for (int p = 0; p < kPages; ++p) {
        const std::string id = "bg" + std::to_string(p);
        context->vtbl->registerInfile(
            context, id.c_str(),
            ("<infile><videotracklist duration=\"" + num(kMenuSeconds) + "\">" +
             track(kMenuSeconds, video(kMenuSeconds)) + "</videotracklist></infile>")
                .c_str());
    }
    std::string hover;
    for (int b = 0; b < kTitles; ++b)
        hover += track(1, blank(1, "#FF0000"),
                       "x=\"0.1\" y=\"" + num(0.2 + 0.2 * b) + "\" width=\"0.25\" height=\"0.1\"");
    context->vtbl->registerInfile(
        context, "hover", ("<infile><videotracklist duration=\"1\">" + hover +
                           "</videotracklist></infile>")
                              .c_str());
    // The least of the iterations of each, taken in turn, so that a busy machine disturbs
    // both alike; processor time (helpers included) is the steadier measure there.
    Cost alone, menus;
    for (auto _ : state) {
        const Cost a = encodeCost(authoring(false), context);
        const Cost m = encodeCost(authoring(true), context);
        if (a.wall < 0 || m.wall < 0) {
            state.SkipWithError("the encoding failed");
            break;
        }
        alone = {std::min(alone.wall, a.wall), std::min(alone.processor, a.processor)};
        menus = {std::min(menus.wall, m.wall), std::min(menus.processor, m.processor)};
    }
    context->vtbl->release(context);
    auto overTitleRate = [](double titles, double withMenus) {
        return (withMenus - titles) / (kPages * kMenuSeconds * titles / (kTitles * kTitleSeconds));
    };
    state.counters["titles_alone_s"] = alone.wall;
    state.counters["with_menus_s"] = menus.wall;
    state.counters["titles_alone_cpu_s"] = alone.processor;
    state.counters["with_menus_cpu_s"] = menus.processor;
    state.counters["menus_over_title_rate"] = overTitleRate(alone.processor, menus.processor);
    state.counters["wall_menus_over_title_rate"] = overTitleRate(alone.wall, menus.wall);
}
BENCHMARK(BM_MenusAgainstTitlesAlone)->Iterations(3)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
