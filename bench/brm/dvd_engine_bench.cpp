// A slideshow made into a DVD folder by the DVD creator and the movie engine: 120 JPEG
// photos of 1920x1080, 5 s each without pan (10 minutes, PAL 4:3), against ffmpeg's
// `-target pal-dvd` over the same photos (concat, scale and pad, silent AC-3) followed by
// dvdauthor, in the same run. Counters: "ratio" is our wall time over the pipeline's (goal
// <= 1.0), "render_fps" the pictures per second of our whole run, "ms_per_picture" its
// inverse. The Ken Burns run pans and zooms every photo, so that each picture is drawn and
// converted anew; its pipeline stays the still one. LUMI_BENCH_DVD_PHOTOS sets a smaller
// photo count for a quick look.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <benchmark/benchmark.h>

#include "brm/discmenuxml/content.h"
#include "brm/filesystem/dvd/disc_creator.h"
#include "brm/movie_description.h"
#include "moviedisc/infilexml/infile.h"
#include "peru/array.h"
#include "peru/uri_to_path.h"

namespace {

namespace fs = std::filesystem;

constexpr double kSecondsPerPhoto = 5;

int photoCount() {
    const char* count = std::getenv("LUMI_BENCH_DVD_PHOTOS");
    const int n = count ? std::atoi(count) : 0;
    return n > 0 ? n : 120;
}

int run(const std::string& command) { return std::system(command.c_str()); }

double secondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

std::string photoPath(const fs::path& folder, int i) {
    char name[32];
    std::snprintf(name, sizeof name, "photo_%03d.jpg", i + 1);
    return (folder / name).string();
}

peru::P<peru::IURI> uriOf(const fs::path& folder) {
    return peru::pathToURIViaSystem(peru::String((folder.string() + "/").c_str()));
}

/// A Ken Burns motion: from the photo's middle at its full size into a corner, zoomed in.
const char* const kPan =
    "<float name=\"startx\" value=\"0\"/><float name=\"starty\" value=\"0\"/>"
    "<float name=\"startz\" value=\"0\"/><float name=\"endx\" value=\"0.1\"/>"
    "<float name=\"endy\" value=\"-0.05\"/><float name=\"endz\" value=\"0.2\"/>";

/// The slideshow's description: one photo track after the other, no sound; panned or not.
peru::P<moviedisc::infilexml::CInfile> slideshow(const fs::path& folder, int photos, bool pan) {
    std::string tracks;
    for (int i = 0; i < photos; ++i) {
        const std::string start = std::to_string(i * kSecondsPerPhoto),
                          length = std::to_string(kSecondsPerPhoto);
        tracks += "<track duration=\"" + length + "\" start=\"" + start +
                  "\" index=\"0\" enabled=\"1\"><filter duration=\"" + length +
                  "\" src=\"kenburns/anim_kenburns.seq\"><boolean name=\"enableshadow\" "
                  "value=\"0\"/><float name=\"rotation\" value=\"0\"/><string name=\"color\" "
                  "value=\"#000000\"/><uri name=\"first\" value=\"file://" +
                  photoPath(folder, i) + "\"/>" + (pan ? kPan : "") + "</filter></track>";
    }
    const std::string seconds = std::to_string(photos * kSecondsPerPhoto);
    return lumi_bench::describeMovie("slideshow", seconds, tracks);
}

double ourRun(const fs::path& root, int photos, bool pan) {
    const fs::path out = root / "ours", temp = root / "ours_tmp";
    fs::create_directories(out);
    fs::create_directories(temp);
    using brm::discmenuxml::CDisplaySettings;
    peru::P<brm::discmenuxml::CContent> content = peru::newObject<brm::discmenuxml::CContent>();
    peru::P<CDisplaySettings> settings = content->getDisplaySettings();
    settings->setFormat(CDisplaySettings::FORMAT_DVD);
    settings->setAspect(CDisplaySettings::ASPECT_43);
    settings->setDisplayFormat(CDisplaySettings::DISPLAY_PAL);
    settings->setWidth(720);
    settings->setHeight(576);
    peru::P<brm::discmenuxml::CInfile> infile = peru::newObject<brm::discmenuxml::CInfile>();
    infile->setId(peru::String("slideshow"));
    infile->setType(brm::discmenuxml::CInfile::TYPE_MOVIE);
    infile->setMovieDescription(slideshow(root, photos, pan));
    content->getInfiles()->addInfile(infile);
    peru::P<brm::filesystem::IDiscCreator> creator = brm::filesystem::dvd::createDiscCreator();
    peru::P<peru::IArray> folders = peru::newObject<peru::CArray>();
    peru::P<peru::IArray> files = peru::newObject<peru::CArray>();
    return secondsOf([&] {
        creator->create(uriOf(out).get(), uriOf(temp).get(), folders.get(), files.get(),
                        uriOf(root).get(), uriOf(root).get(), uriOf(root).get(), content.get(), 0,
                        0, nullptr);
    });
}

double pipelineRun(const fs::path& root, int photos) {
    const fs::path list = root / "photos.txt", stream = root / "pipeline.mpg",
                   out = root / "pipeline";
    {
        std::ofstream text(list);
        for (int i = 0; i < photos; ++i)
            text << "file '" << photoPath(root, i) << "'\nduration " << kSecondsPerPhoto << "\n";
        text << "file '" << photoPath(root, photos - 1) << "'\n";  // concat's last duration
    }
    const std::string seconds = std::to_string(photos * kSecondsPerPhoto);
    const std::string encode =
        "ffmpeg -v error -y -f concat -safe 0 -i '" + list.string() +
        "' -f lavfi -i anullsrc=r=48000:cl=stereo -t " + seconds +
        " -vf 'scale=720:576:force_original_aspect_ratio=decrease,pad=720:576:(ow-iw)/2:"
        "(oh-ih)/2,setsar=16/15,fps=25' -target pal-dvd -aspect 4:3 -b:a 192k '" +
        stream.string() + "'";
    const std::string author = "VIDEO_FORMAT=PAL dvdauthor -o '" + out.string() + "' -t '" +
                               stream.string() +
                               "' >/dev/null 2>&1 && VIDEO_FORMAT=PAL "
                               "dvdauthor -o '" +
                               out.string() + "' -T >/dev/null 2>&1";
    return secondsOf([&] { benchmark::DoNotOptimize(run(encode + " && " + author)); });
}

void slideshowToDvdFolder(benchmark::State& state, bool pan) {
    const int photos = photoCount();
    char pattern[] = "/tmp/lumi_dvd_bench_XXXXXX";
    const fs::path root = mkdtemp(pattern);
    if (run("ffmpeg -v error -f lavfi -i testsrc2=s=1920x1080:r=1 -frames:v " +
            std::to_string(photos) + " -q:v 3 '" + (root / "photo_%03d.jpg").string() + "'") != 0) {
        state.SkipWithError("ffmpeg could not make the photos");
        return;
    }
    double ours = 0, peer = 0;
    for (auto _ : state) {
        ours = ourRun(root, photos, pan);
        peer = pipelineRun(root, photos);
        state.SetIterationTime(ours);
    }
    const double pictures = photos * kSecondsPerPhoto * 25;
    state.counters["ratio"] = ours / peer;
    state.counters["render_fps"] = pictures / ours;
    state.counters["ms_per_picture"] = 1000 * ours / pictures;
    state.counters["pipeline_s"] = peer;
    fs::remove_all(root);
}

void BM_SlideshowToDvdFolder(benchmark::State& state) { slideshowToDvdFolder(state, false); }
BENCHMARK(BM_SlideshowToDvdFolder)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

void BM_KenBurnsSlideshowToDvdFolder(benchmark::State& state) { slideshowToDvdFolder(state, true); }
BENCHMARK(BM_KenBurnsSlideshowToDvdFolder)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

}  // namespace
