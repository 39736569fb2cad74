// graphics/components/scan_manager.cpp
#include "graphics/components/scan_manager.h"

#include <wx/choicdlg.h>
#include <wx/msgdlg.h>

#include "graphics/components/twain_msw.h"
#include "peru/global_obj_factory.h"
#include "peru/wxutil/wx_string.h"

namespace graphics::components {

CScanManager::CScanManager() = default;

CScanManager::~CScanManager() = default;

peru::P<CScanManager> CScanManager::createScanManager() {
    return peru::newObject<CScanManager>();
}

// Callers get a scanner object even after the failure message, so they must ask isReady themselves
// before relying on it.
peru::P<IImageScanner> CScanManager::getScanner(wxWindow* window) {
    auto scanner = peru::newObject<CTwain_MSW>(window);
    if (!scanner->isReady())
        showMessage(wxutil::localizeWx("qvb.CScanManager.CouldntInitializeScanner",
                                       "Scanner could not be initialized. Scanning not possible."),
                    wxutil::localizeWx("qvb.CScanManager.Information", "Information"),
                    wxOK | wxCENTRE, window);
    return scanner;
}

int CScanManager::showMessage(const wxString& text, const wxString& caption, long style,
                              wxWindow* parent) const {
    // An empty std::function tests false, so the toolkit's box is used unless a replacement has
    // been set.
    if (m_messageBox)
        return m_messageBox(text, caption, style, parent);
    return wxMessageBox(text, caption, style, parent);
}

int CScanManager::choose(const wxString& title, const wxArrayString& names, int preselected,
                         wxWindow* parent) const {
    if (m_chooser)
        return m_chooser(title, names, preselected, parent);
    // The title serves both as the dialog's message and as its caption.
    wxSingleChoiceDialog dialog(parent, title, title, names);
    // A negative index means no preference and leaves the dialog's own initial selection.
    if (preselected >= 0)
        dialog.SetSelection(preselected);
    dialog.Centre(wxBOTH);
    // Index 0 is a valid choice, so callers must compare with -1 rather than test for zero.
    return dialog.ShowModal() == wxID_OK ? dialog.GetSelection() : -1;
}

const peru::P<CScanManager>& getScanManager() {
    // Only the address of this static matters: it is unique in the process and identifies the
    // object in the registry.
    static const char key = 0;
    return peru::getGlobalObject<CScanManager>(&key, &CScanManager::createScanManager);
}

}  // namespace graphics::components
