// med/credits/create_rich_text_buffer_factory.h: the factory through which the
// editor's text elements get rich-text buffers in the application's default
// text attributes.
#pragma once

#include <wx/colour.h>

#include "graphics/skin_manager.h"
#include "peru/object.h"
#include "peru/p.h"
#include "med_export.h"

namespace med {

class CMovieEditorApp;

/// Handed to text elements and editors (`peru::newObject`, shared by strong
/// references); it keeps the application object alive and reads its default
/// attributes on every call, so a change of them applies to later buffers.
/// Main thread only; raises nothing.
class MED_EXPORT CCreateRichTextBufferFactory : public peru::CObject,
                                                public virtual graphics::ICreateRichTextBufferFactory {
public:
    /// Over the editor's application object.
    CCreateRichTextBufferFactory();
    explicit CCreateRichTextBufferFactory(const peru::P<CMovieEditorApp>& app);
    ~CCreateRichTextBufferFactory() override;

    /// A new buffer the caller owns: an independent copy of `source`, or
    /// without one an empty buffer whose basic style is the defaults.
    wxRichTextBuffer* createBuffer(const wxRichTextBuffer* source) override;
    /// The application's defaults, in the text colour when one is set.
    void getDefaultAttributes(wxRichTextAttr& attributes) override;
    /// New texts in `colour` from now on (a credits page's texts take the colour
    /// that stands out against its background); an invalid colour keeps the
    /// application's.
    void setTextColour(const wxColour& colour) { m_textColour = colour; }

private:
    peru::P<CMovieEditorApp> m_app;
    wxColour m_textColour;
};

}  // namespace med
