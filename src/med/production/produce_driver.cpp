// med/production/produce_driver.cpp: the produce command: wizard, file road through the
// render worker, disc road, finished dialog.
#include "med/production/produce_driver.h"

#include <exception>
#include <memory>
#include <vector>

#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/msgdlg.h>
#include <wx/thread.h>

extern "C" {
#include <libavcodec/avcodec.h>
}

#include "med/core/bitrate_calculator.h"
#include "med/core/error.h"
#include "med/core/localize.h"
#include "med/production/disc/menu_content_producer.h"
#include "med/production/disc/no_menu_content_producer.h"
#include "med/production/production_records.h"
#include "med/production/status/finished_encoding_dialog.h"
#include "med/production/status/moviedisc_encode_process.h"
#include "med/production/wizard/encode_wizard.h"
#include "med/production/wizard/portal_login.h"
#include "med/profile/i_audio.h"
#include "med/profile/i_media_format.h"
#include "med/profile/i_media_parameter.h"
#include "med/profile/i_profile.h"
#include "med/shell/movie_editor_app.h"
#include "med/shell/windows_media_player_tool.h"
#include "med/widgets/modal_dialogs.h"
#include "mge/i_encoder.h"
#include "mge/moviedisc/graph_builder_factory.h"
#include "mge/slv/ready_worker.h"
#include "mge/slv/worker_graph_builders.h"
#include "noautorun2lib/noautorun2.h"
#include "peru/log_manager.h"
#include "peru/uri_to_path.h"
#include "peru/wxutil/i_log_manager.h"
#include "peru/wxutil/path_texts.h"
#include "peru/wxutil/wx_string.h"
#include "tlm_kvr.h"

namespace med {

namespace {

/// The framework context of one production, destroyed last.
class CKvrContext {
public:
    CKvrContext() {
        // A code other than 0 is a failure. The throw leaves the object unmade, so the destructor,
        // and with it kvr_destroy, does not run.
        if (int code = kvr_create(&m_context))
            throw CError(kKvrError, wxString::Format("kvr_create: %s", kvr_strerror(code)));
    }
    ~CKvrContext() { kvr_destroy(m_context); }
    // A copy would hold the same handle and destroy the context a second time.
    CKvrContext(const CKvrContext&) = delete;
    CKvrContext& operator=(const CKvrContext&) = delete;
    kvr_context get() const { return m_context; }
    /// The result is not used: a missing module shows when the builder is made.
    void load(const char* module) { (void)kvr_loadPluginModule(m_context, module); }

private:
    kvr_context m_context = nullptr;
};

/// Disables the window for its lifetime.
class CWindowDisabled {
public:
    // A null window is allowed and makes both halves do nothing. The destructor enables the window
    // whatever its state was before, so of two nested objects on one window the inner one already
    // ends the disabling.
    explicit CWindowDisabled(wxWindow* window) : m_window(window) {
        if (m_window)
            m_window->Enable(false);
    }
    ~CWindowDisabled() {
        if (m_window)
            m_window->Enable(true);
    }
    CWindowDisabled(const CWindowDisabled&) = delete;
    CWindowDisabled& operator=(const CWindowDisabled&) = delete;

private:
    wxWindow* m_window;
};

/// A top-level window destroyed when the road ends, however it ends.
template <class T> struct SDestroyWindow {
    // Destroy() is the wxWidgets way to delete a top-level window: the deletion waits until
    // pending events are handled, where a plain delete could pull the window away from under them.
    void operator()(T* window) const { window->Destroy(); }
};
template <class T> using TWindowPtr = std::unique_ptr<T, SDestroyWindow<T>>;

/// The render worker, the movie engine and the media module every production needs,
/// beside the program.
constexpr const char* kProductionProgramFiles[] = {"vornexa", "libquorvane.so",
                                                   "libtlm_ffmpeg05.so"};

/// False, after a message that names it, when a file of `kProductionProgramFiles` is
/// missing: a build of the editor alone cannot produce.
bool confirmProductionProgramFiles(wxWindow* parent) {
    const wxString missing = findMissingProductionFile(getMovieEditorApp()->getProgramFolder());
    if (missing.empty())
        return true;
    getMovieEditorApp()->writeLog(missing + " is missing: nothing can be produced");
    wxString text = localizeToWx("med.produce.programfilemissing",
                                 "The program file \"%FILE%\" is missing, so nothing can be "
                                 "produced.\nInstall the program again, or build all of it "
                                 "(./scripts/run.sh does).");
    // The name goes in after the text lookup, so a translation has to keep %FILE% for the message
    // to name the file.
    text.Replace("%FILE%", missing);
    showMessageBox(text, localizeToWx("med.erroroccured.title", "An error occured"),
                   wxOK | wxICON_ERROR, parent);
    return false;
}

void logLine(const wxString& text) {
    // Without a log manager the line is dropped.
    if (peru::P<wxutil::ILogManager> log = getMovieEditorApp()->getLogManager())
        log->log("med", text);
}

peru::P<peru::IURI> uriOfPath(const wxString& path) {
    return peru::pathToURIViaSystem(wxutil::fromWxString(path));
}

// The first audio entry alone counts; a profile without audio gives 0.
int32_t firstAudioType(profile::IProfile& profile) {
    return profile.getAudioCount() > 0 ? profile.getAudio(0)->getType() : 0;
}

/// The portal uploader key of the format; empty when absent.
wxString portalKey(profile::IMediaFormat& format) {
    peru::P<profile::IMediaParameter> parameters = format.getParameters();
    // Two guards lead to the same empty text: a format without parameters, and a null from
    // getString.
    const char* key = parameters ? parameters->getString("portaluploaderkey", "") : "";
    return wxString::FromUTF8(key ? key : "");
}

// Copies the wizard's answers into plain values. Format, profile and rates are passed on
// unchecked; produceFile refuses null ones.
SFileChoice readFileChoice(const CEncodeWizard& wizard) {
    SFileChoice choice;
    choice.format = wizard.getSelectedFormat();
    choice.profile = wizard.getSelectedProfile();
    choice.rates = wizard.getBitrateResult();
    choice.targetFile = wxFileName(wizard.getTargetFileName());
    choice.quality = wizard.getQuality();
    choice.upload = wizard.isUploadWanted();
    choice.title = wizard.getServiceTitle();
    choice.description = wizard.getServiceDescription();
    choice.keywords = wizard.getServiceKeywords();
    choice.estimatedSize = wizard.getEstimatedFileSize();
    return choice;
}

SDiscChoice readDiscChoice(const CEncodeWizard& wizard) {
    SDiscChoice choice;
    choice.drive = wizard.getDriveIndex();
    choice.speed = wizard.getBurnSpeed();
    choice.label = wizard.getDiscLabel();
    choice.menu = wizard.isMenuWanted();
    choice.pal = wizard.isPal();
    choice.bluray = wizard.isBlurayChosen();
    // The 720 answer counts only together with Blu-ray, so a DVD choice carries false and its
    // producer's movieWidth() stays at 1920.
    choice.bluray720 = choice.bluray && wizard.isBluray720();
    return choice;
}

/// The WMV check: only a warning, the production is still attempted.
void checkWmvEncoder(const SProduceServices& services, wxWindow* parent) {
    // A function set in the services answers in place of the FFmpeg lookup.
    const bool present = services.hasWmvEncoder ? services.hasWmvEncoder() : ffmpegHasWmvEncoder();
    logLine(wxString::Format("WMV encoder: %s", present ? "wmv2" : "missing"));
    if (present)
        return;
    showMessageBox(localizeToWx("med.CSlideshowMovieEditorFrame.wmp9error.message",
                                "Windows Media Player is missing on your system or is older than "
                                "Windows Media Player 9. Please install at least Windows Media "
                                "Player 9 for WMV encoding."),
                   localizeToWx("med.CSlideshowMovieEditorFrame.wmp9error.title",
                                "Windows Media Player"),
                   wxOK | wxICON_INFORMATION, parent);
}

// Turns the road picked by chooseFileRoad into the matching factory call. kFfmpeg leaves the
// switch and ends at the last return, the one call that needs road.muxer. The Windows Media call
// is the one that takes no temporary folder.
peru::P<mge::IGraphBuilder> createBuilder(mge::IGraphBuilderFactory& factory,
                                          const SFileRoad& road, const peru::IURI& output,
                                          const peru::IURI& temp, bool twoPasses) {
    switch (road.builder) {
    case SFileRoad::kWindowsMedia:
        return factory.createWmfGraphBuilder(true, &output, twoPasses);
    case SFileRoad::kM2ts:
        // The M2TS entry promises H.264; the Blu-ray muxer carries it with LPCM sound.
        return factory.createBlurayM2TSH264GraphBuilder(true, &output, &temp, twoPasses);
    case SFileRoad::kFfmpeg:
        break;
    }
    return factory.createFfmpegGraphBuilder(true, &output, road.muxer, &temp, twoPasses);
}

/// The render worker started ahead for the produce command: started when made, if `wanted`,
/// and ended by `end` or with the command when no production took it.
class CWorkerAhead {
public:
    explicit CWorkerAhead(bool wanted) : m_wanted(wanted) {
        // When not wanted, neither start() nor release() is called, and the shared ready worker
        // stays untouched.
        if (!m_wanted)
            return;
        try {
            // If this throws, m_wanted stays true, so release() is still called at the end.
            mge::slv::getReadyWorker()->start(mge::slv::getWorkerProgramUri().get());
        } catch (const std::exception& error) {
            // The production starts its worker itself then, and raises what fails there.
            logLine("render worker not started ahead: " + wxString::FromUTF8(error.what()));
        }
    }
    ~CWorkerAhead() { end(); }
    CWorkerAhead(const CWorkerAhead&) = delete;
    CWorkerAhead& operator=(const CWorkerAhead&) = delete;

    // May be called more than once: the first call clears the flag, so the destructor does nothing
    // after an explicit end(). As it is noexcept, an exception from release() would end the
    // program rather than reach the caller.
    void end() noexcept {
        if (m_wanted)
            mge::slv::getReadyWorker()->release();
        m_wanted = false;
    }

private:
    bool m_wanted;
};

/// The temporary folder as a URI ending with "/".
peru::P<peru::IURI> tempFolderUri() {
    wxString path = getMovieEditorApp()->getTempFolder().GetPath();
    // GetPath() leaves out the trailing separator, so "/tmp/a" becomes "/tmp/a/"; a path that
    // already ends in one, such as the root, is kept as it is.
    if (!path.EndsWith("/"))
        path += "/";
    return uriOfPath(path);
}

}  // namespace

// A null answer means that the FFmpeg library in use has no encoder of this name.
bool ffmpegHasWmvEncoder() { return avcodec_find_encoder_by_name("wmv2") != nullptr; }

// Makes one movie file: picks the road, builds the graph and the encoder records, and lets the
// status dialog run the encoder. Returns false when the dialog reports no success, and then skips
// the finished step; an unusable choice or a failed context is raised as CError instead.
bool produceFile(IProduceHost& host, const SFileChoice& choice, const SProduceServices& services) {
    // The order matters: each pointer is tested before the next test goes through it. Past this
    // line format, profile, rates and both qualities can be used without a further null test.
    if (!choice.format || !choice.profile || !choice.rates || !choice.rates->getVideoQuality() ||
        !choice.rates->getAudioQuality())
        throw CError(kInternalError, "the production profile cannot produce this project");
    profile::IMediaFormat& format = *choice.format;
    const peru::P<peru::IURI> output = uriOfPath(choice.targetFile.GetFullPath());
    const peru::P<peru::IURI> temp = tempFolderUri();

    // These two outlive the block below, because the finished step needs them after the status
    // dialog and the context are gone.
    wxString uploadedAddress;
    bool succeeded = false;
    {
        // The locals of this block end in reverse order: the host window is enabled again first,
        // then the context is destroyed, and the status dialog goes last. Enabling the parent
        // before its dialog closes lets the focus return to it.
        TWindowPtr<CEncodeStatusDialog> dialog(new CEncodeStatusDialog(host.getWindow()));
        CKvrContext context;
        CWindowDisabled disabled(host.getWindow());
        context.load("tlm_ffmpeg05.dll");
        // The road depends on the format type and on the type of the first audio entry, with 0
        // standing for no audio.
        const SFileRoad road = chooseFileRoad(format.getType(), firstAudioType(*choice.profile));
        if (road.builder == SFileRoad::kWindowsMedia)
            context.load(road.extraModule);
        peru::P<mge::IGraphBuilderFactory> factory =
            services.createFactory ? services.createFactory(context.get())
                                   : mge::moviedisc::createGraphBuilderFactory(context.get(),
                                                                               nullptr);
        // Collected here and written together once the records exist, so a throw before that
        // leaves none of these lines in the log.
        std::vector<wxString> lines{wxString::FromUTF8(format.getText())};
        if (road.builder == SFileRoad::kWindowsMedia)
            checkWmvEncoder(services, host.getWindow());
        // Whichever road is taken, its extra module has been asked for before createBuilder runs,
        // which is where a missing one shows.
        if (road.builder == SFileRoad::kM2ts)
            context.load(road.extraModule);
        lines.push_back(road.logName);

        // Decided once from the video width and the wanted quality. The builder, the progress
        // listener and runProduction all get this same value; if they differed, the progress shown
        // would not match the passes made.
        const bool twoPasses =
            isTwoPassProduction(choice.rates->getVideoQuality()->getWidth(), choice.quality);
        peru::P<mge::IGraphBuilder> builder =
            createBuilder(*factory, road, *output, *temp, twoPasses);

        wxString videoText, audioText;
        host.makeMovieDescription(false, videoText, audioText);
        CMovieEditorApp& app = *getMovieEditorApp();
        SProductionTexts texts{toWireText(videoText), toWireText(audioText),
                               wxutil::pathToURIText(app.getFilterFolder().GetPath()).utf8_string(),
                               wxutil::pathToURIText(app.getAnimationsFolder().GetPath())
                                   .utf8_string()};

        // The application's aspect setting: 2 is 4:3, anything else 16:9.
        const bool narrow = app.getAspectRatio() == 2;
        // The last two arguments are the aspect as a pair: 4 and 3 when narrow, else 16 and 9.
        mge::SVideoEncoderInfo video = makeVideoRecord(*choice.rates, format.getType(), texts,
                                                       narrow ? 4 : 16, narrow ? 3 : 9);
        // Called for its effect on the record, so it has to come before the record is logged and
        // handed to buildEncoder.
        fitDvdVideo(video, format.getType(), app.getVideoNorm());
        // The listener gets the dialog as a plain pointer. That holds because the dialog is
        // declared first in this block and so outlives the record and the encoder.
        video.processListener = peru::newObject<CMoviediscEncodeProcess>(
            dialog.get(), twoPasses, host.getMovieDuration());
        const mge::SAudioEncoderInfo audio = makeAudioRecord(*choice.rates, texts);
        for (const wxString& line : describeRecords(video, audio))
            lines.push_back(line);
        logLine("Selectedprofile");
        for (const wxString& line : lines)
            logLine(line);

        // Filled even when no upload is wanted; choice.upload travels beside it to runProduction.
        SUploadRequest request{portalKey(format), choice.title, choice.description,
                               choice.keywords};
        peru::P<mge::IEncoder> encoder = builder->buildEncoder({video}, {audio}, nullptr);
        if (services.portalFactory)
            dialog->setPortalFactory(services.portalFactory);
        // The hook sees the dialog when the encoder is built but not yet running, its last chance
        // to prepare the dialog.
        if (services.onStatusDialog)
            services.onStatusDialog(*dialog);
        succeeded = dialog->runProduction(*builder, *encoder, *output, choice.estimatedSize,
                                          twoPasses, choice.upload, request);
        // In all other cases the address stays empty, and the finished dialog is given the empty
        // text.
        if (succeeded && choice.upload)
            uploadedAddress = dialog->getUploadedUrl();
        // The graph objects were made from the context, so they are let go before it is destroyed,
        // the encoder first and the factory last. When something throws, the reverse order of
        // declaration gives the same sequence.
        encoder = nullptr;
        builder = nullptr;
        factory = nullptr;
    }
    if (!succeeded)
        return false;
    // The function in the services replaces the whole dialog. The real one is a temporary that is
    // gone at the end of this statement, before the chosen action is carried out.
    const int32_t action =
        services.finishedDialog
            ? services.finishedDialog(host.getWindow(), uploadedAddress)
            : CFinishedEncodingDialog(host.getWindow(), uploadedAddress).showAndGetAction();
    // An empty launcher is replaced by launchProgram; the wrapping gives both arms of the choice
    // one type.
    actOnFinishedStep(action, host, choice.targetFile, uploadedAddress,
                      services.launcher ? services.launcher : TProgramLauncher(launchProgram));
    return true;
}

// Carries out what was chosen in the finished dialog. A code without a case of its own does
// nothing, so closing the dialog needs no special treatment here.
void actOnFinishedStep(int32_t action, IProduceHost& host, const wxFileName& output,
                       const wxString& uploadedAddress, const TProgramLauncher& launcher) {
    switch (action) {
    case CFinishedEncodingDialog::kNewProject:
        host.resetForNewProject();
        break;
    case CFinishedEncodingDialog::kOpenProject:
        host.openProject();
        break;
    case CFinishedEncodingDialog::kOpenFolder:
        // The last argument chooses between the folder of the output (true) and the file itself
        // (false, as in the next case).
        openWithDesktop(launcher, output, true);
        break;
    case CFinishedEncodingDialog::kPlayFile:
        // With no program for the file on the desktop, the media player plays it.
        if (!openWithDesktop(launcher, output, false)) {
            std::vector<std::string> player =
                peru::newObject<CWindowsMediaPlayerTool>()->getPlayArguments(output);
            // Empty arguments mean that there is no player to start, so nothing is launched.
            if (!player.empty())
                launcher(player);
        }
        break;
    case CFinishedEncodingDialog::kOpenBrowser:
        // An address from the portal is only opened when it is a plain https: URL.
        if (!openWebAddress(launcher, uploadedAddress))
            showMessageBox(uploadedAddress, localizeToWx("med.mediaformats.portal", "Video portal"),
                           wxOK | wxICON_INFORMATION, host.getWindow());
        break;
    default:
        break;
    }
}

// Makes one disc: a producer turns the movie description into the disc content, and the status
// dialog creates the disc from it. The work folder is removed on both ways out, and an exception
// goes on to the caller after that.
void produceDisc(IProduceHost& host, const SDiscChoice& choice, const SProduceServices& services) {
    // Declared first, so the window is enabled again only after the work folder has been dealt
    // with.
    CWindowDisabled disabled(host.getWindow());
    CMovieEditorApp& app = *getMovieEditorApp();
    const wxFileName work = app.getUniqueTempPath();
    // The next disc wizard offers the person's last label and menu choice.
    app.setLastDiscTitle(choice.label);
    app.setLastAddMenuState(choice.menu);
    try {
        wxString videoText, audioText;
        host.makeMovieDescription(false, videoText, audioText);
        // The setting 1 alone makes a wide disc; any other value gives 4:3.
        const bool wide = app.getAspectRatio() == 1;
        // Declared ahead of the dialog, so it is destroyed after it. The menu producer's
        // destructor removes the rendered menu, which must stay on disk until runDiscProduction
        // has returned.
        peru::P<CMenuContentProducerBase> producer;
        if (choice.menu)
            producer = peru::newObject<CMenuContentProducer>(
                choice.pal, choice.bluray, choice.bluray720, wide, videoText, audioText,
                app.getMenuThemesFolder(), app.getSimpleMenuThemePath(), work, choice.label);
        else
            producer = peru::newObject<CNoMenuContentProducer>(
                choice.pal, choice.bluray, choice.bluray720, wide, videoText, audioText);
        peru::P<brm::discmenuxml::CContent> content = producer->produce();
        TWindowPtr<CMoviediscEncodeStatusDialog> dialog(
            new CMoviediscEncodeStatusDialog(host.getWindow(), nullptr, services.anvilHandler));
        if (services.discCreatorFactory)
            dialog->setCreatorFactoryForTesting(services.discCreatorFactory);
        // Called before the run starts, with the creator factory already set.
        if (services.onDiscDialog)
            services.onDiscDialog(*dialog);
        dialog->runDiscProduction(choice.drive, choice.speed, content, choice.label,
                                  choice.bluray);
    } catch (...) {
        // Needed beside the producer's own removal: when the menu producer's constructor throws,
        // for example over a missing theme, its destructor does not run. The bare throw passes the
        // exception on with its type kept.
        wxFileName::Rmdir(work.GetPath(), wxPATH_RMDIR_RECURSIVE);
        throw;
    }
    // A folder that cannot be removed costs only space in the private temporary folder.
    if (wxDirExists(work.GetPath()))
        wxFileName::Rmdir(work.GetPath(), wxPATH_RMDIR_RECURSIVE);
}

// Leads the whole command: portal check, wizard, last questions, then the disc or the file road.
// The early returns need no cleanup of their own, because the timer, the worker and the wizard are
// each held by a local object.
void produce(int target, IProduceHost& host, const SProduceServices& services) {
    // Target 2 is the one that needs a portal client. It is checked before autosave and preview
    // are stopped, so turning back here leaves the host as it was.
    if (target == 2 &&
        !(services.hasPortalClient ? services.hasPortalClient()
                                   : readPortalClient().isConfigured())) {
        showMessageBox(portalClientMissingMessage(), portalClientMissingCaption(),
                       wxOK | wxICON_INFORMATION, host.getWindow());
        return;
    }
    host.stopAutosaveTimer();
    host.stopPreview();
    // Subsystem 21's AutoPlay blocker: a no-op program here, kept for the call's length.
    peru::P<hushplay::CNoautorun2> autoplay = peru::newObject<hushplay::CNoautorun2>();
    autoplay->start();
    // The destructor runs on each way out from here on, exceptions included. It is declared before
    // the worker and the wizard, so autosave starts again after both are gone. The thread test is
    // there because wxWidgets timers belong to the main thread.
    struct SRestartAutosave {
        IProduceHost& host;
        ~SRestartAutosave() {
            if (wxThread::IsMain())
                host.restartAutosaveTimer();
        }
    } restart{host};

    // The render worker starts while the person chooses, so that its start (the loader binding
    // the engine, FFmpeg and the toolkit) is over when the production asks for it. A test that
    // stands in for the wizard or the builders answers at once: it gets none.
    CWorkerAhead worker(!services.runWizard && !services.createFactory &&
                        !services.discCreatorFactory);
    // Kept until the command ends: the choices are read from it after it has closed. It is
    // declared after the worker and so destroyed before it.
    TWindowPtr<CEncodeWizard> wizard(host.createEncodeWizard(target));
    // The lambda is called on the spot by the brackets at its end. Pages are created only on that
    // side; a runWizard function from the services gets the wizard without them.
    const bool finished = services.runWizard ? services.runWizard(*wizard) : [&] {
        wizard->createPages();
        return wizard->runWizard();
    }();
    if (!finished)
        return;
    // The question comes up only when a poor decoder was found, and Cancel then ends the command
    // with nothing produced.
    if (getMovieEditorApp()->isPoorAudioDecoderFound() &&
        showMessageBox(localizeToWx("med.CEncodeWizard.win7mp3warning.message",
                                    "Please note that your current audio codec could result in "
                                    "poor audio quality. For a better quality install another "
                                    "audio codec or refer to the support."),
                       localizeToWx("med.CEncodeWizard.win7mp3warning.caption",
                                    "Poor audio decoder found"),
                       wxOK | wxCANCEL | wxICON_WARNING, host.getWindow()) == wxCANCEL)
        return;
    // Either disc kind takes the disc road; which one it is travels on in SDiscChoice.
    const bool disc = wizard->isDvdChosen() || wizard->isBlurayChosen();
    // A DVD is made in process; a Blu-ray disc makes its movies in workers.
    if (disc && !wizard->isBlurayChosen())
        worker.end();
    // A test's graph builders stand in for the program files.
    const bool realProduction = disc ? !services.discCreatorFactory : !services.createFactory;
    // The && keeps the file check from running when the services supply the builders or the disc
    // creator. Returning here also ends the worker, through its destructor.
    if (realProduction && !confirmProductionProgramFiles(host.getWindow()))
        return;
    if (disc) {
        produceDisc(host, readDiscChoice(*wizard), services);
        return;
    }
    // The result is dropped: success and failure have both been dealt with inside, and nothing
    // follows here.
    produceFile(host, readFileChoice(*wizard), services);
}

// Tests the names in list order and gives the full path of the first one that is missing. With two
// files missing only the first is named; an empty text means that all are there.
wxString findMissingProductionFile(const wxFileName& programFolder) {
    for (const char* name : kProductionProgramFiles) {
        const wxFileName file(programFolder.GetPath(), name);
        if (!file.FileExists())
            return file.GetFullPath();
    }
    return wxString();
}

}  // namespace med
