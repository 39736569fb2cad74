// med/main_window/slideshow_movie_editor_preview_panel.cpp: the control bar of the main window's
// preview and the player operations that keep its buttons in step.
#include "med/main_window/slideshow_movie_editor_preview_panel.h"

#include <algorithm>

#include <wx/settings.h>

#include "med/shell/app_hooks.h"
#include "med/widgets/skin_manager.h"
#include "med/widgets/skin_manager_bitmap.h"
#include "moviedisc/preview/app.h"
#include "moviedisc/preview/button_control.h"
#include "moviedisc/preview/control_event.h"
#include "moviedisc/preview/skin_manager.h"
#include "moviedisc/preview/static_image_control.h"
#include "moviedisc/preview/time_control.h"
#include "moviedisc/preview/two_image_volume_control.h"
#include "peru/exception.h"
#include "peru/log_manager.h"

namespace med {

namespace preview = moviedisc::wx::preview;

namespace {

// Builds the player's control bar over the preview picture, lays it out again on each resize and
// keeps its buttons, volume and time in step with playback. The registration function puts plain
// function pointers into the application hooks, through which panels are then made. Controls send
// their clicks back to the panel as events carrying a command number, and the event handler turns
// these into the same player calls that other code can make directly. Each such call runs the base
// class first and then adjusts the controls, which may not exist yet.
constexpr const char* kBarPicture = "player_bottompanel_background.png";
constexpr const char* kSeparatorPicture = "player_v-line.png";
/// Shares of the inner width: the time display's anchor and the first separator.
constexpr double kTimeAnchor = 0.15;
constexpr double kFirstSeparator = 0.4;
/// Pixels kept free between the time display and the first separator.
constexpr int kTimeGap = 4;

CSlideshowMovieEditorPreviewPanel* makePreviewPanel(wxWindow* parent, wxWindowID id, int value) {
    return new CSlideshowMovieEditorPreviewPanel(parent, id, value);
}

// This sets the folder of the player's own skin manager, which is separate from the one the panel
// takes its bar pictures from.
void setPlayerSkinFolder(const wxFileName& folder) {
    preview::getSkinManager()->setSkinFolder(folder);
}

void startPlayerApp() { preview::getApp(); }

// A null window is passed on as a null handle. An engine failure is logged and ends here, so the
// caller carries on; exceptions of other types still pass through.
void setPlayerFocusWindow(wxWindow* window) {
    try {
        preview::getApp()->setFocusWindow(window ? window->GetHandle() : nullptr);
    } catch (const peru::CException& error) {
        // Without the engine the player shows nothing anyway; the log names what is missing.
        peru::logException("med", error);
    }
}

}  // namespace

void registerPreviewPanel() {
    getAppHooks().createPreviewPanel = &makePreviewPanel;
    // The player's own pictures (its frame and border) come from "wxpreview".
    getAppHooks().setPreviewSkinFolder = &setPlayerSkinFolder;
    getAppHooks().startPreviewApp = &startPlayerApp;
    getAppHooks().setPreviewFocusWindow = &setPlayerFocusWindow;
}

// Without a skin of its own the panel takes the shared manager, since the picture helpers use
// `m_skin` without a check. `options` is a bit mask that decides which controls show at first and
// which buttons return later.
CSlideshowMovieEditorPreviewPanel::CSlideshowMovieEditorPreviewPanel(
    wxWindow* parent, wxWindowID id, int32_t options, const peru::P<CSkinManager>& skin,
    const preview::SPlayerServices* services)
    : CwxOverlayPreviewPanel(parent, id, services), m_options(options),
      m_skin(skin ? skin : getSkinManager()) {
    setFrameDropAllowed(true);
    setControlsAlwaysVisible(true);
}

CSlideshowMovieEditorPreviewPanel::~CSlideshowMovieEditorPreviewPanel() = default;

// Each call makes a new bitmap object on the heap, so a control is never handed the skin manager's
// own object.
wxBitmap* CSlideshowMovieEditorPreviewPanel::skinPicture(const wxString& name) {
    return new wxBitmap(*m_skin->getBitmap(name)->getBitmap());
}

int CSlideshowMovieEditorPreviewPanel::skinHeight(const wxString& name) {
    return m_skin->getBitmap(name)->getBitmap()->GetHeight();
}

// The bar doubles as the mark that the controls exist: a second call returns at once and adds no
// duplicates. The positions given here are provisional, and the layout call at the end replaces
// them.
void CSlideshowMovieEditorPreviewPanel::createControls(int) {
    if (m_backgroundBar)
        return;
    preview::CControlOverlay& overlay = getControlOverlay();

    m_backgroundBar = peru::newObject<preview::CStaticImageControl>(
        preview::SControlPosition{0.0, 0.99}, skinPicture(kBarPicture), true);
    m_backgroundBar->setVisible((m_options & kShowBar) != 0);
    overlay.addControl(m_backgroundBar);

    wxFont font = *wxNORMAL_FONT;
    // The copy is enlarged, not the shared font: a 9 point system font gives max(9, 10) + 4 = 14,
    // a 12 point one gives 16.
    font.SetPointSize(std::max(font.GetPointSize(), 10) + 4);
    m_timeControl = peru::newObject<preview::CTimeControl>(preview::SControlPosition{0.7, 0.99},
                                                           font, *wxWHITE);
    m_timeControl->setShowMilliseconds(true);
    m_timeControl->setVisible((m_options & kShowTime) != 0);
    overlay.addControl(m_timeControl);

    m_playButton = peru::newObject<preview::CButtonControl>(
        preview::SControlPosition{0.5, 0.5}, skinPicture("player_play.png"),
        skinPicture("player_play_hover.png"), true, this, kPlay);
    m_playButton->setVisible((m_options & kShowPlay) != 0);
    overlay.addControl(m_playButton);

    m_stopButton = peru::newObject<preview::CButtonControl>(
        preview::SControlPosition{0.5, 0.5}, skinPicture("player_stop.png"),
        skinPicture("player_stop_hover.png"), true, this, kStop);
    // Stop shares its place with Play and starts hidden whatever the options say; only `play` can
    // show it.
    m_stopButton->setVisible(false);
    overlay.addControl(m_stopButton);

    m_volumeControl = peru::newObject<preview::CTwoImageVolumeControl>(
        preview::SControlPosition{0.5, 0.8}, this,
        *m_skin->getBitmap("player_volume.png")->getBitmap(),
        *m_skin->getBitmap("player_volume_hover.png")->getBitmap(), 15, 32);
    // The control counts from 0 to 100 while the player's volume is a fraction, hence the factor
    // 100 wherever the two meet. The 70 is only a starting value, replaced by the player's own
    // volume once playback starts.
    m_volumeControl->setMaximum(100.0);
    m_volumeControl->setValue(70.0);
    m_volumeControl->setVisible((m_options & kShowVolume) != 0);
    overlay.addControl(m_volumeControl);

    for (double x : {0.4, 0.6}) {
        peru::P<preview::CStaticImageControl> separator =
            peru::newObject<preview::CStaticImageControl>(preview::SControlPosition{x, 4.0},
                                                          skinPicture(kSeparatorPicture), true);
        overlay.addControl(separator);
        m_separators.push_back(separator);
    }
    layoutControls(GetSize());
}

void CSlideshowMovieEditorPreviewPanel::onSize(wxSizeEvent& event) {
    CwxOverlayPreviewPanel::onSize(event);
    layoutControls(event.GetSize());
}

void CSlideshowMovieEditorPreviewPanel::layoutControls(const wxSize& size) {
    // A resize can arrive before the controls are made; the layout is then left to the end of
    // `createControls`.
    if (!m_backgroundBar)
        return;
    const int border = getBorder();
    // At least one pixel remains, so a panel smaller than its two borders never yields a zero or
    // negative size.
    const int innerWidth = std::max(1, size.GetWidth() - 2 * border);
    const int innerHeight = std::max(1, size.GetHeight() - 2 * border);
    const int barHeight = skinHeight(kBarPicture);
    m_backgroundBar->setDrawSize(wxSize(innerWidth, barHeight));
    // Centred in the bar at the bottom of the picture.
    auto top = [&](int height) {
        // With an inner height of 396, a bar of 40 and a button of 30 the top is (40 - 30) / 2 +
        // 396 - 40 = 361.
        return double((barHeight - height) / 2 + innerHeight - barHeight);
    };
    m_timeControl->setPosition({timeLeft(innerWidth), top(m_timeControl->getSize().GetHeight())});
    m_playButton->setPosition({0.5, top(m_playButton->getSize().GetHeight())});
    m_stopButton->setPosition({0.5, top(m_stopButton->getSize().GetHeight())});
    m_volumeControl->setPosition({0.9, top(m_volumeControl->getSize().GetHeight()) + 2});

    const int lineHeight = skinHeight(kSeparatorPicture);
    const int lineWidth = m_skin->getBitmap(kSeparatorPicture)->getBitmap()->GetWidth();
    // The entries pair with the separators in the order `createControls` added them. A further
    // separator there needs a further entry here, or the loop reads past the array.
    const double xs[] = {kFirstSeparator, 0.6};
    for (size_t i = 0; i < m_separators.size(); ++i) {
        m_separators[i]->setPosition({xs[i], double(innerHeight - lineHeight)});
        m_separators[i]->setDrawSize(wxSize(lineWidth, lineHeight));
    }
}

double CSlideshowMovieEditorPreviewPanel::timeLeft(int innerWidth) {
    // The time keeps to the left of the first separator, so that the play and stop buttons
    // between the separators never cover it; where its milliseconds do not fit there, it
    // shows minutes and seconds only.
    const int lineWidth = m_skin->getBitmap(kSeparatorPicture)->getBitmap()->GetWidth();
    const int room = int(innerWidth * kFirstSeparator) - lineWidth / 2 - kTimeGap;
    // Milliseconds are switched back on before measuring, so that a panel that has grown again
    // regains them.
    m_timeControl->setShowMilliseconds(true);
    if (m_timeControl->getSize().GetWidth() > room)
        m_timeControl->setShowMilliseconds(false);
    const int width = m_timeControl->getSize().GetWidth();
    // Centred on its anchor as far as it stays in the picture and before the separator.
    const int anchor = int(innerWidth * kTimeAnchor);
    int left = anchor - width / 2 < 0 ? anchor : anchor - width / 2;
    left = std::max(0, std::min(left, room - width));
    return double(left);
}

void CSlideshowMovieEditorPreviewPanel::play() {
    CwxOverlayPreviewPanel::play();
    // The buttons change only if the base really started playing; otherwise Play stays available.
    if (!m_playButton || !isPlaying())
        return;
    m_playButton->setVisible(false);
    m_stopButton->setVisible((m_options & kStopWhilePlaying) != 0);
    m_volumeControl->setValue(getVolume() * 100.0);
}

void CSlideshowMovieEditorPreviewPanel::pause() {
    CwxOverlayPreviewPanel::pause();
    if (!m_playButton)
        return;
    // Play returns only if the options ask for it, so a panel without that flag shows neither
    // button while halted.
    m_playButton->setVisible((m_options & kPlayWhenHalted) != 0);
    m_stopButton->setVisible(false);
}

void CSlideshowMovieEditorPreviewPanel::stop() {
    CwxOverlayPreviewPanel::stop();
    if (!m_playButton)
        return;
    m_playButton->setVisible((m_options & kPlayWhenHalted) != 0);
    m_stopButton->setVisible(false);
    m_timeControl->setTime(0.0);
    m_timeControl->setDuration(0.0);
}

void CSlideshowMovieEditorPreviewPanel::seek(double seconds) {
    CwxOverlayPreviewPanel::seek(seconds);
}

void CSlideshowMovieEditorPreviewPanel::setVolume(double volume) {
    CwxOverlayPreviewPanel::setVolume(volume);
    // Setting the volume from code moves the slider too: 0.35 puts it at 35. Before the controls
    // exist only the player is told.
    if (m_volumeControl)
        m_volumeControl->setValue(volume * 100.0);
}

bool CSlideshowMovieEditorPreviewPanel::onPlayerPosition(double currentTime, double duration) {
    // The controls are made before the player thread first runs and live as long as
    // the panel; the time control's values are atomics.
    if (m_timeControl) {
        // A position reported after a stop would otherwise bring back the time that `stop` has
        // just cleared.
        const bool stopped = isStopped();
        m_timeControl->setTime(stopped ? 0.0 : currentTime);
        m_timeControl->setDuration(stopped ? 0.0 : duration);
    }
    return CwxOverlayPreviewPanel::onPlayerPosition(currentTime, duration);
}

bool CSlideshowMovieEditorPreviewPanel::ProcessEvent(wxEvent& event) {
    // The window id is compared first, so the cast is tried only for events bearing the controls'
    // id. The data is the command number given to a control when it was made. Handled commands end
    // here with true, while unknown ones and all other events go on to the base.
    auto* control = event.GetId() == preview::CwxControlEvent::kWindowId
                        ? dynamic_cast<preview::CwxControlEvent*>(&event)
                        : nullptr;
    if (control) {
        switch (control->getData()) {
        case kPlay:
            play();
            return true;
        case kPause:
            pause();
            return true;
        case kSeek:
            seek(control->getValue());
            return true;
        case kStop:
            stop();
            return true;
        case kVolume:
            setVolume(control->getValue() / 100.0);
            return true;
        default:
            break;
        }
    }
    return CwxOverlayPreviewPanel::ProcessEvent(event);
}

// This and the getters below lend pointers that the panel keeps owning; they are null until
// `createControls` has run.
preview::CButtonControl* CSlideshowMovieEditorPreviewPanel::getPlayButtonForTesting() const {
    return m_playButton.get();
}
preview::CButtonControl* CSlideshowMovieEditorPreviewPanel::getStopButtonForTesting() const {
    return m_stopButton.get();
}
preview::CTwoImageVolumeControl*
CSlideshowMovieEditorPreviewPanel::getVolumeControlForTesting() const {
    return m_volumeControl.get();
}
preview::CTimeControl* CSlideshowMovieEditorPreviewPanel::getTimeControlForTesting() const {
    return m_timeControl.get();
}
preview::CStaticImageControl*
CSlideshowMovieEditorPreviewPanel::getBackgroundBarForTesting() const {
    return m_backgroundBar.get();
}

}  // namespace med
