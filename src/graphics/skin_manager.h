// graphics/skin_manager.h: the process-wide service object of the graphics
// layer: the rich-text style sheet and the factory of every rich-text buffer
// that text elements and table cells hold. The editor's picture services
// join it with the art provider.
#pragma once

#include <memory>

#include <wx/richtext/richtextbuffer.h>

#include "graphics_export.h"
#include "peru/object.h"
#include "peru/p.h"

class wxRichTextStyleSheet;

namespace graphics {

/// Makes rich-text buffers with the basic style of titles and credits.
class ICreateRichTextBufferFactory : public virtual peru::IBase {
public:
    /// A new buffer owned by the caller: a copy of `source` when given,
    /// with the default attributes as its basic style.
    virtual wxRichTextBuffer* createBuffer(const wxRichTextBuffer* source) = 0;
    virtual void getDefaultAttributes(wxRichTextAttr& attributes) = 0;
};

/// GUI thread only. Made on the first `getSkinManager`.
class GRAPHICS_EXPORT CSkinManager : public peru::CObject,
                                     public virtual ICreateRichTextBufferFactory {
public:
    CSkinManager();
    ~CSkinManager() override;

    wxRichTextBuffer* createBuffer(const wxRichTextBuffer* source) override;
    /// The "Normal" paragraph style with black text.
    void getDefaultAttributes(wxRichTextAttr& attributes) override;
    /// Built on first use, for the language current then.
    wxRichTextStyleSheet* getStyleSheet();
    /// Drops the style sheet, so that the next use builds it for the
    /// language current then.
    void resetStyleSheet();

private:
    std::unique_ptr<wxRichTextStyleSheet> m_styleSheet;
};

GRAPHICS_EXPORT peru::P<CSkinManager> getSkinManager();

/// The styles of titles and credits: "Normal" (sans 10 pt; "MS Gothic"
/// 20 pt italic for ja-JP), indented and list styles. `languageName` is
/// like "ja-JP".
GRAPHICS_EXPORT std::unique_ptr<wxRichTextStyleSheet> createStyleSheet(const wxString& languageName);

}  // namespace graphics
