// authed/data/encodable.cpp: the encodable base.
#include "authed/data/encodable.h"

#include "peru/wxutil/xml_nodes.h"

namespace authed::data {

CEncodable::CEncodable() = default;

CEncodable::~CEncodable() = default;

// Empty and not pure virtual, so a derived class overrides only what it needs and may call the
// base without any effect.
void CEncodable::copyFrom(CEncodable*) {}

void CEncodable::writeXml(wxXmlNode* node, graphics::IResourceOutputStore*) {
    wxutil::addXmlChild(node, "finished-files");
}

void CEncodable::readXml(const wxXmlNode*, graphics::IResourceInputStore*) {}

}  // namespace authed::data
