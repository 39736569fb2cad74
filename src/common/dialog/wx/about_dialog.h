// common/dialog/wx/about_dialog.h: the About dialog with its scrolling list
// of credits and links, and a picture on a few dates of the year.
#pragma once

#include <wx/bitmap.h>

#include "common/dialog/wx/about_dialog_base.h"
#include "common_dialog_wx_export.h"

namespace common::dialog::wx {

/// Made with `new` by the main window, run modally once with `run` and
/// destroyed by its caller. Main thread only; raises what the toolkit and
/// the time manager raise.
class COMMON_DIALOG_WX_EXPORT CAboutDialog : public CAboutDialogBase {
public:
    /// A non-empty `bitmap` heads the dialog and gives its width (400
    /// without). The first credit is the maker's name, linked to
    /// `makerAddress` (a setting of the application) when one is given.
    CAboutDialog(wxWindow* parent, const wxBitmap& bitmap, const wxString& notice,
                 const wxString& programName, const wxString& version,
                 const wxString& makerAddress = wxString());
    ~CAboutDialog() override;

    void addText(const wxString& text);
    void addLink(const wxString& caption, const wxString& address);
    /// Adds nothing for an invalid bitmap.
    void addPicture(const wxBitmap& bitmap);
    /// The FFmpeg licence notice for `programName` and the FFmpeg link.
    void addFfmpegCredit(const wxString& programName);

    /// Lays out, adds the picture of the day when there is one, centres
    /// on the parent and shows the dialog modally; the end code.
    int run();

    /// Takes this month (1 to 12) and day in place of the time manager's
    /// local date.
    void setTodayForTesting(int month, int day);

private:
    void addCredit(wxWindow* window, wxSizer* group);

    int m_creditsBottom = 0;
    int m_testMonth = 0;
    int m_testDay = 0;
};

}  // namespace common::dialog::wx
