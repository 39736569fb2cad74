// peru/wxutil/xml_nodes.cpp: child nodes and plain attributes.
#include "peru/wxutil/xml_nodes.h"

#include <wx/xml/xml.h>

namespace wxutil {

// Finds, appends and reads child nodes in the toolkit's own tree. New nodes are linked to the
// parent before they are returned, so the caller fills them in but must not delete them. When
// several children share a name, the lookup gives the first in document order.
wxXmlNode* findChildNode(const wxXmlNode* parent, const wxString& name) {
    for (wxXmlNode* child = parent->GetChildren(); child; child = child->GetNext())
        if (child->GetName().IsSameAs(name, false))
            return child;
    return nullptr;
}

wxXmlNode* addXmlChild(wxXmlNode* parent, const wxString& name) {
    auto* child = new wxXmlNode(wxXML_ELEMENT_NODE, name);
    parent->AddChild(child);
    return child;
}

wxXmlNode* addXmlCDataChild(wxXmlNode* parent, const wxString& name) {
    auto* child = new wxXmlNode(wxXML_CDATA_SECTION_NODE, name);
    parent->AddChild(child);
    return child;
}

bool readAttribute(const wxXmlNode* node, const wxString& name, wxString& value) {
    return node->GetAttribute(name, &value);
}

}  // namespace wxutil
