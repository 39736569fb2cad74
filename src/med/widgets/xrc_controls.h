// med/widgets/xrc_controls.h: loading an editor dialog from med.xrc and finding the
// controls it cannot work without.
#pragma once

#include <wx/dialog.h>
#include <wx/string.h>
#include <wx/xrc/xmlres.h>

#include "med/core/error.h"

namespace med {

/// Loads the layout `name` into `dialog`; raises `CError` kMissingResource
/// when med.xrc has no such dialog.
inline void loadXrcDialog(wxDialog& dialog, wxWindow* parent, const char* name) {
    if (!wxXmlResource::Get()->LoadDialog(&dialog, parent, name))
        throw CError(kMissingResource, name);
}

/// The control `name` of `dialog` as a `T`; raises `CError` kMissingResource
/// naming the layout and the control when it is missing or of another kind.
template <class T> T* requireControl(wxWindow& dialog, const char* layout, const char* name) {
    T* control = dynamic_cast<T*>(dialog.FindWindow(XRCID(name)));
    if (!control)
        throw CError(kMissingResource, wxString::Format("%s: %s", layout, name));
    return control;
}

}  // namespace med
