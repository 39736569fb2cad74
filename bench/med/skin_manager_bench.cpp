// The editor skin manager's bitmaps of 50 skin pictures (64 x 48 PNGs):
// first requests (decoded), repeated requests (shared from the cache) and
// sized requests (32 x 32 and 72 x 72, scaled from the cache), each against
// loading the same files afresh with wxImage::LoadFile and wxBitmap in the
// same run. Goals: repeated at most 1/50 of a fresh load
// ("repeated_vs_fresh" <= 0.02), sized no slower than a fresh load
// ("sized32_vs_fresh", "sized72_vs_fresh" <= 1). Run under a display.
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/init.h>

#include "med/widgets/skin_manager.h"
#include "support/bench_app.h"

namespace {

constexpr int kPictureCount = 50;

/// A private folder of 50 different pictures, made once.
const wxString& skinFolder() {
    static const wxString folder = [] {
        char pattern[] = "/tmp/med-skin-bench-XXXXXX";
        const wxString path = wxString::FromUTF8(mkdtemp(pattern));
        for (int i = 0; i < kPictureCount; ++i) {
            wxImage picture(64, 48);
            picture.SetRGB(wxRect(0, 0, 64, 48), (unsigned char)(i * 5), 120, (unsigned char)(255 - i));
            picture.SetRGB(wxRect(i % 40, 8, 20, 30), 250, 250, 250);
            picture.SaveFile(path + wxString::Format("/skin%02d.png", i), wxBITMAP_TYPE_PNG);
        }
        return path;
    }();
    return folder;
}

std::vector<wxString> skinNames() {
    std::vector<wxString> names;
    for (int i = 0; i < kPictureCount; ++i)
        names.push_back(wxString::Format("skin%02d.png", i));
    return names;
}

void BM_SkinManagerBitmaps(benchmark::State& state) {
    if (!lumi_bench::startBenchApp("med_skin_bench")) {
        state.SkipWithError("no display");
        return;
    }
    const std::vector<wxString> names = skinNames();
    const wxFileName folder = wxFileName::DirName(skinFolder());
    double fresh = 0, first = 0, repeated = 0, sized32 = 0, sized72 = 0;
    for (auto _ : state) {
        fresh += lumi_bench::timeOf([&] {
            for (const wxString& name : names) {
                wxImage image;
                image.LoadFile(folder.GetPath() + "/" + name, wxBITMAP_TYPE_ANY);
                wxBitmap bitmap(image);
                benchmark::DoNotOptimize(bitmap);
            }
        });
        auto manager = peru::newObject<med::CSkinManager>(folder);
        first += lumi_bench::timeOf([&] {
            for (const wxString& name : names)
                benchmark::DoNotOptimize(manager->getBitmap(name));
        });
        repeated += lumi_bench::timeOf([&] {
            for (const wxString& name : names)
                benchmark::DoNotOptimize(manager->getBitmap(name));
        });
        sized32 += lumi_bench::timeOf([&] {
            for (const wxString& name : names)
                benchmark::DoNotOptimize(manager->getBitmap(name, false, false, wxSize(32, 32)));
        });
        sized72 += lumi_bench::timeOf([&] {
            for (const wxString& name : names)
                benchmark::DoNotOptimize(manager->getBitmap(name, false, false, wxSize(72, 72)));
        });
    }
    state.counters["first_vs_fresh"] = first / fresh;
    state.counters["repeated_vs_fresh"] = repeated / fresh;
    state.counters["sized32_vs_fresh"] = sized32 / fresh;
    state.counters["sized72_vs_fresh"] = sized72 / fresh;
}
BENCHMARK(BM_SkinManagerBitmaps)->Unit(benchmark::kMillisecond);

}  // namespace
