// graphics/components/app.h: the editor services object, the editor's road to
// the host application's help and file-open dialog, and to picture
// acquisition, which lives in a library above the editor's.
#pragma once

#include <functional>
#include <utility>

#include <wx/bitmap.h>

#include "graphics/components/i_dialog_provider.h"
#include "graphics/components/i_help_provider.h"
#include "peru/object.h"
#include "peru/p.h"
#include "graphics_components_export.h"

namespace graphics::components {

class CEditor;

/// Runs picture acquisition for an editor: the picture taken, or the null
/// bitmap when the user took none.
using FPictureAcquirer = std::function<wxBitmap(CEditor* editor)>;

/// Hands help requests and file-open dialogs on to the host's providers when
/// they are installed; without a help provider help does nothing (and the
/// dialogs hide their Help buttons), without a dialog provider a plain
/// `wxFileDialog` is shown. The process-wide one is a global object of the
/// registry (`getApp`); main thread only; raises nothing of its own.
class GRAPHICS_COMPONENTS_EXPORT CApp : public peru::CObject,
                                       public virtual IHelpProvider,
                                       public virtual IDialogProvider {
public:
    CApp();
    ~CApp() override;

    /// Whether help can be shown: a help provider is installed.
    virtual bool hasHelp() const;
    void showHelp(const wxString& topic) override;
    /// Multiple selections come back as full paths; filters match names in
    /// either case.
    bool showFileDialog(wxArrayString& paths, wxWindow* parent, const wxString& title,
                        const wxString& filter, const wxString& startPath, bool multiple,
                        long flags, const wxString& context) override;

    /// Installs the host's providers, not owned (null removes one); they must
    /// outlive their installation.
    void setHelpProvider(IHelpProvider* provider) { m_helpProvider = provider; }
    void setDialogProvider(IDialogProvider* provider) { m_dialogProvider = provider; }
    /// Filled by the acquisition library (`installPictureAcquirer`), which
    /// sits above this one; empty until then, and the editor's acquire
    /// commands then do nothing.
    void setPictureAcquirer(FPictureAcquirer acquirer) { m_pictureAcquirer = std::move(acquirer); }
    const FPictureAcquirer& getPictureAcquirer() const { return m_pictureAcquirer; }

    static peru::P<CApp> createApp();

private:
    IHelpProvider* m_helpProvider = nullptr;
    IDialogProvider* m_dialogProvider = nullptr;
    FPictureAcquirer m_pictureAcquirer;
};

/// The process-wide editor services object, made on its first request.
GRAPHICS_COMPONENTS_EXPORT const peru::P<CApp>& getApp();

/// `filter` with every wildcard pattern followed by its upper-case twin when
/// that differs ("*.png;*.jpg" gives "*.png;*.PNG;*.jpg;*.JPG"); the
/// descriptions stay. GTK's file filters tell cases apart; ours do not.
GRAPHICS_COMPONENTS_EXPORT wxString withUpperCasePatterns(const wxString& filter);

}  // namespace graphics::components
