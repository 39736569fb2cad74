// med/production/wizard/encode_wizard_pages.cpp: the production wizard's quality page
// (size, gauge, upload times) and burner page (drives, the disc poll, speeds
// and the insert texts).
#include "med/production/wizard/encode_wizard.h"

#include <wx/combobox.h>
#include <wx/panel.h>
#include <wx/slider.h>
#include <wx/stattext.h>
#include <wx/timer.h>

#include "graphics/components/animation_control.h"
#include "graphics/components/quality_control_gauge.h"
#include "med/core/localize.h"
#include "med/production/wizard/burner_choices.h"
#include "med/production/wizard/quality_estimate.h"
#include "med/production/wizard/target_file_names.h"
#include "med/shell/movie_editor_app.h"
#include "med/widgets/skin_manager.h"

namespace med {

namespace {

/// A "SpeedCombo" entry's write speed; -1 for "automatic".
class CSpeedComboClientData : public wxClientData {
public:
    explicit CSpeedComboClientData(double speed) : m_speed(speed) {}
    double getSpeed() const { return m_speed; }

private:
    double m_speed;
};

}  // namespace

// Built anew on each call from the current profile, aspect ratio, duration and video norm, so no
// result outlives a changed selection. The profile pointer is null while a disc entry is chosen.
CQualityEstimate CEncodeWizard::makeQualityEstimate() const {
    return CQualityEstimate(m_selectedProfile.get(), app().getAspectRatio(), m_duration,
                            app().getVideoNorm());
}

peru::P<profile::IVideoAspect> CEncodeWizard::getVideoAspect() const {
    return makeQualityEstimate().getVideoAspect();
}

peru::P<CBitrateCalculator> CEncodeWizard::createBitrateCalculator() const {
    return makeQualityEstimate().createBitrateCalculator();
}

// Takes the quality as an argument, so a size can be asked for without moving the slider;
// computeBitrate reads the page's current quality instead.
double CEncodeWizard::estimateFileSizeMb(double q) const {
    return makeQualityEstimate().estimateFileSizeMb(q);
}

peru::P<CBitrateCalculatorResult> CEncodeWizard::computeBitrate() const {
    return makeQualityEstimate().computeBitrate(getQuality());
}

// Reads the quality once and derives size, gauge and upload times from it, so they agree with each
// other. A negative size marks a profile that cannot produce the project: the gauge drops to 0 and
// the times show "-".
void CEncodeWizard::updateQualityPage() {
    const double q = getQuality();
    const CQualityEstimate estimate = makeQualityEstimate();
    const double sizeMb = estimate.estimateFileSizeMb(q);
    auto* sizeLabel = control<wxStaticText>("SizeLabel");
    const wxString sizeText = formatFileSizeLabel(sizeMb);
    // A profile that cannot produce the project has no size; the page then
    // refuses Next, so nothing reads a made-up estimate.
    m_estimatedSize = sizeMb < 0 ? 0 : megabytesToBytes(sizeMb);
    // Kilobytes divided by kilobytes per second gives seconds: 700 MB is 716800 KB, which at 128
    // KB/s takes 5600 s.
    const double sizeKb = sizeMb * 1024;
    estimate.computeBitrate(q);
    m_gauge->setValue(sizeMb < 0 ? 0 : qualityGaugeValue(m_gauge->getMaximum(), q));
    for (size_t i = 0; i < kUploadKilobytesPerSecond.size(); ++i) {
        // Label names count from 1, so index 0 fills "SpeedLabel1"; the page needs one such label
        // for each entry of the rate table.
        const std::string name = "SpeedLabel" + std::to_string(i + 1);
        control<wxStaticText>(name.c_str())
            ->SetLabel(sizeMb < 0 ? wxString("-")
                                  : formatEstimatedTime(sizeKb / kUploadKilobytesPerSecond[i]));
    }
    control<wxPanel>("UploadSpeedPanel")->Layout();
    // Setting the label only on a change spares needless repaints while the slider is dragged.
    if (sizeLabel->GetLabel() != sizeText)
        sizeLabel->SetLabel(sizeText);
    sizeLabel->GetParent()->Layout();
}

void CEncodeWizard::onQualityScroll(wxScrollEvent&) { updateQualityPage(); }

void CEncodeWizard::enteredBurnerPage() {
    auto* drives = control<wxComboBox>("DriveCombo");
    // A drive connected since the last visit is listed; the chosen one stays chosen.
    const wxString chosen = drives->GetStringSelection();
    anvil()->rescanDrives();
    const wxArrayString names = anvil()->getDriveNames();
    drives->Set(names);
    const int32_t drive =
        initialDriveSelection(app().getLastDriveIndex(), static_cast<int32_t>(names.size()));
    // Matched by name, not index, because a rescan can shift positions: a drive at index 1 may be
    // at 2 once another is listed before it. If it is gone, the remembered drive index decides.
    if (!chosen.empty() && names.Index(chosen) != wxNOT_FOUND)
        drives->SetStringSelection(chosen);
    else if (drive >= 0)
        drives->SetStringSelection(names[drive]);
    // -2 cannot equal any result of GetSelection, which is -1 when nothing is selected, so the
    // next update refreshes even without a drive.
    m_lastStatusDrive = -2;  // the list is new: the status and speeds are shown afresh
    if (!m_timer->IsRunning())
        m_timer->Start(500);
    // Shows the status at once instead of after the first 500 ms tick.
    updateDiscStatus();
}

void CEncodeWizard::onTimer(wxTimerEvent&) { updateDiscStatus(); }

// Runs on every timer tick, so it returns quietly when the animation or the drive box does not
// exist.
void CEncodeWizard::updateDiscStatus() {
    auto* drives = dynamic_cast<wxComboBox*>(FindWindow(XRCID("DriveCombo")));
    if (!m_burnerAnimation || !drives)
        return;
    // The position in the box serves as the drive number, so the box must keep the order of
    // getDriveNames.
    const int32_t drive = drives->GetSelection();
    int32_t state = 0;
    if (isDvdEntrySelected())
        state = anvil()->getDvdDiscState(drive);
    else if (isBlurayEntrySelected())
        state = anvil()->getBlurayDiscState(drive);
    peru::P<graphics::animation::IAnimation> animation;
    if (const char* name = discStateAnimation(state))
        animation = skins().getAnimation(name, 100);
    // Without this test each tick would restart the animation and refill the speeds, throwing the
    // user's choice back to automatic. Animations are compared by address, which works as long as
    // the skin manager returns the same object for the same name.
    if (animation.get() != m_burnerAnimation->getAnimation().get() || drive != m_lastStatusDrive) {
        m_burnerAnimation->setAnimation(animation);
        // At the size its pictures are drawn for, not stretched over the page's room.
        if (animation)
            m_burnerAnimation->setAnimationSize(
                wxSize(animation->getWidth(), animation->getHeight()));
        m_burnerAnimation->start();
        fillSpeedCombo(drive);
        m_lastStatusDrive = drive;
    }
}

void CEncodeWizard::fillSpeedCombo(int32_t drive) {
    auto* speeds = control<wxComboBox>("SpeedCombo");
    speeds->Clear();
    // The combo box owns the client data objects and deletes them on Clear. Automatic stays at
    // index 0 and is selected before the drive's speeds are appended.
    speeds->Insert(localizeToWx("med.CEncodeWizard.automaticspeed", "automatic"), 0,
                   new CSpeedComboClientData(-1));
    speeds->SetSelection(0);
    for (double speed : anvil()->getWriteSpeeds(drive))
        speeds->Append(formatWriteSpeed(speed), new CSpeedComboClientData(speed));
    // Includes the automatic entry, so a drive reporting three speeds gives 4.
    const int32_t count = static_cast<int32_t>(speeds->GetCount());
    if (isDvdEntrySelected())
        speeds->Enable(isSpeedChoiceEnabled(count, anvil()->getDvdDiscState(drive)));
    else if (isBlurayEntrySelected())
        speeds->Enable(isSpeedChoiceEnabled(count, anvil()->getBlurayDiscState(drive)));
}

// Yields -1, the same value as the automatic entry, when nothing is selected or the entry has no
// speed data.
double CEncodeWizard::getBurnSpeed() const {
    auto* speeds = control<wxComboBox>("SpeedCombo");
    const int selection = speeds->GetSelection();
    if (selection == wxNOT_FOUND)
        return -1;
    auto* data = dynamic_cast<CSpeedComboClientData*>(speeds->GetClientObject(selection));
    return data ? data->getSpeed() : -1;
}

void CEncodeWizard::onOpenDriveButton(wxCommandEvent&) {
    anvil()->openTray(control<wxComboBox>("DriveCombo")->GetSelection());
}

// Chooses by the ticked format entry, so the ticks must be current when this is called. With no
// disc entry ticked the texts stay as they are.
void CEncodeWizard::updateInsertDiscLabels() {
    auto* insert = control<wxStaticText>("PleaseInsertLabel");
    auto* nonEmpty = control<wxStaticText>("NonEmptyLabel");
    if (isDvdEntrySelected()) {
        insert->SetLabel(localizeToWx(
            "med.CEncodeWizard.insertemptydvd",
            "Please insert an empty DVD-R, DVD-RW, DVD+R, DVD+RW, DVD+R DL (Double Layer), "
            "DVD-R DL (Double Layer) or DVD-RAM."));
        nonEmpty->SetLabel(localizeToWx("med.CEncodeWizard.insertemptydvd.rw",
                                        "You can also insert a non-empty DVD-RW, DVD+RW or "
                                        "DVD-RAM, which will be erased automatically."));
    } else if (isBlurayEntrySelected()) {
        insert->SetLabel(localizeToWx("med.CEncodeWizard.insertemptybluray",
                                      "Please insert an empty BD-R or BD-R DL (Double Layer)"));
        nonEmpty->SetLabel(localizeToWx("med.CEncodeWizard.insertemptybluray.rw",
                                        "You can also insert a non-empty BD-RE or BD-RE DL "
                                        "(Double Layer), which will be erased automatically."));
    }
    // Wrap breaks the text that is set at that moment, so it has to follow SetLabel.
    insert->Wrap(400);
    nonEmpty->Wrap(400);
}

}  // namespace med
