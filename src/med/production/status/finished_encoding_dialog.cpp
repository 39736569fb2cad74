// med/production/status/finished_encoding_dialog.cpp
#include "med/production/status/finished_encoding_dialog.h"

#include <wx/button.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/xrc/xmlres.h>

#include "graphics/components/bitmap_button.h"
#include "med/core/error.h"
#include "med/core/localize.h"
#include "med/widgets/skin_manager.h"
#include "med/widgets/skin_manager_bitmap.h"
#include "med/widgets/window_geometry.h"
#include "med/widgets/xrc_controls.h"

namespace med {

namespace {

// Builds the "what next" dialog from its XRC layout and turns the button pressed into an action
// number. The constructor loads the layout, fills in the localized texts and adds the step buttons
// to a grid. A press on a step button reaches the dialog through one handler bound to the whole id
// range; the handler stores the action and ends the modal loop with `wxID_OK`. `showAndGetAction`
// hands the stored action out only for that result, so any other way of closing counts as no
// choice.
const char* const kLayoutName = "med.FinishedEncodingDialog";

// Ids and actions are numbered in different orders (6319 is action 4, 6320 is action 1), so the
// mapping has to be spelled out. A new button needs a case here, or its press ends the dialog with
// `kNone`.
int32_t actionOfButton(int id) {
    switch (id) {
    case CFinishedEncodingDialog::kPlayFileId:
        return CFinishedEncodingDialog::kPlayFile;
    case CFinishedEncodingDialog::kNewProjectId:
        return CFinishedEncodingDialog::kNewProject;
    case CFinishedEncodingDialog::kOpenFolderId:
        return CFinishedEncodingDialog::kOpenFolder;
    case CFinishedEncodingDialog::kOpenProjectId:
        return CFinishedEncodingDialog::kOpenProject;
    case CFinishedEncodingDialog::kOpenBrowserId:
        return CFinishedEncodingDialog::kOpenBrowser;
    default:
        return CFinishedEncodingDialog::kNone;
    }
}

}  // namespace

CFinishedEncodingDialog::CFinishedEncodingDialog(wxWindow* parent,
                                                 const wxString& uploadedAddress,
                                                 CSkinManager* skins) {
    // Loads the layout into this object, which is created only by this call. All the control
    // lookups below depend on it, so a failure ends the construction at once.
    if (!wxXmlResource::Get()->LoadDialog(this, parent, kLayoutName))
        throw CError(kMissingResource, wxString(kLayoutName));
    CSkinManager& skinManager = skins ? *skins : *getSkinManager();

    requireControl<wxStaticText>(*this, kLayoutName, "FirstTextLabel")
        ->SetLabel(localizeToWx("med.CFinishedEncodingDialog.title1",
                                          "Finished encoding"));
    requireControl<wxStaticText>(*this, kLayoutName, "SecondTextLabel")
        ->SetLabel(localizeToWx(
            "med.CFinishedEncodingDialog.title2",
            "The encoding was finished successfully. What would you like to do now?"));
    requireControl<wxStaticBitmap>(*this, kLayoutName, "TopLeftIcon")
        ->SetBitmap(*skinManager.getBitmap("32x32_slideshow_settings.png")->getBitmap());

    wxPanel* content = requireControl<wxPanel>(*this, kLayoutName, "ContentPanel");
    // Two rows, with two columns for four buttons or three columns for five, which leaves the last
    // cell empty. The sizer has to be set before the first `addStepButton`, which adds to the
    // panel's sizer.
    content->SetSizer(new wxGridSizer(2, uploadedAddress.empty() ? 2 : 3, 0, 0));
    addStepButton(skinManager, kPlayFileId, "med.CFinishedEncodingDialog.playfile",
                  "Play the produced video file", "72x72_finishedEncoding_play");
    addStepButton(skinManager, kOpenFolderId, "med.CFinishedEncodingDialog.openfolder",
                  "Open the target folder", "72x72_openfolder");
    // The grid fills row by row in the order of these calls. With an address the browser button
    // closes the first row, after play and open folder, and the two project buttons form the
    // second.
    if (!uploadedAddress.empty())
        addStepButton(skinManager, kOpenBrowserId, "med.CFinishedEncodingDialog.openbrowser",
                      "Open uploaded url in browser", "72x72_openweb");
    addStepButton(skinManager, kNewProjectId, "med.CFinishedEncodingDialog.newproject",
                  "Create a new Project", "72x72_newProject");
    addStepButton(skinManager, kOpenProjectId, "med.CFinishedEncodingDialog.openproject",
                  "Open another project", "72x72_openProject");

    requireControl<wxButton>(*this, kLayoutName, "CloseButton")
        ->Bind(wxEVT_BUTTON, &CFinishedEncodingDialog::onCloseButton, this);
    // Button events travel up from the panel to the dialog, so one binding covers the ids 6319 to
    // 6323. It relies on `kPlayFileId` being the lowest and `kOpenBrowserId` the highest; a button
    // with an id outside that range would not be heard.
    Bind(wxEVT_BUTTON, &CFinishedEncodingDialog::onStepButton, this, kPlayFileId,
         kOpenBrowserId);

    // The content is laid out and the dialog fitted only now that the buttons exist. Centring
    // comes last because it depends on the final size.
    content->Layout();
    GetSizer()->Fit(this);
    Layout();
    if (parent)
        centreOver(parent, this);
    else
        CentreOnScreen();
}

int32_t CFinishedEncodingDialog::showAndGetAction() {
    // `m_action` counts only together with `wxID_OK`; the close button ends the loop with
    // `wxID_CLOSE` and so gives `kNone`.
    return ShowModal() == wxID_OK ? m_action : kNone;
}

void CFinishedEncodingDialog::addStepButton(CSkinManager& skins, int id, const char* labelKey,
                                            const char* defaultLabel, const char* pictureName) {
    wxPanel* content = requireControl<wxPanel>(*this, kLayoutName, "ContentPanel");
    const wxString name(pictureName);
    // The picture name is a stem for three skin files: "72x72_openweb" loads "72x72_openweb.png",
    // "72x72_openweb_hover.png" and "72x72_openweb_pressed.png", so a new step needs all three.
    // The panel is the button's parent and destroys it, which is why the raw pointer is not kept.
    auto* button = new graphics::components::CBitmapButton(
        content, id, localizeToWx(labelKey, defaultLabel),
        *skins.getBitmap(name + ".png")->getBitmap(),
        *skins.getBitmap(name + "_hover.png")->getBitmap(),
        *skins.getBitmap(name + "_pressed.png")->getBitmap(), wxDefaultPosition,
        wxDefaultSize, 0, wxDefaultValidator, "CBitmapButton");
    button->animate(true);
    button->setAnimated(true);
    // `wxEXPAND` makes the button fill its grid cell, less a border of 5 pixels on every side.
    content->GetSizer()->Add(button, 1, wxALL | wxEXPAND, 5);
}

void CFinishedEncodingDialog::onStepButton(wxCommandEvent& event) {
    // The first step pressed ends the dialog; a second click that arrives
    // before the loop ends keeps the first choice.
    if (m_action == kNone)
        m_action = actionOfButton(event.GetId());
    // `wxID_OK` is what makes `showAndGetAction` read the stored action.
    EndModal(wxID_OK);
}

void CFinishedEncodingDialog::onCloseButton(wxCommandEvent&) {
    EndModal(wxID_CLOSE);
}

}  // namespace med
