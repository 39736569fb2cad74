/*
 * Lets the XRC loader build a CView from a resource node: the registered handler accepts nodes of
 * that class, then creates the window in the instance it was given or in a new one.
 */
#include "graphics/components/view_xml_handler.h"

#include "graphics/components/view.h"

namespace graphics::components {

wxIMPLEMENT_DYNAMIC_CLASS(CViewXmlHandler, wxXmlResourceHandler);

CViewXmlHandler::CViewXmlHandler() { AddWindowStyles(); }

wxObject* CViewXmlHandler::DoCreateResource() {
    CView* view = dynamic_cast<CView*>(m_instance);
    if (!view)
        view = new CView();
    if (view->Create(m_parentAsWindow, GetID(), GetPosition(), GetSize()))
        SetupWindow(view);
    return view;
}

bool CViewXmlHandler::CanHandle(wxXmlNode* node) { return IsOfClass(node, "CView"); }

void registerViewXmlHandler() { wxXmlResource::Get()->AddHandler(new CViewXmlHandler); }

}  // namespace graphics::components
