// med/stills/timeline_picture_render.cpp: one picture per item under the time, then the split of
// a transition and the transparent credits over it.
#include "med/stills/timeline_picture_render.h"

#include <algorithm>
#include <exception>

#include <wx/dcmemory.h>
#include <wx/image.h>

#include "graphics/credit_frames.h"
#include "graphics/graphic_bitmap_tiling.h"
#include "graphics/graphic_container.h"
#include "med/credits/credits_wizard_result.h"
#include "med/media/kvr_video.h"
#include "med/stills/diagonal_split.h"
#include "med/stills/picture_thumbnail.h"
#include "med/stills/timeline_still.h"
#include "med/timeline_items/empty_item_data.h"
#include "med/timeline_items/track_list_box_blank_item.h"
#include "med/timeline_items/track_list_box_credits_item.h"
#include "med/timeline_items/track_list_box_picture_item.h"
#include "med/timeline_items/track_list_box_video_clip_item.h"
#include "med/widgets/skin_manager.h"

namespace med {

namespace {

// A clip's still is held this long before its video's end, where decoders may give no frame.
constexpr double kClipEndMargin = 0.2;
// Transparent credits are laid over the slides at this opacity at most.
constexpr int kTransparentCreditsAlpha = 120;
// Tiles of scrolling credits kept between two pictures.
constexpr int kCreditsTiles = 8;

/// What the walk over the items collects.
struct SCollected {
    // Valid bitmaps only, in item order: the first becomes the lower left of a split, the second
    // the upper right, and later ones are not drawn.
    std::vector<wxBitmap> pictures;
    /// The latest transparent credits.
    wxBitmap overlay;
};

wxBitmap clipFrame(const CTrackListBoxVideoClipItem& clip, double time) {
    double source = skipCutRanges(clip.getStartTime(), time - clip.getFrom(), clip.getCuts());
    // For a 10 s video the latest time asked for is 9.8, so 9.95 becomes 9.8; a video shorter than
    // the margin would give a negative limit and is read at 0 instead.
    const double last = clip.getVideoDuration() - kClipEndMargin;
    if (source > last)
        source = std::max(0.0, last);
    peru::P<CKVRVideo> video = getTrackItemVideo(clip);
    const wxBitmap* frame = video ? video->getFrameBitmap(source) : nullptr;
    if (!frame || !frame->IsOk())
        return wxBitmap();
    // A copy: the video reuses its frame at the next request.
    return frame->GetSubBitmap(wxRect(frame->GetSize()));
}

wxBitmap pictureStill(const CTrackListBoxPictureItem& picture, double time,
                      const STimelinePictureRequest& request, const wxSize& display,
                      CSkinManager& skins) {
    if (picture.isLoadFailed())
        return wxBitmap();
    const double duration = picture.getDuration();
    // The share of the item's time that has passed: an item from 10 s lasting 4 s is at 0.25 when
    // the time is 11. A zero duration counts as the start, which avoids the division.
    const double position = duration > 0 ? (time - picture.getFrom()) / duration : 0;
    SStillBackground background;
    background.enabled = request.backgroundEnabled;
    background.automaticColour = request.automaticColour;
    background.castShadows = request.castShadows;
    background.colour = request.backgroundColour;
    try {
        std::unique_ptr<wxBitmap> still =
            renderPictureItemAt(picture, position, background, display, skins);
        return still ? *still : wxBitmap();
    } catch (const std::exception&) {
        // One picture that cannot be drawn leaves the others.
        return wxBitmap();
    }
}

// Takes ownership of a raw bitmap from the graphics functions and frees it. The returned wxBitmap
// shares the reference-counted pixels, so they outlive the deleted object; null becomes an invalid
// bitmap, which callers test with IsOk.
wxBitmap ownedBitmap(wxBitmap* bitmap) {
    std::unique_ptr<wxBitmap> owned(bitmap);
    return owned ? *owned : wxBitmap();
}

/// The credits' page at `elapsed` seconds into the item, over its background.
wxBitmap creditsPicture(const CCreditsWizardResult& credits, double elapsed, double aspect,
                        const wxSize& display, CSkinManager& skins) {
    const int kind = credits.getBackgroundType();
    // The background type is passed on as a thumbnail kind; a type that is none of the three kinds
    // yields null and leaves the credits without a background.
    std::unique_ptr<wxBitmap> background = createPictureThumbnail(
        kind, aspect, credits.getImageFile(), credits.getBackgroundColour(), skins);
    wxBitmap opaque;
    if (background && background->IsOk()) {
        wxImage image = background->ConvertToImage();
        image.Rescale(display.x, display.y, wxIMAGE_QUALITY_HIGH);
        if (image.HasAlpha())
            image.ClearAlpha();
        opaque = wxBitmap(image, 24);
    }
    // Points into the local bitmap above, which therefore has to live until the last render call
    // of this function.
    const wxBitmap* under = opaque.IsOk() ? &opaque : nullptr;
    // The page is 100 units wide whatever the display's size; at an aspect of 16/9 it is 56.25
    // high.
    const graphics::SPoint page(100, 100 / aspect);

    if (credits.getType() == ct_fading) {
        graphics::SFadingFrameParameters frame;
        for (int i = 0; i < credits.getDocumentCount(); ++i)
            frame.documents.push_back(credits.getDocument(i));
        frame.background = under;
        frame.backgroundType = creditsBackgroundTypeName(kind);
        frame.duration = credits.getDuration();
        // Drawn at the display's size, so that transparent credits cover the slide below.
        frame.width = display.x;
        frame.height = display.y;
        frame.position = elapsed;
        // Fading credits get their opacity limit through this parameter; scrolling ones are
        // limited after rendering, further down.
        frame.maxAlpha = kTransparentCreditsAlpha;
        return ownedBitmap(graphics::renderFadingFrame(frame));
    }
    // Without documents only the background is drawn; this also guards the request for document 0
    // below.
    if (credits.getDocumentCount() == 0)
        return ownedBitmap(graphics::makeBitmap(display.x, display.y, under));
    // Scrolling credits use the first document alone, while fading ones take them all.
    peru::P<graphics::CGraphicDocument> first = credits.getDocument(0);
    graphics::CGraphicBitmapTiling tiling(first.get(), display, page, kCreditsTiles);
    wxBitmap scrolled = ownedBitmap(
        graphics::renderTiledBitmap(&tiling, display.x, display.y, credits.getDuration(), under,
                                    graphics::scrollingCreditsArea(*first), page, elapsed));
    if (kind == bt_transparent && scrolled.IsOk())
        return ownedBitmap(graphics::limitAlpha(scrolled, kTransparentCreditsAlpha));
    return scrolled;
}

// Tries the item types in turn and files the still as a slide picture or as the overlay. An item
// of another type, or one whose still fails, adds nothing, so it does not count as a side of a
// split.
void collectItem(CTrackListBoxCommonItem* item, const STimelinePictureRequest& request,
                 const wxSize& display, CSkinManager& skins, SCollected& collected) {
    const double time = request.time;
    wxBitmap picture;
    if (auto* clip = toTrackListBoxVideoClipItem(item)) {
        picture = clipFrame(*clip, time);
    } else if (auto* slide = toTrackListBoxPictureItem(item)) {
        picture = pictureStill(*slide, time, request, display, skins);
    } else if (auto* credits = toTrackListBoxCreditsItem(item)) {
        peru::P<CCreditsWizardResult> result = copyTrackItemReferenceA(*credits);
        if (!result)
            return;
        picture = creditsPicture(*result, time - credits->getFrom(), request.aspect, display, skins);
        // Transparent credits leave through this return even when rendering failed, so they never
        // enter the picture list. A later valid overlay replaces an earlier one.
        if (result->getBackgroundType() == bt_transparent) {
            if (picture.IsOk())
                collected.overlay = picture;
            return;
        }
    } else if (auto* blank = toTrackListBoxBlankItem(item)) {
        peru::P<CEmptyItemData> data = copyTrackItemReferenceA(*blank);
        if (!data)
            return;
        const int kind = data->getKind() == 1 ? kThumbnailGradient : kThumbnailColour;
        std::unique_ptr<wxBitmap> background =
            createPictureThumbnail(kind, request.aspect, wxFileName(), data->getColour(), skins);
        if (background)
            picture = *background;
    }
    if (picture.IsOk())
        collected.pictures.push_back(picture);
}

// Stretches to exactly the given size without keeping proportions; a bitmap that already fits is
// returned as it is, sharing its pixels.
wxBitmap scaledToMatch(const wxBitmap& bitmap, const wxSize& size) {
    if (bitmap.GetSize() == size)
        return bitmap;
    return wxBitmap(bitmap.ConvertToImage().Scale(size.x, size.y, wxIMAGE_QUALITY_NORMAL));
}

}  // namespace

std::unique_ptr<wxBitmap> renderTimelinePictureAt(const STimelinePictureRequest& request) {
    const int width = std::max(1, request.width);
    // The height follows from the width: 640 at an aspect of 16/9 gives 360. The aspect is a
    // divisor, so it has to be above 0.
    const wxSize display(width, std::max(1, static_cast<int>(width / request.aspect)));
    CSkinManager& skins = request.skins ? *request.skins : *getSkinManager();

    SCollected collected;
    for (const peru::P<CTrackListBoxCommonItem>& item : request.items)
        if (item)
            collectItem(item.get(), request, display, skins, collected);

    std::unique_ptr<wxBitmap> result;
    const std::vector<wxBitmap>& pictures = collected.pictures;
    if (pictures.size() >= 2) {
        const wxBitmap& first = pictures[0];
        // The second picture is brought to the first one's size because composeDiagonalSplit
        // leaves it out when the sizes differ.
        result = std::make_unique<wxBitmap>(
            composeDiagonalSplit(first, scaledToMatch(pictures[1], first.GetSize())));
        const wxBitmap* icon = request.transitionIcon;
        if (icon && icon->IsOk()) {
            wxMemoryDC dc(*result);
            dc.DrawBitmap(*icon, (result->GetWidth() - icon->GetWidth()) / 2,
                          (result->GetHeight() - icon->GetHeight()) / 2, true);
        }
    } else if (pictures.size() == 1) {
        // The sub-bitmap of the whole area is a separate copy, so the overlay below is not drawn
        // into pixels shared with the collected picture.
        result = std::make_unique<wxBitmap>(
            pictures[0].GetSubBitmap(wxRect(pictures[0].GetSize())));
    }
    // Drawn last, over the split and its icon as well. With no slide picture there is nothing to
    // draw on, so transparent credits alone give null.
    if (result && collected.overlay.IsOk()) {
        wxMemoryDC dc(*result);
        dc.DrawBitmap(scaledToMatch(collected.overlay, result->GetSize()), 0, 0, true);
    }
    return result;
}

}  // namespace med
