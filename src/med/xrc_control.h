// med/xrc_control.h: finding a control of an editor layout by its XRC name.
#pragma once

#include <wx/string.h>
#include <wx/window.h>
#include <wx/xrc/xmlres.h>

#include "med/error.h"

namespace med {

/// The control `name` of `window` as a `T`; raises `CError` 4 naming the
/// layout and the control when it is missing or of another class.
template <class T> T* findXrcControl(wxWindow& window, const char* layout, const char* name) {
    T* control = dynamic_cast<T*>(window.FindWindow(XRCID(name)));
    if (!control)
        throw CError(kMissingResource, wxString::Format("%s: %s", layout, name));
    return control;
}

}  // namespace med
