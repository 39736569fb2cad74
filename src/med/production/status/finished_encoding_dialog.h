// med/production/status/finished_encoding_dialog.h: the dialog after a finished file
// production that asks for the next step. It only answers which step was
// chosen; the production driver carries it out.
#pragma once

#include <cstdint>

#include <wx/dialog.h>

#include "med_production_export.h"

namespace med {

class CSkinManager;

/// Modal dialog loaded from the layout "med.FinishedEncodingDialog" with one
/// picture button per step (play, open folder, open browser only with an
/// uploaded address, new project, open project). Made on the stack by its
/// caller and shown once. Main thread only; raises `CError` 4 when the
/// layout or a skin picture is missing.
class MED_PRODUCTION_EXPORT CFinishedEncodingDialog : public wxDialog {
public:
    /// The steps and the ids of their buttons.
    enum EAction : int32_t {
        kNone = 0,
        kNewProject = 1,
        kOpenProject = 2,
        kOpenFolder = 3,
        kPlayFile = 4,
        kOpenBrowser = 5,
    };
    static constexpr int kPlayFileId = 6319;
    static constexpr int kNewProjectId = 6320;
    static constexpr int kOpenFolderId = 6321;
    static constexpr int kOpenProjectId = 6322;
    static constexpr int kOpenBrowserId = 6323;

    /// `uploadedAddress` empty: nothing was uploaded, no browser button.
    /// `skins` null takes the editor's skin manager.
    CFinishedEncodingDialog(wxWindow* parent, const wxString& uploadedAddress,
                            CSkinManager* skins = nullptr);

    /// Shows the dialog modally; the chosen step, or `kNone` when it was
    /// closed otherwise.
    int32_t showAndGetAction();

private:
    void addStepButton(CSkinManager& skins, int id, const char* labelKey,
                       const char* defaultLabel, const char* pictureName);
    void onStepButton(wxCommandEvent& event);
    void onCloseButton(wxCommandEvent& event);

    int32_t m_action = kNone;
};

}  // namespace med
