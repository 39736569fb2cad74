// med/media/select_file_order_dialog.h: the dialog in which the user chooses the
// order of files added to the slideshow at once, with a preview list that
// follows every choice; layout "med.SelectFileOrderDialog" of med.xrc. The
// orders themselves are in file_order.h.
#pragma once

#include <wx/arrstr.h>
#include <wx/dialog.h>

#include "med/media/file_order.h"
#include "peru/p.h"
#include "med_export.h"

class wxCommandEvent;
class wxListCtrl;
class wxRadioBox;

namespace common::dialog::wx {
class CStatusDialog;
}
namespace peru {
class CMersenneTwisterRandomNumberGenerator;
}

namespace med {

class CSkinManager;

/// What the dialog uses besides its window; an empty member takes the
/// editor's own (its skin manager, `readPictureDate`, the
/// application's random generator).
struct SFileOrderServices {
    CSkinManager* skins = nullptr;
    TPictureDateReader readDate;
    peru::P<peru::CMersenneTwisterRandomNumberGenerator> random;
};

/// Made by the main window after med.xrc is loaded, `run` once, destroyed
/// by the caller. Works on a copy of the caller's list. Main thread only;
/// raises nothing of its own.
class MED_EXPORT CSelectFileOrderDialog : public wxDialog {
public:
    explicit CSelectFileOrderDialog(wxWindow* parent,
                                    SFileOrderServices services = SFileOrderServices());
    ~CSelectFileOrderDialog() override;

    /// Shows `files` (full paths) in the chosen order; on OK writes the
    /// order back and answers true, otherwise leaves `files` as it was.
    bool run(wxArrayString& files);
    /// Sorts the working list by the radio boxes and refills the preview.
    void resort();

    const wxArrayString& getWorkingList() const { return m_files; }
    /// The status dialog while dates are read; null otherwise.
    common::dialog::wx::CStatusDialog* getStatusDialogForTesting() const { return m_status; }

private:
    void onSelection(wxCommandEvent& event);
    void sortByDateTaken(bool ascending);
    void fillPreview();
    /// Puts the virtual preview list in the place of the layout's list.
    void replacePreviewList(wxListCtrl& placeholder);

    SFileOrderServices m_services;
    wxArrayString m_files;
    wxRadioBox* m_keyBox = nullptr;
    wxRadioBox* m_directionBox = nullptr;
    wxListCtrl* m_previewList = nullptr;
    common::dialog::wx::CStatusDialog* m_status = nullptr;  // during the date reading
};

}  // namespace med
