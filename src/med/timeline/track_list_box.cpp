// med/timeline/track_list_box.cpp: the timeline's construction, rows, the row list
// box operations it refines, the resolver's events and its queries.
#include "med/timeline/track_list_box.h"

#include <algorithm>

#include <wx/cursor.h>
#include <wx/scrolbar.h>

#include "med/credits/credits_wizard_result.h"
#include "med/media/kvr_video_manager.h"
#include "med/media/movie_disc_handler.h"
#include "med/shell/movie_editor_app.h"
#include "med/timeline/i_track_list_box_empty_click_listener.h"
#include "med/timeline/subtitle_position.h"
#include "med/timeline/track_list_box_button.h"
#include "med/timeline/track_list_box_lane_row.h"
#include "med/timeline/track_list_box_timeline_row.h"
#include "med/timeline/tracklist_box_copy_paste.h"
#include "med/timeline_items/track_list_box_blank_item.h"
#include "med/timeline_items/track_list_box_credits_item.h"
#include "med/timeline_items/track_list_box_item_resolver_command_event.h"
#include "med/timeline_items/track_list_box_music_item.h"
#include "med/timeline_items/track_list_box_picture_item.h"
#include "med/timeline_items/track_list_box_subtitle_item.h"
#include "med/timeline_items/track_list_box_video_clip_item.h"
#include "med/timeline_items/track_list_box_video_item_resolver.h"
#include "med/timeline_items/track_list_box_video_transition_item.h"
#include "med/widgets/skin_manager.h"
#include "med/widgets/skin_manager_bitmap.h"

namespace med {

namespace {

constexpr int kCreditsSubtitleRowHeight = 22;
constexpr int kSlidesGapHeight = 5;
constexpr int kTopSpacerExtra = 5;
constexpr int kBottomSpacerExtra = 10;

// Both ends count, so a time on a border finds both neighbours: with a slide at 0-5 and a
// transition at 5-7, each covers 5.
bool covers(const CDynamicRowListBoxRowItem& item, double time) {
    return item.getFrom() <= time && time <= item.getTo();
}

/// The items of `row` of class T under `time`, in row order.
template <class T, class Cast>
std::vector<peru::P<T>> itemsAt(const IDynamicRowListBoxRow& row, double time, Cast cast) {
    // The cast picks the kind and gives null for the others. Results keep the row's order, which
    // callers that take the first one depend on.
    std::vector<peru::P<T>> found;
    for (int i = 0; i < row.getItemCount(); ++i) {
        const peru::P<CDynamicRowListBoxRowItem> item = row.getItem(i);
        if (T* typed = cast(item.get()); typed && covers(*item, time))
            found.emplace_back(typed);
    }
    return found;
}

template <class Cast> int countItems(const IDynamicRowListBoxRow& row, Cast cast) {
    int count = 0;
    for (int i = 0; i < row.getItemCount(); ++i)
        count += cast(row.getItem(i).get()) ? 1 : 0;
    return count;
}

template <class Cast>
bool isSingle(const std::vector<peru::P<CDynamicRowListBoxRowItem>>& items, Cast cast) {
    // The size is tested first, so front is not called on an empty selection.
    return items.size() == 1 && cast(items.front().get());
}

}  // namespace

// A null skin or app falls back to the application-wide one. Both are set in the initialiser list
// because the bitmaps, rows and buttons made below already need them. The rows must exist before
// updateLayout, which reads the end of the slides row.
CTrackListBox::CTrackListBox(wxWindow* parent, ITracklistBoxMenuListener* menuListener,
                             peru::P<CMovieEditorApp> app, peru::P<CSkinManager> skin)
    : CDynamicRowListBox(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL,
                         "CDynamicRowListBox"),
      m_menuListener(menuListener), m_infoBarColour(*wxRED),
      m_skinManager(skin ? skin : getSkinManager()), m_app(app ? app : getMovieEditorApp()) {
    m_copyPaste = peru::newObject<CTracklistBoxCopyPaste>();
    m_editMarkerBitmap = optionalBitmap("timeline_marking_edit.png");
    m_playMarkerBitmap = optionalBitmap("timeline_marking_play.png");
    // Starts from the application's sources and replaces one of them. The function captures this
    // window, so the resolver must not call it after the window is gone; the destructor shuts the
    // resolver down first.
    CTrackListBoxVideoItemResolver::SSources sources =
        CTrackListBoxVideoItemResolver::applicationSources();
    // The show's shape is this timeline's application's, not the process's.
    sources.displayAspect = [this] { return getAspectRatioValue(); };
    m_resolver = peru::newObject<CTrackListBoxVideoItemResolver>(this, std::move(sources));
    SetMinSize(wxSize(-1, 180));
    m_mouse = wxDefaultPosition;
    appendRows();
    createButtons();
    setWrapMode(false);
    m_hintText.clear();
    updateLayout();
    // Binds the whole range of ids from copy to paste. The handler treats anything other than copy
    // as paste, so no other command may get an id between them.
    Bind(wxEVT_MENU, &CTrackListBox::onCopyPasteCommand, this, kCopyCommand, kPasteCommand);
}

CTrackListBox::~CTrackListBox() {
    // Nothing may reach this window once its destruction has begun.
    m_resolver->shutdown(5000);
    // The items ask this box for services as they go, so they go while it
    // is still whole: every reference to them here and in the base first.
    m_savedSubtitlePositions.clear();
    // The stored targets, selection and mouse hits let go of their items before the rows are
    // emptied, so none of them keeps an item alive past the clearing of its row.
    m_menuTargetItem = nullptr;
    m_copyPaste->setItem(nullptr);
    m_selection.clear();
    m_draggedItems.clear();
    m_activeItem = SItemHit();
    m_pressedItem = SItemHit();
    m_resizingItem = SItemHit();
    m_contextItem = nullptr;
    m_creditsSubtitleRow->clearList();
    m_slidesRow->clearList();
    m_subtitleRow->clearList();
    m_musicRow->clearList();
}

// Gives null when the skin has no such file, so each caller must handle a missing bitmap.
peru::P<CSkinManagerBitmap> CTrackListBox::optionalBitmap(const wxString& name) {
    if (!m_skinManager->getResourcePath(name).FileExists())
        return nullptr;
    return m_skinManager->getBitmap(name);
}

// Creates the rows and adds them in the order they are shown from top to bottom: time scale,
// slides, credits subtitles, subtitles and music, with spacers around the slides and at the
// bottom.
void CTrackListBox::appendRows() {
    // A missing or invalid strip counts as 0 high, which leaves only the extra: the top spacer is
    // then 5 high, and 25 with a strip of 20.
    auto heightOf = [this](const wxString& name) {
        const peru::P<CSkinManagerBitmap> bitmap = optionalBitmap(name);
        return bitmap && bitmap->getBitmap()->IsOk() ? bitmap->getBitmap()->GetHeight() : 0;
    };
    m_timeScaleRow = peru::newObject<CTrackListBoxTimelineRow>(this, *m_skinManager);
    m_slidesRow = peru::newObject<CDynamicRowListBoxRowImpl>();
    m_slidesRow->setHeight(kSlidesRowHeight);
    m_creditsSubtitleRow = peru::newObject<CDynamicRowListBoxRowImpl>();
    m_creditsSubtitleRow->setHeight(kCreditsSubtitleRowHeight);
    m_subtitleRow = peru::newObject<CTrackListBoxSubtitleRow>();
    m_musicRow = peru::newObject<CTrackListBoxMusicEffectRow>();

    addRow(m_timeScaleRow.get());
    const int topSpacer = heightOf("strip_movie_top.png") + kTopSpacerExtra;
    addRow(peru::newObject<CDynamicRowListBoxRowSpacer>(topSpacer).get());
    addRow(m_slidesRow.get());
    addRow(peru::newObject<CDynamicRowListBoxRowSpacer>(kSlidesGapHeight).get());
    addRow(m_creditsSubtitleRow.get());
    // The count just before the row is added is the index it will get. removeItemAt compares
    // against it, so a row placed above the subtitles has to be added before this line.
    m_subtitleRowIndex = getRowCount();
    addRow(m_subtitleRow.get());
    addRow(m_musicRow.get());
    const int bottomSpacer = heightOf("strip_movie_bottom.png") + kBottomSpacerExtra;
    addRow(peru::newObject<CDynamicRowListBoxRowSpacer>(bottomSpacer).get());
}

// The buttons send their commands to the parent window, not to this box. A bitmap missing from the
// skin leaves an empty one in its place.
void CTrackListBox::createButtons() {
    m_buttons = peru::newObject<CTrackListBoxButtonControls>(this);
    auto bitmap = [this](const wxString& name) {
        const peru::P<CSkinManagerBitmap> found = optionalBitmap(name);
        return found ? *found->getBitmap() : wxBitmap();
    };
    // The parent steps its zoom table and sets the zoom.
    wxEvtHandler* target = GetParent();
    m_buttons->addButton(peru::newObject<CTrackListBoxButton>(target, kZoomInCommand,
                                                              bitmap("Zoom_in_normal.png"),
                                                              bitmap("Zoom_in_hover.png"))
                             .get());
    m_buttons->addButton(peru::newObject<CTrackListBoxButton>(target, kZoomOutCommand,
                                                              bitmap("Zoom_out_normal.png"),
                                                              bitmap("Zoom_out_hover.png"))
                             .get());
}

// The row list box's operations

void CTrackListBox::updateLayout() {
    // The time scale follows the end of the slides row and gets its length before the base class
    // lays the rows out. Texts or music running past the last slide do not lengthen it.
    m_timeScaleRow->setLength(m_slidesRow->getEndTime());
    CDynamicRowListBox::updateLayout();
}

void CTrackListBox::handleSize() {
    // Inside an open update the row times may be half changed, so neither the rows nor the buttons
    // are placed from them.
    if (isUpdating())
        return;
    m_timeScaleRow->setLength(m_slidesRow->getEndTime());
    CDynamicRowListBox::handleSize();
    layoutButtons();
}

// Places the buttons in the client area less the scroll bar. In wrap mode the bar takes width,
// otherwise height; without a bar nothing is taken off.
void CTrackListBox::layoutButtons() {
    wxSize area = GetClientSize();
    const wxSize bar = getScrollBar() ? getScrollBar()->GetSize() : wxSize(0, 0);
    if (isWrapMode())
        area.x -= bar.x;
    else
        area.y -= bar.y;
    m_buttons->layout(area);
}

void CTrackListBox::endUpdate() {
    // Only the end of the outermost update lays out the lanes; nested ones would do it on
    // unfinished times. It comes before the base call, which lowers the count and would make this
    // test fail.
    if (m_updateCount == 1) {
        // Items re-timed inside the update may overlap differently now.
        m_subtitleRow->layoutLanes();
        m_musicRow->layoutLanes();
    }
    CDynamicRowListBox::endUpdate();
    // Asked again after the base call, so it is true only when the last open update has closed.
    // The flag then matches the slides row, whatever was added or removed in between.
    if (!isUpdating())
        m_hasContent = m_slidesRow->getItemCount() > 0;
}

// An unchanged zoom returns at once and saves the bitmaps. Otherwise the base class takes the new
// zoom first, so that whatever the items draw or request afterwards is based on it.
void CTrackListBox::setZoom(double pixelsPerSecond) {
    if (pixelsPerSecond == getZoom())
        return;
    CDynamicRowListBox::setZoom(pixelsPerSecond);
    for (int i = 0; i < m_slidesRow->getItemCount(); ++i) {
        const peru::P<CDynamicRowListBoxRowItem> item = m_slidesRow->getItem(i);
        // Only items that keep a cached bitmap drop it; a clip also asks for its thumbnails again.
        if (auto* common = dynamic_cast<CTrackListBoxCommonItem*>(item.get());
            common && toTrackListBoxCachedItem(item.get()))
            common->dropCachedBitmap();
        if (CTrackListBoxVideoClipItem* clip = toTrackListBoxVideoClipItem(item.get()))
            clip->requestThumbnails();
    }
    Refresh();
}

// Takes the slides row alone, with its transitions, blanks and credits; subtitles and music stay
// unselected. The box is repainted once, after the loop.
void CTrackListBox::selectAll() {
    clearSelection();
    for (int i = 0; i < m_slidesRow->getItemCount(); ++i)
        addToSelection(m_slidesRow->getItem(i).get(), false);
    Refresh();
}

double CTrackListBox::getTotalDuration() const { return m_slidesRow->getEndTime(); }

// Uses the slides row as the reference for lines, so every row shares the lines that the slides
// make.
void CTrackListBox::getTimeRange(double start, double end, double& lineStart,
                                 double& lineEnd) const {
    m_slidesRow->getLineRange(start, end, lineStart, lineEnd);
}

// Keeps the resolver and the content flag in step with the row before the base class takes the
// item out. The subtitle row holds neither clips nor slides, so it skips this part.
void CTrackListBox::removeItemAt(int rowIndex, int itemIndex) {
    if (rowIndex != m_subtitleRowIndex) {
        const peru::P<CDynamicRowListBoxRowItem> item = getRow(rowIndex)->getItem(itemIndex);
        // The resolver is told while the item is still on its row, so it can give up work for a
        // clip that is about to go.
        if (auto* clip = toTrackListBoxVideoClipItem(item.get()))
            m_resolver->remove(clip);
        // Worked out ahead of the removal: the flag turns false only when this item is the sole
        // one on the slides row. With two items left it stays true.
        if (dynamic_cast<CTrackListBoxVideoItem*>(item.get()))
            m_hasContent = !(m_slidesRow->getItemCount() == 1 && m_slidesRow->getItem(0) == item);
    }
    CDynamicRowListBox::removeItemAt(rowIndex, itemIndex);
}

// A credits subtitle and its credits belong together, so removing the subtitle removes the credits
// first and then the subtitle itself. An item of another kind goes straight to the base class.
void CTrackListBox::removeItem(CDynamicRowListBoxRowItem* item) {
    if (CTrackListBoxSubtitleCreditsItem* subtitle = toTrackListBoxSubtitleCreditsItem(item)) {
        if (CTrackListBoxCreditsItem* credits = subtitle->getCreditsItem()) {
            // Told not to remove this subtitle in turn.
            credits->setRemoving(true);
            CDynamicRowListBox::removeItem(credits);
        }
    }
    CDynamicRowListBox::removeItem(item);
}

void CTrackListBox::onMouseMove(wxMouseEvent& event) {
    // The buttons lie over the rows and get the mouse first; over one of them the rows see nothing
    // of the movement.
    if (m_buttons->onMouseMove(event.GetPosition())) {
        SetCursor(wxCursor(wxCURSOR_HAND));
        return;
    }
    CDynamicRowListBox::onMouseMove(event);
    // Set after the base call, which may choose a cursor of its own. The hand shows that an empty
    // timeline can be clicked.
    if (!m_hasContent)
        SetCursor(wxCursor(wxCURSOR_HAND));
}

void CTrackListBox::onLeftDown(wxMouseEvent& event) {
    // Serves as the hit test here: it tells whether the mouse is on a button and also brings the
    // button's hover state up to date before the click.
    if (m_buttons->onMouseMove(event.GetPosition())) {
        m_buttons->onClick(event.GetPosition());
        return;
    }
    CDynamicRowListBox::onLeftDown(event);
    // On an empty timeline any press outside the buttons is reported to the listener, after the
    // base class has handled it.
    if (!m_hasContent && m_emptyClickListener)
        m_emptyClickListener->onEmptyClick(this);
}

void CTrackListBox::onLeftDoubleClick(wxMouseEvent& event) {
    // The second press of a quick pair arrives as a double click and not as another press. Without
    // this branch, fast clicking on a zoom button would lose every second step.
    if (m_buttons->onMouseMove(event.GetPosition())) {
        m_buttons->onClick(event.GetPosition());
        return;
    }
    CDynamicRowListBox::onLeftDoubleClick(event);
}

// Copy and paste

void CTrackListBox::copyItem(CDynamicRowListBoxRowItem* item) { m_copyPaste->setItem(item); }

// Does nothing for a null item or one that cannot take what was copied, so callers need not ask
// first.
void CTrackListBox::pasteOnto(CDynamicRowListBoxRowItem* item) {
    if (item && m_copyPaste->canPaste(*item)) {
        m_copyPaste->paste(*item);
        Refresh();
    }
}

// Works on the item stored when the menu was filled. A menu opened away from any item leaves no
// target, and the command is ignored.
void CTrackListBox::onCopyPasteCommand(wxCommandEvent& event) {
    if (!m_menuTargetItem)
        return;
    if (event.GetId() == kCopyCommand)
        copyItem(m_menuTargetItem.get());
    else
        pasteOnto(m_menuTargetItem.get());
}

// The resolver's events

bool CTrackListBox::TryBefore(wxEvent& event) {
    // TryBefore runs ahead of the window's other handlers, and returning true ends the processing,
    // so resolver events are dealt with here alone.
    if (event.GetEventType() == EVT_TRACK_LIST_BOX_RESOLVER) {
        onResolverEvent(event);
        return true;
    }
    return CDynamicRowListBox::TryBefore(event);
}

void CTrackListBox::onResolverEvent(wxEvent& event) {
    // The cast is unchecked and relies on TryBefore passing on only events of the resolver's type.
    auto& resolved = static_cast<CTrackListBoxItemResolverCommandEvent&>(event);
    const peru::P<CTrackListBoxVideoItem> item = resolved.getItem();
    if (!item)
        return;
    // The file name is noted as failed before the item goes. The removal is wrapped in an update,
    // so that its end lays the lanes out again and refreshes the content flag; the local pointer
    // keeps the item alive meanwhile.
    if (resolved.GetId() == kPictureFailedCommand) {
        m_resolver->addFailedFile(item->getFileName().GetFullName());
        beginUpdate();
        removeItem(item.get());
        endUpdate();
        return;
    }
    if (resolved.GetId() == kResolverResultCommand) {
        item->applyResolvedData(resolved);
        event.Skip();
    }
}

// Services for the items

double CTrackListBox::getAspectRatioValue() const { return m_app->getAspectRatioValue(); }

// The preview width loses its fraction, so 639.9 gives 639.
int CTrackListBox::getDisplayWidth() const {
    return static_cast<int>(m_app->getPreviewSize().m_width);
}

CMovieDiscHandler* CTrackListBox::getMovieDiscHandler() { return m_app->getMovieDiscHandler(); }

CKVRVideoManager* CTrackListBox::getVideoManager() { return m_app->getVideoManager(); }

void CTrackListBox::writeLog(const wxString& text) { m_app->writeLog(text); }

// Queries

double CTrackListBox::getTimeMarker(int index) const {
    // There are three markers, 0 to 2. Any other index gives -1, which cannot be mistaken for a
    // time in the show.
    return index >= 0 && index < 3 ? m_timeMarkers[index] : -1.0;
}

void CTrackListBox::setTimeMarker(int index, double time) {
    // An index out of range is ignored, though the box is still repainted.
    if (index >= 0 && index < 3)
        m_timeMarkers[index] = time;
    Refresh();
}

void CTrackListBox::setInfoBarText(const wxString& text) {
    m_infoBarText = text;
    Refresh();
}

void CTrackListBox::setInfoBarColour(const wxColour& colour) {
    m_infoBarColour = colour;
    Refresh();
}

// Collects the pictures under the time and keeps those whose inserted mark equals the one asked
// for. layoutSlides clears the mark, so asking for marked pictures finds only those not laid out
// since they were inserted.
std::vector<peru::P<CTrackListBoxPictureItem>> CTrackListBox::getPicturesAt(double time,
                                                                            bool mark) const {
    std::vector<peru::P<CTrackListBoxPictureItem>> pictures =
        itemsAt<CTrackListBoxPictureItem>(*m_slidesRow, time, [](CDynamicRowListBoxRowItem* item) {
            return toTrackListBoxPictureItem(item);
        });
    // remove_if moves the kept pictures to the front in their order, and erase cuts off the rest.
    pictures.erase(
        std::remove_if(pictures.begin(), pictures.end(),
                       [mark](const auto& picture) { return picture->isInserted() != mark; }),
        pictures.end());
    return pictures;
}

std::vector<peru::P<CTrackListBoxVideoItem>> CTrackListBox::getVideoItemsAt(double time) const {
    return itemsAt<CTrackListBoxVideoItem>(*m_slidesRow, time, [](CDynamicRowListBoxRowItem* item) {
        return dynamic_cast<CTrackListBoxVideoItem*>(item);
    });
}

// Lists pictures and clips first and blanks after them, so at a border between a blank and a
// picture the result is not in time order. Transitions and credits are left out.
std::vector<peru::P<CDynamicRowListBoxRowItem>> CTrackListBox::getSlideItemsAt(double time) const {
    std::vector<peru::P<CDynamicRowListBoxRowItem>> items;
    for (const auto& video : getVideoItemsAt(time))
        items.emplace_back(video.get());
    for (const auto& blank :
         itemsAt<CTrackListBoxBlankItem>(*m_slidesRow, time, [](CDynamicRowListBoxRowItem* item) {
             return toTrackListBoxBlankItem(item);
         }))
        items.emplace_back(blank.get());
    return items;
}

int CTrackListBox::countPictures() const {
    return countItems(*m_slidesRow, [](CDynamicRowListBoxRowItem* item) {
        return toTrackListBoxPictureItem(item);
    });
}

int CTrackListBox::countVideoClips() const {
    return countItems(*m_slidesRow, [](CDynamicRowListBoxRowItem* item) {
        return toTrackListBoxVideoClipItem(item);
    });
}

peru::P<CTrackListBoxVideoTransitionItem> CTrackListBox::findTransitionAt(double time) const {
    const auto found = itemsAt<CTrackListBoxVideoTransitionItem>(
        *m_slidesRow, time,
        [](CDynamicRowListBoxRowItem* item) { return toTrackListBoxVideoTransitionItem(item); });
    // Of two transitions that both touch the time, the one earlier in the row wins; null means
    // there is none.
    return found.empty() ? nullptr : found.front();
}

std::vector<peru::P<CTrackListBoxSubtitleItem>> CTrackListBox::getSubtitlesAt(double time) const {
    return itemsAt<CTrackListBoxSubtitleItem>(
        *m_subtitleRow, time,
        [](CDynamicRowListBoxRowItem* item) { return toTrackListBoxSubtitleItem(item); });
}

std::vector<peru::P<CTrackListBoxCreditsItem>> CTrackListBox::getCreditsAt(double time) const {
    return itemsAt<CTrackListBoxCreditsItem>(
        *m_slidesRow, time,
        [](CDynamicRowListBoxRowItem* item) { return toTrackListBoxCreditsItem(item); });
}

// Looks through the whole slides row, whatever the time, and returns the credits at the given
// position in row order.
std::vector<peru::P<CTrackListBoxCreditsItem>> CTrackListBox::getCreditsItems(int position) const {
    std::vector<peru::P<CTrackListBoxCreditsItem>> found;
    for (int i = 0; i < m_slidesRow->getItemCount(); ++i) {
        CTrackListBoxCreditsItem* credits =
            toTrackListBoxCreditsItem(m_slidesRow->getItem(i).get());
        if (credits && credits->getCreditsResult()->getPosition() == position)
            found.emplace_back(credits);
    }
    return found;
}

bool CTrackListBox::isSinglePicture(const std::vector<peru::P<CDynamicRowListBoxRowItem>>& items) {
    return isSingle(
        items, [](CDynamicRowListBoxRowItem* item) { return toTrackListBoxPictureItem(item); });
}

bool CTrackListBox::isSingleVideoClip(
    const std::vector<peru::P<CDynamicRowListBoxRowItem>>& items) {
    return isSingle(
        items, [](CDynamicRowListBoxRowItem* item) { return toTrackListBoxVideoClipItem(item); });
}

bool CTrackListBox::isSingleSubtitle(const std::vector<peru::P<CDynamicRowListBoxRowItem>>& items) {
    return isSingle(
        items, [](CDynamicRowListBoxRowItem* item) { return toTrackListBoxSubtitleItem(item); });
}

// The mouse position starts at wxDefaultPosition and may lie outside the rows, so a negative row
// index is ruled out before the row is fetched.
bool CTrackListBox::isMouseOverTimeScale() const {
    const int row = rowIndexAt(m_mouse.y);
    return row >= 0 && getRow(row) == m_timeScaleRow.get();
}

// Merges slides, subtitles and music into one list for writeTracks. The credits subtitle row is
// left out; the credits themselves stand on the slides row.
std::vector<peru::P<CDynamicRowListBoxRowItem>> CTrackListBox::getItemsSortedByStart() const {
    std::vector<peru::P<CDynamicRowListBoxRowItem>> items;
    for (const IDynamicRowListBoxRow* row :
         {static_cast<IDynamicRowListBoxRow*>(m_slidesRow.get()),
          static_cast<IDynamicRowListBoxRow*>(m_subtitleRow.get()),
          static_cast<IDynamicRowListBoxRow*>(m_musicRow.get())}) {
        for (int i = 0; i < row->getItemCount(); ++i)
            items.push_back(row->getItem(i));
    }
    // The stable sort keeps the order of collection for equal starts: a slide and a subtitle that
    // both start at 5 come out slide first, and music last.
    std::stable_sort(items.begin(), items.end(),
                     [](const auto& a, const auto& b) { return a->getFrom() < b->getFrom(); });
    return items;
}

}  // namespace med
