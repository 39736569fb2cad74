// med/production/produce_driver.h: the produce command's road from the production wizard to
// the finished dialog: a video file (with an upload to the video portal when chosen) through
// the render worker, or a disc. The main window's side (menu, routing, the host below) is in
// med/frame/slideshow_movie_editor_frame_produce.cpp.
#pragma once

#include <cstdint>
#include <functional>

#include <wx/filename.h>
#include <wx/string.h>

#include "med/production/shell_open.h"
#include "med/production/status/encode_status_dialog.h"
#include "med/production/status/moviedisc_encode_status_dialog.h"
#include "mge/i_graph_builder_factory.h"
#include "peru/p.h"
#include "med_production_export.h"

class wxWindow;
typedef struct kvr_context_s* kvr_context;

namespace med {

class CBitrateCalculatorResult;
class CEncodeWizard;
class IAnvilHandler;
namespace profile {
class IMediaFormat;
class IProfile;
}  // namespace profile

/// What the produce command needs of the main window. Implemented by the window (and by
/// tests); borrowed for one call; GUI thread.
class IProduceHost {
public:
    virtual ~IProduceHost() = default;
    /// The parent of the dialogs, disabled while a production runs.
    virtual wxWindow* getWindow() = 0;
    virtual void stopAutosaveTimer() = 0;
    /// Restarts it with the application's interval, or leaves it stopped when that is 0.
    virtual void restartAutosaveTimer() = 0;
    virtual void stopPreview() = 0;
    /// A new wizard for `target` (1 file, 2 portal, 3 disc); the command destroys it.
    virtual CEncodeWizard* createEncodeWizard(int target) = 0;
    virtual void makeMovieDescription(bool isPreview, wxString& videoText,
                                      wxString& audioText) = 0;
    /// The show's length in seconds.
    virtual double getMovieDuration() = 0;
    /// Finished dialog step 1.
    virtual void resetForNewProject() = 0;
    /// Finished dialog step 2.
    virtual void openProject() = 0;
};

/// The wizard's choices for a file.
struct SFileChoice {
    peru::P<profile::IMediaFormat> format;
    peru::P<profile::IProfile> profile;
    peru::P<CBitrateCalculatorResult> rates;
    wxFileName targetFile;
    double quality = 1.0;
    bool upload = false;
    wxString title;
    wxString description;
    wxString keywords;
    int64_t estimatedSize = 0;
};

/// The wizard's choices for a disc.
struct SDiscChoice {
    int32_t drive = 0;
    /// A factor; -1 when none was chosen.
    double speed = -1;
    wxString label;
    bool menu = false;
    bool pal = true;
    bool bluray = false;
    bool bluray720 = false;
};

/// The replaceable parts of the command; empty members take the real ones.
struct SProduceServices {
    /// The graph builder factory over a context with the modules loaded.
    std::function<peru::P<mge::IGraphBuilderFactory>(kvr_context context)> createFactory;
    /// Runs the made wizard; true when it was finished. Default: `createPages`, `runWizard`.
    std::function<bool(CEncodeWizard& wizard)> runWizard;
    /// Starts xdg-open for the finished dialog's steps.
    TProgramLauncher launcher;
    /// The portal of an upload.
    CEncodeStatusDialog::TPortalFactory portalFactory;
    /// Whether the render worker's FFmpeg can write WMV.
    std::function<bool()> hasWmvEncoder;
    /// Called with the made file production dialog before it runs.
    std::function<void(CEncodeStatusDialog& dialog)> onStatusDialog;
    /// Shows the finished dialog and answers its step (`CFinishedEncodingDialog::EAction`).
    std::function<int32_t(wxWindow* parent, const wxString& uploadedAddress)> finishedDialog;
    /// Called with the made disc production dialog before it runs.
    std::function<void(CMoviediscEncodeStatusDialog& dialog)> onDiscDialog;
    /// The disc production dialog's creators and disc-writer binding.
    CMoviediscEncodeStatusDialog::TCreatorFactory discCreatorFactory;
    IAnvilHandler* anvilHandler = nullptr;
    /// Whether the video portal's client is configured; unset: read from the machine's
    /// settings (`readPortalClient`).
    std::function<bool()> hasPortalClient;
};

/// True when FFmpeg here has the "wmv2" encoder.
MED_PRODUCTION_EXPORT bool ffmpegHasWmvEncoder();

/// The full path of the first file a production needs beside the program (the render
/// worker, the movie engine, the media module) that `programFolder` lacks; empty when
/// all are there.
MED_PRODUCTION_EXPORT wxString findMissingProductionFile(const wxFileName& programFolder);

/// The whole command for `target` (1 file, 2 video portal, 3 disc). The video portal
/// without a configured client ends at once with a message that says how to configure
/// one; no wizard opens. A missing program file ends it after the wizard with a message
/// that names the file. Errors pass to the caller with the window enabled again and the
/// autosave timer restarted.
MED_PRODUCTION_EXPORT void produce(int target, IProduceHost& host,
                                   const SProduceServices& services = {});

/// The file road: encodes through a render worker in the status dialog, uploads when chosen
/// and acts on the finished dialog's step. True when the file was made.
MED_PRODUCTION_EXPORT bool produceFile(IProduceHost& host, const SFileChoice& choice,
                                       const SProduceServices& services = {});

/// The disc road: the content of the disc and its production in the disc dialog.
MED_PRODUCTION_EXPORT void produceDisc(IProduceHost& host, const SDiscChoice& choice,
                                       const SProduceServices& services = {});

/// The finished dialog's `action` for `output` (steps 3 to 5 through `launcher`); an address
/// that is not an absolute https: URL is shown as text instead of opened.
MED_PRODUCTION_EXPORT void actOnFinishedStep(int32_t action, IProduceHost& host,
                                             const wxFileName& output,
                                             const wxString& uploadedAddress,
                                             const TProgramLauncher& launcher);

}  // namespace med
