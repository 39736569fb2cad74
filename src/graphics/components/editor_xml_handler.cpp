// graphics/components/editor_xml_handler.cpp: the XRC handler of "CEditor".
#include "graphics/components/editor_xml_handler.h"

#include "graphics/components/editor.h"

namespace graphics::components {

wxIMPLEMENT_DYNAMIC_CLASS(CEditorXmlHandler, CViewXmlHandler);

wxObject* CEditorXmlHandler::DoCreateResource() {
    CEditor* editor = dynamic_cast<CEditor*>(m_instance);
    if (!editor)
        editor = new CEditor();
    if (editor->Create(m_parentAsWindow, GetID(), GetPosition(), GetSize())) {
        editor->init();
        SetupWindow(editor);
    }
    return editor;
}

bool CEditorXmlHandler::CanHandle(wxXmlNode* node) { return IsOfClass(node, "CEditor"); }

void registerEditorXmlHandler() { wxXmlResource::Get()->AddHandler(new CEditorXmlHandler); }

}  // namespace graphics::components
