// med/timeline/track_list_box_subtitles.cpp: the subtitles that follow the slides:
// taking and applying their anchors, and the hidden picture-information
// subtitles made from a text effect.
#include "med/timeline/track_list_box.h"

#include <algorithm>
#include <cmath>

#include <wx/richtext/richtextbuffer.h>

#include "common/dialog/wx/status_dialog.h"
#include "graphics/geometry_functions.h"
#include "graphics/graphic_text.h"
#include "graphics/point.h"
#include "med/core/localize.h"
#include "med/effects/text_effect.h"
#include "med/shell/movie_editor_app.h"
#include "med/shell/picture_loading.h"
#include "med/timeline/subtitle_position.h"
#include "med/timeline/track_list_box_lane_row.h"
#include "med/timeline_items/track_list_box_picture_item.h"
#include "med/timeline_items/track_list_box_subtitle_item.h"
#include "med/timeline_items/track_list_box_video_transition_item.h"
#include "peru/i_signal.h"
#include "peru/wxutil/pending_events.h"

namespace med {

namespace {

/// The slide items of one kind under a time, found by binary search: the
/// same answers as a walk of the row (the first or last holder in row
/// order), in n log n for a whole set of subtitles. Anchors are taken on
/// every mouse move of a resize.
class CSlideTimeIndex {
public:
    void reserve(size_t count) { m_entries.reserve(count); }
    void add(CDynamicRowListBoxRowItem* item, int rowIndex) {
        // Copies the times, so the index describes the row as it was when built and does not
        // follow items that change later.
        m_entries.push_back({item, rowIndex, item->getFrom(), item->getTo()});
    }
    // Must run after the last add and before the first find: the search relies on both the order
    // and the table of latest ends.
    void build() {
        std::stable_sort(m_entries.begin(), m_entries.end(),
                         [](const SEntry& a, const SEntry& b) { return a.from < b.from; });
        m_latestEnd.resize(m_entries.size());
        double latest = -HUGE_VAL;
        // Holds the latest end among the entries up to and including `i`. It never falls from one
        // entry to the next, which lets find stop early.
        for (size_t i = 0; i < m_entries.size(); ++i)
            m_latestEnd[i] = latest = std::max(latest, m_entries[i].to);
    }
    /// The holder of `time` (from <= time <= to) first or last in row order.
    CDynamicRowListBoxRowItem* find(double time, bool last) const {
        // The entries before `end` start at or before `time`, so just their ends remain to be
        // checked.
        auto end = std::upper_bound(m_entries.begin(), m_entries.end(), time,
                                    [](double t, const SEntry& e) { return t < e.from; });
        const SEntry* best = nullptr;
        // Walks back from the latest start and stops once no earlier entry reaches `time`. With
        // slides of 0 to 5, 5 to 9 and 9 to 12 and a time of 5, the walk meets the second and the
        // first; `last` picks the second, otherwise the first wins.
        for (size_t i = size_t(end - m_entries.begin()); i-- > 0 && m_latestEnd[i] >= time;) {
            const SEntry& entry = m_entries[i];
            // Entries are sorted by time, but the answer goes by place in the row, so the row
            // numbers are compared.
            if (entry.to >= time &&
                (!best || (last ? entry.row > best->row : entry.row < best->row)))
                best = &entry;
        }
        return best ? best->item : nullptr;
    }

private:
    struct SEntry {
        // A plain pointer without a reference: the row must keep its items for as long as the
        // index is in use.
        CDynamicRowListBoxRowItem* item;
        int row;
        double from;
        double to;
    };
    std::vector<SEntry> m_entries;
    std::vector<double> m_latestEnd;
};

/// The slides row as the anchors see it: pictures by their `inserted`
/// flag, and transitions.
struct SSlideIndexes {
    CSlideTimeIndex pictures[2];
    CSlideTimeIndex transitions;

    // Sorts the items into three indexes in a single pass. Items that are neither pictures nor
    // transitions are left out and so cannot become anchors.
    explicit SSlideIndexes(const CDynamicRowListBoxRowImpl& row) {
        pictures[0].reserve(size_t(row.getItemCount()));
        for (int i = 0; i < row.getItemCount(); ++i) {
            CDynamicRowListBoxRowItem* item = row.peekItem(i);
            if (CTrackListBoxPictureItem* picture = toTrackListBoxPictureItem(item))
                pictures[picture->isInserted() ? 1 : 0].add(item, i);
            else if (toTrackListBoxVideoTransitionItem(item))
                transitions.add(item, i);
        }
        pictures[0].build();
        pictures[1].build();
        transitions.build();
    }
};

/// The part of the frame the picture shows in: fitted in with its proportions (a quarter
/// turn swaps them), black bars around it. Text over a bar would be cut off there.
wxRect2DDouble pictureArea(const wxRect2DDouble& frame, const CTrackListBoxPictureItem& picture) {
    double width = picture.getPictureSize().GetWidth();
    double height = picture.getPictureSize().GetHeight();
    // Without a known picture size there are no proportions to fit, so the whole frame counts as
    // the picture.
    if (width <= 0 || height <= 0)
        return frame;
    // Rounds the angle to whole quarter turns, and an odd number swaps the sides. Half a turn
    // gives 2 and swaps nothing. The test against 0 also works for negative angles, where the
    // remainder is -1.
    if (std::lround(picture.getRotation() / (M_PI / 2)) % 2 != 0)
        std::swap(width, height);
    const graphics::SPoint fitted = graphics::fitSize(
        graphics::SPoint(frame.m_width, frame.m_height), graphics::SPoint(width, height));
    // Half of the spare room goes on each side: a picture fitted to 1200 x 900 in a frame of 1600
    // x 900 starts 200 from the left and 0 from the top.
    return wxRect2DDouble(frame.m_x + (frame.m_width - fitted.x) / 2,
                          frame.m_y + (frame.m_height - fitted.y) / 2, fitted.x, fitted.y);
}

/// Text box positions 0 to 8: row x 3 + column of the frame.
wxPoint2DDouble textBoxPosition(int position, double frameWidth, double frameHeight, double width,
                                double height) {
    // A position out of range falls back to the bottom right corner. textBoxAlignment does the
    // same, so the box and its text stay on the same side.
    if (position < 0 || position > 8)
        position = 8;
    // Position 5 gives column 2 and row 1, the middle of the right edge. In an area of 640 x 480,
    // a box of 120 x 20 then goes to x = 640 - 120 - 2 = 518 and y = (480 - 20 - 1) / 2 = 229.5.
    const int column = position % 3;
    const int row = position / 3;
    const double x = column == 0   ? 2
                     : column == 1 ? (frameWidth - width - 2) / 2
                                   : frameWidth - width - 2;
    const double y = row == 0   ? 2
                     : row == 1 ? (frameHeight - height - 1) / 2
                                : frameHeight - height - 1;
    return {x, y};
}

wxTextAttrAlignment textBoxAlignment(int position) {
    if (position < 0 || position > 8)
        position = 8;
    static const wxTextAttrAlignment kByColumn[3] = {wxTEXT_ALIGNMENT_LEFT, wxTEXT_ALIGNMENT_CENTRE,
                                                     wxTEXT_ALIGNMENT_RIGHT};
    return kByColumn[position % 3];
}

/// The parts between ";" (empty ones too), one paragraph each.
std::vector<wxString> paragraphsOf(const wxString& text) {
    // Starts with one part, so an empty text still gives one empty paragraph. "a;;b" gives three,
    // with an empty one in the middle.
    std::vector<wxString> parts(1);
    for (wxUniChar c : text) {
        if (c == ';')
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

}  // namespace

// Ties each subtitle to the slides under its start and its end, for restoreSubtitlePositions to
// apply once the slides have changed. Marked subtitles look among inserted pictures and the others
// among the rest. A subtitle without two usable anchors is not in the result.
std::vector<peru::P<CSubtitlePosition>> CTrackListBox::collectSubtitlePositions() {
    const double limit = getTotalDuration();
    const SSlideIndexes slides(*m_slidesRow);
    // The search near a subtitle goes no further than a transition is long,
    // and never beyond the show.
    const double reach = std::min(m_app->getSingleTransitionDuration(), std::ceil(limit) + 1);
    std::vector<peru::P<CSubtitlePosition>> positions;
    positions.reserve(m_subtitleRow->getItemCount());
    for (int i = 0; i < m_subtitleRow->getItemCount(); ++i) {
        CTrackListBoxSubtitleItem* subtitle =
            toTrackListBoxSubtitleItem(m_subtitleRow->peekItem(i));
        if (!subtitle)
            continue;
        const bool mark = subtitle->isInserted();
        const CSlideTimeIndex& pictures = slides.pictures[mark ? 1 : 0];
        const double from = subtitle->getFrom();
        const double to = subtitle->getTo();
        // Where two pictures touch, the start belongs to the later one and the end to the earlier
        // one. With pictures of 0 to 5 and 5 to 10, a subtitle from 0 to 5 has both anchors on the
        // first, and one from 5 to 10 has both on the second.
        CDynamicRowListBoxRowItem* start = pictures.find(from, true);
        // A transition is the second choice, for a time that no picture of the right kind holds.
        if (!start)
            start = slides.transitions.find(from, false);
        CDynamicRowListBoxRowItem* end = pictures.find(to, false);
        if (!end)
            end = slides.transitions.find(to, false);
        double startOffset = 0;
        double endOffset = 0;
        if (start && !end) {
            // The end lies past the pictures, so the search steps back one second at a time. If
            // the subtitle ends at 12 and the last picture at 10, the third try finds it, and the
            // offset of 2 records how far the subtitle sticks out.
            for (int j = 0; j <= reach && !end; ++j) {
                if ((end = pictures.find(to - j, true)))
                    endOffset = to - end->getTo();
            }
        } else if (end && !start) {
            // The mirror image for a start before the pictures: a subtitle from 1 and a first
            // picture from 3 give an offset of 2.
            for (int j = 0; j <= reach && !start; ++j) {
                if ((start = pictures.find(from + j, true)))
                    startOffset = start->getFrom() - from;
            }
        }
        // An item of no length has no fractions: the subtitle stays put.
        if (start && end && CSubtitlePosition::canAnchor(*start, *end))
            positions.push_back(peru::newObject<CSubtitlePosition>(limit, subtitle, start, end,
                                                                   startOffset, endOffset));
        // The mark is good for one collection and is cleared even when no anchor was found. After
        // that the subtitle is matched against the ordinary pictures.
        if (mark)
            subtitle->setInserted(false);
    }
    return positions;
}

// Applies the anchors in the order they were collected. The loop walks the positions and not the
// row, so removing a subtitle on the way does not upset it.
void CTrackListBox::restoreSubtitlePositions(
    const std::vector<peru::P<CSubtitlePosition>>& positions, bool keepDuration) {
    for (const peru::P<CSubtitlePosition>& position : positions) {
        position->apply(keepDuration);
        CTrackListBoxSubtitleItem& subtitle = position->getSubtitle();
        // A picture-information subtitle that has shrunk to no length has nothing left to
        // accompany, so it goes. Other subtitles of no length stay.
        if (subtitle.getSpecialUse() == kPictureInformationSubtitle && subtitle.getDuration() == 0)
            m_subtitleRow->removeItem(&subtitle);
    }
}

// Fills the effect's placeholders with facts about the picture and adds the text as a hidden
// subtitle over the picture's time. The size of the box is estimated from the filled-in values,
// not measured.
void CTrackListBox::addPictureInformation(const CTextEffect& effect,
                                          CTrackListBoxPictureItem& picture, bool mark) {
    wxString text = effect.getText();
    const wxFont font = effect.getFont();
    // An integer estimate in the units of the frame: a 12-point font gives 12 / 2 - 1 = 5. Each
    // kind of information shown adds one such line to the height of the box.
    const int lineHeight = font.GetPointSize() / 2 - 1;
    size_t width = 0;
    int height = 0;
    const wxFileName file = picture.getFileName();
    if (effect.isFilenameShown()) {
        const wxString name = file.GetName();
        text.Replace("%FILENAME%", name);
        width = name.length();
        height += lineHeight;
    }
    if (effect.isDateShown()) {
        const wxDateTime date = picture.getDate();
        // The picture's own date comes first, then the date the file was last changed. With
        // neither, the placeholder is replaced by nothing, though the line still counts in the
        // height.
        wxString dateText;
        if (date.IsValid())
            dateText = date.Format();
        else if (const wxDateTime modified = file.GetModificationTime(); modified.IsValid())
            dateText = modified.FormatDate();
        text.Replace("%DATE%", dateText);
        width = std::max(width, dateText.length());
        height += lineHeight;
    }
    if (effect.isDimensionsShown()) {
        const wxSize size = getPictureSize(file);
        const wxString dimensions = wxString::Format("%d x %d", size.x, size.y);
        text.Replace("%DIMENSIONS%", dimensions);
        width = std::max(width, dimensions.length());
        height += lineHeight;
    }

    peru::P<graphics::CGraphicText> element;
    graphics::CGraphicText::create(element);
    element->addTag(kPictureInformationTag);
    // `width` is the length in characters of the longest value filled in, at 6 units each: a name
    // of 20 characters gives a box 120 wide.
    const double boxWidth = double(width) * 6;
    element->setSize(graphics::SPoint(boxWidth, height));
    // Placed in the picture, not the frame: a 4:3 photo in a 16:9 show leaves bars.
    const wxRect2DDouble area = pictureArea(m_app->getPreviewSize(), picture);
    const wxPoint2DDouble topLeft =
        textBoxPosition(effect.getPosition(), area.m_width, area.m_height, boxWidth, height);
    // The position was worked out inside the picture's area, so the corner of that area has to be
    // added to reach frame coordinates.
    element->setTopLeft(graphics::SPoint(area.m_x + topLeft.m_x, area.m_y + topLeft.m_y));

    wxRichTextBuffer buffer;
    // The styles are opened before the paragraphs are added, so that the paragraphs take them on,
    // and they are closed in reverse order because the buffer keeps them on a stack.
    buffer.BeginAlignment(textBoxAlignment(effect.getPosition()));
    buffer.BeginTextColour(effect.getColour());
    buffer.BeginFont(font);
    for (const wxString& paragraph : paragraphsOf(text))
        buffer.AddParagraph(paragraph);
    buffer.EndFont();
    buffer.EndTextColour();
    buffer.EndAlignment();
    element->setRichTextBuffer(&buffer);
    element->setStateFlag20(false);
    element->setStateFlag10(false);

    const peru::P<CTrackListBoxSubtitleItem> subtitle =
        addSubtitle(element.get(), picture.getFrom(), picture.getTo() - picture.getFrom(), mark);
    subtitle->setFadeDuration(0.5);
    // This value is how the rest of the code knows these subtitles: the lane layout passes over
    // them, and removePictureInformation finds them by it.
    subtitle->setSpecialUse(kPictureInformationSubtitle);
    // The subtitle follows its picture, so it can be neither resized nor dragged by hand.
    subtitle->setResizable(false);
    subtitle->setDraggable(false);
    subtitle->setVisible(false);
}

// Gives every picture in the slides row its information subtitle, with a dialog that can abort the
// run. When the effect is not shown, the existing subtitles are removed and no dialog appears.
void CTrackListBox::refreshPictureInformation(wxWindow* parent, CTextEffect& effect) {
    if (!effect.isShown()) {
        removePictureInformation();
        return;
    }
    auto* dialog = new common::dialog::wx::CStatusDialog(parent, true, true);
    dialog->setText(localizeToWx("med.CTrackListBox.refreshImageInformation",
                                 "Refreshing image information..."));
    dialog->setRange(m_slidesRow->getItemCount());
    dialog->setValue(0);
    dialog->Show();
    // Spans the whole run, so the box is updated once at the end. An abort calls
    // removePictureInformation, which opens an update of its own inside this one, so updates have
    // to nest.
    beginUpdate();
    const peru::P<peru::ISignal> abort = dialog->getAbortSignal();
    for (int i = 0; i < m_slidesRow->getItemCount(); ++i) {
        // A wait of 0 just polls the signal and does not block. An abort undoes the run as a
        // whole: subtitles already added are removed and the effect is reset. Leaving by `break`
        // still closes the update and the dialog.
        if (abort && abort->wait(0)) {
            removePictureInformation();
            effect.reset();
            break;
        }
        dialog->setValue(i);
        // Holds a reference across the dispatch of events below, where other handlers may run. The
        // row's count is read again on each round for the same reason.
        const peru::P<CDynamicRowListBoxRowItem> item = m_slidesRow->getItem(i);
        if (CTrackListBoxPictureItem* picture = toTrackListBoxPictureItem(item.get())) {
            addPictureInformation(effect, *picture, false);
            // Keeps the dialog painted and its Abort button alive.
            wxutil::dispatchPendingEvents();
        }
    }
    endUpdate();
    // A wxWidgets window is closed with Destroy instead of delete, so that events still waiting
    // for it do not reach freed memory.
    dialog->Destroy();
}

void CTrackListBox::removePictureInformation() {
    beginUpdate();
    // The index moves on only when nothing was removed, because a removal brings the next item
    // into the same slot. With two such subtitles in slots 0 and 1, both are removed at index 0.
    for (int i = 0; i < m_subtitleRow->getItemCount();) {
        if (m_subtitleRow->getSubtitleItem(i)->getSpecialUse() == kPictureInformationSubtitle)
            removeItemAt(m_subtitleRowIndex, i);
        else
            ++i;
    }
    endUpdate();
}

}  // namespace med
