// The burning wrapper's entry object and drives over virtual drives.
#include "common/anvil/wx/anvil.h"

#include <gtest/gtest.h>

#include "anvil_fixture.h"
#include "peru/localize.h"
#include "peru/wxutil/wx_string.h"

namespace {

using common::anvil::wx::CAnvil;
using dskb2_test::CVirtualDrives;

wxString wx(const std::string& text) { return wxString::FromUTF8(text); }

TEST(CAnvilTest, ListsDrivesAndRefusesIndexesOutsideTheList) {
    CVirtualDrives drives;
    drives.addThree();
    auto anvil = peru::newObject<CAnvil>();
    EXPECT_FALSE(anvil->hasEnumeratedDrives());
    ASSERT_EQ(3, anvil->getDriveCount());
    EXPECT_TRUE(anvil->hasEnumeratedDrives());
    EXPECT_FALSE(anvil->getDrive(-1));
    EXPECT_FALSE(anvil->getDrive(3));
    EXPECT_EQ(wx(drives.drive("a-bd")), anvil->getDrive(0)->getPath());
    EXPECT_EQ(wx(drives.drive("c-dvdr")), anvil->getDrive(2)->getDevicePath());
    EXPECT_EQ("Drive " + wx(drives.drive("b-dvdrw")) + " [Virtual DVD-RW]",
              anvil->getDrive(1)->getDisplayName());
}

TEST(CAnvilTest, FindsADriveByPathInOtherLetterCase) {
    CVirtualDrives drives;
    drives.addThree();
    auto anvil = peru::newObject<CAnvil>();
    const peru::P<common::anvil::wx::IDrive> found =
        anvil->findDrive(wx(drives.drive("b-dvdrw")).Upper());
    ASSERT_TRUE(found);
    EXPECT_EQ(anvil->getDrive(1).get(), found.get());
    EXPECT_FALSE(anvil->findDrive("/no/such/drive"));
}

TEST(CAnvilTest, DisplayNameFollowsItsTranslation) {
    CVirtualDrives drives;
    drives.addThree();
    const peru::P<peru::IStringLocalizer>& localizer = peru::getStringLocalizer();
    localizer->setText("common.anvil.wx.CAnvilDrive.DisplayName", "Laufwerk %DRIVEPATH%");
    auto anvil = peru::newObject<CAnvil>();
    const wxString shown = anvil->getDrive(0)->getDisplayName();
    localizer->setText("common.anvil.wx.CAnvilDrive.DisplayName", peru::String(peru::SNull()));
    EXPECT_EQ("Laufwerk " + wx(drives.drive("a-bd")), shown);
}

TEST(CAnvilTest, ErrorTextsCoverEveryLibraryCode) {
    const struct {
        int32_t code;
        const char* text;
    } cases[] = {
        {0, "No error occurred."},
        {2, "The requested API version is not supported by the DSKB component."},
        {18, "There is no disc in the drive."},
        {34, "Error reading input data."},
        {40, "The source disc is lost."},
        {41, "Unknown error 41."},
        {123, "Unknown error 123."},
        {-1, "Unknown error -1."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(wxString(c.text), common::anvil::wx::errorTextOf(c.code)) << c.code;
    for (int32_t code = 0; code <= 40; ++code)
        EXPECT_FALSE(common::anvil::wx::errorTextOf(code).StartsWith("Unknown")) << code;
}

TEST(CAnvilTest, ErrorTextIsTheLibrarysLastError) {
    CVirtualDrives drives;
    drives.add({"empty", "No disc", 0, 4096, {}});
    auto anvil = peru::newObject<CAnvil>();
    ASSERT_EQ(1, anvil->getDriveCount());
    EXPECT_FALSE(anvil->getDrive(0)->openDisc());
    EXPECT_EQ("There is no disc in the drive.", anvil->getErrorText());
}

TEST(CAnvilTest, ClosedDrivesOpenTheirDiscAgain) {
    CVirtualDrives drives;
    drives.addThree();
    auto anvil = peru::newObject<CAnvil>();
    const peru::P<common::anvil::wx::IDrive> drive = anvil->getDrive(0);
    const peru::P<common::anvil::wx::IDisc> disc = drive->openDisc();
    ASSERT_TRUE(disc);
    EXPECT_EQ(disc.get(), drive->openDisc().get());
    anvil->closeDrives();
    const peru::P<common::anvil::wx::IDisc> reopened = drive->openDisc();
    ASSERT_TRUE(reopened);
    EXPECT_NE(disc.get(), reopened.get());
    EXPECT_TRUE(drive->openTray());
    EXPECT_TRUE(drive->closeTray());
}

}  // namespace
