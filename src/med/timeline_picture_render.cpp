// med/timeline_picture_render.cpp: drawing the topmost picture or clip frame under a time.
#include "med/timeline_picture_render.h"

#include <algorithm>

#include <wx/dcmemory.h>
#include <wx/image.h>

#include "med/kvr_video.h"
#include "med/picture_loading.h"
#include "med/track_list_box_picture_item.h"
#include "med/track_list_box_video_clip_item.h"

namespace med {

namespace {

/// The item's picture at `time`, or an invalid image.
wxImage itemImageAt(CTrackListBoxCommonItem* item, double time, int width, double aspect) {
    // A picture looks the same at any time, so `time` plays no part in this branch.
    if (auto* picture = toTrackListBoxPictureItem(item))
        return loadPictureImageWithDate(picture->getFileName(), picture->getRotation(), width,
                                        aspect)
            .image;
    if (auto* clip = toTrackListBoxVideoClipItem(item)) {
        // `time - getFrom()` is how far into the item the requested time lies. `skipCutRanges`
        // turns that, with the clip's start and cuts, into a position in the source video.
        const double source =
            skipCutRanges(clip->getStartTime(), time - clip->getFrom(), clip->getCuts());
        // Without a video, control falls through to the invalid image below.
        if (peru::P<CKVRVideo> video = getTrackItemVideo(*clip))
            return video->getFrameImage(source);
    }
    // An item of another kind also ends here, so the caller's loop moves on to the item beneath
    // it.
    return wxImage();
}

}  // namespace

// Width 640 at an aspect of 16:9 gives a frame 360 high; the lower bound of 1 keeps the bitmap
// size valid.
std::unique_ptr<wxBitmap> renderTimelinePictureAt(const STimelinePictureRequest& request) {
    const int width = std::max(1, request.width);
    const int height = std::max(1, static_cast<int>(width / request.aspect));
    wxImage image;
    // Runs from the back of `items`, so a later item covers an earlier one. An item that yields no
    // valid image is passed over, and the first valid one ends the search.
    for (auto item = request.items.rbegin(); item != request.items.rend() && !image.IsOk(); ++item)
        image = itemImageAt(item->get(), request.time, width, request.aspect);
    if (!image.IsOk())
        return nullptr;

    auto bitmap = std::make_unique<wxBitmap>(width, height, 24);
    wxMemoryDC dc(*bitmap);
    dc.SetBackground(wxBrush(request.backgroundColour));
    dc.Clear();
    // Fitted into the frame, keeping its shape, centred.
    const double scale = std::min(double(width) / image.GetWidth(), double(height) / image.GetHeight());
    // A 1280x960 image in a 640x360 frame gets scale min(0.5, 0.375) = 0.375, becomes 480x360 and
    // is drawn at x = 80, y = 0.
    const int w = std::max(1, static_cast<int>(image.GetWidth() * scale));
    const int h = std::max(1, static_cast<int>(image.GetHeight() * scale));
    if (w != image.GetWidth() || h != image.GetHeight())
        image.Rescale(w, h, wxIMAGE_QUALITY_HIGH);
    dc.DrawBitmap(wxBitmap(image), (width - w) / 2, (height - h) / 2, true);
    if (request.transitionIcon && request.transitionIcon->IsOk())
        dc.DrawBitmap(*request.transitionIcon, 4, height - request.transitionIcon->GetHeight() - 4,
                      true);
    // The bitmap must leave the DC before the caller can use it.
    dc.SelectObject(wxNullBitmap);
    return bitmap;
}

}  // namespace med
