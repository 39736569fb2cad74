// graphics/unique_resources.cpp
#include "graphics/unique_resources.h"

#include <wx/xml/xml.h>

#include "peru/exception.h"
#include "peru/wxutil/xml_attributes.h"
#include "peru/wxutil/xml_values.h"

namespace graphics {

namespace {

[[noreturn]] void throwClash(const char16_t* text) {
    throw peru::CException(peru::String(text), peru::String(peru::SNull()));
}

}  // namespace

void CUniqueResources::write(wxXmlNode* node, const wxString& type, IReusableResource* resource,
                             IResourceOutputStore* store) {
    if (!resource)
        return;
    const int64_t id = resource->getUniqueId();
    // The type is checked before the node is touched, so a clash leaves no attributes behind. A
    // recorded empty type clashes with nothing, and the comparison ignores case.
    auto written = m_writtenTypes.find(id);
    if (written != m_writtenTypes.end() && !written->second.empty() &&
        !written->second.IsSameAs(type, false))
        throwClash(u"Error adding unique resource. Type not equal");
    wxutil::setXmlInt64Attribute(node, "unique", id);
    if (!type.empty())
        wxutil::setXmlAttribute(node, "type", type);
    if (written == m_writtenTypes.end() || written->second.empty()) {
        // Recorded before the content is written, so a resource with a named type that meets
        // itself again through the store writes only its id and type there.
        m_writtenTypes[id] = type;
        resource->writeXml(node, store);
    }
}

peru::P<IReusableResource> CUniqueResources::read(const wxXmlNode* node, const wxString& type,
                                                  IReusableResource* prototype,
                                                  IResourceInputStore* store) {
    // Stays at -1 without a "unique" attribute, which skips both maps and simply lets the
    // prototype read the node.
    int64_t id = -1;
    if (node->HasAttribute("unique"))
        wxutil::getXmlAttributeInt64(node, "unique", id);
    if (id > 0) {
        // Creates an empty entry for a new id; the reference stays valid while it is filled in
        // below.
        wxString& known = m_readTypes[id];
        if (!known.empty() && !known.IsSameAs(type, false))
            throwClash(u"Error get reuseable resource. Type different");
        auto found = m_readResources.find(id);
        if (found != m_readResources.end())
            return found->second;
        known = type;
        // Registered before it reads its content, so a nested node with the same id receives this
        // object instead of starting a second read.
        m_readResources[id] = prototype;
    }
    if (prototype)
        prototype->readXml(node, store);
    return prototype;
}

}  // namespace graphics
