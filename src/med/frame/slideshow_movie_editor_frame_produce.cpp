// med/frame/slideshow_movie_editor_frame_produce.cpp: the main window's Produce button and
// menu, the three target commands and the window's side of the production road; the road
// itself is med/production/produce_driver.cpp.
#include "med/frame/slideshow_editor_frame.h"

#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/timer.h>
#include <wx/utils.h>
#include <wx/xrc/xmlres.h>

#include "graphics/i_menu_bar_icon_modifier.h"
#include "graphics/menu_items.h"
#include "med/core/localize.h"
#include "med/effects/plugin_manager.h"
#include "med/main_window/main_window_command_ids.h"
#include "med/music/music_manager.h"
#include "med/production/produce_driver.h"
#include "med/production/status/error_entries.h"
#include "med/production/writers/i_movie_description_source.h"
#include "med/production/writers/movie_description.h"
#include "med/shell/movie_editor_app.h"
#include "med/timeline/slideshow_track_list_box.h"
#include "med/timeline_items/track_list_box_credits_item.h"
#include "med/widgets/modal_dialogs.h"
#include "med/widgets/skin_manager.h"
#include "med/widgets/skin_manager_bitmap.h"

namespace med {

/// The window as the produce command and the movie description writers see it.
class CSlideshowMovieEditorFrame::CProduceHost : public IProduceHost,
                                                 public ISlideshowDescriptionSource {
public:
    // Holds nothing but a reference to the window, so it is cheap to make for a single call, and
    // it must not outlive the window.
    explicit CProduceHost(CSlideshowMovieEditorFrame& window) : m_window(window) {}

    wxWindow* getWindow() override { return &m_window; }
    // The timer may not exist yet, in which case there is nothing to stop.
    void stopAutosaveTimer() override {
        if (m_window.m_autosaveTimer)
            m_window.m_autosaveTimer->Stop();
    }
    void restartAutosaveTimer() override { m_window.restartAutosaveTimer(); }
    void stopPreview() override { m_window.stopPreviewIfPlaying(); }
    CEncodeWizard* createEncodeWizard(int target) override {
        return m_window.createEncodeWizard(target);
    }
    void makeMovieDescription(bool isPreview, wxString& videoText, wxString& audioText) override {
        // The free function gets this object as its source and can call back into the members
        // below for the writer, the tracks, the music and the credits.
        med::makeMovieDescription(*this, isPreview, videoText, audioText);
    }
    double getMovieDuration() override { return m_window.getMovieDuration(); }
    void resetForNewProject() override { m_window.resetForNewProject(); }
    void openProject() override {
        // The load command with an empty menu event, as the menu sends it.
        wxCommandEvent event(wxEVT_MENU, kCmdLoadProject);
        event.SetEventObject(&m_window);
        // The event is handled before this call returns, not queued for later.
        m_window.ProcessWindowEvent(event);
    }

    peru::P<ITracklistWriter> createMovieDescriptionWriter(bool isPreview) override {
        return m_window.createMovieDescriptionWriter(isPreview);
    }
    void writeTracks(ITracklistWriter& writer) override {
        m_window.m_timeline->writeTracks(writer);
    }
    // The music list is dereferenced without a test, so it must exist before a description is
    // made.
    CMusicManager& getMusicManager() override { return *m_window.m_musicList; }
    peru::P<CDynamicRowListBoxRowItem> getCreditsItem(int position) override {
        std::vector<peru::P<CTrackListBoxCreditsItem>> items =
            m_window.m_timeline->getCreditsItems(position);
        // Only the first credits item of a position counts; null means that there is none.
        return items.empty() ? nullptr : peru::P<CDynamicRowListBoxRowItem>(items.front().get());
    }
    bool isGlobalFadeInOut() override { return m_window.isGlobalFadeInOut(); }
    peru::P<CPluginManager> getPluginManager() override {
        return m_window.m_application->getPluginManager();
    }

private:
    CSlideshowMovieEditorFrame& m_window;
};

// The caller owns the returned menu, which belongs to no menu bar. Each entry carries the id of a
// window command.
wxMenu* CSlideshowMovieEditorFrame::createProduceMenu() {
    auto* menu = new wxMenu;
    peru::P<graphics::IMenuBarIconModifier> modifier = m_application->getMenuBarIconModifier();
    // An icon the skin lacks leaves the bitmap invalid, and the entry is still added.
    auto add = [&](int id, const char* key, const char* text, const char* icon) {
        wxBitmap bitmap;
        if (peru::P<CSkinManagerBitmap> skin = getSkinManager()->getBitmap(icon))
            if (skin->getBitmap())
                bitmap = *skin->getBitmap();
        // The modifier may be null, and it is only given bitmaps that are valid.
        if (modifier && bitmap.IsOk())
            bitmap = modifier->modifyIcon(bitmap);
        graphics::appendMenuItem(menu, id, localizeToWx(key, text), bitmap);
    };
    add(kCmdProduceToFile, "med.CSlideshowMovieEditorFrame.producefile", "Produce to file",
        "32x32_produce_file.png");
    add(kCmdBurnDisc, "med.CSlideshowMovieEditorFrame.burndisc", "Burn a disc",
        "32x32_burn_disc.png");
    add(kCmdCreateForVideoPortal, "med.CSlideshowMovieEditorFrame.videoportal",
        "Create for videoportal", "32x32_upload_portal.png");
    return menu;
}

void CSlideshowMovieEditorFrame::onProduceMenu(wxCommandEvent&) {
    // PopupMenu() returns once the menu is closed, so the menu can be owned by this scope and go
    // with it.
    std::unique_ptr<wxMenu> menu(createProduceMenu());
    // Without the footer's button the menu opens over the window itself.
    wxWindow* button = FindWindow(XRCID("MovieEditorFooterPanel_EncodeButton"));
    wxWindow* over = button ? button : this;
    // The mouse position is in screen coordinates, while PopupMenu() expects those of the window
    // it is called on.
    over->PopupMenu(menu.get(), over->ScreenToClient(wxGetMousePosition()));
}

void CSlideshowMovieEditorFrame::onProduceToFile(wxCommandEvent&) {
    runProduceCommand("Produce to file", 1);
}

void CSlideshowMovieEditorFrame::onCreateForVideoPortal(wxCommandEvent&) {
    runProduceCommand("Create for videoportal", 2);
}

void CSlideshowMovieEditorFrame::onBurnDisc(wxCommandEvent&) {
    runProduceCommand("Burn a disc", 3);
}

// Logs the command, runs it and turns whatever it throws into log lines and one message box, so no
// exception leaves the event handler for a failed production. The log text is not translated; it
// names the command in the failure line too.
void CSlideshowMovieEditorFrame::runProduceCommand(const char* logText, int target) {
    m_application->writeLog(logText);
    wxString cause;
    try {
        // Success returns from inside the try block, so everything after the handler runs only for
        // a failure.
        produce(target);
        return;
    } catch (...) {
        // The whole error goes to the log; the box names its first cause.
        cause = writeCurrentError([this](bool isError, const wxString& text) {
                    if (isError)
                        m_application->logError(text);
                    else
                        m_application->logInfo(text);
                }).cause;
    }
    m_application->writeLog(wxString::Format("%s failed: %s", logText, cause));
    showMessageBox(
        cause + "\n\n" +
            localizeToWx("med.menu.SendErrorReport", "Send a Problem Report to Tolmerra"),
        localizeToWx("med.erroroccured.title", "An error occured"), wxOK | wxICON_ERROR, nullptr);
}

// The host lives on this stack frame, so it is valid only until med::produce() returns.
void CSlideshowMovieEditorFrame::produce(int target) {
    CProduceHost host(*this);
    // Without services set before, a default-made set is used.
    med::produce(target, host, m_produceServices ? *m_produceServices : SProduceServices());
}

// Uses the same host as production, so the preview's request and the produced movie get their
// texts from the same writers; only the preview flag tells them apart.
void CSlideshowMovieEditorFrame::makeMovieDescription(bool isPreview, wxString& videoText,
                                                      wxString& audioText) {
    CProduceHost(*this).makeMovieDescription(isPreview, videoText, audioText);
}

void CSlideshowMovieEditorFrame::setProduceServicesForTesting(const SProduceServices& services) {
    // Keeps a copy, so the caller's object may go away. Each later produce() uses it.
    m_produceServices = std::make_shared<SProduceServices>(services);
}

}  // namespace med
