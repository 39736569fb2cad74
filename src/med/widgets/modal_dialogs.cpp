// med/widgets/modal_dialogs.cpp: the replaceable modal windows of the small dialogs.
#include "med/widgets/modal_dialogs.h"

#include <wx/colordlg.h>
#include <wx/fontdlg.h>
#include <wx/msgdlg.h>

#include "peru/global_obj_factory.h"
#include "peru/object.h"

namespace med {

namespace {

// Lets each modal window be replaced through one shared record. showMessageBox, chooseColour and
// chooseFont first look in getModalDialogs() and call the function set there; with none set they
// show the toolkit's window and wait for its answer. The holder wraps the plain record in an
// object the global registry can keep.
class CModalDialogsHolder : public peru::CObject {
public:
    SModalDialogs dialogs;
};

peru::P<CModalDialogsHolder> createModalDialogsHolder() {
    return peru::newObject<CModalDialogsHolder>();
}

}  // namespace

SModalDialogs& getModalDialogs() {
    // Only the address serves, as the key of this record in the registry.
    static char key;
    return peru::getGlobalObject<CModalDialogsHolder>(&key, &createModalDialogsHolder)->dialogs;
}

int showMessageBox(const wxString& message, const wxString& caption, long style,
                   wxWindow* parent) {
    if (const auto& replaced = getModalDialogs().messageBox)
        return replaced(message, caption, style, parent);
    return wxMessageBox(message, caption, style, parent);
}

bool chooseColour(wxWindow* parent, wxColourData& data) {
    if (const auto& replaced = getModalDialogs().chooseColour)
        return replaced(parent, data);
    wxColourDialog dialog(parent, &data);
    // Any answer but OK returns before the assignment below, so the caller's data stays as it was.
    if (dialog.ShowModal() != wxID_OK)
        return false;
    data = dialog.GetColourData();
    return true;
}

bool chooseFont(wxWindow* parent, wxFontData& data) {
    if (const auto& replaced = getModalDialogs().chooseFont)
        return replaced(parent, data);
    wxFontDialog dialog(parent, data);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    data = dialog.GetFontData();
    return true;
}

}  // namespace med
