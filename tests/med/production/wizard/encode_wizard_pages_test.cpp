// The production wizard's quality, burner and TV-system pages under Xvfb:
// what the quality page shows against the estimate it is made of, the disc
// poll with a scripted disc writer, the speed list and the TV system taken
// from the user's country.
#include "med/production/wizard/encode_wizard.h"

#include <chrono>

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/radiobut.h>
#include <wx/slider.h>
#include <wx/stattext.h>
#include <wx/timer.h>

#include "graphics/components/animation_control.h"
#include "graphics/components/quality_control_gauge.h"
#include "med/production/disc/anvil_handler.h"
#include "med/production/encode_wizard_fixture.h"
#include "med/production/wizard/quality_estimate.h"
#include "peru/win32/os/country_code.h"
#include "platform/dskb/virtual_drives.h"
#include "support/main_loop.h"

namespace med_test {
namespace {

// The expected texts are computed from a second estimate built with the same profile, length and
// TV norm as the wizard's own. The test therefore checks that the page passes the right values on,
// not that the estimate itself is right.
TEST_F(CEncodeWizardTest, QualityPageShowsTheEstimate) {
    make(2);
    ASSERT_TRUE(leave(med::CEncodeWizard::kFormatPage));
    // Built only after the format page has been left, because it needs the profile selected there.
    med::CQualityEstimate estimate(wizard->getSelectedProfile().get(), 1, 60, app->getVideoNorm());
    ASSERT_TRUE(estimate.canEstimate());
    auto* slider = find<wxSlider>("QualitySlider");
    for (int position : {0, 50, 100}) {
        slider->SetValue(position);
        // wxSlider::SetValue() sends no event, so the scroll event a drag would cause is made by
        // hand. Without it the labels would keep the figures of the previous position.
        wxScrollEvent scroll(wxEVT_SCROLL_THUMBTRACK, slider->GetId(), position);
        scroll.SetEventObject(slider);
        slider->GetEventHandler()->ProcessEvent(scroll);
        const double q = position / 100.0;
        const double sizeMb = estimate.estimateFileSizeMb(q);
        EXPECT_EQ(find<wxStaticText>("SizeLabel")->GetLabel(), med::formatFileSizeLabel(sizeMb))
            << position;
        EXPECT_EQ(wizard->getEstimatedFileSize(), med::megabytesToBytes(sizeMb)) << position;
        // The gauge's value is scaled to its own maximum, so the maximum is read from the gauge
        // and not assumed.
        const int maximum = wizard->getGaugeForTesting()->getMaximum();
        EXPECT_EQ(wizard->getGaugeForTesting()->getValue(), med::qualityGaugeValue(maximum, q));
        // The size is turned from megabytes into kilobytes and divided by a rate: 10 MB gives
        // 10240 / 8.125, about 1260, here and 10240 / 96, about 107, for the fifth label.
        EXPECT_EQ(find<wxStaticText>("SpeedLabel1")->GetLabel(),
                  med::formatEstimatedTime(sizeMb * 1024 / 8.125));
        EXPECT_EQ(find<wxStaticText>("SpeedLabel5")->GetLabel(),
                  med::formatEstimatedTime(sizeMb * 1024 / 96));
    }
    // The loop ended at position 100, and 100 / 100.0 is 1.0.
    EXPECT_DOUBLE_EQ(wizard->getQuality(), 1.0);
    ASSERT_TRUE(wizard->getBitrateResult());
    EXPECT_TRUE(find<wxWindow>("UploadSpeedPanel")->IsShown()) << "a portal format";
}

TEST_F(CEncodeWizardTest, TheCalculatorCountsFramesOfTheTvNorm) {
    struct SCase {
        int norm;
        int64_t frames;
    };
    // With a length of 60 seconds, norm 1 counts 25 frames a second, 60 * 25 = 1500. Norm 2 counts
    // 30000/1001 a second, which makes 1798.2 and is cut to 1798.
    for (const SCase& c : {SCase{2, 1798}, SCase{1, 1500}}) {
        app->setVideoNorm(c.norm);
        make(1, 60);
        EXPECT_EQ(wizard->createBitrateCalculator()->getFrameCountForTesting(), c.frames)
            << "norm " << c.norm;
        wizard->Destroy();
        wizard = nullptr;
    }
}

TEST_F(CEncodeWizardTest, TheBurnerPageListsADriveConnectedWhileTheWizardIsOpen) {
    dskb2_test::CVirtualDrives drives;
    drives.add({"b-dvdrw", "Virtual DVD-RW", 7, 4700372992, {"1", "2"}});
    // The real handler takes the place of the scripted one and has to be set before make(), so
    // that the wizard is built with it.
    realAnvil = peru::newObject<med::CAnvilHandler>();
    make(3);
    enter(med::CEncodeWizard::kBurnerPage);
    auto* combo = find<wxComboBox>("DriveCombo");
    // A drive's display name holds its path and its name.
    const auto names = [](const wxString& text, const char* name) {
        return text.Contains(name);
    };
    ASSERT_EQ(combo->GetCount(), 1u);
    EXPECT_TRUE(names(combo->GetStringSelection(), "Virtual DVD-RW"));

    // Connected while the wizard is open, one of them broken; the page is shown again.
    drives.add({"a-bd", "Virtual BD-RE", 14, 25025314816, {"2"}});
    // The XML breaks off inside an attribute and cannot be parsed. Such a drive must be left out
    // of the list without hiding the others, hence two entries below and not three.
    drives.writeDriveXml("c-broken", "<drive name=\"Cut\" capacity=");
    ASSERT_TRUE(leave(med::CEncodeWizard::kBurnerPage, false));
    enter(med::CEncodeWizard::kBurnerPage);
    ASSERT_EQ(combo->GetCount(), 2u);
    EXPECT_TRUE(names(combo->GetString(0), "Virtual BD-RE")) << combo->GetString(0);
    EXPECT_TRUE(names(combo->GetString(1), "Virtual DVD-RW")) << combo->GetString(1);
    // The new drive sorts in front, so the chosen one moved from index 0 to index 1. The selection
    // has to be carried over by drive; keeping the index would silently switch to the BD-RE.
    EXPECT_TRUE(names(combo->GetStringSelection(), "Virtual DVD-RW"))
        << "the chosen drive stays chosen";
    const std::string log(realAnvil->getLogText().utf8_str());
    EXPECT_NE(std::string::npos, log.find("c-broken")) << log;
    // Destroyed here because the virtual drives are local to this test and are gone once its body
    // ends.
    wizard->Destroy();
    wizard = nullptr;
}

TEST_F(CEncodeWizardTest, BurnerPageFollowsTheDisc) {
    // One state per drive, in the order of the drive list.
    anvil->dvdStates = {0, 0};
    app->setLastDriveIndex(5);
    make(3);
    enter(med::CEncodeWizard::kBurnerPage);
    auto* drives = find<wxComboBox>("DriveCombo");
    auto* speeds = find<wxComboBox>("SpeedCombo");
    ASSERT_EQ(drives->GetCount(), 2u);
    EXPECT_EQ(drives->GetSelection(), 0) << "a stored drive beyond the list";
    EXPECT_TRUE(wizard->getTimerForTesting()->IsRunning());
    EXPECT_EQ(wizard->getTimerForTesting()->GetInterval(), 500);
    graphics::components::CAnimationControl* animation = wizard->getBurnerAnimationForTesting();
    // Animations are compared by address, which relies on the skins returning the same object for
    // the same name and size.
    EXPECT_EQ(animation->getAnimation().get(), skins->getAnimation("insert_disc.anm", 100).get());
    EXPECT_EQ(animation->getAnimationSize(), wxSize(120, 120)) << "its pictures' own size";
    EXPECT_GE(animation->GetMinSize().x, 120);
    EXPECT_FALSE(speeds->IsEnabled());

    // A blank DVD goes in: the next poll shows it.
    anvil->dvdStates = {2, 0};
    const auto inserted = std::chrono::steady_clock::now();
    const auto burnDone = skins->getAnimation("burndone.anm", 100);
    EXPECT_TRUE(peru::testing::runMainLoopUntil(
        [&] { return animation->getAnimation().get() == burnDone.get(); },
        std::chrono::milliseconds(1500)));
    // The timer fires every 500 ms, so a disc is seen after 500 ms at worst, and 200 ms are left
    // for slack. The wait above is longer, so that a slow poll fails here with its measured time.
    EXPECT_LE(std::chrono::steady_clock::now() - inserted, std::chrono::milliseconds(700));
    // The automatic entry comes first, followed by the three speeds of the disc. A speed's index
    // is therefore one higher than its place among the disc's own speeds.
    ASSERT_EQ(speeds->GetCount(), 4u);
    EXPECT_EQ(speeds->GetString(0), "automatic");
    EXPECT_EQ(speeds->GetString(1), "4.0x");
    EXPECT_EQ(speeds->GetString(3), "16.0x");
    EXPECT_TRUE(speeds->IsEnabled());
    EXPECT_EQ(wizard->getBurnSpeed(), -1) << "automatic";
    speeds->SetSelection(2);
    EXPECT_EQ(wizard->getBurnSpeed(), 8);
    // An empty selection must give the same -1 as the automatic entry and not be used as an index.
    speeds->SetSelection(wxNOT_FOUND);
    EXPECT_EQ(wizard->getBurnSpeed(), -1) << "no selection";

    // A pressed DVD in the other drive.
    anvil->dvdStates = {2, 1};
    drives->SetSelection(1);
    // Setting the selection in code sends no event, so the status is refreshed directly instead of
    // waiting for the next poll.
    wizard->updateDiscStatus();
    EXPECT_EQ(animation->getAnimation().get(), skins->getAnimation("burnfailed.anm", 100).get());
    EXPECT_FALSE(speeds->IsEnabled());

    wxCommandEvent open(wxEVT_BUTTON, XRCID("OpenDriveButton"));
    find<wxWindow>("OpenDriveButton")->GetEventHandler()->ProcessEvent(open);
    // The tray that opens is that of the drive selected in the combo box, index 1, not the first
    // one.
    EXPECT_EQ(anvil->openedTrays, std::vector<int32_t>{1});

    // Leaving the page stops the poll.
    enter(med::CEncodeWizard::kDiscTitlePage);
    EXPECT_FALSE(wizard->getTimerForTesting()->IsRunning());
}

TEST_F(CEncodeWizardTest, WithoutDrivesTheInsertAnimationShows) {
    anvil->drives.clear();
    make(3);
    enter(med::CEncodeWizard::kBurnerPage);
    // With no drive the index is -1, so it must be checked before it is used to look up a drive.
    EXPECT_EQ(wizard->getDriveIndex(), -1);
    EXPECT_EQ(wizard->getBurnerAnimationForTesting()->getAnimation().get(),
              skins->getAnimation("insert_disc.anm", 100).get());
    EXPECT_EQ(find<wxComboBox>("SpeedCombo")->GetCount(), 1u);
}

TEST_F(CEncodeWizardTest, TvSystemFromTheUsersCountry) {
    // Set before make(), because the default box starts ticked and the TV system is worked out
    // while the wizard is built.
    peru::win32::os::setUserCountryCodeForTesting(81);
    make(3);
    EXPECT_TRUE(find<wxCheckBox>("DefaultCheckBox")->GetValue());
    EXPECT_FALSE(wizard->isPal());
    EXPECT_TRUE(find<wxRadioButton>("NtscRadio")->GetValue());

    // Asks the wizard's update handler directly instead of waiting for idle time. A handler that
    // never calls Enable() leaves GetSetEnabled() false, and the control then counts as enabled.
    auto updated = [this](const char* name) {
        wxUpdateUIEvent update(XRCID(name));
        update.SetEventObject(find<wxWindow>(name));
        wizard->ProcessWindowEvent(update);
        return !update.GetSetEnabled() || update.GetEnabled();
    };
    // While the default box is ticked the country decides, so the radio buttons are locked.
    // Unticking the box releases both.
    EXPECT_FALSE(updated("PalRadio"));
    find<wxCheckBox>("DefaultCheckBox")->SetValue(false);
    EXPECT_TRUE(updated("PalRadio"));
    EXPECT_TRUE(updated("NtscRadio"));

    peru::win32::os::setUserCountryCodeForTesting(49);
    find<wxCheckBox>("DefaultCheckBox")->SetValue(true);
    // SetValue() on a check box sends no event either. The handler reads the country again when
    // the box is ticked, which turns NTSC for 81 into PAL for 49.
    wxCommandEvent ticked(wxEVT_CHECKBOX, XRCID("DefaultCheckBox"));
    ticked.SetInt(1);
    wizard->ProcessWindowEvent(ticked);
    EXPECT_TRUE(wizard->isPal());
    // The country code is set through a free function and not through the fixture, so it is put
    // back for the tests that follow.
    peru::win32::os::setUserCountryCodeForTesting(-1);
}

}  // namespace
}  // namespace med_test
