// Preview start latency: the show's movie description (`makeMovieDescription`) for 1000
// pictures with transitions, 300 subtitles and music, against TinyXML printing the two
// finished description documents. The counter "vs_tinyxml_print" is our time per pass
// divided by the print's; the goal is within 2, as the walk and the building must not
// cost more than writing the text. Run under a display (xvfb-run -a).
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>
#include <tinyxml.h>
#include <wx/richtext/richtextbuffer.h>

#include "graphics/graphic_container.h"
#include "graphics/graphic_text.h"
#include "med/effects/plugin_manager.h"
#include "med/media/movie_disc_handler.h"
#include "med/music/music_item.h"
#include "med/music/music_manager.h"
#include "med/production/writers/i_movie_description_source.h"
#include "med/production/writers/movie_description.h"
#include "med/production/writers/tracklist_slideshow_xml_writer.h"
#include "med/row_list_box/dynamic_row_list_box_row_item.h"
#include "med/shell/movie_editor_app.h"
#include "support/bench_app.h"

namespace {

constexpr int kPictures = 1000;
constexpr int kSubtitles = 300;

/// The large show, walked as the timeline walks: slides, the transitions between them
/// and the subtitles over every third picture.
class CLargeShow : public med::ISlideshowDescriptionSource {
public:
    CLargeShow() {
        const std::string data = LUMI_PROGRAM_DATA_DIR;
        m_services.plugins =
            med::CPluginManager::create(wxFileName::DirName(data + "/animations"),
                                        wxFileName::DirName(data + "/filter"));
        m_services.plugins->load();
        m_services.skinFolder = wxFileName::DirName(data + "/skins/default");
        m_transition = m_services.plugins->getSpecialTransition1();
        for (int i = 0; i < m_services.plugins->getItemCount() && !m_transition; ++i)
            m_transition = m_services.plugins->getItemAt(i);
        m_subtitle = graphics::CGraphicDocument::create();
        auto text = peru::newObject<graphics::CGraphicText>();
        wxRichTextBuffer buffer;
        buffer.AddParagraph("A summer by the sea");
        text->setRichTextBuffer(&buffer);
        m_subtitle->add(text);
        // One minute of music (sox), repeated under the show; its length is read by
        // the application's engine binding.
        const std::string song = std::filesystem::temp_directory_path().string() +
                                 "/lumi-description-bench-" + std::to_string(getpid()) + ".wav";
        if (std::system(("sox -n -r 8000 -c 1 '" + song + "' synth 60 sine 440").c_str()) == 0) {
            med::registerMovieDiscHandler();
            if (med::getMovieEditorApp())
                m_music->addItem(
                    peru::newObject<med::CMusicItem>(wxFileName(song), nullptr, 1.0));
            std::filesystem::remove(song);
        }
    }

    peru::P<med::ITracklistWriter> createMovieDescriptionWriter(bool) override {
        return peru::newObject<med::CTracklistSlideshowXmlWriter>(
            m_services, false, *wxBLACK, true, nullptr);
    }
    void writeTracks(med::ITracklistWriter& writer) override {
        for (int i = 0; i < kPictures; ++i) {
            const double start = i * 4.0;
            writer.addPicture(wxFileName("/pictures/p" + std::to_string(i) + ".jpg"), 5.0, start,
                              5.0, 0.0, *wxWHITE, false, true, false, nullptr);
            if (i > 0)
                writer.addTransition(m_transition, start, 1.0, false, false, -99999);
        }
        for (int i = 0; i < kSubtitles; ++i)
            writer.addSubtitle(i, *m_subtitle, i * 12.0, 3.0, 0.5, 0);
    }
    med::CMusicManager& getMusicManager() override { return *m_music; }
    peru::P<med::CDynamicRowListBoxRowItem> getCreditsItem(int) override { return nullptr; }
    bool isGlobalFadeInOut() override { return true; }
    peru::P<med::CPluginManager> getPluginManager() override { return m_services.plugins; }

private:
    med::SMovieDiscWriterServices m_services;
    peru::P<med::CPluginItem> m_transition;
    peru::P<graphics::CGraphicDocument> m_subtitle;
    peru::P<med::CMusicManager> m_music = peru::newObject<med::CMusicManager>();
};

void BM_MakeMovieDescription(benchmark::State& state) {
    if (!lumi_bench::startBenchApp("med_movie_description_bench")) {
        state.SkipWithError("no display");
        return;
    }
    CLargeShow show;
    wxString video, audio;
    med::makeMovieDescription(show, true, video, audio);

    // The peer: TinyXML printing the same two documents.
    TiXmlDocument videoDocument, audioDocument;
    videoDocument.Parse(video.utf8_string().c_str());
    audioDocument.Parse(audio.utf8_string().c_str());
    const int peerRuns = 5;
    const auto peerStart = std::chrono::steady_clock::now();
    for (int i = 0; i < peerRuns; ++i) {
        TiXmlPrinter videoPrinter, audioPrinter;
        videoDocument.Accept(&videoPrinter);
        audioDocument.Accept(&audioPrinter);
        benchmark::DoNotOptimize(videoPrinter.Size() + audioPrinter.Size());
    }
    const std::chrono::duration<double> peer = std::chrono::steady_clock::now() - peerStart;

    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        med::makeMovieDescription(show, true, video, audio);
        benchmark::DoNotOptimize(video.length() + audio.length());
    }
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    state.counters["vs_tinyxml_print"] =
        (spent.count() / double(state.iterations())) / (peer.count() / peerRuns);
    state.counters["description_bytes"] = double(video.length() + audio.length());
}
BENCHMARK(BM_MakeMovieDescription)->Unit(benchmark::kMillisecond);

}  // namespace
