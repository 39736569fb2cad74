// med/select_file_order_dialog.cpp: the file order dialog: its controls, the
// re-sort on every choice, the date reading under a status dialog and the
// preview list.
#include "med/select_file_order_dialog.h"

#include <memory>
#include <utility>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/radiobox.h>
#include <wx/utils.h>

#include "common/dialog/wx/status_dialog.h"
#include "med/dialog_header.h"
#include "med/localize.h"
#include "med/movie_editor_app.h"
#include "med/picture_loading.h"
#include "med/skin_manager.h"
#include "med/xrc_controls.h"
#include "peru/i_signal.h"
#include "peru/mersenne_twister_random_number_generator.h"

namespace med {

namespace {

// Lets the user choose a sort key and a direction, and shows the resulting file order before it is
// accepted. `run` copies the caller's list, and each choice in the radio boxes reorders that copy
// through `resort` and refills the preview. Sorting by date goes through a status dialog that can
// be aborted, in which case the numeric name order takes its place. The caller's list changes only
// on OK.
constexpr const char* kFileOrderLayout = "med.SelectFileOrderDialog";
constexpr int kSecondLabelMargin = 16;
constexpr int kFileOrderGrowth = 20;

// Fills just the services the caller left empty. The random generator comes from the application
// when there is one and it has a generator, otherwise from the process-wide getter; the
// constructor and `resort` dereference the results without checking.
SFileOrderServices fileOrderServicesWithDefaults(SFileOrderServices services) {
    if (!services.skins)
        services.skins = getSkinManager().get();
    if (!services.readDate)
        services.readDate = &readPictureDate;
    if (!services.random) {
        if (const peru::P<CMovieEditorApp>& app = getMovieEditorApp())
            services.random = app->getRandomGenerator();
        if (!services.random)
            services.random = peru::getRandomNumberGenerator();
    }
    return services;
}

}  // namespace

CSelectFileOrderDialog::CSelectFileOrderDialog(wxWindow* parent, SFileOrderServices services)
    : m_services(fileOrderServicesWithDefaults(std::move(services))) {
    // The controls exist only once the layout is loaded, so this precedes every `requireControl`.
    loadXrcDialog(*this, parent, kFileOrderLayout);
    m_keyBox = requireControl<wxRadioBox>(*this, kFileOrderLayout, "SortOrderRadioBox");
    m_directionBox = requireControl<wxRadioBox>(*this, kFileOrderLayout, "SequenceRadioBox");
    m_previewList = requireControl<wxListCtrl>(*this, kFileOrderLayout, "SortPreviewList");
    // The width passed for the header is taken from the loaded layout: a client width of 400 gives
    // 384.
    setDialogHeader(
        *this, *m_services.skins,
        localizeToWx("med.CSelectFileOrderDialog.firstlabel", "Select file order for opening"),
        localizeToWx("med.CSelectFileOrderDialog.secondlabel",
                     "In this window you can select the order of the files to be "
                     "added to your slideshow."),
        "32x32_selectfileorder.png", GetClientSize().GetWidth() - kSecondLabelMargin);
    requireControl<wxButton>(*this, kFileOrderLayout, "OkButton")
        ->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_OK); });
    requireControl<wxButton>(*this, kFileOrderLayout, "CancelButton")
        ->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_CANCEL); });
    m_keyBox->Bind(wxEVT_RADIOBOX, &CSelectFileOrderDialog::onSelection, this);
    m_directionBox->Bind(wxEVT_RADIOBOX, &CSelectFileOrderDialog::onSelection, this);
}

CSelectFileOrderDialog::~CSelectFileOrderDialog() = default;

bool CSelectFileOrderDialog::run(wxArrayString& files) {
    Fit();
    SetSize(GetSize() + wxSize(kFileOrderGrowth, kFileOrderGrowth));
    m_files = files;
    // Centred after the size is final, since a later resize would move the middle.
    CentreOnParent();
    // Sorts before the dialog appears, so the preview matches the preselected choices and a plain
    // OK already returns a sorted list.
    resort();
    if (ShowModal() != wxID_OK)
        return false;
    files = m_files;
    return true;
}

void CSelectFileOrderDialog::onSelection(wxCommandEvent&) { resort(); }

void CSelectFileOrderDialog::resort() {
    wxBusyCursor busy;
    const int key = m_keyBox->GetSelection();
    // The first entry of the direction box, index 0, means ascending.
    const bool ascending = m_directionBox->GetSelection() == 0;
    // A shuffle ignores the direction. Each branch reorders `m_files` in place, starting from the
    // order the previous choice left.
    if (key == kOrderRandom)
        shuffleFiles(m_files, *m_services.random);
    else if (key == kOrderDateTaken)
        sortByDateTaken(ascending);
    else
        sortFilesByKey(m_files, key, ascending);
    fillPreview();
}

// Sorts by the dates read from the files, or by numeric name when the sort reports that it did not
// finish.
void CSelectFileOrderDialog::sortByDateTaken(bool ascending) {
    auto status = std::make_unique<common::dialog::wx::CStatusDialog>(this, true, true);
    status->setText(localizeToWx("med.CSelectFileOrderDialog.readcreationdates",
                                 "Reading image creation dates.."));
    // One unit per file, so the callback's index can serve directly as the progress value.
    status->setRange(static_cast<int>(m_files.size()));
    status->setValue(0);
    status->Show();
    m_status = status.get();
    const peru::P<peru::ISignal> abort = status->getAbortSignal();
    const bool sorted =
        sortFilesByDateTaken(m_files, ascending, m_services.readDate, [&](int index) {
            status->setValue(index);
            // Lets the Abort button be pressed.
            wxTheApp->Yield(true);
            // A wait of 0 only polls the signal. Once it is set the callback returns false, which
            // asks the sort to stop.
            return !abort->wait(0);
        });
    // Cleared before the dialog is destroyed, so the plain pointer never outlives it.
    m_status = nullptr;
    status.reset();
    if (sorted)
        return;
    // Setting the selection from code sends no radio box event, so the sort has to be called here;
    // the box then shows the key really in use.
    m_keyBox->SetSelection(kOrderNumericName);
    sortFilesByKey(m_files, kOrderNumericName, m_directionBox->GetSelection() == 0);
}

void CSelectFileOrderDialog::fillPreview() {
    // Frozen while it is refilled, so the list does not redraw for each inserted row.
    m_previewList->Freeze();
    m_previewList->ClearAll();
    // `ClearAll` removes the columns too, so the single column is made anew each time.
    m_previewList->InsertColumn(0, wxString());
    for (const wxString& file : m_files)
        m_previewList->InsertItem(m_previewList->GetItemCount(), wxFileName(file).GetFullName());
    // Autosizing measures the rows present, so it has to follow the inserts.
    m_previewList->SetColumnWidth(0, wxLIST_AUTOSIZE);
    m_previewList->Thaw();
}

}  // namespace med
