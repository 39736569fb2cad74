// med/stills/timeline_still.cpp
#include "med/stills/timeline_still.h"

#include <algorithm>
#include <cstring>
#include <deque>

#include <wx/dcmemory.h>
#include <wx/filefn.h>
#include <wx/image.h>

#include "graphics/rect.h"
#include "med/effects/ken_burns.h"
#include "med/effects/ken_burns_params.h"
#include "med/shell/picture_loading.h"
#include "med/timeline_items/track_list_box_picture_item.h"
#include "med/widgets/skin_manager.h"
#include "med/widgets/skin_manager_bitmap.h"

namespace med {

namespace {

// Shadow strips are 10 pixels whose alpha rises by 18 towards the picture.
constexpr int kShadowWidth = 10;

/// Where the picture lands in the still.
struct SPicturePlace {
    // In display pixels. renderPictureItemAt() fills it with the centred position, cropToDisplay()
    // overwrites it for a Ken Burns crop, and drawShadows() reads it to put the strips beside the
    // picture.
    int left;
    int top;
    int width;
    int height;
};

/// The last few pictures fitted into the display: scrubbing draws the same items again
/// and again, and decoding a large photo costs far more than drawing it. A file changed
/// on disk is loaded again. GUI thread.
class CFittedPictureCache {
public:
    // The key is path, rotation and display size together, so a change of rotation or pane size
    // loads the picture anew. The modification time is not part of the key: it is asked on each
    // call and tells a stale entry from a usable one.
    wxBitmap get(const wxFileName& file, double rotation, const wxSize& display) {
        const wxString path = file.GetFullPath();
        const time_t modified = wxFileModificationTime(path);
        for (auto entry = m_entries.begin(); entry != m_entries.end(); ++entry) {
            if (entry->path != path || entry->rotation != rotation || entry->display != display)
                continue;
            if (entry->modified == modified)
                return entry->picture;
            // The loop has to end here, since erasing from the deque invalidates its iterators.
            m_entries.erase(entry);
            break;
        }
        SPictureWithDate loaded =
            loadPictureWithDate(file, rotation, display.x, double(display.x) / display.y);
        // A file that does not load is tried again next time.
        if (!loaded.bitmap || !loaded.bitmap->IsOk())
            return wxBitmap();
        // New entries go to the front and the oldest leaves at the back. A hit does not move its
        // entry, so pictures are dropped in the order they were loaded, not by their last use.
        m_entries.push_front(SEntry{path, rotation, display, modified, *loaded.bitmap});
        if (m_entries.size() > kEntries)
            m_entries.pop_back();
        return m_entries.front().picture;
    }

private:
    static constexpr size_t kEntries = 4;
    struct SEntry {
        wxString path;
        double rotation;
        wxSize display;
        time_t modified;
        wxBitmap picture;
    };
    std::deque<SEntry> m_entries;
};

CFittedPictureCache& fittedPictures() {
    static CFittedPictureCache cache;
    return cache;
}

/// The column (or row) strip of the shadow, darkest at its far end.
wxBitmap shadowStrip(int width, int height, bool vertical, bool mirrored) {
    // The side across the shadow must be kShadowWidth pixels. Pixel 0 then gets alpha 0 and pixel
    // 9 gets 180 * 9 / 10 = 162; mirrored, pixel 0 gets 162 and pixel 9 gets 0. Unmirrored strips
    // therefore belong left of or above the picture, mirrored ones right of or below it.
    wxImage strip(width, height);
    strip.SetRGB(wxRect(0, 0, width, height), 0, 0, 0);
    strip.InitAlpha();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            int i = vertical ? x : y;
            if (mirrored)
                i = kShadowWidth - 1 - i;
            strip.SetAlpha(x, y, static_cast<unsigned char>(180 * i / kShadowWidth));
        }
    return wxBitmap(strip);
}

/// The Ken Burns crop of the display at `position`, in the picture's coordinates.
graphics::SRect kenBurnsCrop(const CKenBurnsParams& params, double position, const wxSize& display,
                             const wxSize& picture) {
    // Position 0 gives the start value and 1 the end value; x, y and z move linearly and
    // independently of one another.
    auto between = [position](double from, double to) { return from + (to - from) * position; };
    graphics::SRect crop;
    kenBurnsParamsToRect(crop, display.x, display.y, between(params.getStartX(), params.getEndX()),
                         between(params.getStartY(), params.getEndY()),
                         between(params.getStartZ(), params.getEndZ()));
    // Moves the origin from the display's corner to that of the picture centred in it. With a
    // display 640 wide and a picture 480 wide the margin is 80, so a crop at x = 0 becomes x = -80
    // and begins left of the picture.
    crop.x -= (display.x - picture.x) / 2;
    crop.y -= (display.y - picture.y) / 2;
    return crop;
}

/// The crop drawn from the picture, transparent where it leaves the picture, scaled
/// to the display; `place` gets the picture's edges in the result.
wxBitmap cropToDisplay(const wxBitmap& picture, const graphics::SRect& crop, const wxSize& display,
                       SPicturePlace& place) {
    // A strong zoom may truncate to 0, and a bitmap needs at least one pixel each way.
    const int cropWidth = std::max(1, int(crop.width));
    const int cropHeight = std::max(1, int(crop.height));
    wxBitmap cut(cropWidth, cropHeight, 32);
    {
        // The block ends the DC's life, which releases `cut` before it is converted to an image.
        wxMemoryDC dc(cut);
        dc.SetBackground(*wxBLACK_BRUSH);
        dc.Clear();
        dc.DrawBitmap(picture, int(-crop.x), int(-crop.y), false);
    }
    wxImage image = cut.ConvertToImage();
    // A 32-bit bitmap may come back with its alpha already.
    if (!image.HasAlpha())
        image.InitAlpha();
    // Whatever alpha the conversion gave is discarded: the crop starts opaque, and the loop below
    // then clears what lies outside the picture.
    std::memset(image.GetAlpha(), 255, size_t(cropWidth) * size_t(cropHeight));
    // The picture's edges inside the crop. With crop.x = -80 and a picture 480 wide, inLeft is 80
    // and inRight 560, so columns 0 to 79 and those from 560 on become transparent.
    const int inLeft = int(0 - crop.x);
    const int inRight = int(picture.GetWidth() - crop.x);
    const int inTop = int(0 - crop.y);
    const int inBottom = int(picture.GetHeight() - crop.y);
    for (int y = 0; y < cropHeight; ++y)
        for (int x = 0; x < cropWidth; ++x)
            if (x < inLeft || x >= inRight || y < inTop || y >= inBottom)
                image.SetAlpha(x, y, 0);
    image.Rescale(display.x, display.y, wxIMAGE_QUALITY_NORMAL);

    // Crop pixels per display pixel. Dividing by them turns crop coordinates into display
    // coordinates, as the shadows need.
    const double sx = crop.width / display.x;
    const double sy = crop.height / display.y;
    // The edges are pulled in by a pixel, which tucks the shadows against the picture in spite of
    // rounding. For crop.x = -80, a picture 480 wide and a scale of 1, left is 81 and width 479,
    // so the right edge is at 560.
    place.left = int(1 - crop.x / sx);
    place.top = int(1 - crop.y / sy);
    place.width = int((crop.x + int(picture.GetWidth() - crop.x)) / sx - 1);
    place.height = int((crop.y + int(picture.GetHeight() - crop.y)) / sy - 1);
    return wxBitmap(image);
}

void drawShadows(wxDC& dc, const wxSize& display, const SPicturePlace& place, int pictureWidth) {
    // `pictureWidth` is the width of the fitted picture before any Ken Burns move. A picture
    // narrower than the display has free room at its sides and gets shadows left and right;
    // otherwise they go above and below. A picture that fills the display unmoved gets both strips
    // outside the visible area.
    if (pictureWidth < display.x) {
        const int height = std::max(1, place.height);
        dc.DrawBitmap(shadowStrip(kShadowWidth, height, true, false), place.left - kShadowWidth, 0,
                      true);
        dc.DrawBitmap(shadowStrip(kShadowWidth, height, true, true), place.left + place.width, 0,
                      true);
    } else {
        const int width = std::max(1, place.width);
        dc.DrawBitmap(shadowStrip(width, kShadowWidth, false, false), 0, place.top - kShadowWidth,
                      true);
        dc.DrawBitmap(shadowStrip(width, kShadowWidth, false, true), 0, place.top + place.height,
                      true);
    }
}

}  // namespace

std::unique_ptr<wxBitmap> renderPictureItemAt(const CTrackListBoxPictureItem& item, double position,
                                              const SStillBackground& background,
                                              const wxSize& display, CSkinManager& skins) {
    // Positions outside the range would extrapolate the Ken Burns values beyond their start and
    // end.
    position = std::clamp(position, 0.0, 1.0);
    auto output = std::make_unique<wxBitmap>(display.x, display.y, 24);
    wxMemoryDC dc(*output);
    dc.SetBackground(*wxBLACK_BRUSH);
    dc.Clear();

    const wxBitmap picture = fittedPictures().get(item.getFileName(), item.getRotation(), display);
    if (!picture.IsOk())
        return output;
    const wxSize pictureSize = picture.GetSize();

    // Centred, as an item without Ken Burns parameters is drawn.
    SPicturePlace place{(display.x - pictureSize.x) / 2, (display.y - pictureSize.y) / 2,
                        pictureSize.x, pictureSize.y};
    wxBitmap moved;
    // Comes before the background is drawn because it updates `place`, from which the shadows take
    // their position.
    if (peru::P<CKenBurnsParams> params = item.getKenBurnsEffect())
        moved = cropToDisplay(picture, kenBurnsCrop(*params, position, display, pictureSize),
                              display, place);

    if (background.enabled) {
        // The tint colours the gradient picture, which is then stretched to the display without
        // regard to its proportions.
        const wxColour tint =
            background.automaticColour ? item.getAverageColour() : background.colour;
        wxImage gradient =
            skins.getTintedOpaqueBitmap("gradient.png", tint)->getBitmap()->ConvertToImage();
        gradient.Rescale(display.x, display.y, wxIMAGE_QUALITY_NORMAL);
        dc.DrawBitmap(wxBitmap(gradient), 0, 0, false);
        if (background.castShadows)
            drawShadows(dc, display, place, pictureSize.x);
    }
    // `moved` already has the display's size and is transparent beside the picture, so it goes to
    // the corner and lets the background and shadows show through. It stays invalid for an item
    // without Ken Burns parameters.
    if (moved.IsOk())
        dc.DrawBitmap(moved, 0, 0, true);
    else
        dc.DrawBitmap(picture, place.left, place.top, true);
    // Releases the bitmap from the DC before it is handed out; a bitmap can be selected into only
    // one DC at a time.
    dc.SelectObject(wxNullBitmap);
    return output;
}

}  // namespace med
