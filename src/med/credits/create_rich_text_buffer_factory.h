// med/credits/create_rich_text_buffer_factory.h: the factory through which the
// editor's text elements get rich-text buffers in the application's default
// text attributes.
#pragma once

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
    void getDefaultAttributes(wxRichTextAttr& attributes) override;

private:
    peru::P<CMovieEditorApp> m_app;
};

}  // namespace med
