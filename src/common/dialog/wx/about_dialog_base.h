// common/dialog/wx/about_dialog_base.h: the About dialog's layout: header
// picture, header panel with icon, name and notice, the scrolled credits
// area and the Close button.
#pragma once

#include <wx/dialog.h>

#include "common_dialog_wx_export.h"

class wxBitmap;
class wxButton;
class wxPanel;
class wxScrolledWindow;
class wxStaticBitmap;
class wxStaticText;

namespace common::dialog::wx {

/// The generated layout; fixed labels pass through the toolkit language
/// manager ("id:" + label). Made with `new` by `CAboutDialog`. Main thread
/// only.
class COMMON_DIALOG_WX_EXPORT CAboutDialogBase : public wxDialog {
public:
    CAboutDialogBase(wxWindow* parent, wxWindowID id, const wxString& title,
                     const wxPoint& position = wxDefaultPosition,
                     const wxSize& size = wxSize(499, 347), long style = wxDEFAULT_DIALOG_STYLE);
    ~CAboutDialogBase() override;

protected:
    wxStaticBitmap* m_headerPicture;
    wxPanel* m_headerPanel;
    wxStaticBitmap* m_headerIcon;
    wxStaticText* m_nameLabel;
    wxStaticText* m_noticeLabel;
    wxScrolledWindow* m_credits;
    wxButton* m_closeButton;
};

}  // namespace common::dialog::wx
