// graphics/element_casts.h: finding the element behind an object that may
// stand in for another (one-line forms of `peru::query`), two factories into
// strong references, and small functions: the angle of a line, the right
// angle test, the user's measurement system and the decimal point.
#pragma once

#include <wx/string.h>

#include "graphics/point.h"
#include "graphics_export.h"
#include "peru/i_base.h"
#include "peru/p.h"

namespace graphics {

class CGraphicCircle;
class CGraphicElement;
class CGraphicImage;
class CGraphicLine;
class CGraphicMirror;
class CGraphicRectangle;
class CGraphicShape;
class CGraphicStateButton;
class CGraphicTable;
class CGraphicText;
class CGraphicTextCircle;

/// Null for null or when nothing is found; `deep` follows a wrapped object.
GRAPHICS_EXPORT CGraphicElement* toGraphicElement(peru::IBase* object, bool deep);
GRAPHICS_EXPORT CGraphicMirror* toGraphicMirror(peru::IBase* object, bool deep);
GRAPHICS_EXPORT CGraphicLine* toGraphicLine(peru::IBase* object, bool deep);
GRAPHICS_EXPORT CGraphicRectangle* toGraphicRectangle(peru::IBase* object, bool deep);
GRAPHICS_EXPORT CGraphicShape* toGraphicShape(peru::IBase* object, bool deep);
GRAPHICS_EXPORT CGraphicCircle* toGraphicCircle(peru::IBase* object, bool deep);
GRAPHICS_EXPORT CGraphicStateButton* toGraphicStateButton(peru::IBase* object, bool deep);
GRAPHICS_EXPORT CGraphicTable* toGraphicTable(peru::IBase* object, bool deep);
GRAPHICS_EXPORT CGraphicTextCircle* toGraphicTextCircle(peru::IBase* object, bool deep);
/// The image element of the object; with `descend` a wrapped object is searched too.
GRAPHICS_EXPORT CGraphicImage* findGraphicImage(peru::IBase* object, bool descend);
/// The text element of the object, or of the object it wraps, held; null
/// when there is none. Callers include graphic_text.h to use it.
GRAPHICS_EXPORT peru::P<CGraphicText> toGraphicTextRef(peru::IBase* object);

/// The direction from `from` to `to` in radians in [0, 2 pi), growing
/// clockwise with y downwards; 0 for the same point twice.
GRAPHICS_EXPORT double lineAngle(const SPoint& from, const SPoint& to);
/// The angle truncated to whole degrees is a multiple of 90.
GRAPHICS_EXPORT bool isRightAngle(double degrees);
/// 1 metric, 2 U.S., 0 unknown.
GRAPHICS_EXPORT int getMeasurementSystem();
/// The C library's current decimal point.
GRAPHICS_EXPORT wxString getDecimalPoint();

}  // namespace graphics
