// med/frame/slideshow_editor_frame.h: the slideshow editor window, the main
// window the editor opens: it adds the slideshow settings, the timeline and
// the clip editor to the base and answers the window's questions for
// slideshows.
#pragma once

#include <map>
#include <memory>

#include <wx/string.h>

#include "med/frame/slideshow_movie_editor_frame.h"

class wxMaximizeEvent;
class wxMenu;
class wxSizeEvent;

namespace med {

class CPluginManager;

/// The window the editor opens. Made with `new` by the application shell;
/// see the base for ownership and errors.
class MED_FRAME_EXPORT CSlideshowEditorFrame : public CSlideshowMovieEditorFrame {
public:
    explicit CSlideshowEditorFrame(wxWindow* parent);
    ~CSlideshowEditorFrame() override;

    wxString getProjectFileTypeName() override;
    wxString getProjectFileExtension() override;
    std::map<wxString, wxString> getProduceMenuLabels() override;
    void getAddableMediaKinds(bool& videos, bool& pictures) override;
    /// Left arrow a quarter turn one way, right arrow the other; other keys nothing.
    void onRotateKey(int keyCode) override;
    void showSaveThemeButton() override;
    peru::P<ITracklistWriter> createMovieDescriptionWriter(bool preview) override;
    CEncodeWizard* createEncodeWizard(int startMode) override;
    double getCurrentPictureDuration() override;
    double getCurrentTransitionDuration() override;
    bool isGlobalFadeInOut() override;
    void showEmptyTimelineHint() override;
    bool confirmTitle() override;
    wxString getNewProjectMessage() override;
    void onFilesAdded() override;
    void updateTitle() override;
    void getThemeNoItemsMessage(wxString& title, wxString& message) override;
    void getMusicEffectNoItemsMessage(wxString& title, wxString& message) override;
    void getRecordingNoItemsMessage(wxString& title, wxString& message) override;

    /// 1 second at least, no maximum, for every item.
    void getResizeLimits(CDynamicRowListBox* listBox, int rowIndex, int itemIndex,
                         double& minDuration, double& maxDuration) override;
    /// The show's picture at `seconds` over the slideshow's background, at
    /// the preview's size.
    std::unique_ptr<wxBitmap> getPreviewImage(double seconds) override;

private:
    void createTimeline();
    void createClipEditor();
    void onSize(wxSizeEvent& event);
    void onMaximize(wxMaximizeEvent& event);

    // Commands, menus and routing (slideshow_movie_editor_frame_routing.cpp, _commands.cpp and
    // _update_ui.cpp).
public:
    std::vector<SRoute> getRoutes() const override;
    /// Settles the background and the Ken Burns effect of the pictures at `time` first.
    void showTime(double time, bool flag) override;
    void onUpdateRotation(wxUpdateUIEvent& event);
    // End of commands, menus and routing.

    // Service commands and the new-project wizard (slideshow_movie_editor_frame_services.cpp
    // and _new_project.cpp).
public:
    /// Runs the common settings; OK restarts the autosave timer.
    void onCommonSettings(wxCommandEvent& event);
    /// The footers' Help: the window's help topic.
    void onHelp(wxCommandEvent& event);
    CNewProjectWizard* createNewProjectWizard(const wxArrayString& extensions,
                                              const wxString& text) override;
    // End of service commands and the new-project wizard.

    // Adding media (slideshow_movie_editor_frame_adding.cpp): the base's, then the
    // durations applied again.
public:
    void addFilesWithDialog(double position) override;
    bool addBlankSlide() override;
    void addBlankSlideAt(double position) override;
    // End of adding media.

    // Editing commands (slideshow_editor_frame_editing.cpp).
public:
    void onMusic(wxCommandEvent& event);
    void onChangePictureDuration(wxCommandEvent& event);
    void onSlideshowProperties(wxCommandEvent& event);
    void onEditButton(wxCommandEvent& event);
    void onTransitionButton(wxCommandEvent& event);
    void onTransitionMenuItem(wxCommandEvent& event);
    void onExtendedTransition(wxCommandEvent& event);
    void onKenBurns(wxCommandEvent& event);
    /// Also re-applies the durations after added credits; always true.
    bool addCreditsWithWizard() override;
    /// The transition pop-up: the catalogue's transitions (at most as many as the item ids
    /// reach) and "Extended...".
    static std::unique_ptr<wxMenu> createTransitionMenu(const CPluginManager& plugins);

private:
    /// The durations dialog of the picture-duration button, or with `properties` of the
    /// properties button.
    void runDurationsDialog(bool properties);
    void reapplyDurations();
    /// After a command that shortened the show from `totalBefore`: cuts the subtitle row
    /// (and the music row) at the new end and fits the credits.
    void trimAfterShorterShow(double totalBefore, bool musicRow);
    // End of editing commands.
};

}  // namespace med
