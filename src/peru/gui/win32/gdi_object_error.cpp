#include "peru/gui/win32/gdi_object_error.h"

#include "peru/exception.h"
#include "peru/localize.h"

namespace peru::gui::win32 {

void raiseGdiObjectError(const char16_t* type) {
    throw CError(localize(String(u"peru.gui.win32.ErrorCreateGDIObject"),
                          String(u"Error creating a GDI object of type '%TYPE%'."))
                     .replace(String(u"%TYPE%"), String(type)));
}

}  // namespace peru::gui::win32
