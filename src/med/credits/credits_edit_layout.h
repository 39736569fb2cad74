// med/credits/credits_edit_layout.h: the arithmetic of the credits editing pages,
// kept apart from their windows: the typed duration, packing and stacking
// the scrolling content, the spacer around it, and the movie time shown
// behind the text.
#pragma once

#include "graphics/graphic_container.h"
#include "med_export.h"

class wxString;

namespace graphics {
class CGraphicElement;
}

namespace med {

/// Seconds assumed when the duration field cannot be read.
constexpr int kDefaultCreditsDuration = 30;

/// Whole seconds typed by the user, "," read as "." ("12,7" gives 12);
/// `kDefaultCreditsDuration` when the text is no finite number. Values
/// beyond the int range are held at its ends.
MED_EXPORT int parseCreditsDuration(const wxString& text);

/// The duration field's text for stored `seconds`: whole seconds, held at
/// the ends of the int range; `kDefaultCreditsDuration` for no number.
MED_EXPORT wxString formatCreditsDuration(double seconds);

/// The largest top + rotated height over the elements other than `spacer`;
/// 0 without such elements.
MED_EXPORT double creditsContentBottom(graphics::CGraphicContainer& document,
                                       const graphics::CGraphicElement* spacer);

/// Moves every element, `spacer` included, so that the content (the
/// elements other than `spacer`) starts at y = 0; nothing without content.
MED_EXPORT void packCreditsContent(graphics::CGraphicContainer& document,
                                   const graphics::CGraphicElement* spacer);

/// Appends clones of the elements of `module` (which stays untouched): on
/// top they end 5 units above y = 0, else they start at the content bottom.
/// The caller packs the content afterwards.
MED_EXPORT void stackCreditsTemplate(graphics::CGraphicContainer& document,
                                     graphics::CGraphicDocument& module, bool onTop,
                                     const graphics::CGraphicElement* spacer);

/// Whether a template dropped at document y `dropY` goes on top of the
/// content: a drop above the middle of the content does, a drop on its lower
/// half, below it or on a page without content goes to the bottom.
MED_EXPORT bool creditsDropOnTop(graphics::CGraphicContainer& document,
                                 const graphics::CGraphicElement* spacer, double dropY);

/// Sizes the spacer to (100, contentBottom + 2 margin) at (0, -margin), so
/// that the first and last lines can scroll into the middle of the frame.
MED_EXPORT void placeCreditsSpacer(graphics::CGraphicElement& spacer, double contentBottom,
                                   double margin);

/// The movie time behind the scrolling credits whose frame top is at
/// document y `frameTop` within a spacer `spacerHeight` high; 0 when the
/// spacer is not taller than two frames. Position 0 is the beginning, 1 the
/// end; the time stays within 0 and `movieDuration`.
MED_EXPORT double scrollingBackgroundTime(int position, double movieDuration,
                                          double creditsDuration, double frameTop,
                                          double spacerHeight, double aspect);

/// The movie time behind fading page `selected` (-1: none) of `pageCount`
/// pages sharing `creditsDuration`; 0 without pages. Limits as above.
MED_EXPORT double fadingBackgroundTime(int position, double movieDuration,
                                       double creditsDuration, int pageCount, int selected);

}  // namespace med
