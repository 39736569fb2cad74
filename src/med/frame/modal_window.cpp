// med/frame/modal_window.cpp: the toolkit's answer. A modal dialog, a native
// message box and an open menu each hold a grab of the toolkit's input for as
// long as they are up; the toolkit's own dialog count misses the native boxes.
#include "med/frame/modal_window.h"

#include <gtk/gtk.h>

namespace med {

bool isModalWindowOpen() { return gtk_grab_get_current() != nullptr; }

}  // namespace med
