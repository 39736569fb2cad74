// med/credits/create_rich_text_buffer_factory.cpp: the editor's rich-text buffers.
#include "med/credits/create_rich_text_buffer_factory.h"

#include "med/shell/movie_editor_app.h"

namespace med {

CCreateRichTextBufferFactory::CCreateRichTextBufferFactory()
    : CCreateRichTextBufferFactory(getMovieEditorApp()) {}

CCreateRichTextBufferFactory::CCreateRichTextBufferFactory(const peru::P<CMovieEditorApp>& app)
    : m_app(app) {}

CCreateRichTextBufferFactory::~CCreateRichTextBufferFactory() = default;

// A given source decides the whole look: its copy is returned before the defaults are read, so
// neither the application's attributes nor the text colour touch it.
wxRichTextBuffer* CCreateRichTextBufferFactory::createBuffer(const wxRichTextBuffer* source) {
    auto* buffer = new wxRichTextBuffer;
    if (source) {
        buffer->Copy(*source);
        return buffer;
    }
    wxRichTextAttr attributes;
    getDefaultAttributes(attributes);
    buffer->SetBasicStyle(attributes);
    return buffer;
}

void CCreateRichTextBufferFactory::getDefaultAttributes(wxRichTextAttr& attributes) {
    // The assignment replaces whatever the caller passed in, so the colour has to follow it; a
    // wxColour that was never set is not Ok and leaves the application's colour in place.
    attributes = m_app->getDefaultTextAttributes();
    if (m_textColour.IsOk())
        attributes.SetTextColour(m_textColour);
}

}  // namespace med
