// med/frame/slideshow_editor_frame.cpp: the slideshow editor window: its
// timeline, clip editor and settings, its size handling, and its answers to
// the window's questions.
#include "med/frame/slideshow_editor_frame.h"

#include <cmath>

#include <wx/sizer.h>
#include <wx/toolbar.h>

#include "graphics/components/view.h"
#include "med/clip_editor/slideshow_video_editor_panel_editor.h"
#include "med/core/localize.h"
#include "med/dialogs/edit_title_dialog.h"
#include "med/main_window/slideshow_movie_editor_preview_panel.h"
#include "med/music/music_manager.h"
#include "med/production/wizard/slideshow_encode_wizard.h"
#include "med/production/writers/movie_description.h"
#include "med/shell/movie_editor_app.h"
#include "med/stills/timeline_picture_render.h"
#include "med/timeline/slide_duration.h"
#include "med/timeline/slideshow_track_list_box.h"
#include "med/timeline_items/track_list_box_video_item.h"
#include "med/timeline_items/track_list_box_video_item_resolver.h"
#include "med/widgets/movie_editor_button.h"
#include "med/widgets/skin_manager.h"

namespace med {

namespace {

// Builds the slideshow window on top of its base class and answers the questions about file type,
// texts, durations and previews that differ for slideshows. The constructor makes the settings
// first, then the timeline that takes them, then the clip editor, and binds the size events near
// the end. The window registers itself as listener on both controls, and the destructor takes
// those listeners off again. Later calls such as getPreviewImage use the settings and the timeline
// without a null check, so they need a fully constructed window.
constexpr int kLeftArrowKey = 314;
constexpr int kRightArrowKey = 316;
constexpr double kMinimumItemDuration = 1.0;

}  // namespace

CSlideshowEditorFrame::CSlideshowEditorFrame(wxWindow* parent)
    : CSlideshowMovieEditorFrame(parent) {
    // Both buttons stay in the layout and are only hidden, so a lookup by name still finds them.
    requireWindow("SplitvideoButton")->Hide();
    requireWindow("CutAreasButton")->Hide();
    // Must come before createTimeline, which hands these settings to the new track list.
    m_slideshowSettings = CSlideDuration::create(*m_application);

    const wxSize size = GetSize();
    SetSize(size.x - 1, size.y);
    createTimeline();

    // The cast is unchecked: the layout has to give this name to a CMovieEditorButton.
    auto* encode =
        static_cast<CMovieEditorButton*>(requireWindow("MovieEditorFooterPanel_EncodeButton"));
    encode->SetLabel(localizeToWx("med.CSlideshowEditorFrame.encodebutton", "&Produce slideshow"));
    wxWindow* footer = requireWindow("med.MovieEditorFooterPanel");
    footer->SetBackgroundColour(getSkinManager()->getColour(17));
    footer->Layout();
    // Reads m_timeline, so it cannot move above createTimeline.
    m_timeline->getItemResolver()->setIdleHandler(this);
    createClipEditor();

    // The levels rise evenly from 2 and end one step short of 60. With 29 levels, for example, the
    // step would be 2 and the last level 58.
    m_zoomLevels.clear();
    for (int level = 0; level < kZoomLevelCount; ++level)
        m_zoomLevels.push_back(2.0 + level * (60.0 - 2.0) / kZoomLevelCount);
    // The index goes into m_zoomLevels unchecked, so kInitialZoomIndex has to stay below
    // kZoomLevelCount.
    m_zoomIndex = kInitialZoomIndex;
    m_timeline->setZoom(m_zoomLevels[size_t(m_zoomIndex)]);
    Layout();

    Bind(wxEVT_SIZE, &CSlideshowEditorFrame::onSize, this);
    Bind(wxEVT_MAXIMIZE, &CSlideshowEditorFrame::onMaximize, this);
    bindEvents();
}

// Needs m_slideshowSettings and m_musicList, since both go to the track list's constructor. A
// listener added here also needs its reset in the destructor, or the track list could call into a
// half-destroyed window.
void CSlideshowEditorFrame::createTimeline() {
    wxWindow* host = requireWindow("TracklistPanel");
    m_timeline = new CSlideshowTrackListBox(host, this, m_slideshowSettings, m_musicList);
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    // Proportion 1 with wxEXPAND lets the timeline fill the host in both directions; the host owns
    // the sizer after SetSizer.
    sizer->Add(m_timeline, 1, wxEXPAND);
    host->SetSizer(sizer);
    host->Layout();
    m_timeline->setSelectTimeListener(this);
    m_timeline->setDragListener(this);
    m_timeline->setItemChangeListener(this);
    m_timeline->setResizeListener(this);
    m_timeline->setEmptyClickListener(this);
    m_timeline->setHintText(
        localizeToWx("med.CSlideshowEditorFrame.addpicturehint", "Please add pictures"));
}

// Puts the clip editor into the video panel and lets its view add tools to the window's toolbar.
void CSlideshowEditorFrame::createClipEditor() {
    wxWindow* host = requireWindow("VideoPanel");
    m_clipEditor = new CSlideshowVideoEditorPanelEditor(host, this);
    // A sizer the layout already gave the host is kept, because SetSizer would delete it along
    // with its arrangement.
    wxSizer* sizer = host->GetSizer();
    if (!sizer) {
        sizer = new wxBoxSizer(wxVERTICAL);
        host->SetSizer(sizer);
    }
    sizer->Add(m_clipEditor, 1, wxEXPAND | wxALL, 0);
    m_clipEditor->setItems({});
    m_clipEditor->setCutFinishListener(this);
    // The clip editor may have no view; the toolbar then gets no extra tools but is still realized
    // below.
    if (graphics::components::CView* view = m_clipEditor->getEditorWindow()) {
        view->setMenuIconModifier(m_application->getMenuBarIconModifier().get());
        view->appendToolBarItems(m_toolBar);
    }
    // wxToolBar shows added tools only after Realize, so this follows appendToolBarItems.
    m_toolBar->Realize();
}

// Runs before the base destructors, which destroy the child windows, so both controls still exist
// here if they were created.
CSlideshowEditorFrame::~CSlideshowEditorFrame() {
    // The timeline and the clip editor call back into this class; they are
    // told to stop before its part of the window goes.
    if (m_timeline) {
        m_timeline->setSelectTimeListener(nullptr);
        m_timeline->setDragListener(nullptr);
        m_timeline->setItemChangeListener(nullptr);
        m_timeline->setResizeListener(nullptr);
        m_timeline->setEmptyClickListener(nullptr);
    }
    if (m_clipEditor)
        m_clipEditor->setCutFinishListener(nullptr);
    m_slideshowSettings = nullptr;
}

void CSlideshowEditorFrame::onSize(wxSizeEvent& event) {
    // Skip lets the default size handling run as well.
    event.Skip();
    // Both panels are looked up by name at each resize and may be absent; the minimum is then left
    // alone and only the layout runs.
    wxWindow* editorPanel = FindWindow("med.MovieEditorPanel");
    wxWindow* bottom = FindWindow("BottomAreaPanel");
    // A width of -1 sets no minimum width, so only the height of the bottom area is held.
    if (editorPanel && bottom && editorPanel->GetSizer())
        editorPanel->GetSizer()->SetItemMinSize(bottom, -1, kBottomAreaMinimumHeight);
    Layout();
}

void CSlideshowEditorFrame::onMaximize(wxMaximizeEvent& event) {
    event.Skip();
    Layout();
}

// The window's questions.

wxString CSlideshowEditorFrame::getProjectFileTypeName() {
    return localizeToWx("med.CSlideshowEditorFrame.projectfile", "SlideshowEditor project");
}

wxString CSlideshowEditorFrame::getProjectFileExtension() { return ".sedprj"; }

std::map<wxString, wxString> CSlideshowEditorFrame::getProduceMenuLabels() {
    return {{"med.menu.produce",
             localizeToWx("med.menu.produce.slideshow", "Produce slideshow")}};
}

// Both outputs are written whatever they held before: a slideshow takes pictures and no videos.
void CSlideshowEditorFrame::getAddableMediaKinds(bool& videos, bool& pictures) {
    videos = false;
    pictures = true;
}

// acos(0) is pi/2, so the left arrow passes about +1.5708 radians to rotatePicture and the right
// arrow about -1.5708.
void CSlideshowEditorFrame::onRotateKey(int keyCode) {
    const double quarterTurn = std::acos(0.0);
    if (keyCode == kLeftArrowKey)
        rotatePicture(quarterTurn);
    else if (keyCode == kRightArrowKey)
        rotatePicture(-quarterTurn);
}

void CSlideshowEditorFrame::showSaveThemeButton() { m_clipEditor->setThemeButtonVisible(true); }

peru::P<ITracklistWriter> CSlideshowEditorFrame::createMovieDescriptionWriter(bool preview) {
    // The med:: prefix is needed: without it the name finds this member, which takes only a bool,
    // instead of the free function.
    return med::createMovieDescriptionWriter(*m_slideshowSettings, preview);
}

// The total duration is read when the wizard is made, so later changes to the timeline do not
// alter the number passed here.
CEncodeWizard* CSlideshowEditorFrame::createEncodeWizard(int startMode) {
    return new CSlideshowEncodeWizard(this, m_timeline->getTotalDuration(), startMode);
}

// The timeline computes both durations in one call; this method and getCurrentTransitionDuration
// each return one and drop the other.
double CSlideshowEditorFrame::getCurrentPictureDuration() {
    double picture = 0;
    double transition = 0;
    m_timeline->computeCurrentDurations(picture, transition);
    return picture;
}

double CSlideshowEditorFrame::getCurrentTransitionDuration() {
    double picture = 0;
    double transition = 0;
    m_timeline->computeCurrentDurations(picture, transition);
    return transition;
}

bool CSlideshowEditorFrame::isGlobalFadeInOut() { return m_slideshowSettings->isGlobalFadeInOut(); }

void CSlideshowEditorFrame::showEmptyTimelineHint() {
    m_timeline->setHintText(
        localizeToWx("med.CSlideshowEditorFrame.addpicturehint", "Please add pictures"));
}

// Returns true at once when the settings do not ask for a title. Otherwise the dialog decides, and
// false means the user did not confirm.
bool CSlideshowEditorFrame::confirmTitle() {
    if (!m_slideshowSettings->isAskForTitle())
        return true;
    // The preview is stopped before the modal dialog opens, so it does not play on behind it.
    if (!m_previewPanel->isStopped())
        m_previewPanel->stop();
    CEditTitleDialog dialog(
        this, localizeToWx("med.CSlideshowEditorFrame.edittitle.caption", "Edit slideshow title"),
        localizeToWx("med.CSlideshowEditorFrame.edittitle.toplabel",
                     "Please enter your title for this slideshow"));
    // The dialog edits this local string; the settings get it only after confirmation, so a
    // cancelled dialog leaves the stored title as it was.
    wxString title = m_slideshowSettings->getTitle();
    const bool confirmed = dialog.edit(title);
    if (confirmed)
        m_slideshowSettings->setTitle(title);
    return confirmed;
}

wxString CSlideshowEditorFrame::getNewProjectMessage() {
    return localizeToWx("med.CSlideshowEditorFrame.newproject.message.message",
                        "Currently there are no pictures in the tracklist. Would you like to add "
                        "file now?");
}

void CSlideshowEditorFrame::getThemeNoItemsMessage(wxString& title, wxString& message) {
    title = localizeToWx("med.CSlideshowEditorFrame.addtheme.noitems.title", "Adding not possible");
    message = localizeToWx("med.CSlideshowEditorFrame.addtheme.noitems",
                           "Adding themes is only possible if at least one picture is added to "
                           "the tracklist.");
}

void CSlideshowEditorFrame::getMusicEffectNoItemsMessage(wxString& title, wxString& message) {
    title = localizeToWx("med.CSlideshowEditorFrame.addmusiceffect.noitems.title",
                         "Adding not possible");
    message = localizeToWx("med.CSlideshowEditorFrame.addmusiceffect.noitems",
                           "Adding music effects is only possible if at least one picture is "
                           "added to the tracklist.");
}

void CSlideshowEditorFrame::getRecordingNoItemsMessage(wxString& title, wxString& message) {
    title = localizeToWx("med.CSlideshowEditorFrame.addRecording.noitems.title",
                         "Adding not possible");
    message = localizeToWx("med.CSlideshowEditorFrame.addRecording.noitems",
                           "Adding recording is only possible if at least one item is added to "
                           "the tracklist.");
}

void CSlideshowEditorFrame::getResizeLimits(CDynamicRowListBox*, int, int, double& minDuration,
                                            double& maxDuration) {
    // The row and item are ignored, so the same limits hold everywhere. The negative maximum
    // stands for no upper limit.
    minDuration = kMinimumItemDuration;
    maxDuration = -1.0;
}

// Collects the items at the given time, the background settings and the preview size into one
// request, and the renderer makes the bitmap from it. The caller owns the result.
std::unique_ptr<wxBitmap> CSlideshowEditorFrame::getPreviewImage(double seconds) {
    STimelinePictureRequest request;
    for (const peru::P<CTrackListBoxVideoItem>& item : m_timeline->getVideoItemsAt(seconds))
        request.items.push_back(item);
    request.time = seconds;
    request.backgroundEnabled = m_slideshowSettings->isBackgroundEnabled();
    request.automaticColour = m_slideshowSettings->isBackgroundAutomaticColour();
    request.castShadows = m_slideshowSettings->isBackgroundCastShadows();
    request.backgroundColour = m_slideshowSettings->getBackgroundColour();
    const wxRect2DDouble previewSize = m_application->getPreviewSize();
    // Without a positive size the request keeps its own default width and aspect, which also
    // avoids a division by zero. A preview of 640 by 360 gives width 640 and aspect 1.78; a
    // fractional width is cut, not rounded.
    if (previewSize.m_width > 0 && previewSize.m_height > 0) {
        request.width = int(previewSize.m_width);
        request.aspect = previewSize.m_width / previewSize.m_height;
    }
    return renderTimelinePictureAt(request);
}

}  // namespace med
