// med/effects/ken_burns.cpp: kind names and labels, the zoom geometry of kinds 1 and
// 2, and the hook of the random kind.
#include "med/effects/ken_burns.h"

#include <atomic>
#include <iterator>

#include "med/core/error.h"
#include "peru/wxutil/wx_string.h"

namespace med {

namespace {

// Maps kind numbers to names and labels, and converts between a crop of the frame and an (x, y,
// zoom) triple. computeKenBurnsRects picks a start and an end crop from the way the picture fits
// the frame, then runs both through kenBurnsRectToParams. The random kind goes instead to a
// function held in a shared atomic, which must be set before that kind is asked for.
struct SKenBurnsKind {
    const char* name;
    const char* labelKey;
    const char* label;
};

// Indexed by the EKenBurnsType value, so the row order must follow the enum. The last row has no
// label, which is why kenBurnsTypeLabel stops at kKenBurnsRandom.
const SKenBurnsKind kKenBurnsKinds[] = {
    {"kbet_none", "med.KenBurnsEffectType.none", "No default KenBurns effect"},
    {"kbet_zoomnoborder", "med.KenBurnsEffectType.zoomnoborder", "Zoom with no border"},
    {"kbet_zoomsomeborder", "med.KenBurnsEffectType.someborder", "Zoom with some border"},
    {"kbet_random", "med.KenBurnsEffectType.randomeffect", "Random KenBurns effect"},
    {"kbet_custom", nullptr, nullptr},
};

std::atomic<KenBurnsRandomMaker> g_kenBurnsRandomMaker{nullptr};

}  // namespace

void setKenBurnsRandomMaker(KenBurnsRandomMaker maker) {
    g_kenBurnsRandomMaker.store(maker);
}

wxString kenBurnsTypeName(int type) {
    if (type < 1 || type >= static_cast<int>(std::size(kKenBurnsKinds)))
        type = kKenBurnsNone;
    return kKenBurnsKinds[type].name;
}

int kenBurnsTypeFromName(const wxString& name) {
    for (int type = 0; type < static_cast<int>(std::size(kKenBurnsKinds)); ++type) {
        if (name == kKenBurnsKinds[type].name)
            return type;
    }
    return kKenBurnsNone;
}

wxString kenBurnsTypeLabel(int type) {
    if (type < 0 || type > kKenBurnsRandom)
        return wxString();
    return wxutil::localizeWx(peru::String(kKenBurnsKinds[type].labelKey),
                              peru::String(kKenBurnsKinds[type].label));
}

// In a 600 x 400 frame the top left quarter, 300 x 200 at (0, 0), gives zoom 0.275, x 0.5 and y
// -0.25. Zoom depends on the width alone, so the crop must have the frame's aspect to survive the
// way back.
void kenBurnsRectToParams(double width, double height, const graphics::SRect& crop, double& x,
                          double& y, double& zoom) {
    zoom = (width - crop.width) / width * 0.5 * 1.1;
    double centreX = crop.x + crop.width / 2;
    double centreY = crop.y + crop.height / 2;
    x = -2 * (centreX - width / 2) / width;
    y = (centreY - height / 2) / height;
}

void kenBurnsParamsToRect(graphics::SRect& crop, double width, double height, double x, double y,
                          double zoom) {
    crop.width = width - width * 2 * zoom / 1.1;
    // Needs the width from the line above: the height is not stored in the parameters but follows
    // from the frame's aspect.
    crop.height = crop.width * height / width;
    double centreX = width / 2 - x * width / 2;
    double centreY = height / 2 + y * height;
    crop.x = centreX - crop.width / 2;
    crop.y = centreY - crop.height / 2;
}

SKenBurnsParams computeKenBurnsRects(const wxSize& frame, const wxSize& picture, int type) {
    SKenBurnsParams params;
    if (type == kKenBurnsRandom) {
        // Loaded once into a local, as another thread may clear the maker between the test and the
        // call.
        KenBurnsRandomMaker maker = g_kenBurnsRandomMaker.load();
        if (!maker)
            throw CError(kInternalError, "no maker of random Ken Burns movements is registered");
        return maker();
    }
    if (type != kKenBurnsZoomNoBorder && type != kKenBurnsZoomSomeBorder)
        return params;
    const int W = frame.x, H = frame.y, w = picture.x, h = picture.y;
    int x, y, cropWidth, cropHeight;
    bool fillsHeight = h == H;
    if (fillsHeight) {
        // C++ division truncates toward zero, as the movement needs for a
        // picture wider than the frame (a negative difference).
        cropWidth = type == kKenBurnsZoomNoBorder ? w : w + (W - w) / 2;
        x = type == kKenBurnsZoomNoBorder ? (W - w) / 2 : (W - w) / 4;
        y = 0;
        // For a 600 x 400 frame and a 300 x 400 picture, kind 1 crops 300 x 200 at (150, 0) and
        // kind 2 crops 450 x 300 at (75, 0); the end crop then lies at y = 200 or y = 100.
        cropHeight = cropWidth * H / W;
    } else {
        cropHeight = type == kKenBurnsZoomNoBorder ? h : h + (H - h) / 2;
        y = type == kKenBurnsZoomNoBorder ? (H - h) / 2 : (H - h) / 4;
        x = 0;
        cropWidth = cropHeight * W / H;
    }
    graphics::SRect start;
    start.x = x;
    start.y = y;
    start.width = cropWidth;
    start.height = cropHeight;
    // Both crops keep one size, so the zoom is constant and a single coordinate moves.
    graphics::SRect end = start;
    if (fillsHeight)
        end.y = H - cropHeight;  // moved down to the frame's bottom
    else
        end.x = W - cropWidth;  // moved right to the frame's right edge
    kenBurnsRectToParams(W, H, start, params.startX, params.startY, params.startZoom);
    kenBurnsRectToParams(W, H, end, params.endX, params.endY, params.endZoom);
    return params;
}

}  // namespace med
