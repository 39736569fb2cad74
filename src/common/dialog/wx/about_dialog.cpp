// common/dialog/wx/about_dialog.cpp
#include "common/dialog/wx/about_dialog.h"

#include <wx/button.h>
#include <wx/hyperlink.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "common/dialog/wx/built_in_pictures.h"
#include "common/dialog/wx/dialog_labels.h"
#include "peru/i_time_manager.h"
#include "peru/time_manager.h"
#include "peru/wxutil/owner_centring.h"
#include "peru/wxutil/wx_string.h"

namespace common::dialog::wx {

namespace {

// Fills the inherited dialog layout with the program's name, version and notice, and builds the
// scrolling list of credits. Text, links and pictures all end up in `addCredit`, which lays the
// list out again and enlarges the scrollable area, so credits appear in the order they are added.
// The constructor adds the first two, the caller adds more, and `run` appends the picture of the
// day, if there is one, before it shows the dialog.
constexpr const char* kMakerName = "Tolmerra";
constexpr const char* kWxWidgetsAddress = "https://www.wxwidgets.org/";
constexpr const char* kFfmpegAddress = "https://ffmpeg.org/";
// Room kept beside the credits for the vertical scroll bar.
constexpr int kScrollBarRoom = 25;

// Holds no year, so an entry matches on the same day every year.
struct SDatedPicture {
    int month;
    int day;
};
// The dates of the four built-in pictures, in their order.
constexpr SDatedPicture kPictureDates[kDatedPictureCount] = {{1, 2}, {2, 16}, {3, 9}, {8, 28}};

}  // namespace

CAboutDialog::CAboutDialog(wxWindow* parent, const wxBitmap& bitmap, const wxString& notice,
                           const wxString& programName, const wxString& version,
                           const wxString& makerAddress)
    : CAboutDialogBase(parent, wxID_ANY, translateLabel("About")) {
    // Also guards the width used below: an empty bitmap must not shrink the dialog to nothing.
    const bool hasBitmap = bitmap.IsOk() && bitmap.GetWidth() > 0 && bitmap.GetHeight() > 0;
    if (hasBitmap) {
        m_headerPicture->SetBitmap(bitmap);
    } else {
        m_headerPicture->Disable();
        m_headerPicture->Hide();
    }
    // Must come before the wrapping below, which takes its width from the client area this sets.
    SetSize(hasBitmap ? bitmap.GetWidth() : 400, GetSize().y);

    m_headerIcon->Hide();
    const int wrapWidth = GetClientSize().x - 20;
    m_noticeLabel->SetLabel(notice);
    // `Wrap` puts line breaks into the label's present text, so it has to follow `SetLabel`.
    m_noticeLabel->Wrap(wrapWidth);
    m_nameLabel->SetLabel(wxString::Format("%s, v%s", programName, version));
    m_nameLabel->Wrap(wrapWidth);
    // The labels have changed size since the base class laid the panel out.
    m_headerPanel->Layout();

    SetTitle(wxutil::localizeWx(u"common.dialog.wx.about.title", u"About"));
    m_closeButton->SetLabel(wxutil::localizeWx(u"common.dialog.wx.close", u"Close"));

    if (makerAddress.empty())
        addText(kMakerName);
    else
        addLink(kMakerName, makerAddress);
    addLink("wxWidgets", kWxWidgetsAddress);
}

CAboutDialog::~CAboutDialog() = default;

// Takes either a window or a group; a group wins and `window` is then ignored. The credits sizer
// takes over the group.
void CAboutDialog::addCredit(wxWindow* window, wxSizer* group) {
    wxSizer* credits = m_credits->GetSizer();
    if (group)
        credits->Add(group, 0, wxEXPAND | wxALL, 5);
    else
        credits->Add(window, 0, wxEXPAND | wxALL, 5);
    // The new item has no valid rectangle until the layout has run, and the next lines read it.
    m_credits->Layout();
    wxSizerItem* item = credits->GetItem(credits->GetItemCount() - 1);
    // `GetBottom` is the last row inside the rectangle, hence the 1: a top of 10 and a height of
    // 20 give 29, so the list is 30 high.
    m_creditsBottom = item->GetRect().GetBottom() + 1;
    // Staying narrower than the client area leaves room for the vertical bar without calling up a
    // horizontal one.
    m_credits->SetVirtualSize(m_credits->GetClientSize().x - kScrollBarRoom, m_creditsBottom);
}

void CAboutDialog::addText(const wxString& text) {
    auto* label = new wxStaticText(m_credits, wxID_ANY, text);
    // Wrapped before it is added, so that the layout sees the final height.
    label->Wrap(m_credits->GetClientSize().x - kScrollBarRoom);
    addCredit(label, nullptr);
}

void CAboutDialog::addLink(const wxString& caption, const wxString& address) {
    // Caption and link share one group and so count as a single credit; both windows are still
    // children of the credits area.
    auto* group = new wxBoxSizer(wxVERTICAL);
    group->Add(new wxStaticText(m_credits, wxID_ANY, caption), 0, wxEXPAND);
    group->Add(new wxHyperlinkCtrl(m_credits, wxID_ANY, address, address));
    addCredit(nullptr, group);
}

void CAboutDialog::addPicture(const wxBitmap& bitmap) {
    if (bitmap.IsOk())
        addCredit(new wxStaticBitmap(m_credits, wxID_ANY, bitmap), nullptr);
}

void CAboutDialog::addFfmpegCredit(const wxString& programName) {
    wxString notice = wxutil::localizeWx(
        u"common.dialog.wx.CAboutDialog.AboutFfmpeg",
        u"%APPNAME% uses parts of the FFmpeg library, which is covered by the GNU Lesser "
        u"General Public Licence version 2.1. The text of the licence can be found in the "
        u"installation directory of %APPNAME%.");
    // Replaces each occurrence; the built-in text has two.
    notice.Replace("%APPNAME%", programName);
    addText(notice);
    addLink("ffmpeg", kFfmpegAddress);
}

// Has to be called before `run`. A month of 0 means no test date and brings back the real one.
void CAboutDialog::setTodayForTesting(int month, int day) {
    m_testMonth = month;
    m_testDay = day;
}

int CAboutDialog::run() {
    Layout();
    int month = m_testMonth;
    int day = m_testDay;
    if (month == 0) {
        const peru::P<peru::ITimeManager>& time = peru::getTimeManager();
        peru::STimeFields today;
        time->breakDownTime(today, time->getCurrentTime());
        month = today.month;
        day = today.day;
    }
    // The loop index picks both the date and the pixels, so the two tables must keep the same
    // order: 9 March matches index 2 and shows the third picture. The dates differ, so at most one
    // is added per run, but a second run on that day would add it again.
    for (int picture = 0; picture < kDatedPictureCount; ++picture)
        if (kPictureDates[picture].month == month && kPictureDates[picture].day == day)
            addPicture(makeBuiltInPicture(kDatedPictureWidth, kDatedPictureHeight, 0,
                                          datedPicturePixels(picture)));
    // Has to be arranged first, because `ShowModal` returns only when the dialog is closed.
    wxutil::centreOnOwnerOnceShown(*this);
    return ShowModal();
}

}  // namespace common::dialog::wx
