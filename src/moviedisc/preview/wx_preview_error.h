// moviedisc/preview/wx_preview_error.h: the preview's error, its type name taken from a code.
#pragma once

#include "moviedisc_preview_export.h"

#include <wx/string.h>

#include "moviedisc/handler/i_error.h"
#include "moviedisc/preview/i_wx_preview_error.h"
#include "peru/exception.h"
#include "peru/p.h"

namespace moviedisc::wx::preview {

/// A failure of the preview. Codes: 2 and 3 from the preview skin, 4 from the panel's sound
/// format check, 7 for the engine's failures (the engine-error form). Thrown by value, caught by
/// reference; any thread.
class MOVIEDISC_PREVIEW_EXPORT CwxPreviewError : public peru::CError,
                                                 public virtual IwxPreviewError {
public:
    enum {
        kUndefinedError = 0,
        kMoviediscError = 1,
        kInvalidSkinManagerPath = 2,
        kInvalidSkinFile = 3,
        kXmlError = 5,
        kCouldNotCreateExtractor = 6,
        kEngineError = 7,
    };

    /// Type name from the code, text unchanged.
    CwxPreviewError(int code, const wxString& text);
    /// Type name "MoviediscError"; the text joins message and the engine error's string, what
    /// and XML texts. The engine error (may be null) is released before this returns.
    CwxPreviewError(peru::P<moviedisc::IError> engineError, const wxString& message);
    CwxPreviewError(const CwxPreviewError& other) = default;
    ~CwxPreviewError() override;
    peru::P<peru::CException> clone() const override;

    int getCode() const { return m_code; }
    /// The type name of a code: "undefined code <n>" for a code without a name of its own.
    static wxString typeNameOf(int code);

private:
    int m_code;
};

}  // namespace moviedisc::wx::preview
