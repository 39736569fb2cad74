// brm/discmenuxml/i_disc_menu_node.h: what every node of the disc-menu
// document does: it reads itself from, and writes itself into, a TinyXML
// element that its parent created and named.
#pragma once

#include "brm_discmenuxml_export.h"
#include "peru/i_base.h"

class TiXmlElement;

namespace brm::discmenuxml {

/// One node of the disc-menu document. The parent chooses the element name
/// and links the element in after `writeXml`. Nodes are used by one thread
/// at a time. Both operations raise `CDiscMenuError`; a failed read leaves
/// what was assigned before the failure.
class BRM_DISCMENUXML_EXPORT IDiscMenuNode : public virtual peru::IBase {
public:
    virtual void readXml(const TiXmlElement& element) = 0;
    virtual void writeXml(TiXmlElement& element) const = 0;
};

}  // namespace brm::discmenuxml
