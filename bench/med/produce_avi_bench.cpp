// med/produce_avi_bench.cpp: a 60-second 1080p AVI slideshow of six 24-megapixel photos
// (random Ken Burns movements, written by the slideshow writer) produced through the
// produce command's file road: status dialog, render worker, AVI profile records. In the
// same run the peer, FFmpeg's command line, encodes the same frames (our file decoded once
// to raw YUV) with the same codec, rate control and thread count; only its encode is timed.
// Counter "fps_vs_ffmpeg": our frames per second over the peer's; goal at least 0.9. Run
// under a display (xvfb-run -a); the photos stay cached in $TMPDIR/lumi-produce-avi-photos.
#include <sched.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <wx/frame.h>
#include <wx/xrc/xmlres.h>

#include "med/core/bitrate_calculator.h"
#include "med/core/i_error.h"
#include "med/effects/ken_burns_random_params.h"
#include "med/effects/plugin_manager.h"
#include "med/music/music_manager.h"
#include "med/production/produce_driver.h"
#include "med/production/status/finished_encoding_dialog.h"
#include "med/production/writers/i_movie_description_source.h"
#include "med/production/writers/movie_description.h"
#include "med/production/writers/tracklist_slideshow_xml_writer.h"
#include "med/profile/i_audio.h"
#include "med/profile/i_media_format.h"
#include "med/profile/i_media_formats.h"
#include "med/profile/i_profile.h"
#include "med/profile/i_video.h"
#include "med/profile/i_video_aspect.h"
#include "med/row_list_box/dynamic_row_list_box_row_item.h"
#include "med/shell/media_formats_loader.h"
#include "med/shell/movie_editor_app.h"
#include "support/bench_app.h"
#include "support/run_program.h"

namespace {

constexpr int kPhotos = 6;
constexpr double kPhotoSeconds = 10.0;
constexpr int kFrames = int(kPhotos * kPhotoSeconds * 25);
constexpr int kWidth = 1920, kHeight = 1080;
/// kbit/s of 1024 bits, a common 1080p MPEG-4 rate.
constexpr int kVideoRate = 8000;

namespace fs = std::filesystem;

/// The AVI profile's best level at 1080p: the shipped levels stop below it.
class CFullHdQuality : public peru::CObject, public virtual med::profile::IVideoQuality {
public:
    explicit CFullHdQuality(peru::P<med::profile::IVideoQuality> shipped) : m_shipped(shipped) {}
    int32_t getWidth() override { return kWidth; }
    int32_t getHeight() override { return kHeight; }
    double getQualityFactor() override { return m_shipped->getQualityFactor(); }
    peru::P<med::profile::IMediaParameter> getParameters() override {
        return m_shipped->getParameters();
    }

private:
    peru::P<med::profile::IVideoQuality> m_shipped;
};

/// The main window's side of the command over a timeline of the photos, back to back.
class CShowHost : public med::IProduceHost, public med::ISlideshowDescriptionSource {
public:
    CShowHost(wxWindow* window, std::vector<std::string> photos)
        : m_window(window), m_photos(std::move(photos)) {
        const std::string data = LUMI_PROGRAM_DATA_DIR;
        m_services.plugins = med::CPluginManager::create(wxFileName::DirName(data + "/animations"),
                                                         wxFileName::DirName(data + "/filter"));
        m_services.plugins->load();
        m_services.skinFolder = wxFileName::DirName(data + "/skins/default");
    }

    wxWindow* getWindow() override { return m_window; }
    void stopAutosaveTimer() override {}
    void restartAutosaveTimer() override {}
    void stopPreview() override {}
    med::CEncodeWizard* createEncodeWizard(int) override { return nullptr; }
    void makeMovieDescription(bool isPreview, wxString& video, wxString& audio) override {
        med::makeMovieDescription(*this, isPreview, video, audio);
    }
    double getMovieDuration() override { return kPhotos * kPhotoSeconds; }
    void resetForNewProject() override {}
    void openProject() override {}

    peru::P<med::ITracklistWriter> createMovieDescriptionWriter(bool) override {
        // The same movements in every run.
        auto random = std::make_shared<std::mt19937>(87);
        return peru::newObject<med::CTracklistSlideshowXmlWriter>(
            m_services, false, *wxBLACK, false,
            peru::newObject<med::CKenBurnsRandomParams>(
                [random] { return uint32_t((*random)()); }));
    }
    void writeTracks(med::ITracklistWriter& writer) override {
        for (size_t i = 0; i < m_photos.size(); ++i)
            writer.addPicture(wxFileName(wxString::FromUTF8(m_photos[i])), kPhotoSeconds,
                              double(i) * kPhotoSeconds, kPhotoSeconds, 0.0, *wxBLACK, true, false,
                              false, nullptr);
    }
    med::CMusicManager& getMusicManager() override { return *m_music; }
    peru::P<med::CDynamicRowListBoxRowItem> getCreditsItem(int) override { return nullptr; }
    bool isGlobalFadeInOut() override { return false; }
    peru::P<med::CPluginManager> getPluginManager() override { return m_services.plugins; }

private:
    wxWindow* m_window;
    std::vector<std::string> m_photos;
    med::SMovieDiscWriterServices m_services;
    peru::P<med::CMusicManager> m_music = peru::newObject<med::CMusicManager>();
};

/// Six 24-megapixel JPEGs (6000x4000, detailed content), made on the first run only.
std::vector<std::string> cachedPhotos() {
    const char* tmp = getenv("TMPDIR");
    const std::string folder = std::string(tmp && *tmp ? tmp : "/tmp") + "/lumi-produce-avi-photos";
    fs::create_directories(folder);
    std::vector<std::string> photos;
    for (int i = 0; i < kPhotos; ++i) {
        const std::string photo = folder + "/photo" + std::to_string(i) + ".jpg";
        if (!fs::exists(photo)) {
            const std::string part = photo + ".part.jpg";
            const std::string source = "testsrc2=s=6000x4000,hue=h=" + std::to_string(60 * i) +
                                       ",noise=alls=12:all_seed=" + std::to_string(i + 1);
            if (!lumi_bench::runProgram({"ffmpeg", "-nostdin", "-v", "error", "-f", "lavfi", "-i",
                                         source, "-frames:v", "1", "-q:v", "3", "-y", part}))
                return {};
            fs::rename(part, photo);
        }
        photos.push_back(photo);
    }
    return photos;
}

/// The AVI format's choice at 1080p and one pass (quality 1).
med::SFileChoice aviChoice(const std::string& target) {
    med::SFileChoice choice;
    peru::P<med::profile::IMediaFormats> formats =
        med::loadMediaFormats(LUMI_PROGRAM_DATA_DIR "/profile/mediaformats.xml");
    for (int32_t i = 0; formats && i < formats->getFormatCount(); ++i) {
        peru::P<med::profile::IMediaFormat> format = formats->getFormat(i);
        if (format->getType() != med::profile::IMediaFormat::mf_avi ||
            format->getSubtype() != med::profile::IMediaFormat::mfs_fileexport)
            continue;
        peru::P<med::profile::IProfile> profile = format->getProfile(0);
        auto video =
            peru::newObject<CFullHdQuality>(profile->getVideo(0)->getAspect16to9()->getQuality(0));
        peru::P<med::profile::IAudioQuality> sound = profile->getAudio(0)->getQuality(0);
        choice.format = format;
        choice.profile = profile;
        choice.rates = peru::newObject<med::CBitrateCalculatorResult>(
            1.0, kVideoRate, sound->getBitrate(), video.get(), sound.get());
        break;
    }
    choice.targetFile = wxFileName(wxString::FromUTF8(target));
    choice.quality = 1.0;
    choice.estimatedSize = int64_t(kVideoRate) * 1024 / 8 * int64_t(kPhotos * kPhotoSeconds);
    return choice;
}

/// Where the peer's input goes: memory (/dev/shm) when it has room, so that the peer reads
/// its frames as fast as the worker gets its own, else `folder`.
std::string rawFramesPath(const std::string& folder) {
    const uintmax_t needed = uintmax_t(kFrames + 25) * kWidth * kHeight * 3 / 2;
    std::error_code error;
    const fs::space_info shm = fs::space("/dev/shm", error);
    if (!error && shm.available > 2 * needed)
        return "/dev/shm/lumi-produce-avi-bench-" + std::to_string(getpid()) + ".yuv";
    return folder + "/frames.yuv";
}

/// Processor seconds of this process and its ended children (the worker, FFmpeg) so far.
double processorSeconds() {
    double total = 0;
    for (int who : {RUSAGE_SELF, RUSAGE_CHILDREN}) {
        rusage use{};
        getrusage(who, &use);
        total += double(use.ru_utime.tv_sec + use.ru_stime.tv_sec) +
                 double(use.ru_utime.tv_usec + use.ru_stime.tv_usec) / 1e6;
    }
    return total;
}

/// The worker encoder's thread count for a picture `height` high: one per usable
/// processor, at most one per macroblock row and 16.
int workerThreads(int height) {
    cpu_set_t mask;
    CPU_ZERO(&mask);
    const int cores = sched_getaffinity(0, sizeof mask, &mask) == 0 ? CPU_COUNT(&mask) : 1;
    return std::max(1, std::min({cores, (height + 15) / 16, 16}));
}

/// FFmpeg encoding `raw` as the worker's AVI records ask: its mpeg4 encoder at the rate with
/// 0.7x and 2x bounds, the default VBV buffer, GOP 12, no B-frames, quantizers 5 to 16.
bool peerEncode(const std::string& raw, const std::string& out) {
    const int64_t rate = int64_t(kVideoRate) * 1024;
    return lumi_bench::runProgram({"ffmpeg",
                                   "-nostdin",
                                   "-v",
                                   "error",
                                   "-f",
                                   "rawvideo",
                                   "-pix_fmt",
                                   "yuv420p",
                                   "-s",
                                   std::to_string(kWidth) + "x" + std::to_string(kHeight),
                                   "-r",
                                   "25",
                                   "-i",
                                   raw,
                                   "-an",
                                   "-c:v",
                                   "mpeg4",
                                   "-b:v",
                                   std::to_string(rate),
                                   "-minrate",
                                   std::to_string(int64_t(double(rate) * 0.7)),
                                   "-maxrate",
                                   std::to_string(rate * 2),
                                   "-bufsize",
                                   "1835008",
                                   "-g",
                                   "12",
                                   "-bf",
                                   "0",
                                   "-qmin",
                                   "5",
                                   "-qmax",
                                   "16",
                                   "-threads",
                                   std::to_string(workerThreads(kHeight)),
                                   "-f",
                                   "avi",
                                   "-y",
                                   out});
}

void BM_ProduceAviAgainstFfmpeg(benchmark::State& state) {
    if (!lumi_bench::startBenchApp("med_produce_avi_bench")) {
        state.SkipWithError("no display");
        return;
    }
    const std::vector<std::string> photos = cachedPhotos();
    if (photos.empty()) {
        state.SkipWithError("ffmpeg could not make the photos");
        return;
    }
    wxXmlResource::Get()->InitAllHandlers();
    wxXmlResource::Get()->Load(LUMI_PROGRAM_DATA_DIR "/skins/default/med.xrc");
    med::getMovieEditorApp();
    char pattern[] = "/tmp/lumi-produce-avi-bench-XXXXXX";
    const std::string folder = mkdtemp(pattern);
    const std::string ours = folder + "/show.avi", raw = rawFramesPath(folder);
    auto* frame = new wxFrame(nullptr, wxID_ANY, "editor");
    CShowHost host(frame, photos);
    med::SProduceServices services;
    services.finishedDialog = [](wxWindow*, const wxString&) {
        return int32_t(med::CFinishedEncodingDialog::kNone);
    };
    const med::SFileChoice choice = aviChoice(ours);

    for (auto _ : state) {
        bool produced = false;
        const double roadStart = processorSeconds();
        const double road = lumi_bench::timeOf([&] {
            try {
                produced = med::produceFile(host, choice, services);
            } catch (const med::IError& error) {
                state.SkipWithError(error.getString() ? error.getString() : "error");
            } catch (const std::exception& error) {
                state.SkipWithError(error.what());
            }
        });
        if (!produced) {
            state.SkipWithError("the production did not finish");
            break;
        }
        const double roadProcessor = processorSeconds() - roadStart;
        // The same frames for the peer, decoded once (untimed).
        if (!lumi_bench::runProgram({"ffmpeg", "-nostdin", "-v", "error", "-i", ours, "-an",
                                     "-fps_mode", "passthrough", "-f", "rawvideo", "-pix_fmt",
                                     "yuv420p", "-y", raw})) {
            state.SkipWithError("ffmpeg could not decode the show");
            break;
        }
        const int frames = int(fs::file_size(raw) / (kWidth * kHeight * 3 / 2));
        bool peerDone = false;
        const double peerStart = processorSeconds();
        const double peer =
            lumi_bench::timeOf([&] { peerDone = peerEncode(raw, folder + "/peer.avi"); });
        fs::remove(raw);
        fs::remove(folder + "/peer.avi");
        if (!peerDone) {
            state.SkipWithError("ffmpeg could not encode the frames");
            break;
        }
        state.SetIterationTime(road);
        state.counters["frames"] = frames;
        // Both sides are counted by the frames in our file.
        state.counters["road_fps"] = frames / road;
        state.counters["ffmpeg_fps"] = frames / peer;
        state.counters["threads"] = workerThreads(kHeight);
        state.counters["fps_vs_ffmpeg"] = peer / road;
        // Processor time per frame, all threads and processes: steadier than the wall time
        // on a busy machine.
        state.counters["road_cpu_ms"] = roadProcessor * 1000 / frames;
        state.counters["ffmpeg_cpu_ms"] = (processorSeconds() - peerStart) * 1000 / frames;
    }
    frame->Destroy();
    fs::remove_all(folder);
}

BENCHMARK(BM_ProduceAviAgainstFfmpeg)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
