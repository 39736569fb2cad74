// med/production/wizard/encode_wizard.cpp: construction, the pages and their links,
// the run, the page-changed handler, the results and what a finished run
// stores. The lists, the page checks and the quality and burner pages have
// files of their own.
#include "med/production/wizard/encode_wizard.h"

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/msgdlg.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/xrc/xmlres.h>

#include "graphics/components/animation_control.h"
#include "graphics/components/quality_control_gauge.h"
#include "med/core/error.h"
#include "med/core/localize.h"
#include "med/production/wizard/target_file_names.h"
#include "med/production/wizard/tv_norm.h"
#include "med/shell/movie_editor_app.h"
#include "med/widgets/skin_manager.h"
#include "med/widgets/skin_manager_bitmap.h"
#include "med/widgets/window_geometry.h"

namespace med {

/// One page: its text key, layout panel, help topic, icon and whether its
/// panel stretches.
struct CEncodeWizard::SPageLayout {
    // Looks up the page's text in m_pageTexts; the same key with ".description" added looks up the
    // second one.
    const char* textKey;
    // Also what onPageChanged and validatePage compare to tell the pages apart, so it has to be
    // one of the page constants of the class.
    const char* panel;
    const char* helpId;
    const char* icon;
    int proportion;
};

// Builds only the empty frame and the event links. The pages wait for createPages, because that
// calls pure virtual methods of the derived class, which cannot be reached while this constructor
// runs.
CEncodeWizard::CEncodeWizard(wxWindow* parent, double duration, int32_t kind,
                             SEncodeWizardServices services)
    : m_services(std::move(services)), m_duration(duration), m_kind(kind) {
    // Has to come before Create, which looks at the extra style when it builds the button row; set
    // later, it would bring no Help button.
    SetExtraStyle(wxWIZARD_EX_HELPBUTTON);
    Create(parent, kEncodeWizardId, localizeToWx("med.CEncodeWizard.title", "Encoding"),
           wxNullBitmap, wxDefaultPosition, wxDEFAULT_DIALOG_STYLE);
    setNextButtonLabel(localizeToWx("med.CEncodeWizard.nextbutton", "&Next >"));
    setBackButtonLabel(localizeToWx("med.CEncodeWizard.prevbutton", "< &Back"));
    setHelpButtonLabel(localizeToWx("med.CEncodeWizard.helpbutton", "&Help"));
    setCancelButtonLabel(localizeToWx("med.CEncodeWizard.cancelbutton", "&Cancel"));
    setFinishButtonLabel(localizeToWx("med.CEncodeWizard.finishbutton", "&Produce"));
    SetBorder(-5);
    m_timer = std::make_unique<wxTimer>(this, kDiscPollTimerId);

    // A slider reports each way of moving it under an event type of its own, so every type listed
    // here is bound; a type left out would not reach onQualityScroll.
    const wxEventTypeTag<wxScrollEvent> kScrollEvents[] = {
        wxEVT_SCROLL_TOP,        wxEVT_SCROLL_BOTTOM,       wxEVT_SCROLL_LINEUP,
        wxEVT_SCROLL_LINEDOWN,   wxEVT_SCROLL_PAGEUP,       wxEVT_SCROLL_PAGEDOWN,
        wxEVT_SCROLL_THUMBTRACK, wxEVT_SCROLL_THUMBRELEASE, wxEVT_SCROLL_CHANGED,
    };
    for (const wxEventTypeTag<wxScrollEvent>& type : kScrollEvents)
        Bind(type, &CEncodeWizard::onQualityScroll, this, XRCID("QualitySlider"));
    // The controls do not exist yet. Binding by id still works: XRCID gives the same number for a
    // name throughout the process, and command events climb from a control to the wizard that
    // contains it.
    Bind(wxEVT_BUTTON, &CEncodeWizard::onSelectFileButton, this, XRCID("SelectFileButton"));
    Bind(wxEVT_BUTTON, &CEncodeWizard::onOpenDriveButton, this, XRCID("OpenDriveButton"));
    Bind(wxEVT_RADIOBUTTON, &CEncodeWizard::onFormatSelected, this, kFormatSelectedId);
    Bind(wxEVT_RADIOBUTTON, &CEncodeWizard::onProfileSelected, this, kProfileSelectedId);
    Bind(wxEVT_TIMER, &CEncodeWizard::onTimer, this, kDiscPollTimerId);
    Bind(wxEVT_WIZARD_FINISHED, &CEncodeWizard::onWizardFinished, this, kEncodeWizardId);
    Bind(wxEVT_WIZARD_HELP, &CEncodeWizard::onHelpRequested, this, kEncodeWizardId);
    Bind(wxEVT_CHECKBOX, &CEncodeWizard::onDefaultCheckBox, this, XRCID("DefaultCheckBox"));
    // Update events are sent again and again while the program is idle, so the radio buttons
    // follow "DefaultCheckBox" without a call wherever it changes.
    for (const char* name : {"PalRadio", "NtscRadio"})
        Bind(wxEVT_UPDATE_UI, &CEncodeWizard::onUpdateTvNormUI, this, XRCID(name));
    for (const char* name :
         {"ServiceTitleEdit", "ServiceTitleLabel", "ServiceDescriptionEdit",
          "ServiceDescriptionLabel", "ServiceKeywordsEdit", "ServiceKeywordsLabel"})
        Bind(wxEVT_UPDATE_UI, &CEncodeWizard::onUpdateServiceUI, this, XRCID(name));

    if (parent)
        centreOver(parent, this);
}

// The timer sends its events to this window, so it is stopped before the window is taken down.
CEncodeWizard::~CEncodeWizard() { stopTimer(); }

// A service handed to the constructor wins over the process-wide object; skins and anvil follow
// the same pattern.
CMovieEditorApp& CEncodeWizard::app() const {
    return m_services.app ? *m_services.app : *getMovieEditorApp();
}

CSkinManager& CEncodeWizard::skins() const {
    return m_services.skins ? *m_services.skins : *getSkinManager();
}

peru::P<IAnvilHandler> CEncodeWizard::anvil() const {
    return m_services.anvilHandler ? m_services.anvilHandler : app().getAnvilHandler();
}

// Searches all child windows, so controls on pages that are not showing are found too. When
// several pages carry the same name, only the first match comes back; setTopRightIcon therefore
// searches page by page.
wxWindow* CEncodeWizard::findControl(const char* name) const { return FindWindow(XRCID(name)); }

// Never returns, so control can promise its callers a pointer that is not null.
void CEncodeWizard::missingControl(const char* name) {
    throw CError(kMissingResource, wxString(name));
}

// A key missing from the derived class's texts gives an empty string, not an error.
wxString CEncodeWizard::pageText(const wxString& key) const {
    auto found = m_pageTexts.find(key);
    return found == m_pageTexts.end() ? wxString() : found->second;
}

// `first` decides the real type of the page; createPages casts the result to CFirstWizardPage and
// so must pass true for that page and false for the others.
CXrcHelpWizardPage* CEncodeWizard::createPage(const SPageLayout& layout, bool first) {
    CXrcHelpWizardPage* page = first ? new CFirstWizardPage(this, layout.panel, layout.helpId)
                                     : new CXrcHelpWizardPage(this, layout.panel, layout.helpId);
    const wxString key(layout.textKey);
    // With the text key "targetformat" this reads "targetformat" and "targetformat.description".
    page->loadPanel(pageText(key), pageText(key + ".description"),
                    *skins().getBitmap(layout.icon)->getBitmap(), layout.proportion);
    return page;
}

// Needs a page whose sizer is already in place, so it is called after createPage has loaded the
// panel.
void CEncodeWizard::addList(wxWindow* page, wxWindow* list) {
    // The spacers centre the list in the space below the page's panel.
    page->GetSizer()->Add(0, 1, 8192);
    page->GetSizer()->Add(list, 0, wxEXPAND);
    page->GetSizer()->Add(0, 1, 8192);
}

// Call once, before runWizard, which uses the pages and controls made here. The pages form two
// roads from the format page: profile, quality and target file, or norm, burner and disc title.
void CEncodeWizard::createPages() {
    // Must come first: each createPage below reads its texts from this map.
    m_pageTexts = createPageTexts();
    m_firstPage = static_cast<CFirstWizardPage*>(
        createPage({"targetformat", kFormatPage, "med_CSlideshowEncodeWizard_SelectFormat",
                    "32x32_select_target_format.png", 0},
                   true));
    m_qualityPage =
        createPage({"filesize", kQualityPage, "med_CSlideshowEncodeWizard_SelectQuality",
                    "32x32_select_filesize.png", 1},
                   false);

    // The loop below walks m_offeredFormats, which this call receives by reference to fill, so the
    // list has to be made before the profile pages.
    addList(m_firstPage, createFormatList(m_firstPage, m_offeredFormats));
    // Each offered format gets a profile page of its own, and all of them lead to the one shared
    // quality page. That page can have only one way back, which chooseProfileOnLeaving sets during
    // the run.
    for (const peru::P<profile::IMediaFormat>& format : m_offeredFormats) {
        CXrcHelpWizardPage* profilePage =
            createPage({"targetprofile", kProfilePage, "med_CSlideshowEncodeWizard_SelectProfile",
                        "32x32_select_filesize.png", 0},
                       false);
        addList(profilePage, createProfileList(profilePage, format.get()));
        profilePage->setPrev(m_firstPage);
        profilePage->setNext(m_qualityPage);
        // The format's address serves as the key. It stays valid because m_offeredFormats holds on
        // to the formats, and no format can lie at address 1, the key of the disc road.
        m_firstPage->nextPages[reinterpret_cast<intptr_t>(format.get())] = profilePage;
    }

    CXrcHelpWizardPage* targetPage =
        createPage({"targetfile", kTargetFilePage, "med_CSlideshowEncodeWizard_TargetFile",
                    "32x32_choose_output_filename.png", 1},
                   false);
    CXrcHelpWizardPage* normPage =
        createPage({"moviediscselectnorm", kNormPage, "med_CEncodeWizardSelectNorm",
                    "32x32_select_burner.png", 1},
                   false);
    // SetValue sends no checkbox event, so onDefaultCheckBox does not run and the norm has to be
    // set by the next call.
    control<wxCheckBox>("DefaultCheckBox")->SetValue(true);
    setDefaultTvNorm();
    m_firstPage->nextPages[kDiscRoadKey] = normPage;
    normPage->setPrev(m_firstPage);

    CXrcHelpWizardPage* burnerPage =
        createPage({"targetburner", kBurnerPage, "med_CSlideshowEncodeWizard_SelectBurner",
                    "32x32_select_burner.png", 1},
                   false);
    control<wxStaticText>("PleaseInsertLabel")->Wrap(400);
    control<wxStaticText>("NonEmptyLabel")->Wrap(400);
    CXrcHelpWizardPage* discTitlePage =
        createPage({"disctitle", kDiscTitlePage, "med_CEncodeWizardSelectDiscTitle",
                    "32x32_select_burner.png", 1},
                   false);
    // The disc title page gets no next page. That makes it the last one, and validatePage relies
    // on this to recognise the end of the disc road.
    normPage->setNext(burnerPage);
    burnerPage->setPrev(normPage);
    burnerPage->setNext(discTitlePage);
    discTitlePage->setPrev(burnerPage);

    auto* animationPanel = control<wxPanel>("SelectBurnerAnimationPanel");
    // SetSizer would delete a sizer the layout already brought along, so a new one is made only
    // where there is none.
    if (!animationPanel->GetSizer())
        animationPanel->SetSizer(new wxBoxSizer(wxHORIZONTAL));
    m_burnerAnimation = new graphics::components::CAnimationControl(animationPanel);
    m_burnerAnimation->setRunning(false);
    m_burnerAnimation->SetMinSize(wxSize(128, 128));
    animationPanel->GetSizer()->Add(m_burnerAnimation, 1, wxEXPAND);

    // The key selects the page that follows the format page. Without a selected format the disc
    // road is the one that starts out chosen, and its labels must match the entry.
    if (m_selectedFormat) {
        m_firstPage->key = reinterpret_cast<intptr_t>(m_selectedFormat.get());
    } else {
        m_firstPage->key = kDiscRoadKey;
        updateInsertDiscLabels();
    }

    // Only the way forward is fixed here; the quality page's way back depends on the page the user
    // comes from.
    m_qualityPage->setNext(targetPage);
    targetPage->setPrev(m_qualityPage);

    auto* qualityPanel = control<wxPanel>("QualityPanel");
    qualityPanel->SetMinSize(wxSize(50, -1));
    if (!qualityPanel->GetSizer())
        qualityPanel->SetSizer(new wxBoxSizer(wxVERTICAL));
    m_gauge = new graphics::components::CQualityControlGauge(qualityPanel, wxColour(200, 0, 0, 255),
                                                             wxColour(0, 230, 0, 255));
    qualityPanel->GetSizer()->Add(m_gauge, 0, wxEXPAND | wxALL, 5);
    // The page area takes the size of the largest page once, when the run
    // starts; the upload times show only for a portal format, so their room
    // is taken now.
    SetPageSize(m_qualityPage->GetBestSize());
    control<wxPanel>("UploadSpeedPanel")->Hide();
}

// Needs the pages of createPages. It returns after the modal run, with the controls still alive,
// so the result getters can read them until the window is destroyed.
bool CEncodeWizard::runWizard() {
    if (m_offeredFormats.empty() && (m_kind == 1 || m_kind == 2)) {
        // Nothing to produce a file or an upload with: the disc road's pages
        // would let the user "finish" with nothing chosen.
        showMessage(
            localizeToWx("med.CEncodeWizard.NoProfiles.Message", "No production profiles found."),
            localizeToWx("med.CEncodeWizard.NoProfiles.Title", "No production profiles found"),
            wxOK | wxICON_ERROR);
        return false;
    }
    control<wxSlider>("QualitySlider")->SetValue(app().getLastQualitySliderPosition());
    wxWizardPage* start = m_firstPage;
    // The disc road is always in the map, so one entry means that no format was offered, while a
    // single format already makes two entries. In the first case the format page is skipped,
    // except for kind 3.
    if (m_firstPage->nextPages.size() <= 1 && m_kind != 3 && !m_firstPage->nextPages.empty()) {
        auto* only = static_cast<CXrcHelpWizardPage*>(m_firstPage->nextPages.begin()->second);
        // Without this the Back button would lead to the format page that was skipped.
        only->setPrev(nullptr);
        start = only;
    }
    const bool finished = RunWizard(start);
    // A cancelled run leaves the stored slider position as it was.
    if (finished)
        app().setLastQualitySliderPosition(control<wxSlider>("QualitySlider")->GetValue());
    return finished;
}

// Prepares a page each time it is shown, whether reached by Next or Back.
void CEncodeWizard::onPageChanged(wxWizardEvent& event) {
    // Comes before the page's own preparation, so that disc polling begun for one page does not
    // run on under another.
    stopTimer();
    if (auto* page = dynamic_cast<CXrcHelpWizardPage*>(event.GetPage())) {
        const wxString& name = page->getPageName();
        if (name == kQualityPage)
            updateQualityPage();
        else if (name == kTargetFilePage)
            enteredTargetFilePage();
        else if (name == kDiscTitlePage)
            enteredDiscTitlePage();
        else if (name == kBurnerPage)
            enteredBurnerPage();
    }
    // The base class goes last, when the page already has its new contents.
    CWizard::onPageChanged(event);
}

// validatePage may veto the event; the base class then does not hear of the change and the user
// stays on the page.
void CEncodeWizard::onPageChanging(wxWizardEvent& event) {
    validatePage(event);
    if (event.IsAllowed())
        CWizard::onPageChanging(event);
}

// Runs on each visit. An empty field gets the proposed path; a filled one keeps the user's text
// but is passed through withProfileExtension, since the profile may have changed since the last
// visit.
void CEncodeWizard::enteredTargetFilePage() {
    auto* edit = control<wxTextCtrl>("FileEdit");
    if (edit->IsEmpty()) {
        edit->SetValue(getDefaultFileName());
    } else if (m_selectedProfile) {
        edit->SetValue(withProfileExtension(edit->GetValue(),
                                            wxString::FromUTF8(m_selectedProfile->getExtension())));
    }
}

void CEncodeWizard::enteredDiscTitlePage() {
    // The stored title wins; the page text is used only when none is stored.
    wxString title = app().getLastDiscTitle();
    if (title.empty())
        title = pageText("moviediscdefaultdisctitle");
    control<wxTextCtrl>("DisclabelEdit")->SetValue(title);
    control<wxCheckBox>("AddMenuCheckbox")->SetValue(app().getLastAddMenuState());
}

// Without a selected profile the extension handed on is empty.
wxString CEncodeWizard::getTargetFileName() const {
    const std::string extension = m_selectedProfile ? m_selectedProfile->getExtension() : "";
    return targetFileName(control<wxTextCtrl>("FileEdit")->GetValue(),
                          wxString::FromUTF8(extension));
}

double CEncodeWizard::getQuality() const {
    // The slider holds whole numbers; dividing by 100.0 keeps the fraction, so position 75 gives
    // 0.75, where a whole-number division would give 0.
    return control<wxSlider>("QualitySlider")->GetValue() / 100.0;
}

bool CEncodeWizard::isUploadWanted() const {
    return control<wxCheckBox>("UploadToServiceCheckBox")->GetValue();
}

wxString CEncodeWizard::getServiceTitle() const {
    return control<wxTextCtrl>("ServiceTitleEdit")->GetValue();
}

wxString CEncodeWizard::getServiceDescription() const {
    return control<wxTextCtrl>("ServiceDescriptionEdit")->GetValue();
}

wxString CEncodeWizard::getServiceKeywords() const {
    return control<wxTextCtrl>("ServiceKeywordsEdit")->GetValue();
}

int32_t CEncodeWizard::getDriveIndex() const {
    // The combo box answers wxNOT_FOUND, which is -1, when no drive is selected.
    return control<wxComboBox>("DriveCombo")->GetSelection();
}

wxString CEncodeWizard::getDiscLabel() const {
    return control<wxTextCtrl>("DisclabelEdit")->GetValue();
}

bool CEncodeWizard::isMenuWanted() const {
    return control<wxCheckBox>("AddMenuCheckbox")->GetValue();
}

bool CEncodeWizard::isPal() const { return control<wxRadioButton>("PalRadio")->GetValue(); }

// All profile pages share one name, so asking for kProfilePage gives the first of them; null when
// no page matches.
CXrcHelpWizardPage* CEncodeWizard::findPageForTesting(const wxString& name) const {
    for (common::dialog::wx::CWizardPageBase* page : getPages())
        if (auto* ours = dynamic_cast<CXrcHelpWizardPage*>(page);
            ours && ours->getPageName() == name)
            return ours;
    return nullptr;
}

// Proposes the folder of the path already in the field, and leaves the folder empty when there is
// no usable path.
void CEncodeWizard::onSelectFileButton(wxCommandEvent&) {
    const wxString text = control<wxTextCtrl>("FileEdit")->GetValue();
    wxString folder;
    wxFileName current(text);
    // For "C:\Movies\clip.avi" the folder is "C:\Movies"; without the volume flag the drive letter
    // would be lost.
    if (!text.empty() && current.IsOk())
        folder = current.GetPath(wxPATH_GET_VOLUME);
    const wxString extension =
        wxString::FromUTF8(m_selectedProfile ? m_selectedProfile->getExtension() : "");
    const wxString formatText =
        wxString::FromUTF8(m_selectedFormat ? m_selectedFormat->getText() : "");
    // A format text "Video" with extension "mp4" gives "Video (*.mp4)|*.mp4": the part before the
    // bar is shown, the part after it filters.
    const wxString filter = wxString::Format("%s (*.%s)|*.%s", formatText, extension, extension);
    // Only the name is kept, because the folder goes to the dialog separately.
    const wxString defaultName = wxFileName(getDefaultFileName()).GetFullName();
    wxFileName chosen;
    if (showSaveDialog(
            localizeToWx("med.CEncodeWizard.SaveFile.title", "Please select a target file."),
            defaultName, folder, filter, chosen)) {
        // The profile decides the extension, whatever was typed: with "mp4", a chosen "clip.avi"
        // becomes "clip.mp4".
        chosen.SetExt(extension);
        control<wxTextCtrl>("FileEdit")->SetValue(chosen.GetFullPath());
    }
}

void CEncodeWizard::onHelpRequested(wxWizardEvent& event) {
    if (auto* page = dynamic_cast<CXrcHelpWizardPage*>(event.GetPage()))
        app().showHelp(page->getHelpId());
}

// Sets both buttons outright, so exactly one of them is on afterwards.
void CEncodeWizard::setDefaultTvNorm() {
    const bool ntsc = getDefaultVideoNorm() == kVideoNormNtsc;
    control<wxRadioButton>("PalRadio")->SetValue(!ntsc);
    control<wxRadioButton>("NtscRadio")->SetValue(ntsc);
}

void CEncodeWizard::onDefaultCheckBox(wxCommandEvent& event) {
    // Ticking the box throws away a norm picked by hand; clearing it leaves the buttons alone, so
    // the user starts from the default.
    if (event.IsChecked())
        setDefaultTvNorm();
}

void CEncodeWizard::onUpdateTvNormUI(wxUpdateUIEvent& event) {
    event.Enable(!control<wxCheckBox>("DefaultCheckBox")->GetValue());
}

void CEncodeWizard::onUpdateServiceUI(wxUpdateUIEvent& event) { event.Enable(isUploadWanted()); }

// Stores the choices as the next run's starting points. A cancelled wizard does not come here, so
// it changes none of them.
void CEncodeWizard::onWizardFinished(wxWizardEvent& event) {
    // The file field belongs to the file road only. Both flags are set by validatePage when the
    // disc title page is left, before this event.
    if (!m_dvdChosen && !m_blurayChosen) {
        wxFileName target(control<wxTextCtrl>("FileEdit")->GetValue());
        // DirName marks the path as a folder; a plain wxFileName would take the last folder for a
        // file name.
        app().setLastEncodedFileSaveDir(wxFileName::DirName(target.GetPath(wxPATH_GET_VOLUME)));
    }
    CProfileFormatSelectionPanelBase* entry = firstTickedFormatEntry();
    if (entry)
        app().setLastSelectedFormat(entry->getKey());
    // The cast gives null for no entry at all as well as for an entry of another kind. Neither has
    // a profile, so the stored profile is then cleared instead of keeping one from an earlier run.
    auto* formatEntry = dynamic_cast<CProfileFormatSelectionPanel*>(entry);
    if (!formatEntry) {
        app().setLastSelectedProfile(wxString());
    } else {
        // Looking up a format without a list adds an empty one, and the loop then does nothing.
        for (CProfileFormatSelectionPanel* profileEntry :
             m_profilePanels[formatEntry->getFormat().get()])
            if (profileEntry->isTicked()) {
                app().setLastSelectedProfile(profileEntry->getKey());
                break;
            }
    }
    stopTimer();
    // Lets further handlers of the finished event run as well.
    event.Skip();
}

void CEncodeWizard::stopTimer() {
    // May be called at any time, also when the timer is not running.
    if (m_timer && m_timer->IsRunning())
        m_timer->Stop();
}

bool CEncodeWizard::showSaveDialog(const wxString& title, const wxString& defaultName,
                                   const wxString& folder, const wxString& filter,
                                   wxFileName& chosen) {
    return app().showWxFileDialog(this, title, defaultName, folder, filter, chosen);
}

int CEncodeWizard::showMessage(const wxString& text, const wxString& caption, long style) {
    wxMessageDialog dialog(this, text, caption, style);
    // ShowModal answers with ids such as wxID_YES, which checkTargetFile compares against;
    // wxMessageBox would answer wxYES, a different number.
    return dialog.ShowModal();
}

}  // namespace med
