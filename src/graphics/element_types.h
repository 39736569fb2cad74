// graphics/element_types.h: element type numbers, their XML names and
// display texts, element creation by node name and the registry of element
// factories that other libraries add kinds through.
#pragma once

#include <wx/string.h>

#include "graphics_export.h"
#include "peru/i_base.h"
#include "peru/p.h"

namespace graphics {

class CGraphicElement;

enum EGraphicType : int {
    kTypeBase = 0,
    kTypePaper = 1,
    kTypeImage = 2,
    kTypeText = 3,
    kTypeTextCircle = 4,
    kTypeTable = 5,
    kTypeLine = 6,
    kTypePoint = 7,
    kTypeCircle = 8,
    kTypeRectangle = 9,
    kTypeShape = 10,
    kTypeArrow = 11,
    kTypeDimension = 12,
    kTypeCustom = 13,
    kTypeDummy = 14,
    kTypeStateButton = 15,
    kTypeAnimation = 16,
    kTypeMirror = 17,
    kTypeLabel = 18,
    kGraphicTypeCount = 19,
};

/// Makes elements for node names the built-in table does not know. Asked
/// in registration order; answers null for names that are not its own.
class IGraphicElementFactory : public virtual peru::IBase {
public:
    virtual peru::P<CGraphicElement> create(const wxString& nodeName) = 0;
};

/// The creator of one built-in kind: a new element with its defaults.
using TGraphicElementCreator = peru::P<CGraphicElement> (*)();

/// Raises `wxutil::CWXError` for numbers outside 0..18.
GRAPHICS_EXPORT wxString GraphicTypeToXml(int type);
/// Ignoring case; unknown names raise `wxutil::CWXError`.
GRAPHICS_EXPORT int GraphicTypeFromXml(const wxString& name);
GRAPHICS_EXPORT bool isGraphicTypeName(const wxString& name);
/// Built-in names first (numbers without a class raise), then the
/// registered factories; an unknown name raises `wxutil::CWXError`.
GRAPHICS_EXPORT peru::P<CGraphicElement> createGraphicElement(const wxString& nodeName);
GRAPHICS_EXPORT peru::P<CGraphicElement> createGraphicElementByType(int type);
GRAPHICS_EXPORT wxString getTypeDisplayName(int type);
/// Kept until the process ends.
GRAPHICS_EXPORT void registerGraphicElementFactory(IGraphicElementFactory* factory);
/// Installs the creator of a built-in kind whose class lives in a library
/// built on this one (circular text, table, shape).
GRAPHICS_EXPORT void setBuiltinElementCreator(int type, TGraphicElementCreator creator);

}  // namespace graphics
