// med/production/wizard/encode_wizard_checks.cpp: what the production wizard checks
// when the user leaves a page: the top-right icon, the chosen profile and the
// upload controls follow the choices; a format's longest movie, a profile
// that cannot produce the project, the upload title and login, the disc, its
// capacity, the temporary space and the target file can refuse.
#include "med/production/wizard/encode_wizard.h"

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>
#include <wx/panel.h>
#include <wx/statbmp.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include "med/core/localize.h"
#include "med/production/status/youtube_portal_uploader.h"
#include "med/production/wizard/page_checks.h"
#include "med/production/wizard/portal_login.h"
#include "med/production/wizard/quality_estimate.h"
#include "med/profile/i_media_parameter.h"
#include "med/shell/movie_editor_app.h"
#include "med/widgets/skin_manager.h"
#include "med/widgets/skin_manager_bitmap.h"

namespace med {

namespace {

// Decides whether the user may leave a page and carries the choices made there over to the later
// pages. validatePage picks the checks by page name; each check shows its own message and answers
// false to refuse, and one false vetoes the page change. Checks are joined with && so that the
// first refusal ends the row and the user sees one message at a time. Leaving the format or
// profile page sets the selected profile that the later checks work with, and the disc checks ask
// the burner anew each time because the disc can change between pages.
const char* const kUploadControls[] = {"ServiceTitleLabel",       "ServiceTitleEdit",
                                       "ServiceDescriptionLabel", "ServiceDescriptionEdit",
                                       "ServiceKeywordsLabel",    "ServiceKeywordsEdit"};

}  // namespace

// Always answers false, so a check can show its message and refuse in a single return statement.
bool CEncodeWizard::refuse(const char* captionKey, const char* caption, const char* textKey,
                           const char* text) {
    showMessage(localizeToWx(textKey, text), localizeToWx(captionKey, caption),
                wxOK | wxICON_ERROR);
    return false;
}

// Works on the page being left, and runs before the base class handles the change.
void CEncodeWizard::validatePage(wxWizardEvent& event) {
    auto* page = dynamic_cast<CXrcHelpWizardPage*>(event.GetPage());
    if (!page)
        return;
    // Done before the direction test, so the icon is brought up to date when going back as well.
    if (m_selectedFormat)
        setTopRightIcon(wxString::FromUTF8(m_selectedFormat->getTopRightIcon()));
    // The direction is true for forward. Going back is never refused, otherwise a user with an
    // unusable choice could not return to change it.
    if (!event.GetDirection())
        return;

    const wxString& name = page->getPageName();
    bool allowed = true;
    if (name == kFormatPage || name == kProfilePage) {
        chooseProfileOnLeaving(page, name == kFormatPage);
        // On the disc road no format is selected, so neither the duration nor the profile is
        // checked here. With a format, the duration limit is tested first, and a missing profile
        // is reported only when the limit is kept.
        if (name == kFormatPage && m_selectedFormat)
            allowed = checkMaxDuration() && (m_selectedProfile || refuseProfile());
    } else if (name == kQualityPage) {
        // Leaving the quality page repeats the profile check with the profile chosen by then,
        // which may differ from the one set on leaving the format page.
        allowed = checkSelectedProfile();
    } else if (name == kTargetFilePage) {
        // The login comes first because checkTargetFile may ask about overwriting and may create a
        // folder; a failed login leaves the disk untouched.
        allowed = checkUploadLogin() && checkTargetFile();
    } else if (name == kDiscTitlePage && !page->GetNext()) {
        const int32_t drive = getDriveIndex();
        // The menu, now chosen, puts its background movie on the disc as well.
        allowed = checkDiscInDrive(drive) && (!isMenuWanted() || checkBlurayFitsWith(drive, true));
        // The results and the remembered drive are written only after all checks have passed, so a
        // refusal here does not change them. onWizardFinished reads the two flags next.
        if (allowed) {
            m_dvdChosen = isDvdEntrySelected();
            m_blurayChosen = isBlurayEntrySelected();
            app().setLastDriveIndex(drive);
        }
    } else if (name == kBurnerPage) {
        const int32_t drive = getDriveIndex();
        // The state of the disc is settled first; asking for its capacity makes sense only when a
        // suitable one is in the drive.
        allowed = checkDiscInDrive(drive) && checkDiscCapacityAndSpace(drive);
    }
    // The veto keeps the user on the page, and onPageChanging then leaves out the base class.
    if (!allowed)
        event.Veto();
}

// An empty name puts an empty bitmap in place, so the icon of a format chosen earlier disappears.
void CEncodeWizard::setTopRightIcon(const wxString& name) {
    wxBitmap icon;
    if (!name.empty())
        icon = *skins().getBitmap(name)->getBitmap();
    // Each page can have its own "TopRightIcon" with the same id, so the search runs within each
    // page; pages without one are passed over.
    for (common::dialog::wx::CWizardPageBase* page : getPages())
        if (auto* bitmap = dynamic_cast<wxStaticBitmap*>(page->FindWindow(XRCID("TopRightIcon"))))
            bitmap->SetBitmap(icon);
}

// Runs when the format page or a profile page is left forward. Both update the profile and the way
// back; only the format page also resets the upload controls.
void CEncodeWizard::chooseProfileOnLeaving(CXrcHelpWizardPage* page, bool leavingFormatPage) {
    // The quality page is shared by all formats, so its Back button has to follow the page the
    // user really came from. On a road with both pages, leaving the profile page sets it again and
    // the last one counts.
    m_qualityPage->setPrev(page);
    if (m_selectedFormat)
        for (CProfileFormatSelectionPanel* entry : m_profilePanels[m_selectedFormat.get()])
            if (entry->isTicked()) {
                m_selectedProfile = entry->getProfile();
                break;
            }
    if (!leavingFormatPage)
        return;
    // The upload belongs to the format. Coming back to the format page and going forward again
    // therefore clears the tick and asks for a new login, even if the same format is kept.
    m_loggedIn = false;
    control<wxCheckBox>("UploadToServiceCheckBox")->SetValue(false);
    auto* uploadPanel = control<wxPanel>("UploadToServicePanel");
    auto* speedPanel = control<wxPanel>("UploadSpeedPanel");
    // Both panels are hidden first and shown again only for a portal format, so nothing remains
    // from a format chosen before.
    uploadPanel->Hide();
    speedPanel->Hide();
    if (m_selectedFormat) {
        // A format may come without parameters; the key is then empty and the upload panels stay
        // hidden.
        peru::P<profile::IMediaParameter> parameters = m_selectedFormat->getParameters();
        const wxString uploader =
            parameters ? wxString::FromUTF8(parameters->getString("portaluploaderkey", ""))
                       : wxString();
        if (uploader == "youtube") {
            uploadPanel->Show();
            speedPanel->Show();
            for (const char* controlName : kUploadControls)
                control<wxWindow>(controlName)->Show();
        }
    }
    // Hiding or showing a window does not move its neighbours; the parents have to be laid out
    // again to close or open the gap.
    uploadPanel->GetParent()->Layout();
    speedPanel->GetParent()->Layout();
}

bool CEncodeWizard::checkMaxDuration() {
    peru::P<profile::IMediaParameter> parameters = m_selectedFormat->getParameters();
    // Without parameters, or without a "maxduration" entry, the limit passed on is 0.
    const int32_t maxDuration = parameters ? parameters->getInt("maxduration", 0) : 0;
    // Holds a value only when the movie is too long: the number of minutes to name in the message.
    const std::optional<int32_t> minutes = exceededMaxDurationMinutes(maxDuration, m_duration);
    if (!minutes)
        return true;
    wxString text = localizeToWx(
        "med.CEncodeWizard.maxdurationreached.message",
        "The maximum duration of %MINUTES% minutes has been reached for this format. Please "
        "shorten your movie to use this outputformat.");
    // The number goes in after the translation has been looked up, so a translated text can put
    // the placeholder where its grammar needs it.
    text.Replace("%MINUTES%", wxString::Format("%d", *minutes));
    showMessage(text,
                localizeToWx("med.CEncodeWizard.maxdurationreached.title",
                             "Maximum duration limit reached"),
                wxOK | wxICON_ERROR);
    return false;
}

bool CEncodeWizard::checkSelectedProfile() {
    // A format without profiles, or a profile without the entries for this
    // project's aspect, would leave the quality page computing with nothing.
    if (m_selectedProfile && makeQualityEstimate().canEstimate())
        return true;
    return refuseProfile();
}

// Shared by the format page, when there is no profile at all, and the quality page, when the
// profile cannot be estimated.
bool CEncodeWizard::refuseProfile() {
    return refuse("med.CEncodeWizard.ProfileCannotProduce.Title", "Profile not usable",
                  "med.CEncodeWizard.ProfileCannotProduce.Message",
                  "The selected profile cannot produce a movie in the aspect ratio of this "
                  "project. Please choose another format or profile.");
}

// Tests the cheap conditions first, the title and then the client values, and contacts the portal
// only when both are there.
bool CEncodeWizard::checkUploadLogin() {
    // A login that succeeded is kept until the format page is left forward again, so pressing Next
    // once more, for instance after a refused file name, does not log in a second time.
    if (m_loggedIn || !isUploadWanted())
        return true;
    if (getServiceTitle().empty())
        return refuse("med.CEncodeWizard.notitle.title", "Missing title",
                      "med.CEncodeWizard.notitle.message",
                      "Please enter a valid title for the service upload.");
    // A factory from the services takes the place of the registered portal. The registered one is
    // null as long as no portal has been set for the process.
    peru::P<IPortalLogin> portal = m_services.createPortal
                                       ? m_services.createPortal()
                                       : peru::P<IPortalLogin>(createRegisteredPortalUploader());
    const SPortalClient client =
        m_services.portalClient ? *m_services.portalClient : readPortalClient();
    // Without a client no login can succeed: the person learns what is missing, not
    // that the server or the password failed.
    if (!client.isConfigured()) {
        showMessage(portalClientMissingMessage(), portalClientMissingCaption(),
                    wxOK | wxICON_ERROR);
        return false;
    }
    // The user gets the general login message below in this case too; the log is where the real
    // cause can be found.
    if (!portal)
        app().logError("video portal login: no video portal uploader is available");
    // The null test has to stand first, since the login call dereferences the portal.
    m_loggedIn = portal && logInToPortal(*portal, client);
    if (!m_loggedIn)
        return refuse("med.CEncodeWizard.servicelogininvalid.title", "Could not login",
                      "med.CEncodeWizard.servicelogininvalid.message",
                      "Can't connect to service. Either the server is not available at the "
                      "moment or you misspelled your username or password.");
    return true;
}

// Called on leaving the burner page and again at the end of the disc road, because the disc may
// have been taken out in between.
bool CEncodeWizard::checkDiscInDrive(int32_t drive) {
    // Without any burner the disc checks below would ask for a disc no drive can take.
    if (control<wxComboBox>("DriveCombo")->IsListEmpty())
        return refuse("med.CEncodeWizard.NoBurner.Title", "No burner found",
                      "med.CEncodeWizard.NoBurner.Message",
                      "No CD, DVD or Blu-ray burner was found on this computer. Please connect "
                      "a burner, or produce a file instead.");
    // State 2 is the writable disc of discStateAnimation; an empty drive (0) and a disc that
    // cannot be written (1) are both refused.
    if (isDvdEntrySelected() && anvil()->getDvdDiscState(drive) != 2)
        return refuse("med.CEncodeWizard.InvalidDisc.Title", "Disc missing",
                      "med.CEncodeWizard.InvalidDisc.Message",
                      "Please insert an empty CD/DVD disc.");
    // The DVD entry takes precedence: with it selected, the Blu-ray state is not asked for.
    if (!isDvdEntrySelected() && isBlurayEntrySelected() && anvil()->getBlurayDiscState(drive) != 2)
        return refuse("med.CEncodeWizard.InvalidDisc.Title", "Disc missing",
                      "med.CEncodeWizard.InvalidBluray.Message",
                      "Please insert an empty Blu-ray disc.");
    return true;
}

bool CEncodeWizard::checkDiscCapacityAndSpace(int32_t drive) {
    const bool dvd = isDvdEntrySelected();
    const bool bluray = isBlurayEntrySelected();
    SDiscInDrive disc;
    disc.isDvd = anvil()->isDvd(drive);
    disc.isDualLayer = anvil()->isDualLayer(drive);
    // Only a Blu-ray choice needs this state; otherwise the drive is not asked and 0 stands in.
    disc.blurayState = bluray ? anvil()->getBlurayDiscState(drive) : 0;
    if (std::optional<SDiscTooSmall> tooSmall = checkDiscCapacity(dvd, bluray, disc, m_duration)) {
        refuseDiscTooSmall(*tooSmall);
        return false;
    }
    // The menu is chosen on the next page, so the show is measured without it here; validatePage
    // measures again with the menu when the user finishes.
    if (!checkBlurayFitsWith(drive, false))
        return false;
    const wxString temporary = app().getTempFolder().GetFullPath();
    // `bluray` is passed on because the space needed depends on the kind of disc, as the message
    // says.
    if (!hasEnoughTemporarySpaceIn(temporary, bluray, m_services.freeSpace))
        return refuse("med.CEncodeWizard.FreeSpace.Title",
                      "Not enough disc space available for encoding",
                      "med.CEncodeWizard.FreeSpace.Message",
                      "Please make sure that the temp volume has at least 10GB (DVD) or (30GB "
                      "Blu-ray) of free space left.");
    return true;
}

// Answers true when there is no Blu-ray to measure, so callers need not test the kind of disc
// themselves.
bool CEncodeWizard::checkBlurayFitsWith(int32_t drive, bool withMenu) {
    if (isDvdEntrySelected() || !isBlurayEntrySelected())
        return true;
    std::optional<SDiscTooSmall> tooSmall =
        checkBlurayFits(anvil()->getFreeBytesOnDisc(drive), isBluray720(), m_duration, withMenu);
    if (tooSmall)
        refuseDiscTooSmall(*tooSmall);
    return !tooSmall;
}

// Text and number must be chosen by the same test; a filled `seconds` selects both the seconds
// message and its value.
void CEncodeWizard::refuseDiscTooSmall(const SDiscTooSmall& tooSmall) {
    // A disc that holds less than a minute names its seconds, not "0 minutes".
    wxString text =
        tooSmall.seconds.empty()
            ? localizeToWx("med.CEncodeWizard.NotEnoughSpaceOnDisc.message",
                           "Not enough space on the inserted disc available. For your disc "
                           "type (%DISCTYPE%) %DURATION% minutes are allowed.")
            : localizeToWx("med.CEncodeWizard.NotEnoughSpaceOnDisc.seconds.message",
                           "Not enough space on the inserted disc available. For your disc "
                           "type (%DISCTYPE%) %DURATION% seconds are allowed.");
    text.Replace("%DISCTYPE%", tooSmall.discType);
    text.Replace("%DURATION%", tooSmall.seconds.empty() ? tooSmall.minutes : tooSmall.seconds);
    showMessage(text,
                localizeToWx("med.CEncodeWizard.NotEnoughSpaceOnDisc.caption",
                             "Not enough space on disc"),
                wxOK | wxICON_ERROR);
}

// May change the field, ask questions and create the folder. The order matters: first a valid
// path, then the overwrite question, then the folder, and last the write test, which needs the
// folder to exist.
bool CEncodeWizard::checkTargetFile() {
    auto* edit = control<wxTextCtrl>("FileEdit");
    wxFileName path;
    const ETargetPathCheck check = checkTargetPath(edit->GetValue(), path);
    // A corrected path is put into the field but still refused below, because it is not kUsable.
    // The user sees the new name and has to go forward again to accept it.
    if (check == ETargetPathCheck::kCorrected)
        edit->SetValue(path.GetFullPath());
    if (check != ETargetPathCheck::kUsable)
        return refuse("med.CEncodeWizard.InvalidFile.Title", "Filename invalid",
                      "med.CEncodeWizard.InvalidFile.Message",
                      "The filename you have entered is invalid. Please set a valid filename.");
    // Any answer other than Yes, closing the box included, keeps the existing file and the page.
    if (path.FileExists() &&
        showMessage(localizeToWx("med.CEncodeWizard.FileExists.Message",
                                 "The file you have entered already exists. Do you want to "
                                 "overwrite it?"),
                    localizeToWx("med.CEncodeWizard.FileExists.Title", "Overwrite file"),
                    wxYES_NO | wxICON_QUESTION) != wxID_YES)
        return false;

    const wxString folder = path.GetPath(wxPATH_GET_VOLUME);
    if (!wxFileName::DirExists(folder)) {
        wxString text = localizeToWx("med.CEncodeWizard.DirNotExist.Message",
                                     "The directory \"%DIRECTORY%\" does not exist. Should it be "
                                     "created?");
        text.Replace("%DIRECTORY%", folder);
        if (showMessage(
                text,
                localizeToWx("med.CEncodeWizard.DirNotExist.Title", "Directory does not exist"),
                wxYES_NO | wxICON_QUESTION) != wxID_YES)
            return false;
        // An empty reason means success; otherwise it is the cause shown to the user.
        if (const wxString reason = makeFolderWithParents(folder); !reason.empty()) {
            wxString text = localizeToWx("med.CEncodeWizard.CantCreateDir.Message",
                                         "The directory \"%DIRECTORY%\" cannot be created: "
                                         "%REASON%.");
            text.Replace("%DIRECTORY%", folder);
            text.Replace("%REASON%", reason);
            showMessage(
                text,
                localizeToWx("med.CEncodeWizard.CantCreateDir.Title", "Error creating directory"),
                wxOK | wxICON_ERROR);
            return false;
        }
    }
    // The write test makes a file of its own: the folder is what refuses.
    if (const wxString reason = whyFolderCannotBeWritten(folder); !reason.empty()) {
        wxString text = localizeToWx("med.CEncodeWizard.CantWriteFile.Message",
                                     "The file \"%FILE%\" cannot be written in the folder "
                                     "\"%DIRECTORY%\": %REASON%.");
        // The file name without its folder, because the message names the folder separately.
        text.Replace("%FILE%", path.GetFullName());
        text.Replace("%DIRECTORY%", folder);
        text.Replace("%REASON%", reason);
        showMessage(text,
                    localizeToWx("med.CEncodeWizard.CantWriteFile.Title", "Cannot write the file"),
                    wxOK | wxICON_ERROR);
        return false;
    }
    return true;
}

}  // namespace med
