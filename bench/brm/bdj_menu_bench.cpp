// The disc's menu application in libbluray's Java runtime, on a 1920x1080 menu disc the
// creator writes: the time from bd_play to the overlay showing the first page (the first
// run starts the Java runtime, as a player's first disc does; later runs find it running),
// and from an arrow key to the overlay with the hover picture moved. Manual times are the
// flush of the overlay that showed it. Goals: the menu within 2 s, a key within 100 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>

#include "brm/filesystem/bluray/bdj_disc_fixture.h"
#include "support/bdj_menu_check.h"

namespace {

using namespace lumi_test;

constexpr std::chrono::milliseconds kLimit{30000};

struct SBenchDisc {
    CBdjDisc disc{1920, 1080, true};
    SDiscMenu menu = *readDiscMenu(disc.root());
    const SDiscMenuPage& page = *menu.find("mainpage");
    SDiscPicture hover[2] = {*decodePicture(disc.path("BDMV/JAR/res/img/") + page.buttons[0].hover),
                             *decodePicture(disc.path("BDMV/JAR/res/img/") + page.buttons[1].hover)};

    bool shows(const SBdjFrame& frame, int button) const {
        return frameShows(frame, hover[button], pixelRect(menu, page.buttons[size_t(button)]));
    }
};

SBenchDisc& benchDisc() {
    static SBenchDisc disc;
    return disc;
}

double seconds(std::chrono::steady_clock::time_point from,
               std::chrono::steady_clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

void firstMenu(benchmark::State& state) {
    SBenchDisc& disc = benchDisc();
    for (auto _ : state) {
        CBdjPlayer player(disc.disc.root());
        SBdjFrame frame;
        if (!player.play() ||
            !player.waitFrame(0, [&](const SBdjFrame& f) { return disc.shows(f, 0); }, kLimit,
                              &frame)) {
            state.SkipWithError("the first page did not show");
            return;
        }
        state.SetIterationTime(seconds(player.started(), frame.flushed));
    }
}

void keyAnswered(benchmark::State& state) {
    SBenchDisc& disc = benchDisc();
    CBdjPlayer player(disc.disc.root());
    if (!player.play() ||
        !player.waitFrame(0, [&](const SBdjFrame& f) { return disc.shows(f, 0); }, kLimit)) {
        state.SkipWithError("the first page did not show");
        return;
    }
    int focus = 0;
    for (auto _ : state) {
        const uint64_t before = player.lastFrameNumber();
        const auto pressed = std::chrono::steady_clock::now();
        player.press(focus == 0 ? BD_VK_DOWN : BD_VK_UP);
        focus = 1 - focus;
        SBdjFrame frame;
        if (!player.waitFrame(before, [&](const SBdjFrame& f) { return disc.shows(f, focus); },
                              kLimit, &frame)) {
            state.SkipWithError("the key was not answered");
            return;
        }
        state.SetIterationTime(seconds(pressed, frame.flushed));
    }
}

BENCHMARK(firstMenu)->Name("bdj/first_menu_cold_runtime")->Iterations(1)->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(firstMenu)->Name("bdj/first_menu")->Iterations(5)->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(keyAnswered)->Name("bdj/key_to_redrawn_overlay")->Iterations(40)->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
