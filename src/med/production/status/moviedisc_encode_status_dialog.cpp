// med/production/status/moviedisc_encode_status_dialog.cpp: the disc production's run
// (encode thread, erase, burn, close), its phases and its event handlers.
#include "med/production/status/moviedisc_encode_status_dialog.h"

#include <cmath>
#include <filesystem>
#include <system_error>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/dcmemory.h>
#include <wx/gauge.h>
#include <wx/image.h>
#include <wx/msgdlg.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/utils.h>
#include <wx/xrc/xmlres.h>

#include "brm/discmenuxml/content.h"
#include "brm/filesystem/bluray/disc_creator.h"
#include "brm/filesystem/bluray/video_encoder.h"
#include "brm/filesystem/dvd/disc_creator.h"
#include "brm/filesystem/i_disc_creator.h"
#include "common/anvil/wx/project_write_event.h"
#include "graphics/animation/animation.h"
#include "graphics/components/animation_control.h"
#include "med/core/error.h"
#include "med/core/image_functions.h"
#include "med/core/localize.h"
#include "med/production/status/disc_space_check.h"
#include "med/production/status/moviedisc_encode_status_events.h"
#include "med/production/status/moviedisc_encode_thread.h"
#include "med/shell/i_anvil_handler.h"
#include "med/shell/movie_editor_app.h"
#include "med/widgets/skin_manager.h"
#include "med/widgets/skin_manager_bitmap.h"
#include "med/widgets/window_geometry.h"
#include "med/widgets/xrc_controls.h"
#include "peru/i_signal.h"
#include "peru/i_thread.h"
#include "peru/i_uri.h"
#include "peru/method_target.h"
#include "peru/mutex_factory.h"
#include "peru/thread_manager.h"
#include "peru/uri_to_path.h"
#include "peru/win32/main_thread_runner.h"
#include "peru/win32/taskbar_list.h"
#include "peru/wxutil/pending_events.h"
#include "peru/wxutil/wx_string.h"

namespace med {

namespace {

// Runs a disc production from the GUI thread: a worker thread encodes into temporary folders, then
// the disc is erased if need be and burned. `runDiscProduction` drives the steps and waits in
// short slices, dispatching events in between, so progress, pictures and Abort are handled inside
// its own loops. The handlers and the driver share flags such as `m_aborted`, `m_writing`,
// `m_erasing` and `m_finishing`, which decide what the Abort button does and which phase is shown.
// `m_burnDone` is reset before an erase or a burn and set by the finished event. Unless an
// exception ends it, the run ends in `closeWhenAsked`, which keeps the dialog open until the user
// closes it.
const char* const kLayoutName = "med.MoviediscEncodeStatusDialog";
const char* const kInactive = "inactive.anm";
// The longest wait step of the GUI thread: the dialog answers within it.
constexpr int64_t kWaitStepMs = 100;
// Where the movie's picture sits on the skin's monitor, and its tilt.
const wxRect kMonitorScreen(30, 13, 62, 76);
constexpr float kPictureTilt = 0.145f;
constexpr unsigned char kPictureAlpha = 0xAA;
// The disc library's last phase of a write: once there the disc is changed for good.
constexpr int32_t kWriteClosingPhase = 3;

/// `value` truncated toward zero, within int's range (0 for not a number).
int truncated(double value) {
    // Only a value that is not a number differs from itself.
    if (!(value == value))
        return 0;
    // Converting a double outside int's range is undefined in C++, so both ends are cut off before
    // the cast below.
    if (value >= 2147483647.0)
        return 2147483647;
    // The lowest int is written as a difference because 2147483648 does not fit an int, so its
    // negation would not be an int literal.
    if (value <= -2147483648.0)
        return -2147483647 - 1;
    return int(value);
}

/// Removes the run's temporary folders however the run ends: they may hold
/// gigabytes.
class CTemporaryFolders {
public:
    CTemporaryFolders(const wxFileName& first, const wxFileName& second)
        : m_folders{first, second} {}
    ~CTemporaryFolders() {
        for (const wxFileName& folder : m_folders) {
            // The overload with an error code keeps `remove_all` from throwing, which in a
            // destructor would end the program. A folder that was never created is no error
            // either.
            std::error_code ignored;
            std::filesystem::remove_all(std::string(folder.GetPath().utf8_str()), ignored);
        }
    }
    // The destructor of a copy would delete the folders while the run still uses them.
    CTemporaryFolders(const CTemporaryFolders&) = delete;
    CTemporaryFolders& operator=(const CTemporaryFolders&) = delete;

private:
    wxFileName m_folders[2];
};

peru::P<peru::IURI> uriOf(const wxString& path) {
    return peru::pathToURIViaSystem(wxutil::fromWxString(path));
}

peru::P<brm::filesystem::IDiscCreator> createCreator(bool bluray) {
    // A DVD needs no further files; only the Blu-ray creator is given the paths of the BD-J
    // archive and certificate.
    if (!bluray)
        return brm::filesystem::dvd::createDiscCreator();
    CMovieEditorApp& app = *getMovieEditorApp();
    return brm::filesystem::bluray::createDiscCreator(
        true, uriOf(app.getBdjJarPath().GetFullPath()).get(),
        uriOf(app.getBdjCertificatePath().GetFullPath()).get());
}

wxString remainingTimeText(double seconds) {
    // A negative time (the Blu-ray encoder's -1 while nothing is done yet) is
    // no estimate: nothing is shown until there is one.
    if (!(seconds >= 0))
        return wxString();
    // Rounded down to whole minutes: 59 s gives 0 and "less than a minute", 119 s gives 1 and "one
    // minute remaining", 150 s gives "2 minutes remaining".
    const int minutes = truncated(seconds) / 60;
    if (minutes == 0)
        return localizeToWx("med.CMoviediscEncodeStatusDialog.remainingtime.lessthanminute",
                            "less than a minute");
    if (minutes == 1)
        return localizeToWx("med.CMoviediscEncodeStatusDialog.remainingtime.oneminute",
                            "one minute remaining");
    wxString text = localizeToWx("med.CMoviediscEncodeStatusDialog.remainingtime",
                                 "%MINUTES% minutes remaining");
    // The placeholder is replaced after the translation is looked up, so a translated text has to
    // keep `%MINUTES%` as it is.
    text.Replace("%MINUTES%", wxString::Format("%d", minutes));
    return text;
}

}  // namespace

CMoviediscEncodeStatusDialog::CMoviediscEncodeStatusDialog(wxWindow* parent, CSkinManager* skins,
                                                           IAnvilHandler* handler)
    : m_skins(skins), m_handler(handler) {
    if (!wxXmlResource::Get()->LoadDialog(this, parent, kLayoutName))
        throw CError(kMissingResource, wxString(kLayoutName));
    peru::win32::getMainThreadRunner();
    // A null argument takes the application's own skin manager, and below its own disc handler.
    if (!m_skins)
        m_skins = getSkinManager().get();
    if (!m_handler)
        m_handler = getMovieEditorApp()->getAnvilHandler().get();

    const char* const panels[] = {"AnimationPanel1", "AnimationPanel2", "AnimationPanel3"};
    for (int step = 0; step < 3; ++step) {
        wxPanel* panel = requireControl<wxPanel>(*this, kLayoutName, panels[step]);
        panel->SetSizer(new wxBoxSizer(wxVERTICAL));
        // The control is a child of its panel, which destroys it; `m_steps` only refers to it.
        m_steps[step] = new graphics::components::CAnimationControl(panel);
        panel->GetSizer()->Add(m_steps[step], 1, wxEXPAND);
        setStepAnimation(step, "burnfailed.anm");
    }
    m_steps[2]->setRunning(false);

    m_progressBar = requireControl<wxGauge>(*this, kLayoutName, "ProgressBar");
    m_progressLabel = requireControl<wxStaticText>(*this, kLayoutName, "ProgressLabel");
    m_messageLabel = requireControl<wxStaticText>(*this, kLayoutName, "MessageLabel");
    m_timeLabel = requireControl<wxStaticText>(*this, kLayoutName, "TimeRemainingLabel");
    m_abortButton = requireControl<wxButton>(*this, kLayoutName, "AbortButton");
    m_abortButton->Bind(wxEVT_BUTTON, &CMoviediscEncodeStatusDialog::onAbortButton, this);

    // Has to exist before a burn event can arrive, because `onBurnFinished` sets it.
    m_burnDone = peru::createSignal();
    m_remainingTimeTimer.SetOwner(this, kRemainingTimeTimerId);
    Bind(wxEVT_TIMER, &CMoviediscEncodeStatusDialog::onRemainingTimeTimer, this,
         kRemainingTimeTimerId);
    // The write events reach these handlers because the dialog passes itself to the erase and burn
    // calls. They are handled when `waitForBurnDone` dispatches events.
    Connect(common::anvil::wx::EVT_PROJECT_WRITE_PROGRESS,
            wxEventHandler(CMoviediscEncodeStatusDialog::onBurnProgress));
    Connect(common::anvil::wx::EVT_PROJECT_WRITE_STARTED,
            wxEventHandler(CMoviediscEncodeStatusDialog::onBurnStarted));
    Connect(common::anvil::wx::EVT_PROJECT_WRITE_FINISHED,
            wxEventHandler(CMoviediscEncodeStatusDialog::onBurnFinished));
    m_taskbar = peru::newObject<peru::win32::CTaskbarList>(nullptr);
    // Possible only now: it needs the three animation controls and the message label. It also
    // replaces the picture each step was given above by the inactive one.
    setPhase(0);
    if (parent)
        centreOver(parent, this);
    else
        CentreOnScreen();
    Layout();
}

CMoviediscEncodeStatusDialog::~CMoviediscEncodeStatusDialog() = default;

// Answers true only when the burn reported success. The call returns after the user has closed the
// dialog, whatever the result; an encoding error is raised to the caller instead.
bool CMoviediscEncodeStatusDialog::runDiscProduction(
    int32_t drive, double speed, const peru::P<brm::discmenuxml::CContent>& content,
    const wxString& label, bool bluray) {
    CMovieEditorApp& app = *getMovieEditorApp();
    const uint64_t freeBytes = m_handler->getFreeBytesOnDisc(drive);
    const wxFileName output = app.getUniqueTempPath();
    const wxFileName work = app.getUniqueTempPath();
    // Declared before the listener and the thread, so it is destroyed after them and the folders
    // go last. Since `closeWhenAsked` is evaluated before the destructors run, the folders also
    // stay on the disk until the user closes the dialog.
    CTemporaryFolders removeAtEnd(output, work);
    // Events are dispatched during the run: nothing else may start meanwhile.
    wxWindowDisabler otherWindowsOff(this);
    // The dialog can serve more than one run, so the flags left by the previous one are cleared.
    m_writing = m_erased = m_finishing = false;

    // A Blu-ray plans its streams for the free space; one that cannot fit even at the
    // lowest quality is not encoded at all.
    if (bluray && freeBytes > 0 && content && content->getDisplaySettings() &&
        content->getInfiles()) {
        // Needs the display settings, the input files and a known free size. Without one of them
        // the estimate is left out and only the measured size after the encoding can refuse the
        // disc.
        const brm::filesystem::bluray::SDiscNeed need = brm::filesystem::bluray::discNeedOf(
            *content->getDisplaySettings(), *content->getInfiles(), int64_t(freeBytes));
        // Refused before the timer and the thread are started, so there is nothing to stop on this
        // way out.
        if (!need.fits) {
            refuseTooSmall(uint64_t(need.bytes), freeBytes);
            return closeWhenAsked(false);
        }
    }

    // Estimates of the remaining time stay hidden for the first 60000 ms of the run, until the
    // timer switches them on.
    m_remainingTimeEnabled = false;
    m_remainingTimeTimer.StartOnce(60000);
    setPhase(1);
    m_aborted = false;

    auto bridge = peru::newObject<CDiscCreatorListenerBridge>(this);
    auto thread = peru::newObject<CEncodeThread>();
    // `m_creatorFactory` replaces the real disc creator when it is set.
    thread->creator = m_creatorFactory ? m_creatorFactory(bluray) : createCreator(bluray);
    thread->outputFolder = uriOf(output.GetPath());
    thread->workFolder = uriOf(work.GetPath());
    thread->filterFolder = uriOf(app.getFilterFolder().GetPath());
    thread->animationsFolder = uriOf(app.getAnimationsFolder().GetPath());
    thread->themesFolder = uriOf(app.getThemesFolder().GetPath());
    thread->content = content;
    thread->freeBytes = freeBytes;
    // The thread gets the bridge as a plain pointer; the local `bridge` keeps the object alive
    // until the thread has been joined.
    thread->listener = bridge.get();
    thread->done = peru::createSignal();
    // Reset before the thread exists, so the end signalled by even a very short run cannot be
    // wiped out.
    thread->done->reset();

    peru::P<peru::IThread> encoding =
        peru::createThread(peru::bindMethod(thread, &CEncodeThread::run));
    try {
        // Each round waits 100 ms at most and then dispatches events, so the window is repainted
        // and Abort is noticed while the encoding runs on its own thread.
        while (!thread->done->wait(kWaitStepMs))
            dispatchAndHook();
    } catch (...) {
        // The creator uses this dialog through the bridge: end it first.
        m_aborted = true;
        // `m_aborted` is raised before the join so that the encoding can be told to stop instead
        // of being waited for to its natural end. The exception then goes on to the caller.
        encoding->join(0);
        throw;
    }
    // The thread's results, such as `thread->error`, are read only after the join, when nothing
    // writes them any more.
    encoding->join(0);
    m_remainingTimeTimer.Stop();
    if (const int dropped = bridge->droppedPictures())
        app.writeLog(
            wxString::Format("disc production: %d pictures of impossible size dropped", dropped));

    bool result = false;
    // Looked at before the error, so that a failure caused by the stop itself is shown as "process
    // aborted" and not raised.
    if (m_aborted) {
        setPhase(5);
        m_messageLabel->SetLabel(
            localizeToWx("med.CMoviediscEncodeStatusDialog.processaborted", "process aborted"));
    } else {
        // Carries the exception from the encoding thread over to the caller on the GUI thread.
        // `closeWhenAsked` is not reached then, but the temporary folders are still removed.
        if (thread->error)
            std::rethrow_exception(thread->error);
        // The tree as it will be written: a disc too small for it is left as it is.
        const uint64_t writable = m_handler->getWritableBytes(drive);
        // Measured from the finished files, so it also covers what the estimate before the
        // encoding could not know. An image of exactly the writable size passes; a writable size
        // of 0 skips the test.
        const uint64_t measured = measuredImageBytes(output.GetPath());
        if (writable > 0 && measured > writable) {
            refuseTooSmall(measured, writable);
            return closeWhenAsked(false);
        }
        // From here Abort asks before it stops anything, because a stop can now cost the disc.
        m_writing = true;
        // Only a rewritable disc that holds something is erased; an empty one goes straight to the
        // burn.
        if (!m_handler->isEmpty(drive) && m_handler->isRewritable(drive)) {
            // `m_erasing` covers the erase alone and selects its phase, while `m_erased` stays set
            // so that a later question about stopping can say that the old contents are gone.
            m_erasing = m_erased = true;
            m_burnDone->reset();
            // Waits only when the erase has started; otherwise no finished event would come and
            // the wait would not end.
            if (m_handler->eraseDisc(drive, this, speed))
                waitForBurnDone();
            m_erasing = false;
            m_handler->closeTray(drive);
        }
        // Assumes failure until `onBurnFinished` reports otherwise. This has to stand after the
        // erase, whose own finished event clears the flag when it succeeds; without this line a
        // burn that never started would then count as a success.
        m_burnFailed = true;
        // A stop during the erase ends the run here, before anything is written.
        if (!m_aborted) {
            // The erase may have left the signal set. Without this reset the wait below would
            // return at once, before the burn is done.
            m_burnDone->reset();
            const wxFileName folder = wxFileName::DirName(output.GetPath());
            const bool started = bluray ? m_handler->burnBluray(drive, folder, this, speed, label)
                                        : m_handler->burnVideoTs(drive, folder, this, speed, label);
            if (started)
                waitForBurnDone();
        }
        m_writing = false;
        result = !m_burnFailed;
        // A write that ended before the stop took hold has written the disc.
        if (m_aborted && !result) {
            // The phase sets its own message, "burning failed", so the label is changed to
            // "process aborted" only afterwards.
            setPhase(5);
            m_messageLabel->SetLabel(
                localizeToWx("med.CMoviediscEncodeStatusDialog.processaborted", "process aborted"));
        }
    }
    return closeWhenAsked(result);
}

bool CMoviediscEncodeStatusDialog::closeWhenAsked(bool result) {
    // Turns the Abort button into a Close button: `onAbortButton` now ends the modal loop.
    m_closing = true;
    // The button may have been disabled when the write entered its closing phase; without this the
    // user could not press Close.
    m_abortButton->Enable();
    m_abortButton->SetLabel(localizeToWx("med.CMoviediscEncodeStatusDialog.closebutton", "&Close"));
    m_progressLabel->SetLabel(wxString());
    m_progressBar->SetValue(m_progressBar->GetRange());
    // Blocks until the user closes the dialog. The result was settled before and does not depend
    // on how it is closed.
    ShowModal();
    return result;
}

void CMoviediscEncodeStatusDialog::refuseTooSmall(uint64_t needed, uint64_t holds) {
    // Comes first because it writes the message of phase 5, which the next statement replaces by
    // the actual reason.
    setPhase(5);
    m_messageLabel->SetLabel(localizeToWx("med.CMoviediscEncodeStatusDialog.notenoughspace",
                                          "not enough space on the disc"));
    const wxString text = discTooSmallText(needed, holds);
    getMovieEditorApp()->writeLog("disc production: " + text);
    const wxString caption = localizeToWx("med.CEncodeWizard.NotEnoughSpaceOnDisc.caption",
                                          "Not enough space on disc");
    // `m_messageBox` stands in for the real message window when it is set, so a run can go through
    // without a user.
    if (m_messageBox)
        m_messageBox(text, caption, wxOK | wxICON_ERROR);
    else
        wxMessageDialog(this, text, caption, wxOK | wxICON_ERROR).ShowModal();
}

void CMoviediscEncodeStatusDialog::dispatchAndHook() {
    // Toolkit events, then the events other threads posted.
    wxutil::dispatchPendingEvents();
    // `wxTheApp` is null in a process without a wxWidgets application object.
    if (wxTheApp)
        wxTheApp->ProcessPendingEvents();
    if (m_waitHook)
        m_waitHook();
}

void CMoviediscEncodeStatusDialog::waitForBurnDone() {
    // The finished event sets the signal while it is dispatched here, so the
    // wait is only a pause between dispatches.
    while (!m_burnDone->wait(0)) {
        dispatchAndHook();
        // Asked again after the dispatch, so a finish that has just been handled ends the wait
        // without another pause of 50 ms. This relies on the signal staying set until it is reset:
        // the loop's condition has to see it once more.
        if (!m_burnDone->wait(0))
            m_burnDone->wait(kWaitStepMs / 2);
    }
}

void CMoviediscEncodeStatusDialog::setStepAnimation(int step, const wxString& name) {
    // Progress events set the same phase over and over. Without this test the animation would
    // start from its first frame each time.
    if (m_stepNames[step] == name)
        return;
    m_stepNames[step] = name;
    m_steps[step]->setAnimation(m_skins->getAnimation(name, name == kInactive ? 1000 : 125));
    m_steps[step]->start();
}

void CMoviediscEncodeStatusDialog::setPhase(int phase) {
    // One row per phase: the animations of the three steps, then the message as a localization key
    // with its default text.
    struct SPhase {
        const char* steps[3];
        const char* key;
        const char* text;
    };
    // The row number is the phase number, so rows may not be reordered: 1 preparing, 3 writing, 4
    // success, 5 failure, 6 erasing. Phase 2 has a null text and leaves the message as it stands,
    // while phase 0 has an empty text without a key and clears it.
    static const SPhase kPhases[] = {
        {{kInactive, kInactive, kInactive}, nullptr, ""},
        {{"preparing.anm", kInactive, kInactive},
         "med.CMoviediscEncodeStatusDialog.preparing",
         "preparing"},
        {{kInactive, "preparing.anm", kInactive}, nullptr, nullptr},
        {{kInactive, "burn.anm", kInactive},
         "med.CMoviediscEncodeStatusDialog.writingdisc",
         "writing disc"},
        {{kInactive, kInactive, "burndone.anm"},
         "med.CMoviediscEncodeStatusDialog.burnsuccess",
         "burning successful"},
        {{kInactive, kInactive, "burnfailed.anm"},
         "med.CMoviediscEncodeStatusDialog.burnfailed",
         "burning failed"},
        {{kInactive, "erase_disc.anm", kInactive},
         "med.CMoviediscEncodeStatusDialog.erasedisc",
         "erasing disc"},
    };
    m_phase = phase;
    // A phase outside 1 to 6 is shown like phase 0, so the table is not read beyond its end;
    // `m_phase` still keeps the number given.
    const SPhase& row = phase >= 1 && phase <= 6 ? kPhases[phase] : kPhases[0];
    for (int step = 0; step < 3; ++step)
        setStepAnimation(step, row.steps[step]);
    if (row.text)
        m_messageLabel->SetLabel(row.key ? localizeToWx(row.key, row.text) : wxString());
}

bool CMoviediscEncodeStatusDialog::ProcessEvent(wxEvent& event) {
    // The dialog's own events have no event type of their own and are told apart by their id, so
    // no event table could sort them. They are taken out here, before wxWidgets looks for a
    // handler.
    if (event.GetEventType() == wxEVT_NULL) {
        switch (event.GetId()) {
        case kShowEventId:
            if (!IsShown())
                Show();
            return true;
        case kProgressEventId:
            // The id alone does not prove the class. An event of another class with the same id
            // goes on to the base class.
            if (auto* progress = dynamic_cast<CMovieDiscProgressEvent*>(&event)) {
                showProgress(progress->getFraction(), progress->getRemainingSeconds());
                return true;
            }
            break;
        case kImageEventId:
            if (auto* picture = dynamic_cast<CMoviediscImageEvent*>(&event)) {
                // Cleared before the drawing, so the flag does not stay set if `showPicture`
                // raises an error.
                m_picturePending = false;
                showPicture(*picture);
                return true;
            }
            break;
        default:
            break;
        }
    }
    return wxDialog::ProcessEvent(event);
}

void CMoviediscEncodeStatusDialog::setLabelIfChanged(wxStaticText* label, const wxString& text) {
    // Setting a label and laying out its parent on every progress event would make the window
    // flicker, so an unchanged text is left alone.
    if (label->GetLabel() == text)
        return;
    label->SetLabel(text);
    label->GetParent()->Layout();
}

void CMoviediscEncodeStatusDialog::showProgress(double fraction, double remainingSeconds) {
    const int range = m_progressBar->GetRange();
    // With a range of 200, the fraction 0.426 gives 85.2 and so 85. Values below 0 or beyond the
    // range are cut to its ends before the gauge and the taskbar get them.
    const int value = std::max(0, std::min(range, truncated(range * fraction)));
    m_progressBar->SetValue(value);
    m_taskbar->setProgressValue(uint64_t(value), uint64_t(range));
    setLabelIfChanged(m_progressLabel, wxString::Format("%d%%", truncated(fraction * 100)));
    setLabelIfChanged(m_timeLabel,
                      m_remainingTimeEnabled ? remainingTimeText(remainingSeconds) : wxString());
}

void CMoviediscEncodeStatusDialog::showPicture(const CMoviediscImageEvent& event) {
    const wxBitmap* monitor = m_skins->getBitmap("monitor.png")->getBitmap();
    wxImage image = event.toBitmap().ConvertToImage();
    // The picture is fitted to the monitor's screen before the rotation; the rotated image then
    // grows a little beyond that size.
    rescaleKeepAspect(image, kMonitorScreen.GetSize());
    // The angle is in radians, about 8.3 degrees, around the picture's centre; `true` asks for
    // interpolation between pixels.
    image = image.Rotate(kPictureTilt, wxPoint(image.GetWidth() / 2, image.GetHeight() / 2), true);
    // `GetAlpha` answers null for an image without an alpha channel, and the loop below writes to
    // it.
    if (!image.HasAlpha())
        image.InitAlpha();
    // The colours take three bytes per pixel and the alpha channel one, hence the index `3 * i`
    // beside `i`. A visible pixel gets 170 of 255, about two thirds opaque, so the monitor shows
    // through.
    const unsigned char* rgb = image.GetData();
    unsigned char* alpha = image.GetAlpha();
    // The corners the rotation uncovered are black: they stay transparent.
    for (size_t i = 0, count = size_t(image.GetWidth()) * size_t(image.GetHeight()); i < count; ++i)
        alpha[i] =
            rgb[3 * i] == 0 && rgb[3 * i + 1] == 0 && rgb[3 * i + 2] == 0 ? 0 : kPictureAlpha;
    // A new bitmap made from the skin's picture, so the drawing does not change the one the skin
    // manager holds.
    wxBitmap composed(monitor->ConvertToImage());
    {
        // The inner block ends the device context before the bitmap is copied below; until then
        // the bitmap is still selected into it.
        wxMemoryDC dc(composed);
        // Centres the picture on the screen area. A rotated width of 70 against the 62 of the
        // screen gives x = 30 + (62 - 70) / 2 = 26, so an overhang is spread evenly over both
        // sides.
        dc.DrawBitmap(wxBitmap(image),
                      kMonitorScreen.x + (kMonitorScreen.width - image.GetWidth()) / 2,
                      kMonitorScreen.y + (kMonitorScreen.height - image.GetHeight()) / 2, true);
    }
    std::vector<wxBitmap*> frames = {new wxBitmap(composed)};
    m_steps[0]->setFrames(frames, 1000, true);
    // Step 0 no longer shows a named animation. Clearing the name makes the next
    // `setStepAnimation` load its animation instead of taking it for the one already shown.
    m_stepNames[0] = wxString();
}

void CMoviediscEncodeStatusDialog::onAbortButton(wxCommandEvent&) {
    // One button, three meanings: it closes the dialog after the run, asks before stopping a
    // write, and during the encoding only raises the flag, which the run looks at once the thread
    // has ended.
    if (m_closing)
        EndModal(wxID_OK);
    else if (m_writing)
        askToStopWriting();
    else
        m_aborted = true;
}

void CMoviediscEncodeStatusDialog::askToStopWriting() {
    // Nothing is left to ask once the write can no longer be stopped or a stop has already been
    // ordered.
    if (m_finishing || m_aborted)
        return;
    // What a stop costs: the disc library stops libburn at once, and a disc stopped part-way
    // holds neither its old contents (once erased) nor the new ones.
    const wxString text =
        m_erasing
            ? localizeToWx("med.CMoviediscEncodeStatusDialog.stoperasing",
                           "Stop erasing the disc now? What is erased already is gone, and the "
                           "disc has to be erased again before it can be written.")
        : m_erased
            ? localizeToWx("med.CMoviediscEncodeStatusDialog.stopwriting.erased",
                           "The disc was erased for this production: its old contents are gone. "
                           "Stop writing the disc now? It can only be used again once it is "
                           "erased and written anew.")
            : localizeToWx("med.CMoviediscEncodeStatusDialog.stopwriting",
                           "Stop writing the disc now? A disc stopped part-way may not be usable "
                           "afterwards.");
    const wxString caption =
        localizeToWx("med.CMoviediscEncodeStatusDialog.stopwriting.title", "Stop writing the disc?");
    // "No" is the default button, so a hasty Enter does not ruin the disc.
    const long style = wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION;
    const int answer = m_messageBox ? m_messageBox(text, caption, style)
                                    : wxMessageDialog(this, text, caption, style).ShowModal();
    // The write may have passed its last point of return while the question showed.
    if (answer != wxID_YES || m_finishing || !m_writing)
        return;
    // Both steps are needed: the flag keeps a burn from starting after a stopped erase, and the
    // call stops the write that is running. Should the write still finish successfully,
    // `runDiscProduction` reports success in spite of the flag.
    m_aborted = true;
    m_handler->abortWriting();
}

void CMoviediscEncodeStatusDialog::onRemainingTimeTimer(wxTimerEvent&) {
    m_remainingTimeEnabled = true;
}

// The erase and the burn send the same kinds of event; `m_erasing` tells which of the two is
// running.
void CMoviediscEncodeStatusDialog::onBurnStarted(wxEvent&) { setPhase(m_erasing ? 6 : 3); }

void CMoviediscEncodeStatusDialog::onBurnProgress(wxEvent& event) {
    setPhase(m_erasing ? 6 : 3);
    const auto& write = static_cast<common::anvil::wx::CProjectWriteEvent&>(event);
    // An erase is left out here, since only a real write has a closing phase that puts Abort out
    // of reach. `m_finishing` is set once and stays set for the rest of the run.
    if (!m_erasing && write.getPhase() == kWriteClosingPhase && !m_finishing) {
        // Past this point the library cannot stop: Abort goes out of reach.
        m_finishing = true;
        m_abortButton->Disable();
    }
    // Repeated with every event because `setPhase` above has just put the "writing disc" message
    // back.
    if (m_finishing)
        m_messageLabel->SetLabel(localizeToWx("med.CMoviediscEncodeStatusDialog.finishingdisc",
                                              "finishing the disc, which can no longer be stopped"));
    const double progress = write.getProgress();
    const int range = m_progressBar->GetRange();
    // Cut to the gauge's range as in `showProgress`: with a range of 100, a progress of 0.5 gives
    // 50 and the label "50%".
    m_progressBar->SetValue(std::max(0, std::min(range, truncated(range * progress))));
    m_progressLabel->SetLabel(wxString::Format("%d%%", truncated(progress * 100)));
}

void CMoviediscEncodeStatusDialog::onBurnFinished(wxEvent& event) {
    const bool success = static_cast<common::anvil::wx::CProjectWriteEvent&>(event).isSuccess();
    // Also runs at the end of an erase, which is why `runDiscProduction` sets the flag anew before
    // the burn.
    m_burnFailed = !success;
    setPhase(success ? 4 : 5);
    // Set after a failure as well, since `waitForBurnDone` would otherwise never return. It comes
    // last, so the result and the phase are in place when the run goes on.
    m_burnDone->set();
}

}  // namespace med
