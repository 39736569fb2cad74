// med/media/select_file_order_dialog.cpp: the file order dialog: its controls, the
// re-sort on every choice, the date reading under a status dialog and the
// preview list.
#include "med/media/select_file_order_dialog.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/filename.h>
#include <wx/listctrl.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/utils.h>

#include "common/dialog/wx/status_dialog.h"
#include "med/core/localize.h"
#include "med/shell/movie_editor_app.h"
#include "med/shell/picture_loading.h"
#include "med/widgets/dialog_header.h"
#include "med/widgets/skin_manager.h"
#include "med/widgets/xrc_controls.h"
#include "peru/i_signal.h"
#include "peru/mersenne_twister_random_number_generator.h"

namespace med {

namespace {

// Sorts a working copy of the caller's file list whenever a radio box changes and shows the
// resulting names. Each choice runs through resort, which reorders m_files in place and then
// refills the virtual list from it. Sorting by date can take long, so it runs under a status
// dialog that keeps the event loop turning and can be aborted. The caller's list is written only
// after OK.
constexpr const char* kFileOrderLayout = "med.SelectFileOrderDialog";
constexpr int kSecondLabelMargin = 16;
constexpr int kFileOrderGrowth = 20;

/// Column room beside the longest name, as the list's own fitting leaves.
constexpr int kPreviewColumnMargin = 16;
/// The names measured for the column: the longest by characters.
constexpr size_t kMeasuredNames = 8;

/// The preview as a virtual list: it asks for the names of the rows it shows, so a large
/// batch builds no row nobody scrolls to.
class CPreviewList : public wxListCtrl {
public:
    // Keeps a reference to files, not a copy, so the array must outlive the list and later changes
    // to it show up at the next refill.
    CPreviewList(wxWindow* parent, wxWindowID id, const wxSize& size, long style,
                 const wxArrayString& files)
        : wxListCtrl(parent, id, wxDefaultPosition, size, style | wxLC_VIRTUAL), m_files(files) {}

    // Takes a snapshot of the bare names. Repaints between two refills, such as those during date
    // reading, use this snapshot and not m_files.
    void refill() {
        m_names.clear();
        m_names.reserve(m_files.size());
        for (const wxString& file : m_files)
            m_names.push_back(wxFileName(file).GetFullName());
        SetItemCount(long(m_names.size()));
        SetColumnWidth(0, columnWidth());
        // A re-sort leaves the row count the same but changes the texts, so the visible rows have
        // to be repainted explicitly.
        Refresh();
    }

private:
    wxString OnGetItemText(long item, long) const override {
        return item >= 0 && size_t(item) < m_names.size() ? m_names[size_t(item)] : wxString();
    }

    // Estimates the width from the names with the most characters, so a batch of 500 files costs 8
    // text measurements. If the widest of these takes 210 pixels, the column gets 226; an empty
    // list gives just the margin of 16.
    int columnWidth() {
        std::vector<const wxString*> longest;
        for (const wxString& name : m_names)
            longest.push_back(&name);
        const size_t count = std::min(kMeasuredNames, longest.size());
        // Sorts pointers, so m_names keeps its row order, and orders only the first count entries,
        // which are the ones measured.
        std::partial_sort(
            longest.begin(), longest.begin() + count, longest.end(),
            [](const wxString* a, const wxString* b) { return a->length() > b->length(); });
        int width = 0;
        for (size_t i = 0; i < count; ++i)
            width = std::max(width, GetTextExtent(*longest[i]).x);
        return width + kPreviewColumnMargin;
    }

    const wxArrayString& m_files;  // the dialog's working list
    std::vector<wxString> m_names;
};

// Fills only the members the caller left empty. The random generator comes from the application if
// there is one that supplies it, otherwise from the general peru function, so the dialog can also
// run without an application object.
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
    // Has to come first: the controls looked up below exist only once the layout is loaded.
    loadXrcDialog(*this, parent, kFileOrderLayout);
    m_keyBox = requireControl<wxRadioBox>(*this, kFileOrderLayout, "SortOrderRadioBox");
    m_directionBox = requireControl<wxRadioBox>(*this, kFileOrderLayout, "SequenceRadioBox");
    replacePreviewList(*requireControl<wxListCtrl>(*this, kFileOrderLayout, "SortPreviewList"));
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
    // Fit gives the smallest size that holds the controls; this adds 20 pixels each way, so 400 by
    // 300 becomes 420 by 320.
    SetSize(GetSize() + wxSize(kFileOrderGrowth, kFileOrderGrowth));
    m_files = files;
    CentreOnParent();
    // Sorts by the layout's preset choice before the dialog appears, so the preview is filled from
    // the start and OK without any click still returns a sorted list.
    resort();
    if (ShowModal() != wxID_OK)
        return false;
    files = m_files;
    return true;
}

void CSelectFileOrderDialog::onSelection(wxCommandEvent&) { resort(); }

// Works on the current order of m_files, not on the order the caller passed. Both radio boxes lead
// here, so changing the direction while the random order is selected shuffles again.
void CSelectFileOrderDialog::resort() {
    wxBusyCursor busy;
    const int key = m_keyBox->GetSelection();
    const bool ascending = m_directionBox->GetSelection() == 0;
    if (key == kOrderRandom)
        shuffleFiles(m_files, *m_services.random);
    else if (key == kOrderDateTaken)
        sortByDateTaken(ascending);
    else
        sortFilesByKey(m_files, key, ascending);
    fillPreview();
}

// Reads the dates with a progress callback whose false answer stops the reading. If the sort
// reports that it did not finish, the list is sorted by numeric name instead and the radio box is
// moved to match.
void CSelectFileOrderDialog::sortByDateTaken(bool ascending) {
    auto status = std::make_unique<common::dialog::wx::CStatusDialog>(this, true, true);
    status->setText(localizeToWx("med.CSelectFileOrderDialog.readcreationdates",
                                 "Reading image creation dates.."));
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
            // A timeout of 0 only polls the signal, so the reading goes on at once when nobody has
            // aborted.
            return !abort->wait(0);
        });
    // Cleared before the status dialog is destroyed, so the getter does not hand out a dangling
    // pointer.
    m_status = nullptr;
    status.reset();
    if (sorted)
        return;
    // SetSelection sends no radio box event, so onSelection does not run and the sort must be
    // called here.
    m_keyBox->SetSelection(kOrderNumericName);
    sortFilesByKey(m_files, kOrderNumericName, m_directionBox->GetSelection() == 0);
}

// The new list takes over the placeholder's parent, id, size, style, name, tab position and sizer
// slot, so lookups and layout treat it as the original control.
void CSelectFileOrderDialog::replacePreviewList(wxListCtrl& placeholder) {
    auto* list = new CPreviewList(placeholder.GetParent(), placeholder.GetId(),
                                  placeholder.GetSize(), placeholder.GetWindowStyleFlag(), m_files);
    list->SetName(placeholder.GetName());
    list->SetMinSize(placeholder.GetMinSize());
    // The column must exist before refill sets its width.
    list->InsertColumn(0, wxString());
    list->MoveAfterInTabOrder(&placeholder);
    // The swap must precede Destroy, since a destroyed window leaves its sizer and there would be
    // no slot left to replace.
    if (wxSizer* sizer = placeholder.GetContainingSizer())
        sizer->Replace(&placeholder, list);
    placeholder.Destroy();
    m_previewList = list;
}

// The cast holds because m_previewList is assigned only in replacePreviewList, with a
// CPreviewList.
void CSelectFileOrderDialog::fillPreview() { static_cast<CPreviewList*>(m_previewList)->refill(); }

}  // namespace med
