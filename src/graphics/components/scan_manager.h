// graphics/components/scan_manager.h: the process-wide maker of scanner
// objects, and the message boxes and source chooser the scanners show.
#pragma once

#include <functional>

#include <wx/arrstr.h>
#include <wx/string.h>

#include "graphics/components/i_image_scanner.h"
#include "graphics_components_acquire_export.h"
#include "peru/object.h"
#include "peru/p.h"

class wxWindow;

namespace graphics::components {

/// A global object of the registry (`getScanManager`). Every `getScanner`
/// makes a new scanner for the window; when scanning is not possible it
/// tells the user and returns the scanner all the same. Main thread only;
/// raises nothing of its own.
class GRAPHICS_COMPONENTS_ACQUIRE_EXPORT CScanManager : public peru::CObject {
public:
    /// Shows a message: (text, caption, style, parent) → the answer.
    using FMessageBox = std::function<int(const wxString&, const wxString&, long, wxWindow*)>;
    /// Lets the user choose one of `names` (title, names, preselected index,
    /// parent) → the chosen index, -1 when cancelled.
    using FChooser = std::function<int(const wxString&, const wxArrayString&, int, wxWindow*)>;

    CScanManager();
    ~CScanManager() override;

    peru::P<IImageScanner> getScanner(wxWindow* window);

    int showMessage(const wxString& text, const wxString& caption, long style,
                    wxWindow* parent) const;
    int choose(const wxString& title, const wxArrayString& names, int preselected,
               wxWindow* parent) const;

    /// Replace the toolkit's message box and choice dialog; empty restores.
    void setMessageBoxForTesting(FMessageBox messageBox) { m_messageBox = std::move(messageBox); }
    void setChooserForTesting(FChooser chooser) { m_chooser = std::move(chooser); }

    static peru::P<CScanManager> createScanManager();

private:
    FMessageBox m_messageBox;
    FChooser m_chooser;
};

/// The process-wide scan manager, made on its first request.
GRAPHICS_COMPONENTS_ACQUIRE_EXPORT const peru::P<CScanManager>& getScanManager();

}  // namespace graphics::components
