// med/app/app_hook_registration.cpp
#include "med/app/app_hook_registration.h"

#include "graphics/components/modal_frame_xml_handler.h"
#include "graphics/components/picture_acquirer.h"
#include "med/app/wx_app.h"
#include "med/effects/effect_hooks.h"
#include "med/main_window/slideshow_movie_editor_preview_panel.h"
#include "med/main_window/theme_manager.h"
#include "med/media/kvr_video_manager.h"
#include "med/media/movie_disc_handler.h"
#include "med/music/music_effect_manager.h"
#include "med/production/disc/anvil_handler.h"
#include "med/production/status/youtube_portal_uploader.h"
#include "med/production/writers/dialog_preview_writers.h"
#include "med/recording/recording_manager.h"
#include "med/shell/app_hooks.h"
#include "peru/net/win32/net_creators.h"

namespace med {

// Wires the program together at start: the libraries' own register functions run first, then two
// fields of the shared hook table are set directly, and the picture acquirer comes last. The entry
// body calls it once the toolkit runs and before it asks for the application object.
void registerAppHooks() {
    registerEffectHooks();
    registerMusicEffectHooks();
    registerMovieDiscHandler();
    peru::net::win32::registerNetCreators();
    registerVideoManager();
    registerRecordingManager();
    registerThemeManager();
    registerYoutubePortal();
    registerPreviewPanel();
    registerAnvilHandler();
    registerDialogPreviewWriters();
    getAppHooks().addXrcHandlers = &graphics::components::registerModalFrameXmlHandler;
    // The lambda looks the application up at each call and so keeps no pointer that could outlive
    // it; when wxTheApp is null or of another class, the cast gives null and the text is dropped.
    getAppHooks().setApplicationErrorText = [](const wxString& text) {
        if (auto* app = dynamic_cast<CWxApp*>(wxTheApp))
            app->setApplicationErrorText(text);
    };
    graphics::components::installPictureAcquirer();
}

}  // namespace med
