// The program's start fills every application hook and the graphic editor's
// picture acquirer: an empty hook would skip its step in normal use.
#include "med/app/app_hook_registration.h"

#include <utility>

#include <gtest/gtest.h>

#include "graphics/components/app.h"
#include "med/shell/app_hooks.h"

namespace med {
namespace {

// Empties the global hook table, runs the registration and checks that each listed hook is set,
// then puts the earlier table back so that later tests in the same process see what they had. It
// checks only that the hooks are there and calls none of them.
TEST(AppHookRegistrationTest, FillsEveryHookAndThePictureAcquirer) {
    const SAppHooks saved = getAppHooks();
    // Without this reset, a hook filled by an earlier registration would hide one that
    // registerAppHooks() leaves empty.
    getAppHooks() = SAppHooks();
    registerAppHooks();
    const SAppHooks& hooks = getAppHooks();
    // The list is kept by hand: a hook added to SAppHooks is not checked until it has a line here.
    const std::pair<const char*, bool> filled[] = {
        {"createTextEffect", hooks.createTextEffect != nullptr},
        {"createMovieDiscHandler", hooks.createMovieDiscHandler != nullptr},
        {"queryDisplayAspect", hooks.queryDisplayAspect != nullptr},
        {"createPluginManager", hooks.createPluginManager != nullptr},
        {"createMusicEffectManager", hooks.createMusicEffectManager != nullptr},
        {"loadMusicEffects", hooks.loadMusicEffects != nullptr},
        {"createRecordingManager", hooks.createRecordingManager != nullptr},
        {"createThemeManager", hooks.createThemeManager != nullptr},
        {"scanThemes", hooks.scanThemes != nullptr},
        {"createVideoManager", hooks.createVideoManager != nullptr},
        {"createKenBurnsEffectListLoader", hooks.createKenBurnsEffectListLoader != nullptr},
        {"createAnvilHandler", hooks.createAnvilHandler != nullptr},
        {"setPreviewSkinFolder", hooks.setPreviewSkinFolder != nullptr},
        {"startPreviewApp", hooks.startPreviewApp != nullptr},
        {"setPreviewFocusWindow", hooks.setPreviewFocusWindow != nullptr},
        {"createPreviewPanel", hooks.createPreviewPanel != nullptr},
        {"addXrcHandlers", hooks.addXrcHandlers != nullptr},
        {"writeKenBurnsPreview", hooks.writeKenBurnsPreview != nullptr},
        {"writeTransitionPreview", hooks.writeTransitionPreview != nullptr},
        {"setApplicationErrorText", hooks.setApplicationErrorText != nullptr},
    };
    for (const auto& [name, set] : filled)
        EXPECT_TRUE(set) << name;
    // The acquirer belongs to the application object, not to SAppHooks, so the reset above does
    // not clear it and the restore below does not undo it.
    EXPECT_TRUE(bool(graphics::components::getApp()->getPictureAcquirer()));
    getAppHooks() = saved;
}

}  // namespace
}  // namespace med
