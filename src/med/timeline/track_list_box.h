// med/timeline/track_list_box.h: the editor's timeline: the fixed rows of a slideshow
// (time scale, slides, credits subtitles, subtitles, music) over the row
// list box, and the rules by which items are added, found, deleted, trimmed,
// fitted and copied. The additions live in track_list_box_adding.cpp, the
// edits in track_list_box_edits.cpp, the subtitle anchors and picture
// information in track_list_box_subtitles.cpp, snapping, resizing and
// dropping in track_list_box_drag.cpp with their marks in
// track_list_box_drag_paint.cpp, painting in track_list_box_paint.cpp. The
// walk into a writer belongs to the slideshow flavour.
#pragma once

#include <functional>
#include <vector>

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/filename.h>
#include <wx/geometry.h>
#include <wx/string.h>

#include "med/row_list_box/dynamic_row_list_box.h"
#include "med/timeline_items/i_track_list_box_item_host.h"
#include "peru/p.h"
#include "med_export.h"

class wxDC;
class wxWindow;
struct quorvane_decoder_progress;

namespace graphics {
class CGraphicElement;
}

namespace med {

class CAnimationItem;
class CDynamicRowListBoxRowImpl;
class CCreditsWizardResult;
class CEmptyItemData;
class CMovieEditorApp;
class CMovieDiscHandlerMovieInfo;
class CSkinManager;
class CSkinManagerBitmap;
class CSubtitlePosition;
class CTextEffect;
class CTrackListBoxButtonControls;
class CTrackListBoxCreditsItem;
class CTrackListBoxMusicEffectItem;
class CTrackListBoxMusicEffectRow;
class CTrackListBoxPictureItem;
class CTrackListBoxRecordingItem;
class CTrackListBoxSubtitleItem;
class CTrackListBoxSubtitleRow;
class CTrackListBoxTimelineRow;
class CTrackListBoxVideoClipItem;
class CTrackListBoxVideoItem;
class CTrackListBoxVideoTransitionItem;
class CTracklistBoxCopyPaste;
class ITrackListBoxEmptyClickListener;
class ITracklistBoxMenuListener;
class ITracklistWriter;

/// The timeline window. Made by the slideshow flavour (which implements
/// `writeTracks`) as a child of the main window and destroyed with it; owns
/// its rows, the copy holder, the resolver and the zoom buttons; listeners
/// are not owned. Main thread only: the resolver's results arrive as events
/// (6543, 6551) and are applied here. Raises what the items and the movie
/// engine raise, except where an operation says it refuses.
class MED_EXPORT CTrackListBox : public CDynamicRowListBox, public ITrackListBoxItemHost {
public:
    enum : int {
        kZoomInCommand = 6555,
        kZoomOutCommand = 6556,
        kCopyCommand = 6336,
        kPasteCommand = 6337,
        kSlidesRowHeight = 65,
    };
    /// The tag of the picture-information text elements.
    static constexpr const char* kPictureInformationTag = "med.TrackListBox.AddTextEffect";

    /// Over the process's application object and skin unless given (tests
    /// give their own).
    CTrackListBox(wxWindow* parent, ITracklistBoxMenuListener* menuListener,
                  peru::P<CMovieEditorApp> app = nullptr, peru::P<CSkinManager> skin = nullptr);
    ~CTrackListBox() override;

    // The row list box's operations, as the timeline needs them.

    void updateLayout() override;
    /// Also each deleted picture's following transition (never another kind of item).
    void deleteSelection() override;
    void handleSize() override;
    void endUpdate() override;
    void setZoom(double pixelsPerSecond) override;
    /// The slides only.
    void selectAll() override;
    /// The slides row's end.
    double getTotalDuration() const override;
    void getTimeRange(double start, double end, double& lineStart, double& lineEnd) const override;
    void removeItemAt(int rowIndex, int itemIndex) override;
    /// A credits subtitle takes its credits slide along.
    void removeItem(CDynamicRowListBoxRowItem* item) override;
    void onMouseMove(wxMouseEvent& event) override;
    void onLeftDown(wxMouseEvent& event) override;
    void onLeftDoubleClick(wxMouseEvent& event) override;

    // Additions that the slideshow flavour refines.

    /// Both items cover [0, duration]; the slideshow places them later.
    virtual peru::P<CTrackListBoxCreditsItem> addCredits(peru::P<CCreditsWizardResult> credits,
                                                         double duration);
    /// `start` < 0: after the last slide. A start inside the show sets the
    /// picture's `inserted` flag. `noTransition` is for the slideshow.
    virtual peru::P<CTrackListBoxPictureItem> addPicture(const wxFileName& file, double duration,
                                                         double start, bool noTransition);
    virtual peru::P<CTrackListBoxPictureItem> addMissingPicture(const wxFileName& file,
                                                                double duration, double start);
    /// Pictures with from <= time <= to whose `inserted` flag equals `mark`, in row order.
    virtual std::vector<peru::P<CTrackListBoxPictureItem>> getPicturesAt(double time,
                                                                         bool mark) const;
    /// Pictures and clips under `time`, in row order.
    virtual std::vector<peru::P<CTrackListBoxVideoItem>> getVideoItemsAt(double time) const;
    /// `getVideoItemsAt`, then the blank slides under `time`.
    virtual std::vector<peru::P<CDynamicRowListBoxRowItem>> getSlideItemsAt(double time) const;
    /// Hands the timeline's items to a writer.
    virtual void writeTracks(ITracklistWriter& writer) = 0;
    /// The holder keeps the item itself, so a deleted item can still be pasted.
    virtual void copyItem(CDynamicRowListBoxRowItem* item);
    /// Nothing unless the held item is of the target's kind.
    virtual void pasteOnto(CDynamicRowListBoxRowItem* item);

    // Further additions. Durations below 0 (or not numbers) count as 0.

    /// After the last slide; its length is the clip's, limited to `duration`
    /// when that is above 0. Null (and a log line) for a file without a
    /// video stream of some length. `progress` goes to the engine unchanged.
    peru::P<CTrackListBoxVideoClipItem> addVideoClip(const wxFileName& file, double startTime,
                                                     double duration,
                                                     quorvane_decoder_progress* progress = nullptr);
    /// The same over media information already read (`CTrackListBoxVideoClipItem::readMediaInfo`),
    /// so a caller can probe every clip before it changes anything.
    peru::P<CTrackListBoxVideoClipItem>
    addVideoClipWithInfo(const wxFileName& file, double startTime, double duration,
                         const peru::P<CMovieDiscHandlerMovieInfo>& info);
    /// `start` >= 0: from start + 0.001; else after the last slide.
    peru::P<CDynamicRowListBoxRowItem> addBlankItem(peru::P<CEmptyItemData> data, double duration,
                                                    double start);
    peru::P<CTrackListBoxVideoTransitionItem> addTransition(peru::P<CAnimationItem> transition,
                                                            double duration);
    /// A one-second transition drawn at random: element (r / 2) mod n of
    /// `choices`, or of the catalogue's transitions when `choices` is empty.
    /// Null, and nothing added, when there is nothing to draw from.
    peru::P<CTrackListBoxVideoTransitionItem>
    addTransitionAt(double time, const std::vector<peru::P<CAnimationItem>>& choices);
    peru::P<CTrackListBoxMusicEffectItem> addMusicEffect(const wxFileName& file, double from,
                                                         double duration, const wxString& textId,
                                                         const wxString& originalText);
    peru::P<CTrackListBoxRecordingItem> addRecording(const wxFileName& file, double from,
                                                     double duration);
    /// Ends at the show's end at the latest (never before `from`). The
    /// element goes into a new document of the preview's size.
    peru::P<CTrackListBoxSubtitleItem> addSubtitle(graphics::CGraphicElement* element, double from,
                                                   double duration, bool mark);
    peru::P<CTrackListBoxSubtitleItem>
    addSubtitleElements(const std::vector<peru::P<graphics::CGraphicElement>>& elements,
                        double from, double duration, bool mark);
    /// The same in a document of `preview`'s size (`CMovieEditorApp::getPreviewSize`, which
    /// asks the engine), for callers that asked once before changing anything.
    peru::P<CTrackListBoxSubtitleItem>
    addSubtitleElementsInPreview(const std::vector<peru::P<graphics::CGraphicElement>>& elements,
                                 double from, double duration, bool mark,
                                 const wxRect2DDouble& preview);

    // Queries and edits.

    bool hasContent() const { return m_hasContent; }
    /// 0 play, 1 edit, 2 selection; -1 for none or another index.
    double getTimeMarker(int index) const;
    void setTimeMarker(int index, double time);
    void setHintText(const wxString& text) { m_hintText = text; }
    const wxString& getHintText() const { return m_hintText; }
    void setInfoBarText(const wxString& text);
    void setInfoBarColour(const wxColour& colour);
    const wxString& getInfoBarText() const { return m_infoBarText; }
    wxColour getInfoBarColour() const { return m_infoBarColour; }
    void setEmptyClickListener(ITrackListBoxEmptyClickListener* listener) {
        m_emptyClickListener = listener;
    }
    int countPictures() const;
    int countVideoClips() const;
    peru::P<CTrackListBoxVideoTransitionItem> findTransitionAt(double time) const;
    std::vector<peru::P<CTrackListBoxSubtitleItem>> getSubtitlesAt(double time) const;
    std::vector<peru::P<CTrackListBoxCreditsItem>> getCreditsAt(double time) const;
    /// 0 "cp_begin", 1 "cp_end", 2 "cp_timestamp".
    std::vector<peru::P<CTrackListBoxCreditsItem>> getCreditsItems(int position) const;
    static bool isSinglePicture(const std::vector<peru::P<CDynamicRowListBoxRowItem>>& items);
    static bool isSingleVideoClip(const std::vector<peru::P<CDynamicRowListBoxRowItem>>& items);
    static bool isSingleSubtitle(const std::vector<peru::P<CDynamicRowListBoxRowItem>>& items);
    bool isMouseOverTimeScale() const;
    /// Empties the rows; zoom, markers, texts and listeners stay.
    void clear();
    void attachSubtitle(CTrackListBoxSubtitleItem* item);
    void detachSubtitle(CTrackListBoxSubtitleItem* item);
    void bringSubtitleToFront(CTrackListBoxSubtitleItem* item);
    void sendSubtitleToBack(CTrackListBoxSubtitleItem* item);
    void dropSubtitleStrips();
    void dropMusicStrips();
    /// Subtitle row: items from `time` on go, those crossing it end there.
    void trimRowAt(double time);
    /// Music row: as `trimRowAt`, but a crossing recording keeps its length
    /// and moves back to end at `time` (not before 0).
    void trimMusicRowAt(double time);
    void removeTransitions();
    /// Drops every Ken Burns effect that is not a custom one.
    void clearGeneratedKenBurnsEffects();
    /// The end of the slides without credits, less the opaque credits
    /// that are not at the end.
    double getContentDuration() const;
    /// Transparent credits longer than the content are cut to it.
    void fitCredits();
    /// Points every recording to "<project folder>/<project name>/<its name>".
    void relocateRecordings(const wxFileName& projectFile);
    /// Removes the recordings whose name with extension equals the file's
    /// (the folders are not compared).
    void removeRecordingsOfFile(const wxFileName& file);

    // Subtitle anchors and picture information.

    /// One anchor per subtitle that lies on (or near) a slide.
    std::vector<peru::P<CSubtitlePosition>> collectSubtitlePositions();
    void restoreSubtitlePositions(const std::vector<peru::P<CSubtitlePosition>>& positions,
                                  bool keepDuration);
    /// The hidden subtitle with the picture's date, name and size.
    void addPictureInformation(const CTextEffect& effect, CTrackListBoxPictureItem& picture,
                               bool mark);
    /// Every picture's, behind a status dialog on `parent`; cancelling
    /// removes them and resets `effect`.
    void refreshPictureInformation(wxWindow* parent, CTextEffect& effect);
    void removePictureInformation();
    std::vector<peru::P<CSubtitlePosition>>& getSavedSubtitlePositions() {
        return m_savedSubtitlePositions;
    }

    // What the walk into a writer and the slideshow flavour read.

    /// The items of the slides, subtitle and music rows, by start time
    /// (equal starts keep their row order, slides first).
    std::vector<peru::P<CDynamicRowListBoxRowItem>> getItemsSortedByStart() const;
    CTrackListBoxTimelineRow& getTimeScaleRow() const { return *m_timeScaleRow; }
    CDynamicRowListBoxRowImpl& getSlidesRow() const { return *m_slidesRow; }
    CDynamicRowListBoxRowImpl& getCreditsSubtitleRow() const { return *m_creditsSubtitleRow; }
    CTrackListBoxSubtitleRow& getSubtitleRow() const { return *m_subtitleRow; }
    CTrackListBoxMusicEffectRow& getMusicRow() const { return *m_musicRow; }
    int getSubtitleRowIndex() const { return m_subtitleRowIndex; }
    CDynamicRowListBoxRowItem* getMenuTargetItem() const { return m_menuTargetItem.get(); }
    void setMenuTargetItem(CDynamicRowListBoxRowItem* item) { m_menuTargetItem = item; }
    ITracklistBoxMenuListener* getMenuListener() const { return m_menuListener; }
    CTracklistBoxCopyPaste& getCopyPaste() const { return *m_copyPaste; }
    CMovieEditorApp& getApp() const { return *m_app; }

    // What the timeline items ask of it.

    CTrackListBoxVideoItemResolver* getItemResolver() override { return m_resolver.get(); }
    CSkinManager& getSkin() override { return *m_skinManager; }
    double getAspectRatioValue() const override;
    int getDisplayWidth() const override;
    void refreshItems() override { Refresh(); }
    CMovieDiscHandler* getMovieDiscHandler() override;
    CKVRVideoManager* getVideoManager() override;
    void writeLog(const wxString& text) override;

protected:
    /// The resolver's results before the normal dispatch.
    bool TryBefore(wxEvent& event) override;

private:
    void appendRows();
    void createButtons();
    peru::P<CSkinManagerBitmap> optionalBitmap(const wxString& name);
    peru::P<CTrackListBoxPictureItem> placePicture(peru::P<CTrackListBoxPictureItem> picture);
    /// Lays the rows out again when the lane row grew or shrank.
    void relayoutIfHeightChanged(int heightBefore, int heightAfter);
    void onResolverEvent(wxEvent& event);
    void onCopyPasteCommand(wxCommandEvent& event);
    void layoutButtons();

    bool m_hasContent = false;
    peru::P<CDynamicRowListBoxRowItem> m_menuTargetItem;
    ITracklistBoxMenuListener* m_menuListener;
    double m_timeMarkers[3] = {-1, -1, -1};
    peru::P<CTrackListBoxTimelineRow> m_timeScaleRow;
    peru::P<CDynamicRowListBoxRowImpl> m_slidesRow;
    peru::P<CTrackListBoxSubtitleRow> m_subtitleRow;
    peru::P<CTrackListBoxMusicEffectRow> m_musicRow;
    peru::P<CDynamicRowListBoxRowImpl> m_creditsSubtitleRow;
    int m_subtitleRowIndex = -1;
    peru::P<CTracklistBoxCopyPaste> m_copyPaste;
    peru::P<CTrackListBoxVideoItemResolver> m_resolver;
    peru::P<CSkinManagerBitmap> m_editMarkerBitmap;
    peru::P<CSkinManagerBitmap> m_playMarkerBitmap;
    peru::P<CTrackListBoxButtonControls> m_buttons;
    wxString m_infoBarText;
    wxColour m_infoBarColour;
    peru::P<CSkinManager> m_skinManager;
    peru::P<CMovieEditorApp> m_app;
    wxString m_hintText;
    ITrackListBoxEmptyClickListener* m_emptyClickListener = nullptr;
    std::vector<peru::P<CSubtitlePosition>> m_savedSubtitlePositions;

    // Dragging, resizing, snapping and painting
    // (track_list_box_drag.cpp, track_list_box_drag_paint.cpp, track_list_box_paint.cpp).
public:
    /// Where a dragged start or a resized edge goes for the time `t` under
    /// the mouse, by the keys held now. `from`/`to` are the dragged item's
    /// times (0 and -1 for a resize).
    double snapTime(double t, double from, double to, bool towardsLater);
    /// The nearest start of `row`'s selectable items (not credits, not
    /// transitions) at or before `t` (at or after with `towardsLater`), or
    /// the row's end when `t` is past it; `from` when nothing qualifies.
    double snapToRow(const IDynamicRowListBoxRow& row, double t, double from, double to,
                     bool towardsLater) const;
    void beginResize() override;
    /// Limits, ripple of the later slides and the subtitles that follow them.
    void resizeToMouse() override;
    /// A cancelled resize puts every item back where it was.
    void endResize(bool cancelled) override;
    /// Re-orders the slides or shifts subtitles and music; a cancelled drop
    /// changes nothing.
    void endDrag(bool cancelled) override;
    void paintDropMarker(wxDC& dc);
    void paintSnapHints(wxDC& dc);
    /// The red, translucent bar of the snapping keys, `width` x 20 pixels.
    wxBitmap renderSnapHints(int width) const;
    /// The auto-scroll arrow while dragging or resizing.
    void paintOverlay(wxDC& dc) override;

    // Painting.

    /// Background, rows, marks, markers, hover time, info bar, hints and bubble.
    void paintContent(wxDC& dc) override;
    virtual void paintTimeMarkers(wxDC& dc);
    /// The time text of `t` ("%M:%S") in white on a transparent bitmap.
    wxBitmap renderTimeLabel(double t) const;

private:
    /// An item's times before a resize, put back when it is cancelled.
    struct SItemTimes {
        peru::P<CDynamicRowListBoxRowItem> item;
        double from;
        double to;
    };
    /// A bar `width` x 20 pixels filled with `fill`, with what `draw` puts on
    /// it in the normal font in white, then at opacity 150 of 255.
    static wxBitmap renderTranslucentBar(int width, const wxColour& fill,
                                         const std::function<void(wxDC&)>& draw);
    void paintHoverTime(wxDC& dc);
    void paintInfoBar(wxDC& dc);
    void paintHintText(wxDC& dc);
    void paintBubble(wxDC& dc);
    /// Pixels at the bottom that the horizontal scroll bar takes (0 in wrap mode).
    int bottomScrollBarHeight() const;
    /// The row the snapping rules look at: the drag's, the resize's or 0.
    int snapRowIndex() const;
    void dropSlides(std::vector<peru::P<CDynamicRowListBoxRowItem>> dragged, double at);
    void dropOnLaneRow(const std::vector<peru::P<CDynamicRowListBoxRowItem>>& dragged, double at);
    void rippleSlidesAfter(CDynamicRowListBoxRowItem& resized, double delta);

    std::vector<SItemTimes> m_timesBeforeResize;
};

/// Draws the "%M:%S" text of `time` at 10 points with its left edge at `x`
/// (centred: at x minus half its width); nothing when that edge is negative.
MED_EXPORT void drawTimeLabel(wxDC& dc, int x, int y, double time, bool centred);
/// The time as minutes in total (at least two digits) and two-digit seconds,
/// of its whole milliseconds: 3725.4 gives "62:05".
MED_EXPORT wxString formatTimeLabel(double time);

}  // namespace med
