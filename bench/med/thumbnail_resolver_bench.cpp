// The thumbnail resolver on 500 24-megapixel JPEGs (six ImageMagick pictures
// with EXIF dates, hard-linked under 500 names), from the requests until the
// idle event, against vipsthumbnail --size 128 in one invocation on one
// thread and against libjpeg-turbo's 1/8 decode called directly; and the time
// from a promote behind 499 requests to that picture's thumbnail. Counters
// give each figure and the ratios. Run under a display (xvfb-run -a).
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csetjmp>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <jpeglib.h>
#include <wx/event.h>
#include <wx/utils.h>

#include "med/timeline_items/i_track_list_box_item_host.h"
#include "med/timeline_items/track_list_box_item_resolver_command_event.h"
#include "med/timeline_items/track_list_box_picture_item.h"
#include "med/timeline_items/track_list_box_video_item_resolver.h"
#include "med/widgets/skin_manager.h"
#include "support/bench_app.h"

extern char** environ;

namespace {

constexpr int kFileCount = 500;
constexpr int kSourceCount = 6;

// True only if the program started, was waited for and exited with status 0. It blocks until the
// child ends, so a timing around it covers the whole run. `argv` is taken by value because
// posix_spawnp wants writable `char*`, which point into these strings; it must hold at least the
// program name.
bool runProgram(std::vector<std::string> argv, bool oneThread = false) {
    std::vector<char*> args;
    for (std::string& a : argv)
        args.push_back(a.data());
    args.push_back(nullptr);
    // Every string is added before the first pointer is taken below: growing the vector moves its
    // strings and would leave earlier pointers dangling.
    std::vector<std::string> environment;
    for (char** e = environ; *e; ++e)
        environment.emplace_back(*e);
    if (oneThread)
        environment.emplace_back("VIPS_CONCURRENCY=1");
    std::vector<char*> envp;
    for (std::string& e : environment)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_t pid = -1;
    int status = 0;
    // The order matters: `pid` is valid only once the spawn returned 0, and `status` only after
    // waitpid. A child ended by a signal counts as failure through WIFEXITED.
    return posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), envp.data()) == 0 &&
           waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

/// The 500 names, made once in the temporary folder.
const std::vector<std::string>& pictures() {
    // Built on the first call and reused by both benchmarks. The files stay on disk, so a later
    // run skips whatever already exists.
    static const std::vector<std::string> names = [] {
        const std::filesystem::path folder =
            std::filesystem::temp_directory_path() / "med_resolver_bench";
        std::filesystem::create_directories(folder);
        std::vector<std::string> sources;
        for (int i = 0; i < kSourceCount; ++i) {
            const std::string source = (folder / ("source" + std::to_string(i) + ".jpg")).string();
            if (!std::filesystem::exists(source)) {
                // For i = 2 the gradient runs from rgb(80,20,90) to rgb(240,200,60). The largest
                // values, 200 and 150 at i = 5, still fit a colour channel.
                runProgram({"convert", "-size", "6000x4000",
                            "gradient:rgb(" + std::to_string(40 * i) + ",20,90)-rgb(240,200," +
                                std::to_string(30 * i) + ")",
                            "-quality", "90", source});
                // Must run before the links below are made, since they share the source's data.
                // The day is "0" plus one digit, 01 to 06 here, which holds for up to nine
                // sources.
                runProgram({"exiftool", "-q", "-overwrite_original",
                            "-DateTimeOriginal=2022:03:0" + std::to_string(i + 1) + " 10:00:00",
                            source});
            }
            sources.push_back(source);
        }
        std::vector<std::string> all;
        for (int i = 0; i < kFileCount; ++i) {
            const std::filesystem::path name = folder / ("picture" + std::to_string(i) + ".jpg");
            if (!std::filesystem::exists(name))
                std::filesystem::create_hard_link(sources[i % kSourceCount], name);
            // Sources repeat in turn: picture7.jpg links to source1.jpg, as 7 % 6 = 1.
            all.push_back(name.string());
        }
        return all;
    }();
    return names;
}

/// The track list box as the items see it: counts results and the idle event.
class CBenchHost : public wxEvtHandler, public med::ITrackListBoxItemHost {
public:
    CBenchHost()
        : m_skin(peru::newObject<med::CSkinManager>(wxFileName::DirName(LUMI_SKIN_DIR))) {
        med::CTrackListBoxVideoItemResolver::SSources sources;
        sources.loadPicture = &med::loadPictureImageWithDate;
        sources.displayAspect = [] { return 16.0 / 9.0; };
        m_resolver = peru::newObject<med::CTrackListBoxVideoItemResolver>(this, sources);
        m_resolver->setIdleHandler(this);
        // Runs while `pumpUntil` dispatches the host's events. `lastItem` serves as an address to
        // compare with and owns nothing.
        Bind(med::EVT_TRACK_LIST_BOX_RESOLVER, [this](med::CTrackListBoxItemResolverCommandEvent& e) {
            ++results;
            e.getItem()->applyResolvedData(e);
            lastItem = e.getItem().get();
        });
        // Bound without an id, so any posted command reaching the host counts as the idle event.
        // Nothing sets `idle` back to false, so each measurement needs a new host.
        Bind(med::EVT_MED_POSTED_COMMAND, [this](wxCommandEvent&) { idle = true; });
    }
    // The destructor body runs before the members are released, so the resolver is shut down while
    // the skin and this event handler still exist.
    ~CBenchHost() override { m_resolver->shutdown(10000); }

    med::CTrackListBoxVideoItemResolver* getItemResolver() override { return m_resolver.get(); }
    med::CSkinManager& getSkin() override { return *m_skin; }
    double getAspectRatioValue() const override { return 16.0 / 9.0; }
    int getDisplayWidth() const override { return 1024; }
    void refreshItems() override {}
    void removeItem(med::CDynamicRowListBoxRowItem*) override {}
    med::CMovieDiscHandler* getMovieDiscHandler() override { return nullptr; }
    med::CKVRVideoManager* getVideoManager() override { return nullptr; }
    void writeLog(const wxString&) override {}

    // Returns at once if `done()` already holds. Otherwise an event handler has to make it true,
    // as the loop has no other end. The one-millisecond sleep limits how finely a wait can be
    // timed.
    template <class F> void pumpUntil(F done) {
        while (!done()) {
            wxTheApp->ProcessPendingEvents();
            wxMilliSleep(1);
        }
    }

    int results = 0;
    bool idle = false;
    med::CTrackListBoxVideoItem* lastItem = nullptr;

private:
    peru::P<med::CSkinManager> m_skin;
    peru::P<med::CTrackListBoxVideoItemResolver> m_resolver;
};

// Keeps the order of `pictures()`, so the last item is picture499.jpg. The items get the host's
// address, so the host must outlive them; callers declare it first.
std::vector<peru::P<med::CTrackListBoxPictureItem>> makeItems(CBenchHost& host) {
    std::vector<peru::P<med::CTrackListBoxPictureItem>> items;
    for (const std::string& name : pictures())
        items.push_back(peru::newObject<med::CTrackListBoxPictureItem>(
            &host, nullptr, wxFileName(wxString::FromUTF8(name)), 0, 5, false));
    return items;
}

struct SJpegError {
    // Must stay the first member: the error handler gets a pointer to the manager and casts it to
    // the whole struct.
    jpeg_error_mgr manager;
    jmp_buf jump;
};

/// libjpeg-turbo's 1/8 decode of one file, the pixels thrown away.
void decodeAtOneEighth(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // The file is read inside the timed call, and the buffer has to live until decoding ends,
    // because jpeg_mem_src doesn't copy it.
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                           std::istreambuf_iterator<char>());
    jpeg_decompress_struct info;
    SJpegError error;
    info.err = jpeg_std_error(&error.manager);
    // Set after jpeg_std_error, which would overwrite it with the default handler that exits the
    // process.
    error.manager.error_exit = [](j_common_ptr common) {
        longjmp(reinterpret_cast<SJpegError*>(common->err)->jump, 1);
    };
    jpeg_create_decompress(&info);
    if (setjmp(error.jump) == 0) {
        jpeg_mem_src(&info, bytes.data(), bytes.size());
        jpeg_read_header(&info, TRUE);
        // Belongs between reading the header, which resets the scale, and starting the decoder,
        // which computes the output size. A 6000x4000 picture comes out as 750x500, so `row` can
        // be sized only after the start.
        info.scale_num = 1;
        info.scale_denom = 8;
        jpeg_start_decompress(&info);
        std::vector<unsigned char> row(size_t(info.output_width) * info.output_components);
        JSAMPROW rows[1] = {row.data()};
        // Each read advances `output_scanline` and overwrites the same row. All lines must be read
        // before jpeg_finish_decompress.
        while (info.output_scanline < info.output_height)
            jpeg_read_scanlines(&info, rows, 1);
        benchmark::DoNotOptimize(row.data());
        jpeg_finish_decompress(&info);
    }
    jpeg_destroy_decompress(&info);
}

// A high-water mark for this process alone: it never falls, and child programs aren't included.
long peakRssKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void BM_ResolverAgainstVipsAndScaledDecode(benchmark::State& state) {
    if (!lumi_bench::startBenchApp("med_resolver_bench")) {
        state.SkipWithError("no display");
        return;
    }
    // Fetched before any timing, so making the files isn't measured.
    const std::vector<std::string>& files = pictures();
    const std::string out = (std::filesystem::temp_directory_path() / "med_resolver_bench_out").string();
    std::filesystem::create_directories(out);
    double ours = 0, vips = 0, bare = 0;
    long rssGrowth = 0;
    for (auto _ : state) {
        CBenchHost host;
        auto items = makeItems(host);
        const long rssBefore = peakRssKilobytes();
        ours += lumi_bench::timeOf([&] {
            for (auto& item : items)
                item->requestThumbnail();
            host.pumpUntil([&] { return host.idle; });
        });
        // Taken before the two peers run, so their memory doesn't count. It shows only growth
        // beyond the earlier peak and is overwritten by each iteration.
        rssGrowth = peakRssKilobytes() - rssBefore;
        if (host.results != kFileCount)
            state.SkipWithError("not every picture got its thumbnail");
        // All files go into one call, so the program's start-up is paid once; `%s` becomes each
        // input's base name.
        std::vector<std::string> argv{"vipsthumbnail", "--size", "128", "-o", out + "/%s.jpg"};
        argv.insert(argv.end(), files.begin(), files.end());
        vips += lumi_bench::timeOf([&] { runProgram(argv, true); });
        bare += lumi_bench::timeOf([&] {
            for (const std::string& file : files)
                decodeAtOneEighth(file);
        });
    }
    const double count = double(state.iterations()) * kFileCount;
    state.counters["ours_per_second"] = count / ours;
    state.counters["vips_per_second"] = count / vips;
    // The two ratios read in opposite directions. With ours 2 s, vips 4 s and bare 1 s, this one
    // is 2 (higher is better for ours) and the next is also 2 (lower is better).
    state.counters["ratio_ours_to_vips_rate"] = vips / ours;
    state.counters["ratio_ours_to_bare_decode_time"] = ours / bare;
    // One 24-megapixel picture at four bytes a pixel.
    state.counters["rss_growth_in_24mp_buffers"] = rssGrowth * 1024.0 / (6000.0 * 4000 * 4);
}
BENCHMARK(BM_ResolverAgainstVipsAndScaledDecode)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_FirstThumbnailAfterPromote(benchmark::State& state) {
    if (!lumi_bench::startBenchApp("med_resolver_bench")) {
        state.SkipWithError("no display");
        return;
    }
    double latency = 0;
    for (auto _ : state) {
        CBenchHost host;
        auto items = makeItems(host);
        for (auto& item : items)
            item->requestThumbnail();
        // Requested last, so the other 499 requests came before it. Requesting is left out of the
        // timing, which starts at the promote.
        med::CTrackListBoxVideoItem* wanted = items.back().get();
        latency += lumi_bench::timeOf([&] {
            host.getItemResolver()->promote(items.back().get());
            host.pumpUntil([&] { return host.lastItem == wanted; });
        });
        // Called while the items still exist; they go before the host when the iteration ends.
        host.getItemResolver()->cancelAll();
    }
    // The mean per iteration: 0.06 s over three gives 20 ms.
    state.counters["first_thumbnail_ms"] = latency / double(state.iterations()) * 1000;
}
BENCHMARK(BM_FirstThumbnailAfterPromote)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
