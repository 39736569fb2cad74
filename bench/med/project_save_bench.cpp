// Save of a 1,000-picture project, end to end through the main window (the
// save thread with both writers, the status frame, the atomic write with
// fsync), against the peer in the same run: the project writer's text for the
// same timeline plus writing those bytes to a file with fsync
// ("vs_writer_and_fsync"; the goal: below 1.5). Run under a display.
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>
#include <wx/app.h>

#include "med/effects/effect_hooks.h"
#include "med/frame/slideshow_editor_frame.h"
#include "med/main_window/slideshow_movie_editor_preview_panel.h"
#include "med/media/kvr_video_manager.h"
#include "med/media/movie_disc_handler.h"
#include "med/music/music_effect_manager.h"
#include "med/project/project_settings.h"
#include "med/project/project_xml_writer.h"
#include "med/recording/recording_manager.h"
#include "med/shell/movie_editor_app.h"
#include "med/timeline/slideshow_track_list_box.h"
#include "med/timeline_items/track_list_box_picture_item.h"
#include "med/timeline_items/track_list_box_video_item_resolver.h"
#include "support/bench_app.h"
#include "support/bench_editor_app.h"

namespace {

void writeWithFsync(const std::string& path, const wxString& text) {
    const wxScopedCharBuffer utf8 = text.utf8_str();
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    benchmark::DoNotOptimize(::write(fd, utf8.data(), utf8.length()));
    ::fsync(fd);
    ::close(fd);
}

void BM_ProjectSave(benchmark::State& state) {
    if (!lumi_bench::startBenchEditor("med_project_save_bench")) {
        state.SkipWithError("no display or no editor data");
        return;
    }
    // The private home the start made.
    const std::string home = std::getenv("HOME");
    auto* frame = new med::CSlideshowEditorFrame(nullptr);
    frame->SetSize(wxRect(0, 0, 1050, 720));
    frame->Show();
    med::CSlideshowTrackListBox& timeline = *frame->getTimeline();
    timeline.getItemResolver()->stop();
    const std::string picture = home + "/picture.jpg";
    std::ofstream(picture) << "x";
    timeline.beginUpdate();
    for (int i = 0; i < 1000; ++i)
        timeline.addPicture(wxFileName(picture), 4.0, -1, true);
    timeline.endUpdate();
    const wxFileName target(home + "/Show.sedprj");
    const std::string peerTarget = home + "/peer.sedprj";

    double oursTime = 0, peerTime = 0;
    for (auto _ : state) {
        frame->markModified();
        oursTime += lumi_bench::timeOf([&] {
            if (!frame->saveProject(target, true))
                state.SkipWithError("the save failed");
        });
        peerTime += lumi_bench::timeOf([&] {
            peru::P<med::CXmlWriter> writer = med::createXmlWriter(true, 2);
            writer->setLog([](const wxString&) {});
            med::writeProjectSettings(*writer, med::SProjectSettings());
            timeline.writeTracks(*writer);
            writeWithFsync(peerTarget, writer->toXmlText());
        });
    }
    state.counters["vs_writer_and_fsync"] = oursTime / peerTime;
    state.counters["ms_per_save"] = oursTime / double(state.iterations()) * 1e3;
    state.counters["ms_peer"] = peerTime / double(state.iterations()) * 1e3;
    state.counters["bytes"] = double(std::filesystem::file_size(target.GetFullPath().ToStdString()));
    frame->Destroy();
    wxTheApp->ProcessPendingEvents();
    if (med::CKVRVideoManager* videos = med::getMovieEditorApp()->getVideoManager())
        videos->stopCleanupThread();
}
BENCHMARK(BM_ProjectSave)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
