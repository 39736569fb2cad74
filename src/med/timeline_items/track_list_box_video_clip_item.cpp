// med/timeline_items/track_list_box_video_clip_item.cpp: the clip's media information,
// strip of frame slots, cut marks and XML.
#include "med/timeline_items/track_list_box_video_clip_item.h"

#include <algorithm>

#include <tinyxml.h>
#include <wx/dc.h>
#include <wx/dcmemory.h>
#include <wx/pen.h>
#include <wx/settings.h>

#include "graphics/matrix.h"
#include "med/core/error.h"
#include "med/core/localize.h"
#include "med/media/kvr_video.h"
#include "med/media/kvr_video_manager.h"
#include "med/media/movie_disc_handler.h"
#include "med/media/movie_disc_handler_movie_info.h"
#include "med/timeline_items/i_track_list_box_item_host.h"
#include "med/timeline_items/slide_item_painting.h"
#include "med/timeline_items/track_list_box_video_item_resolver.h"

namespace med {

namespace {

/// Timeline items decode at the small picture size.
constexpr int kItemVideoSizeMode = 1;

// Takes the template by value, so the caller's string is left alone, and fills each placeholder
// wherever it occurs. Translations may thus reorder or drop them: "%WIDTH%x%HEIGHT%" for a 640 by
// 480 clip becomes "640x480".
wxString fillInfoText(wxString text, const wxFileName& file, const wxSize& size,
                      const wxString& aspect) {
    text.Replace("%FILENAME%", file.GetFullName());
    text.Replace("%WIDTH%", wxString::Format("%d", size.x));
    text.Replace("%HEIGHT%", wxString::Format("%d", size.y));
    text.Replace("%ASPECT%", aspect);
    return text;
}

void drawLines(wxDC& dc, const wxString& text, int x, int y, int lineHeight) {
    // The '\0' means no escape character; with wxSplit's default, a backslash just before a line
    // break would join the two lines.
    for (const wxString& line : wxSplit(text, '\n', '\0')) {
        dc.DrawText(line, x, y);
        y += lineHeight;
    }
}

/// The frame's thumbnail centred in a `side` square with a black frame.
void drawSlot(wxDC& dc, const wxBitmap* thumbnail, int x, int y, int side) {
    // Without a usable thumbnail only the frame is drawn. Otherwise a 64 x 48 one in a square of
    // 64 is moved 0 to the right and 8 down.
    if (thumbnail && thumbnail->IsOk())
        dc.DrawBitmap(*thumbnail, x + (side - thumbnail->GetWidth()) / 2,
                      y + (side - thumbnail->GetHeight()) / 2, true);
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(x, y, side, side);
}

}  // namespace

CTrackListBoxVideoClipItem::CTrackListBoxVideoClipItem(ITrackListBoxItemHost* box,
                                                       IDynamicRowListBoxRow* row,
                                                       const wxFileName& fileName, double from,
                                                       double to)
    : CTrackListBoxVideoClipItem(box, row, fileName, from, to,
                                 readMediaInfo(*box, fileName, nullptr)) {}

// Static, so that the first constructor can call it before an object exists; a null result then
// makes the second constructor throw.
peru::P<CMovieDiscHandlerMovieInfo>
CTrackListBoxVideoClipItem::readMediaInfo(ITrackListBoxItemHost& box, const wxFileName& fileName,
                                          quorvane_decoder_progress* progress) {
    CMovieDiscHandler* handler = box.getMovieDiscHandler();
    if (!handler)
        return nullptr;
    return handler->readMediaInfoEx(CKVRVideo::fileUriText(fileName), 64, 64, 0.0, 1,
                                    progress);
}

CTrackListBoxVideoClipItem::CTrackListBoxVideoClipItem(ITrackListBoxItemHost* box,
                                                       IDynamicRowListBoxRow* row,
                                                       const wxFileName& fileName, double from,
                                                       double to,
                                                       peru::P<CMovieDiscHandlerMovieInfo> info)
    : CTrackListBoxVideoItem(box, row, fileName, from, to) {
    // Checked before any video is made, so a throw leaves nothing to be removed from the manager
    // by the destructor, which does not run in that case.
    if (!info)
        throw CError(kKvrError, "No media information for " + fileName.GetFullPath());
    m_videoManager = box->getVideoManager();
    m_video = peru::newObject<CKVRVideo>(fileName, kItemVideoSizeMode, box->getDisplayWidth(),
                                         box->getAspectRatioValue(), info, m_videoManager.get());
    m_video->open();
    // A second video over the same information, handed out by getPreviewVideo(); unlike m_video it
    // is not opened here.
    m_previewVideo =
        peru::newObject<CKVRVideo>(fileName, kItemVideoSizeMode, box->getDisplayWidth(),
                                   box->getAspectRatioValue(), info, m_videoManager.get());

    m_hasAudio = !info->getAudioDecoder().empty();
    m_videoDuration = info->getVideoDuration();
    m_videoSize = info->getPictureSize();
    wxString aspect = info->getAspectRatioText();
    if (aspect.empty())
        aspect = localizeToWx("med.CTrackListBoxVideoClipItem.unknown", "unknown");
    m_infoTextLong = fillInfoText(
        localizeToWx("med.CTrackListBoxVideoClipItem.infotext",
                     "Filename: %FILENAME%\nVideosize: %WIDTH%x%HEIGHT%\nAspectratio: %ASPECT%"),
        fileName, m_videoSize, aspect);
    m_infoTextShort = fillInfoText(localizeToWx("med.CTrackListBoxVideoClipItem.infotextshort",
                                                "%FILENAME%\n%WIDTH%x%HEIGHT%\n%ASPECT%"),
                                   fileName, m_videoSize, aspect);
    box->writeLog(wxString::Format(
        "Videofile opened: %s\nDecoders used (Video/Audio): %s/%s\nInfos (Width/Height/Aspect): "
        "%d/%d/%s",
        fileName.GetFullPath(), info->getVideoDecoder(), info->getAudioDecoder(), m_videoSize.x,
        m_videoSize.y, aspect));
    setInfoText(m_infoTextLong);
}

CTrackListBoxVideoClipItem::~CTrackListBoxVideoClipItem() {
    // The box may be gone: the worker's last reference is let go later.
    if (m_videoManager) {
        // Both videos were given this manager at construction. They are removed from it while the
        // members still hold them, since members are released only after this body has run.
        m_videoManager->remove(m_video.get());
        m_videoManager->remove(m_previewVideo.get());
    }
}

bool CTrackListBoxVideoClipItem::hitTest(int x, int y,
                                         const SDynamicRowListBoxContext& context) const {
    if (!isSelectable() || context.visibleFrom > getTo() || context.visibleTo < getFrom())
        return false;
    const wxRect rect = getItemWxRect(context);
    return rect.x < x && x < rect.x + rect.width && rect.y < y && y < rect.y + rect.height;
}

void CTrackListBoxVideoClipItem::paint(wxDC& dc, const SDynamicRowListBoxContext& context) {
    const wxRect rect = roundedItemRect(*this, context);
    // Leaving early also puts off the thumbnail request, which is made in buildStrip(), until the
    // clip first comes into view.
    if (!isInDrawingArea(rect, context))
        return;
    if (!getStrip())
        setStrip(std::make_unique<wxBitmap>(buildStrip(rect, context)));
    dc.DrawBitmap(*getStrip(), rect.x, rect.y, false);
}

// Draws the background, then as many slots of frame and text as fit, then the cut marks, and at
// the end asks for the frames of the slots. The first strip can thus hold empty frames;
// getThumbnailAt() fills them when a strip is built after the thumbnails have arrived.
wxBitmap CTrackListBoxVideoClipItem::buildStrip(const wxRect& rect,
                                                const SDynamicRowListBoxContext& context) {
    const int w = std::max(1, rect.width);
    const int h = std::max(1, rect.height);
    // Opaque: the strip covers the whole item.
    wxBitmap strip(w, h, 24);
    wxMemoryDC dc(strip);
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(wxBrush(wxColour(80, 80, 80)));
    dc.DrawRectangle(0, 0, w, h);
    dc.SetFont(*wxNORMAL_FONT);
    dc.SetTextForeground(*wxWHITE);

    const int side = h - 10;
    wxCoord textWidth = 0, textHeight = 0, lineHeight = 0;
    dc.GetMultiLineTextExtent(m_infoTextLong, &textWidth, &textHeight, &lineHeight);
    // A slot holds the frame with the long text beside it and is at least 200 wide. With w 1000
    // and a slot width of 300, 990 / 300 gives 3 slots; with w 250 it gives 0, and the single
    // frame with the short text is drawn instead.
    const int slotWidth = std::max(200, static_cast<int>(textWidth) + side + 8);
    const int slots = std::min((w - 10) / slotWidth, kMaxSlots);
    m_wantedTimes.clear();
    if (slots < 1) {
        drawSlot(dc, getThumbnailAt(m_startTime), 10, 5, side);
        m_wantedTimes.push_back(m_startTime);
        dc.SetPen(*wxBLACK_PEN);
        drawLines(dc, m_infoTextShort, side + 14, (h - textHeight) / 2, lineHeight);
        dc.DrawLine(w - 1, 0, w - 1, h);
    } else {
        graphics::SMatrix inverse;
        context.transform.invertInto(inverse);
        const int step = w / slots;
        for (int i = 0; i < slots; ++i) {
            const int x = 10 + i * step;
            // The centre of the frame, not its left edge, decides the time: it is taken back
            // through the view's transform and then moved past the ranges cut out.
            const double local =
                inverse.transformPoint({double(rect.x + x + side / 2), double(rect.y)}).x;
            const double source = skipCutRanges(m_startTime, local, m_cuts);
            drawSlot(dc, getThumbnailAt(source), x, 5, side);
            m_wantedTimes.push_back(source);
            drawLines(dc, m_infoTextLong, x + side + 4, (h - textHeight) / 2, lineHeight);
        }
    }
    // Each removed range is marked where it was cut out.
    const double pixelsPerSecond = context.transform.getScaleX();
    // Source seconds to take off a position: the start time plus what earlier cuts removed. With a
    // start of 2 and cuts 5 to 7 and 10 to 11, the marks lie 3 s and 6 s into the item. The sum
    // relies on cuts in ascending order that do not overlap.
    double offset = m_startTime;
    dc.SetPen(wxPen(*wxRED, 1, wxPENSTYLE_DOT));
    for (const auto& [from, to] : m_cuts) {
        const int x = static_cast<int>((from - offset) * pixelsPerSecond);
        dc.DrawLine(x, 0, x, h);
        offset += to - from;
    }
    // The memory DC must let go of the bitmap before it is returned and drawn elsewhere.
    dc.SelectObject(wxNullBitmap);
    if (m_needsThumbnails) {
        getResolver().request(this, m_wantedTimes);
        // Strips rebuilt after this, for example following setCuts(), do not ask again until
        // requestThumbnails() or clearThumbnails() sets the flag.
        m_needsThumbnails = false;
    }
    return strip;
}

void CTrackListBoxVideoClipItem::writeXml(TiXmlElement& element) const {
    CTrackListBoxVideoItem::writeXml(element);
    // Set after the base call, as TinyXML's SetAttribute replaces an earlier value of the same
    // name.
    element.SetAttribute("type", "CTrackListBoxVideoClipItem");
}

void CTrackListBoxVideoClipItem::clearThumbnails() {
    CTrackListBoxVideoItem::clearThumbnails();
    m_needsThumbnails = true;
}

void CTrackListBoxVideoClipItem::setStartTime(double seconds) {
    m_startTime = seconds;
    // Drops the strip only; m_needsThumbnails is left alone, so frames for the new times are
    // requested only after requestThumbnails() or clearThumbnails().
    dropCachedBitmap();
}

void CTrackListBoxVideoClipItem::setCuts(const CutRanges& cuts) {
    m_cuts = cuts;
    dropCachedBitmap();
}

peru::P<CKVRVideo> CTrackListBoxVideoClipItem::getPreviewVideo() const { return m_previewVideo; }

peru::P<CKVRVideo> getTrackItemVideo(const CTrackListBoxVideoClipItem& item) {
    return item.getPreviewVideo();
}

}  // namespace med
