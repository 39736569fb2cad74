// What the editor's benchmarks share: an application object over a private
// copy of the shipped program data below /tmp, the process's own application
// object started as the editor starts it, and a timeline without the
// slideshow's walk into a writer.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "med/effects/effect_hooks.h"
#include "med/main_window/slideshow_movie_editor_preview_panel.h"
#include "med/media/kvr_video_manager.h"
#include "med/media/movie_disc_handler.h"
#include "med/music/music_effect_manager.h"
#include "med/recording/recording_manager.h"
#include "med/shell/app_folders.h"
#include "med/shell/app_hooks.h"
#include "med/shell/movie_editor_app.h"
#include "med/timeline/track_list_box.h"
#include "support/bench_app.h"

namespace lumi_bench {

class CBenchTrackListBox : public med::CTrackListBox {
public:
    using med::CTrackListBox::CTrackListBox;
    void writeTracks(med::ITracklistWriter&) override {}
};

/// A new application object over a copy of `programData`.
inline peru::P<med::CMovieEditorApp> makeBenchEditorApp(const std::string& programData) {
    char pattern[] = "/tmp/lumi-bench-XXXXXX";
    const std::string root = mkdtemp(pattern);
    std::filesystem::copy(programData, root + "/program", std::filesystem::copy_options::recursive);
    med::SAppFolderRoots roots;
    roots.program = root + "/program";
    roots.privateTemp = root + "/temp";
    roots.appData = root + "/data";
    roots.music = root + "/Music";
    roots.pictures = root + "/Pictures";
    roots.videos = root + "/Videos";
    std::filesystem::create_directories(root + "/temp");
    std::filesystem::permissions(root + "/temp", std::filesystem::perms::owner_all);
    return peru::newObject<med::CMovieEditorApp>(roots);
}

/// The toolkit and the process's application object as the editor starts them, once, in a
/// private home below /tmp (sound to ALSA's null device); false without a display or data.
inline bool startBenchEditor(const char* programName) {
    static bool started = false;
    if (started)
        return true;
    char pattern[] = "/tmp/lumi-bench-XXXXXX";
    const std::string home = mkdtemp(pattern);
    std::ofstream(home + "/.asoundrc") << "pcm.!default { type null }\n";
    for (const char* name : {"HOME", "TMPDIR", "XDG_DATA_HOME", "XDG_CONFIG_HOME"})
        setenv(name, home.c_str(), 1);
    if (!startBenchApp(programName))
        return false;
    med::registerEffectHooks();
    med::registerMusicEffectHooks();
    med::registerMovieDiscHandler();
    med::registerVideoManager();
    med::registerRecordingManager();
    med::registerPreviewPanel();
    started = med::getMovieEditorApp()->onInit();
    return started;
}

}  // namespace lumi_bench
