/*
 * Looks the message up by its key, passing the English text along, and throws it.
 */
#include "peru/gui/win32/create_window_error.h"

#include "peru/exception.h"
#include "peru/localize.h"

namespace peru::gui::win32 {

void raiseCreateWindowError() {
    throw CError(
        localize(String(u"peru.gui.win32.CreateWindowError"), String(u"Error creating window.")));
}

}  // namespace peru::gui::win32
