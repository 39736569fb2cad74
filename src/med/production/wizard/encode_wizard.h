// med/production/wizard/encode_wizard.h: the production wizard: format, profile,
// quality and target file for a file or a video-portal upload; TV system,
// burner and disc title for a disc. It only collects the user's choices; the
// produce command reads them afterwards. The page texts and the default file
// name come from the derived `CSlideshowEncodeWizard`.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include <wx/filename.h>
#include <wx/string.h>

#include "common/dialog/wx/wizard.h"
#include "med/core/bitrate_calculator.h"
#include "med/production/wizard/encode_wizard_services.h"
#include "med/production/wizard/first_wizard_page.h"
#include "med/production/wizard/profile_format_selection_panel.h"
#include "med/profile/i_media_format.h"
#include "med/profile/i_profile.h"
#include "med/profile/i_video_aspect.h"
#include "med/widgets/xrc_help_wizard_page.h"
#include "peru/p.h"
#include "med_production_export.h"

class wxTimer;
class wxTimerEvent;

namespace graphics::components {
class CAnimationControl;
class CQualityControlGauge;
}  // namespace graphics::components

namespace med {

class CQualityEstimate;
struct SDiscTooSmall;

/// The wizard window (id 6255). Made with `new` by the produce command, which
/// calls `createPages`, then `runWizard`, reads the results after a finished
/// run and destroys the window (`Destroy`). Runs modally; main thread only.
/// `createPages` raises `CError` 4 when a layout panel or skin picture is
/// missing; the page handlers report refusals in message boxes.
class MED_PRODUCTION_EXPORT CEncodeWizard : public common::dialog::wx::CWizard {
public:
    using CFirstWizardPage = med::CFirstWizardPage;
    using CProfileFormatSelectionPanelBase = med::CProfileFormatSelectionPanelBase;
    using CProfileFormatSelectionPanel = med::CProfileFormatSelectionPanel;
    using CProfileFormatSelectionDVDPanel = med::CProfileFormatSelectionDVDPanel;
    using CProfileFormatSelectionBluRayPanel = med::CProfileFormatSelectionBluRayPanel;
    using CProfileFormatSelectionTextPanel = med::CProfileFormatSelectionTextPanel;

    /// The layout panels of the pages, which also name the pages.
    static constexpr const char* kFormatPage = "med.EncodeWizard.SelectFormat";
    static constexpr const char* kProfilePage = "med.EncodeWizard.SelectProfile";
    static constexpr const char* kQualityPage = "med.EncodeWizard.SelectQuality";
    static constexpr const char* kTargetFilePage = "med.EncodeWizard.SelectFilename";
    static constexpr const char* kNormPage = "med.EncodeWizard.SelectNorm";
    static constexpr const char* kBurnerPage = "med.EncodeWizard.SelectBurner";
    static constexpr const char* kDiscTitlePage = "med.EncodeWizard.SelectDiscTitle";

    /// `duration` is the movie's length in seconds; `kind` 1 file, 2 video
    /// portal, 3 disc, 0 everything.
    CEncodeWizard(wxWindow* parent, double duration, int32_t kind,
                  SEncodeWizardServices services = {});
    ~CEncodeWizard() override;

    void createPages();
    /// True when the user finished the wizard. Kind 1 or 2 without any
    /// offered format shows "No production profiles found" and answers false
    /// without running.
    bool runWizard();

    // Results of a finished run.
    peru::P<profile::IMediaFormat> getSelectedFormat() const { return m_selectedFormat; }
    peru::P<profile::IProfile> getSelectedProfile() const { return m_selectedProfile; }
    /// Null when the profile cannot produce the project.
    peru::P<CBitrateCalculatorResult> getBitrateResult() const { return computeBitrate(); }
    /// "FileEdit" with the profile's extension appended unless it ends in it.
    wxString getTargetFileName() const;
    double getQuality() const;
    bool isUploadWanted() const;
    wxString getServiceCategory() const { return wxString(); }
    wxString getServiceTitle() const;
    wxString getServiceDescription() const;
    wxString getServiceKeywords() const;
    int64_t getEstimatedFileSize() const { return m_estimatedSize; }
    bool isDvdChosen() const { return m_dvdChosen; }
    bool isBlurayChosen() const { return m_blurayChosen; }
    bool isBluray720() const;
    int32_t getDriveIndex() const;
    /// -1 for "automatic" or no selection.
    double getBurnSpeed() const;
    wxString getDiscLabel() const;
    bool isMenuWanted() const;
    bool isPal() const;

    // The lists (the first ticked entry decides).
    bool isDvdEntrySelected() const;
    bool isBlurayEntrySelected() const;

    // The quality page.
    peru::P<profile::IVideoAspect> getVideoAspect() const;
    peru::P<CBitrateCalculator> createBitrateCalculator() const;
    /// MB of 1048576 bytes; -1 when the profile cannot produce the project.
    double estimateFileSizeMb(double q) const;
    peru::P<CBitrateCalculatorResult> computeBitrate() const;
    void updateQualityPage();

    // The burner page.
    void updateDiscStatus();
    void fillSpeedCombo(int32_t drive);
    void updateInsertDiscLabels();
    void setDefaultTvNorm();

    /// The pages and entries, for the produce command's tests.
    CFirstWizardPage* getFirstPageForTesting() const { return m_firstPage; }
    CXrcHelpWizardPage* findPageForTesting(const wxString& name) const;
    const std::vector<CProfileFormatSelectionPanelBase*>& getFormatPanelsForTesting() const {
        return m_formatPanels;
    }
    std::vector<CProfileFormatSelectionPanelBase*>
    getProfilePanelsForTesting(profile::IMediaFormat* format) const;
    graphics::components::CQualityControlGauge* getGaugeForTesting() const { return m_gauge; }
    graphics::components::CAnimationControl* getBurnerAnimationForTesting() const {
        return m_burnerAnimation;
    }
    wxTimer* getTimerForTesting() const { return m_timer.get(); }

protected:
    /// The proposed target path.
    virtual wxString getDefaultFileName() = 0;
    /// The page texts by key ("targetformat", "targetformat.description", ...).
    virtual std::map<wxString, wxString> createPageTexts() = 0;
    /// Shows a message box of `style` (wxOK or wxYES_NO with an icon) and
    /// answers its button (wxID_OK, wxID_YES, wxID_NO).
    virtual int showMessage(const wxString& text, const wxString& caption, long style);
    /// Shows the editor's save dialog; true and `chosen` set when confirmed.
    virtual bool showSaveDialog(const wxString& title, const wxString& defaultName,
                                const wxString& folder, const wxString& filter, wxFileName& chosen);

    void onPageChanged(wxWizardEvent& event) override;
    void onPageChanging(wxWizardEvent& event) override;

    const SEncodeWizardServices& services() const { return m_services; }
    CMovieEditorApp& app() const;

private:
    struct SPageLayout;
    /// The format page's next-page key of the disc road.
    static constexpr intptr_t kDiscRoadKey = 1;

    CXrcHelpWizardPage* createPage(const SPageLayout& layout, bool first);
    wxWindow* createFormatList(wxWindow* page,
                               std::vector<peru::P<profile::IMediaFormat>>& offered);
    wxWindow* createProfileList(wxWindow* page, profile::IMediaFormat* format);
    void addList(wxWindow* page, wxWindow* list);
    wxString translateText(const std::string& id, const std::string& defaultText) const;
    wxString pageText(const wxString& key) const;
    CProfileFormatSelectionPanelBase* firstTickedFormatEntry() const;
    CQualityEstimate makeQualityEstimate() const;
    peru::P<IAnvilHandler> anvil() const;
    CSkinManager& skins() const;
    /// The control `name` of any page; raises `CError` 4 when it is missing
    /// or of another kind.
    template <class T> T* control(const char* name) const {
        T* found = dynamic_cast<T*>(findControl(name));
        if (!found)
            missingControl(name);
        return found;
    }
    wxWindow* findControl(const char* name) const;
    [[noreturn]] static void missingControl(const char* name);

    void onQualityScroll(wxScrollEvent& event);
    void onSelectFileButton(wxCommandEvent& event);
    void onOpenDriveButton(wxCommandEvent& event);
    void onFormatSelected(wxCommandEvent& event);
    void onProfileSelected(wxCommandEvent& event);
    void onTimer(wxTimerEvent& event);
    void onWizardFinished(wxWizardEvent& event);
    void onHelpRequested(wxWizardEvent& event);
    void onDefaultCheckBox(wxCommandEvent& event);
    void onUpdateTvNormUI(wxUpdateUIEvent& event);
    void onUpdateServiceUI(wxUpdateUIEvent& event);
    void stopTimer();

    // The page checks (encode_wizard_checks.cpp).
    void validatePage(wxWizardEvent& event);
    void setTopRightIcon(const wxString& name);
    void chooseProfileOnLeaving(CXrcHelpWizardPage* page, bool leavingFormatPage);
    bool checkMaxDuration();
    bool checkSelectedProfile();
    bool refuseProfile();
    bool checkUploadLogin();
    bool checkDiscInDrive(int32_t drive);
    bool checkDiscCapacityAndSpace(int32_t drive);
    /// For a Blu-ray entry: refuses a show that cannot fit the disc at the lowest quality,
    /// with the menu's background movie when `withMenu`.
    bool checkBlurayFitsWith(int32_t drive, bool withMenu);
    void refuseDiscTooSmall(const SDiscTooSmall& tooSmall);
    bool checkTargetFile();
    bool refuse(const char* captionKey, const char* caption, const char* textKey, const char* text);
    void enteredTargetFilePage();
    void enteredDiscTitlePage();
    void enteredBurnerPage();

    SEncodeWizardServices m_services;
    peru::P<profile::IMediaFormat> m_selectedFormat;
    peru::P<profile::IProfile> m_selectedProfile;
    CFirstWizardPage* m_firstPage = nullptr;
    CXrcHelpWizardPage* m_qualityPage = nullptr;
    double m_duration;
    bool m_dvdChosen = false;
    bool m_blurayChosen = false;
    int32_t m_kind;
    std::vector<CProfileFormatSelectionPanelBase*> m_formatPanels;
    std::map<profile::IMediaFormat*, std::vector<CProfileFormatSelectionPanel*>> m_profilePanels;
    std::vector<peru::P<profile::IMediaFormat>> m_offeredFormats;
    std::map<wxString, wxString> m_pageTexts;
    std::unique_ptr<wxTimer> m_timer;
    int32_t m_lastStatusDrive = -1;
    graphics::components::CQualityControlGauge* m_gauge = nullptr;
    graphics::components::CAnimationControl* m_burnerAnimation = nullptr;
    int64_t m_estimatedSize = 0;
    bool m_loggedIn = false;
};

}  // namespace med
