// med/effects/ken_burns.h: the Ken Burns effect kinds and the geometry between a crop
// rectangle of the output frame and the six movement parameters. The random
// kind's maker belongs to the effects catalogue, which registers it here.
#pragma once

#include <wx/gdicmn.h>
#include <wx/string.h>

#include "graphics/rect.h"
#include "med_export.h"

namespace med {

enum EKenBurnsType : int {
    kKenBurnsNone = 0,
    kKenBurnsZoomNoBorder = 1,
    kKenBurnsZoomSomeBorder = 2,
    kKenBurnsRandom = 3,
    kKenBurnsCustom = 4,
};

/// One Ken Burns movement: (x, y, zoom) at the start and at the end. x is the
/// crop centre's offset from the frame centre in half frame widths, positive
/// to the left; y in frame heights, positive downwards; zoom 0 is the whole
/// frame.
struct SKenBurnsParams {
    double startX = 0, startY = 0, startZoom = 0;
    double endX = 0, endY = 0, endZoom = 0;
};

/// Makes the parameters of a random movement; set once at start-up by the
/// effects catalogue. Called on the thread that asks for the random kind.
using KenBurnsRandomMaker = SKenBurnsParams (*)();

/// Sets (or, with null, clears) the maker of the random kind. Any thread.
MED_EXPORT void setKenBurnsRandomMaker(KenBurnsRandomMaker maker);

/// The project-file name of a kind; anything but 1 to 4 gives "kbet_none".
MED_EXPORT wxString kenBurnsTypeName(int type);
/// The kind of an exact project-file name; unknown names give 0.
MED_EXPORT int kenBurnsTypeFromName(const wxString& name);
/// The localised label of kinds 0 to 3; others give an empty text.
MED_EXPORT wxString kenBurnsTypeLabel(int type);

/// The movement of a kind for a frame and the picture fitted into it
/// (integer arithmetic, halves truncated toward zero). Kinds without a
/// movement give zeros. The random kind asks the registered maker and raises
/// `CError` "InternalError" when none is set.
MED_EXPORT SKenBurnsParams computeKenBurnsRects(const wxSize& frame, const wxSize& picture,
                                                int type);

/// The parameters of a crop of a W x H frame.
MED_EXPORT void kenBurnsRectToParams(double width, double height, const graphics::SRect& crop,
                                     double& x, double& y, double& zoom);
/// The crop of parameters; the inverse of `kenBurnsRectToParams`.
MED_EXPORT void kenBurnsParamsToRect(graphics::SRect& crop, double width, double height, double x,
                                     double y, double zoom);

}  // namespace med
