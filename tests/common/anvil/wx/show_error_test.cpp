// The error box of the burning wrapper, with the box function replaced so
// that the headless run sees its text, title and style.
#include <gtest/gtest.h>
#include <wx/defs.h>

#include "common/anvil/wx/anvil.h"
#include "platform/dskb/virtual_drives.h"
#include "support/gui_app.h"

namespace {

using CAnvilShowErrorTest = lumi_test::CGuiTest;

TEST_F(CAnvilShowErrorTest, ShowsTheLastErrorInAnOkBox) {
    dskb2_test::CVirtualDrives drives;
    drives.add({"empty", "No disc", 0, 4096, {}});
    wxString shownText;
    wxString shownTitle;
    long shownStyle = 0;
    common::anvil::wx::CAnvil::setMessageBoxForTesting(
        [&](const wxString& text, const wxString& title, long style) {
            shownText = text;
            shownTitle = title;
            shownStyle = style;
        });
    auto anvil = peru::newObject<common::anvil::wx::CAnvil>();
    ASSERT_EQ(1, anvil->getDriveCount());
    EXPECT_FALSE(anvil->getDrive(0)->openDisc());
    anvil->showError();
    EXPECT_EQ("There is no disc in the drive.", shownText);
    EXPECT_EQ("Error", shownTitle);
    EXPECT_EQ(wxOK | wxCENTRE, shownStyle);
}

}  // namespace
