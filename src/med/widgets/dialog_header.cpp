// med/widgets/dialog_header.cpp: the editor dialogs' header.
#include "med/widgets/dialog_header.h"

#include <wx/dialog.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/xrc/xmlres.h>

#include "med/core/error.h"
#include "med/widgets/skin_manager.h"

namespace med {

// Looks each control up by its XRC name and casts it to the expected class, so a dialog without
// one of them, or with another class under that name, skips that part. The picture is asked of the
// skin manager only once the icon control is found.
void setDialogHeader(wxDialog& dialog, CSkinManager& skins, const wxString& title,
                     const wxString& explanation, const wxString& iconName, int wrapWidth) {
    if (auto* first = wxDynamicCast(dialog.FindWindow(XRCID("FirstTextLabel")), wxStaticText))
        first->SetLabel(title);
    if (auto* second = wxDynamicCast(dialog.FindWindow(XRCID("SecondTextLabel")), wxStaticText)) {
        second->SetLabel(explanation);
        // Wrapping follows SetLabel because Wrap breaks the text the label holds at that moment.
        if (wrapWidth > 0)
            second->Wrap(wrapWidth);
    }
    auto* icon = wxDynamicCast(dialog.FindWindow(XRCID("TopLeftIcon")), wxStaticBitmap);
    if (!icon)
        return;
    try {
        const wxBitmap* picture = skins.getBitmap(iconName)->getBitmap();
        if (picture->IsOk())
            icon->SetBitmap(*picture);
    } catch (const CError&) {
        // A missing header picture leaves the icon empty; the dialog works.
    }
}

}  // namespace med
