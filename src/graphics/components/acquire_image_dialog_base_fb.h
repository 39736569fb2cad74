// graphics/components/acquire_image_dialog_base_fb.h: the laid-out form of
// the picture acquisition dialog, with its fixed English labels.
#pragma once

#include <wx/dialog.h>

#include "graphics_components_acquire_export.h"

class wxBoxSizer;
class wxButton;
class wxPanel;
class wxToolBar;
class wxUpdateUIEvent;

namespace graphics::components {

/// The recent-pictures panel on the left; the tool bar and the editor panel
/// on the right; below them the source buttons and Help, "&Ready" and
/// "&Cancel". Eleven handlers, each skipping its event here, are connected
/// to the buttons' clicks and update-UI events and disconnected at
/// destruction. A window owned by its parent; main thread only; raises
/// nothing.
class GRAPHICS_COMPONENTS_ACQUIRE_EXPORT CAcquireImageDialogBaseFB : public wxDialog {
public:
    CAcquireImageDialogBaseFB(wxWindow* parent, wxWindowID id, const wxString& title,
                              const wxPoint& position, const wxSize& size, long style);
    ~CAcquireImageDialogBaseFB() override;

protected:
    virtual void OnClipboard(wxCommandEvent& event) { event.Skip(); }
    virtual void OnUpdateClipboard(wxUpdateUIEvent& event);
    virtual void OnInternet(wxCommandEvent& event) { event.Skip(); }
    virtual void OnUpdateSource(wxUpdateUIEvent& event);
    virtual void OnFile(wxCommandEvent& event) { event.Skip(); }
    virtual void OnScanner(wxCommandEvent& event) { event.Skip(); }
    virtual void OnSelectSource(wxCommandEvent& event) { event.Skip(); }
    virtual void OnHelp(wxCommandEvent& event) { event.Skip(); }
    virtual void OnReady(wxCommandEvent& event) { event.Skip(); }
    virtual void OnUpdateReady(wxUpdateUIEvent& event);
    virtual void OnCancel(wxCommandEvent& event) { event.Skip(); }

    wxPanel* m_pListPanel = nullptr;
    wxPanel* m_pPreviewPanel = nullptr;
    wxToolBar* m_pToolBar = nullptr;
    wxPanel* m_pEditorPanel = nullptr;
    wxButton* m_pClipboardButton = nullptr;
    wxButton* m_pInternetButton = nullptr;
    wxButton* m_pFileButton = nullptr;
    wxButton* m_pScannerButton = nullptr;
    wxButton* m_pSourceButton = nullptr;
    wxButton* m_pHelpButton = nullptr;
    wxButton* m_pReadyButton = nullptr;
    wxButton* m_pCancelButton = nullptr;
    wxBoxSizer* m_pButtonSizer = nullptr;

private:
    void bindHandlers(bool bind);
};

}  // namespace graphics::components
