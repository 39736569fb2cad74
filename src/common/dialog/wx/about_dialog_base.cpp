// common/dialog/wx/about_dialog_base.cpp
#include "common/dialog/wx/about_dialog_base.h"

#include <wx/button.h>
#include <wx/panel.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include "common/dialog/wx/dialog_labels.h"

namespace common::dialog::wx {

// Builds the dialog as one vertical stack: picture, header panel, line, scrolling credits, line,
// button row. Pictures start empty and the labels hold sample text; the derived class fills or
// hides them through the protected pointers. Windows belong to their parent window and sizers to
// the window or sizer they are set on, so nothing here is deleted by hand.
CAboutDialogBase::CAboutDialogBase(wxWindow* parent, wxWindowID id, const wxString& title,
                                   const wxPoint& position, const wxSize& size, long style)
    : wxDialog(parent, id, title, position, size, style) {
    auto* top = new wxBoxSizer(wxVERTICAL);
    m_headerPicture = new wxStaticBitmap(this, wxID_ANY, wxNullBitmap);
    top->Add(m_headerPicture, 0, wxALIGN_CENTER_HORIZONTAL);

    // A panel with its own sizer lets the derived class lay out the header alone after changing
    // its labels.
    m_headerPanel = new wxPanel(this, wxID_ANY);
    auto* header = new wxBoxSizer(wxHORIZONTAL);
    m_headerIcon = new wxStaticBitmap(m_headerPanel, wxID_ANY, wxNullBitmap);
    header->Add(m_headerIcon, 0, wxALL, 5);
    auto* texts = new wxBoxSizer(wxVERTICAL);
    m_nameLabel =
        new wxStaticText(m_headerPanel, wxID_ANY, translateLabel("MyLabelMyLabelMyLabelMyLabel"));
    m_nameLabel->SetFont(wxFont(wxFontInfo(10).Family(wxFONTFAMILY_DEFAULT).Bold()));
    texts->Add(m_nameLabel, 0, wxEXPAND | wxALL, 5);
    m_noticeLabel = new wxStaticText(m_headerPanel, wxID_ANY, translateLabel("MyLabel"));
    texts->Add(m_noticeLabel, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 5);
    // Proportion 1 gives the texts all the width the icon leaves.
    header->Add(texts, 1, wxEXPAND);
    m_headerPanel->SetSizer(header);
    top->Add(m_headerPanel, 0, wxEXPAND);

    top->Add(new wxStaticLine(this, wxID_ANY), 0, wxEXPAND);
    m_credits = new wxScrolledWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                     wxHSCROLL | wxVSCROLL, "credits");
    // Without a scroll rate above 0 the window would not scroll, however large its virtual size.
    m_credits->SetScrollRate(5, 5);
    // Starts empty, but must exist before the first credit: `addCredit` fetches it with
    // `GetSizer`.
    m_credits->SetSizer(new wxBoxSizer(wxVERTICAL));
    // The only part with proportion 1, so it takes the spare height while the others keep their
    // own.
    top->Add(m_credits, 1, wxEXPAND);
    top->Add(new wxStaticLine(this, wxID_ANY), 0, wxEXPAND);

    auto* buttonPanel = new wxPanel(this, wxID_ANY);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->AddStretchSpacer();
    // The Close button ends the dialog with wxID_OK.
    m_closeButton = new wxButton(buttonPanel, wxID_OK, translateLabel("&Close"));
    buttons->Add(m_closeButton, 0, wxALL, 5);
    buttonPanel->SetSizer(buttons);
    top->Add(buttonPanel, 0, wxEXPAND);
    SetSizer(top);
    // Gives the credits area a real size now; the derived class wraps its texts to that width.
    Layout();
}

CAboutDialogBase::~CAboutDialogBase() = default;

}  // namespace common::dialog::wx
