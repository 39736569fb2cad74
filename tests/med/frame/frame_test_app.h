// med/frame/frame_test_app.h: the application object as the editor makes it, for tests of
// the main window: a pinned home with a silent ALSA device, the toolkit, and the creators
// of the effects, music effects, engine binding, video manager, recordings and preview.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "med/effects/effect_hooks.h"
#include "med/main_window/slideshow_movie_editor_preview_panel.h"
#include "med/media/kvr_video_manager.h"
#include "med/media/movie_disc_handler.h"
#include "med/music/music_effect_manager.h"
#include "med/recording/recording_manager.h"
#include "med/shell/app_hooks.h"
#include "med/shell/movie_editor_app.h"
#include "moviedisc/preview/skin_manager.h"
#include "support/gui_app.h"
#include "support/pinned_home.h"
#include "support/program_folder.h"

namespace med::testing {

/// Starts the toolkit and registers the creators; the caller adds its own hooks and then
/// runs the application object's `onInit`. The home lives until the process ends and is
/// removed then. The temporary folder is private too, so that a test sees only its own files
/// there.
inline lumi_test::CPinnedHome* startFrameTestApp() {
    static lumi_test::CPinnedHome home;
    std::ofstream(home.home(".asoundrc")) << "pcm.!default { type null }\n";
    std::filesystem::create_directories(home.path("tmp"));
    setenv("TMPDIR", home.path("tmp").c_str(), 1);
    if (!lumi_test::startTestApp())
        return nullptr;
    registerEffectHooks();
    registerMusicEffectHooks();
    registerMovieDiscHandler();
    registerVideoManager();
    registerRecordingManager();
    registerPreviewPanel();
    return &home;
}

/// Points the preview's player at the shipped skin, as the editor's start does.
inline void usePreviewSkin() {
    moviedisc::wx::preview::getSkinManager()->setSkinFolder(
        wxFileName::DirName(lumi_test::programFolder() + "/skins/wxpreview"));
}

/// What the editor ends before the toolkit goes: the application object itself lives
/// until the process ends, but its video manager's clean-up thread must stop first.
inline void stopFrameTestApp() {
    if (CKVRVideoManager* videos = getMovieEditorApp()->getVideoManager())
        videos->stopCleanupThread();
}

}  // namespace med::testing
