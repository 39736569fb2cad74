// The About dialog: header, credits, the picture of the day and Close.
#include "common/dialog/wx/about_dialog.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/hyperlink.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "common/dialog/wx/built_in_pictures.h"
#include "support/gui_app.h"

namespace {

using namespace common::dialog::wx;

/// Opens the dialog's parts to the test.
class CInspectedAboutDialog : public CAboutDialog {
public:
    using CAboutDialog::CAboutDialog;
    using CAboutDialogBase::m_credits;
    using CAboutDialogBase::m_nameLabel;
    using CAboutDialogBase::m_noticeLabel;
};

// Sizes and the presence of alpha are compared first. Both later comparisons read as many bytes
// from the second image as from the first, and GetAlpha has no data to give for an image without
// alpha.
bool samePixels(const wxBitmap& a, const wxBitmap& b) {
    const wxImage x = a.ConvertToImage();
    const wxImage y = b.ConvertToImage();
    if (x.GetSize() != y.GetSize() || x.HasAlpha() != y.HasAlpha())
        return false;
    // Colour takes three bytes per pixel and alpha one, in separate arrays. A 2 x 1 picture has 6
    // colour bytes and 2 alpha bytes.
    const size_t pixels = size_t(x.GetWidth()) * x.GetHeight();
    return std::equal(x.GetData(), x.GetData() + pixels * 3, y.GetData()) &&
           (!x.HasAlpha() || std::equal(x.GetAlpha(), x.GetAlpha() + pixels, y.GetAlpha()));
}

class CAboutDialogTest : public lumi_test::CGuiTest {
protected:
    // The pointer is null when a test has already destroyed its dialog or never made one.
    void TearDown() override {
        if (m_dialog)
            m_dialog->Destroy();
    }

    /// Makes the dialog as the main window does and runs it on the date;
    /// the Close button is pressed from inside the modal loop.
    int runOn(int month, int day, const wxBitmap& bitmap = wxNullBitmap) {
        m_dialog = new CInspectedAboutDialog(nullptr, bitmap, "Notice text", "Lumivista", "3.0.1",
                                             "https://maker.invalid/");
        m_dialog->addFfmpegCredit("Lumivista");
        // Fixes the date, so that the outcome does not depend on the day the tests run.
        m_dialog->setTodayForTesting(month, day);
        // The call is queued and runs once the modal loop inside run handles events. It has to be
        // queued beforehand, because run does not return until the dialog is closed.
        m_dialog->CallAfter([this] {
            wxWindow* close = m_dialog->FindWindow(wxID_OK);
            wxCommandEvent click(wxEVT_BUTTON, wxID_OK);
            // A real click names its button as the source, so the made-up event does too.
            click.SetEventObject(close);
            close->GetEventHandler()->ProcessEvent(click);
        });
        return m_dialog->run();
    }

    // Borrows the last item of the credits' sizer. At least one credit must exist, since the
    // unsigned count minus one would wrap around at zero.
    wxSizerItem* lastCredit() {
        wxSizer* credits = m_dialog->m_credits->GetSizer();
        return credits->GetItem(credits->GetItemCount() - 1);
    }

    CInspectedAboutDialog* m_dialog = nullptr;
};

TEST_F(CAboutDialogTest, PictureOfTheDayEndsTheCredits) {
    struct SCase {
        int month, day, picture;
    } cases[] = {{1, 2, 0}, {2, 16, 1}, {3, 9, 2}, {8, 28, 3}};
    // A new dialog for each date, so no picture from an earlier one can be found at the end of the
    // credits.
    for (const SCase& c : cases) {
        ASSERT_EQ(runOn(c.month, c.day), wxID_OK);
        // Null when the last credit is a group with a link, because such an item holds a sizer and
        // no window.
        auto* shown = dynamic_cast<wxStaticBitmap*>(lastCredit()->GetWindow());
        ASSERT_NE(shown, nullptr) << c.month << "/" << c.day;
        // A fade of 0 leaves the alpha limit at 255, so the expected picture keeps the alpha of
        // its pixel data.
        EXPECT_TRUE(samePixels(shown->GetBitmap(),
                               makeBuiltInPicture(kDatedPictureWidth, kDatedPictureHeight, 0,
                                                  datedPicturePixels(c.picture))))
            << "picture " << c.picture;
        m_dialog->Destroy();
        // Without this TearDown would destroy the same dialog again.
        m_dialog = nullptr;
    }
}

// The tenth of March is the day after one of the dated pictures, so this also shows that a picture
// does not last beyond its date.
TEST_F(CAboutDialogTest, OtherDaysEndWithTheFfmpegLink) {
    ASSERT_EQ(runOn(3, 10), wxID_OK);
    wxSizer* group = lastCredit()->GetSizer();
    ASSERT_NE(group, nullptr);
    // The cast picks the overload that takes an index. A plain 0 could also be a null pointer to a
    // window or a sizer.
    auto* caption = dynamic_cast<wxStaticText*>(group->GetItem(size_t(0))->GetWindow());
    auto* link = dynamic_cast<wxHyperlinkCtrl*>(group->GetItem(size_t(1))->GetWindow());
    ASSERT_TRUE(caption && link);
    EXPECT_EQ(caption->GetLabel(), "ffmpeg");
    EXPECT_EQ(link->GetURL(), "https://ffmpeg.org/");

    // The credits in order: the maker, wxWidgets, the FFmpeg notice, ffmpeg.
    wxSizer* credits = m_dialog->m_credits->GetSizer();
    ASSERT_EQ(credits->GetItemCount(), 4u);
    // Works for credits made as a group of caption and link. The notice at index 2 is a single
    // text and is read directly.
    auto linkOf = [&](size_t index) {
        return dynamic_cast<wxHyperlinkCtrl*>(
            credits->GetItem(index)->GetSizer()->GetItem(size_t(1))->GetWindow());
    };
    EXPECT_EQ(linkOf(0)->GetURL(), "https://maker.invalid/");
    EXPECT_EQ(linkOf(1)->GetURL(), "https://www.wxwidgets.org/");
    auto* notice = dynamic_cast<wxStaticText*>(credits->GetItem(size_t(2))->GetWindow());
    ASSERT_NE(notice, nullptr);
    // A copy, since Replace changes the string it counts in. The name passed to addFfmpegCredit
    // must have been put in at two places.
    wxString text = notice->GetLabel();
    EXPECT_EQ(text.Replace("Lumivista", ""), 2) << "every %APPNAME% replaced";
    EXPECT_EQ(text.Find("%APPNAME%"), wxNOT_FOUND);
    EXPECT_NE(text.Find("FFmpeg"), wxNOT_FOUND);
}

// The width follows the header bitmap, 320 here, and is 400 when there is none.
TEST_F(CAboutDialogTest, HeaderShowsNameVersionAndSizesToTheBitmap) {
    ASSERT_EQ(runOn(3, 10), wxID_OK);
    EXPECT_EQ(m_dialog->m_nameLabel->GetLabel(), "Lumivista, v3.0.1");
    EXPECT_EQ(m_dialog->m_noticeLabel->GetLabel(), "Notice text");
    EXPECT_EQ(m_dialog->GetSize().x, 400);
    EXPECT_EQ(m_dialog->GetTitle(), "About");
    EXPECT_EQ(m_dialog->FindWindow(wxID_OK)->GetLabel(), "Close");
    // runOn overwrites the pointer, so the first dialog has to be destroyed while it is still
    // known.
    m_dialog->Destroy();

    ASSERT_EQ(runOn(3, 10, wxBitmap(320, 40)), wxID_OK);
    EXPECT_EQ(m_dialog->GetSize().x, 320);
}

// The dialog is not run here: the constructor alone already creates the maker's credit, and the
// address is left out of its arguments.
TEST_F(CAboutDialogTest, WithoutAnAddressTheMakerIsPlainText) {
    m_dialog = new CInspectedAboutDialog(nullptr, wxNullBitmap, "n", "p", "1");
    wxSizer* credits = m_dialog->m_credits->GetSizer();
    auto* maker = dynamic_cast<wxStaticText*>(credits->GetItem(size_t(0))->GetWindow());
    ASSERT_NE(maker, nullptr);
    EXPECT_FALSE(maker->GetLabel().empty());
}

TEST(BuiltInPictureTest, FadeLimitsAlpha) {
    // This test has no fixture to start the application, which bitmaps need.
    ASSERT_TRUE(lumi_test::startTestApp());
    const uint8_t pixels[] = {10, 20, 30, 255, 1, 2, 3, 40};
    const wxImage faded = makeBuiltInPicture(2, 1, 80, pixels).ConvertToImage();
    ASSERT_TRUE(faded.HasAlpha());
    // The fade lowers the highest alpha allowed to 255 - 80 = 175. The opaque pixel is cut to
    // that, while the one at 40 is already below it and stays. The colours do not change.
    EXPECT_EQ(faded.GetAlpha(0, 0), 175);
    EXPECT_EQ(faded.GetAlpha(1, 0), 40);
    EXPECT_EQ(faded.GetRed(0, 0), 10);
    EXPECT_EQ(faded.GetBlue(0, 0), 30);
}

}  // namespace
