// med/production/writers/preview_request.cpp: the preview of the whole show on request.
#include "med/production/writers/preview_request.h"

#include <exception>

#include "med/core/i_error.h"
#include "moviedisc/preview/preview_panel.h"
#include "peru/log_manager.h"
#include "peru/wxutil/path_texts.h"
#include "peru/wxutil/wx_string.h"

namespace med {

namespace {

// Answers a play request: it checks that the host has content, gathers the show's texts, folders
// and start position into one SEffectPreview and hands that to a player function. The main window
// stays disabled meanwhile, and a failure ends in the log. The player is passed in, so the request
// logic never touches a panel; playOn supplies the adapter for a real one.
constexpr int kAspect169 = 1;

void logPreviewFailure(const wxString& text) {
    peru::getLogManager()->logError(
        "med", wxutil::fromWxString("The preview could not be loaded: " + text));
}

}  // namespace

// The returned function keeps a reference to the panel, so the panel must outlive every copy of
// it.
TEffectPreviewPlayer playOn(moviedisc::wx::preview::CwxPreviewPanel& panel) {
    return [&panel](const SEffectPreview& preview) {
        panel.showEffectPreview(preview.videoText, preview.audioText, preview.size,
                                preview.filterFolderUri, preview.animationsFolderUri, wxString(),
                                preview.start);
    };
}

bool onPlayRequested(IPreviewRequestHost& host, const TEffectPreviewPlayer& player) {
    host.stopAutosaveTimer();
    if (!host.hasContent()) {
        host.restartAutosaveTimer();
        return false;
    }
    host.enableWindow(false);
    try {
        SEffectPreview preview;
        // Any setting other than 1 gets the 4:3 size, unknown values included.
        preview.size = host.getAspectRatio() == kAspect169 ? wxSize(320, 180) : wxSize(320, 240);
        host.makeMovieDescription(true, preview.videoText, preview.audioText);
        preview.filterFolderUri = wxutil::pathToURIText(host.getFilterFolder().GetFullPath());
        preview.animationsFolderUri =
            wxutil::pathToURIText(host.getAnimationsFolder().GetFullPath());
        preview.start = host.getTimeMarker();
        // Called inside the try, so a throwing player, or an empty one through
        // std::bad_function_call, is logged like a failed description.
        player(preview);
    } catch (const IError& error) {
        // FromUTF8 must not be given null, so a missing text becomes an empty one.
        logPreviewFailure(wxString::FromUTF8(error.getString() ? error.getString() : ""));
        host.enableWindow(true);
        return false;
    } catch (const std::exception& error) {
        logPreviewFailure(wxString::FromUTF8(error.what()));
        host.enableWindow(true);
        return false;
    }
    host.enableWindow(true);
    host.restartAutosaveTimer();
    return true;
}

}  // namespace med
