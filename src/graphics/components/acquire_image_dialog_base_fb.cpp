// graphics/components/acquire_image_dialog_base_fb.cpp
#include "graphics/components/acquire_image_dialog_base_fb.h"

#include <wx/button.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/toolbar.h>

namespace graphics::components {

// Builds the dialog's whole window tree in the constructor and connects its buttons to virtual
// handlers. Nested sizers stack a stretching row of two panes above the source buttons and the
// closing buttons. The list and editor panels start with empty vertical sizers, so a derived class
// can add its content through the protected pointers. Binding comes last because it dereferences
// the finished buttons, and the destructor runs the same routine to undo it.
CAcquireImageDialogBaseFB::CAcquireImageDialogBaseFB(wxWindow* parent, wxWindowID id,
                                                     const wxString& title,
                                                     const wxPoint& position, const wxSize& size,
                                                     long style)
    : wxDialog(parent, id, title, position, size, style) {
    auto* main = new wxBoxSizer(wxVERTICAL);
    auto* panes = new wxBoxSizer(wxHORIZONTAL);

    m_pListPanel = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    m_pListPanel->SetSizer(new wxBoxSizer(wxVERTICAL));
    // Proportion 0 keeps this pane at its minimum width; the preview pane, added with 1, takes the
    // extra width when the dialog grows.
    panes->Add(m_pListPanel, 0, wxEXPAND, 0);

    m_pPreviewPanel =
        new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    auto* preview = new wxBoxSizer(wxVERTICAL);
    // The bar starts empty; wxToolBar needs Realize() after tools are added.
    m_pToolBar = new wxToolBar(m_pPreviewPanel, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                               wxTB_HORIZONTAL | wxTB_FLAT | wxTB_NODIVIDER);
    preview->Add(m_pToolBar, 0, wxEXPAND, 0);
    // The parent must be the preview panel, not the dialog, because that panel's sizer lays this
    // window out.
    m_pEditorPanel =
        new wxPanel(m_pPreviewPanel, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    m_pEditorPanel->SetSizer(new wxBoxSizer(wxVERTICAL));
    preview->Add(m_pEditorPanel, 1, wxEXPAND, 0);
    m_pPreviewPanel->SetSizer(preview);
    panes->Add(m_pPreviewPanel, 1, wxEXPAND | wxALL, 5);
    main->Add(panes, 1, wxEXPAND, 0);

    main->Add(new wxStaticLine(this, wxID_ANY), 0, wxEXPAND | wxLEFT | wxRIGHT, 5);
    m_pButtonSizer = new wxBoxSizer(wxHORIZONTAL);
    m_pClipboardButton = new wxButton(this, wxID_ANY, "From Clipboard");
    m_pInternetButton = new wxButton(this, wxID_ANY, "From Internet");
    m_pFileButton = new wxButton(this, wxID_ANY, "From File");
    m_pScannerButton = new wxButton(this, wxID_ANY, "&From Scanner or Camera");
    m_pSourceButton = new wxButton(this, wxID_ANY, "Select source");
    for (wxButton* button : {m_pClipboardButton, m_pInternetButton, m_pFileButton,
                             m_pScannerButton, m_pSourceButton})
        m_pButtonSizer->Add(button, 0, wxALL, 5);
    main->Add(m_pButtonSizer, 0, wxEXPAND, 0);

    main->Add(new wxStaticLine(this, wxID_ANY), 0, wxEXPAND | wxLEFT | wxRIGHT, 5);
    auto* closing = new wxBoxSizer(wxHORIZONTAL);
    m_pHelpButton = new wxButton(this, wxID_ANY, "Help");
    closing->Add(m_pHelpButton, 0, wxALL, 5);
    // The spacer takes the free width, which keeps Help at the left edge and pushes Ready and
    // Cancel to the right.
    closing->AddStretchSpacer(1);
    m_pReadyButton = new wxButton(this, wxID_ANY, "&Ready");
    closing->Add(m_pReadyButton, 0, wxALL, 5);
    // With wxID_ANY, wxDialog's built-in handling of wxID_OK and wxID_CANCEL does not apply to
    // these buttons, so closing is up to the click handlers.
    m_pCancelButton = new wxButton(this, wxID_ANY, "&Cancel");
    closing->Add(m_pCancelButton, 0, wxALL, 5);
    main->Add(closing, 0, wxEXPAND, 0);

    SetSizer(main);
    Layout();
    bindHandlers(true);
}

// The buttons still exist here: wxWidgets deletes child windows in a base destructor that runs
// after this body.
CAcquireImageDialogBaseFB::~CAcquireImageDialogBaseFB() { bindHandlers(false); }

// Skipping without calling Enable() leaves the button's state as it was.
void CAcquireImageDialogBaseFB::OnUpdateClipboard(wxUpdateUIEvent& event) { event.Skip(); }

void CAcquireImageDialogBaseFB::OnUpdateSource(wxUpdateUIEvent& event) { event.Skip(); }

void CAcquireImageDialogBaseFB::OnUpdateReady(wxUpdateUIEvent& event) { event.Skip(); }

// Serves both directions from one list, so a connection added here is also released. Unbind finds
// an entry only when event type, method and object equal those given to Bind.
void CAcquireImageDialogBaseFB::bindHandlers(bool bind) {
    using Self = CAcquireImageDialogBaseFB;
    // Handlers are virtual: the member pointers reach the derived dialog's.
    auto click = [this, bind](wxButton* button, void (Self::*handler)(wxCommandEvent&)) {
        // Bound on the button itself, so the handler runs before the click propagates to the
        // dialog, which it reaches only if the handler skips it.
        if (bind)
            button->Bind(wxEVT_BUTTON, handler, this);
        else
            button->Unbind(wxEVT_BUTTON, handler, this);
    };
    auto update = [this, bind](wxButton* button, void (Self::*handler)(wxUpdateUIEvent&)) {
        if (bind)
            button->Bind(wxEVT_UPDATE_UI, handler, this);
        else
            button->Unbind(wxEVT_UPDATE_UI, handler, this);
    };
    click(m_pClipboardButton, &Self::OnClipboard);
    update(m_pClipboardButton, &Self::OnUpdateClipboard);
    click(m_pInternetButton, &Self::OnInternet);
    // Internet, File and Scanner share one update handler, so an override treats all three alike
    // unless it checks the event's source.
    update(m_pInternetButton, &Self::OnUpdateSource);
    update(m_pFileButton, &Self::OnUpdateSource);
    update(m_pScannerButton, &Self::OnUpdateSource);
    click(m_pFileButton, &Self::OnFile);
    click(m_pScannerButton, &Self::OnScanner);
    click(m_pSourceButton, &Self::OnSelectSource);
    click(m_pHelpButton, &Self::OnHelp);
    click(m_pReadyButton, &Self::OnReady);
    update(m_pReadyButton, &Self::OnUpdateReady);
    click(m_pCancelButton, &Self::OnCancel);
}

}  // namespace graphics::components
