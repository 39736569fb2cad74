#include "authed/data/graphic_action_button.h"

#include <wx/xml/xml.h>

#include "graphics/graphic_container.h"
#include "peru/wxutil/xml_nodes.h"

namespace authed::data {

CGraphicActionButton::CGraphicActionButton() : m_action(peru::newObject<CAction>()) {}

CGraphicActionButton::CGraphicActionButton(graphics::skin::CSkin* skin)
    : graphics::skin::CGraphicSkinButton(skin), m_action(peru::newObject<CAction>()) {}

CGraphicActionButton::~CGraphicActionButton() = default;

void CGraphicActionButton::setCenter(const graphics::SPoint& center) {
    CGraphicSkinButton::setCenter(center);
    syncAttachedElement();
}

void CGraphicActionButton::setSize(const graphics::SPoint& size) {
    CGraphicSkinButton::setSize(size);
    syncAttachedElement();
}

void CGraphicActionButton::syncAttachedElement() {
    if (!m_attachedElement) return;
    m_attachedElement->setCenter(getCenter());
    m_attachedElement->setSize(getSize());
}

void CGraphicActionButton::setAttachedElement(const peru::P<graphics::CGraphicElement>& element) {
    m_attachedElement = element;
    syncAttachedElement();
}

wxString CGraphicActionButton::getDisplayName() const {
    if (!m_attachedElement) return m_action->getDisplayText();
    return m_attachedElement->getDisplayName() + " " + m_action->getDisplayText();
}

peru::P<graphics::CGraphicElement> CGraphicActionButton::clone() {
    peru::P<CGraphicActionButton> copy = peru::newObject<CGraphicActionButton>();
    copy->copyFrom(this);
    if (m_attachedElement) copy->setAttachedElement(m_attachedElement->clone());
    return copy;
}

void CGraphicActionButton::copyFrom(peru::IBase* other) {
    CGraphicSkinButton::copyFrom(other);
    if (auto* button = dynamic_cast<CGraphicActionButton*>(other)) {
        m_action->assign(*button->m_action);
        setAttachedElement(button->m_attachedElement);
    }
}

void CGraphicActionButton::writeXml(wxXmlNode* node, graphics::IResourceOutputStore* store) {
    CGraphicSkinButton::writeXml(node, store);
    m_action->writeXml(wxutil::addXmlChild(node, "action"));
    if (!m_attachedElement) return;
    peru::P<graphics::CGraphicDocument> document = graphics::CGraphicDocument::create();
    document->add(m_attachedElement.get());
    document->writeXml(wxutil::addXmlChild(node, "element"), store);
    document->clear();
}

void CGraphicActionButton::readXml(const wxXmlNode* node, graphics::IResourceInputStore* store) {
    CGraphicSkinButton::readXml(node, store);
    if (const wxXmlNode* action = wxutil::findChildNode(node, "action")) m_action->readXml(action);
    if (const wxXmlNode* element = wxutil::findChildNode(node, "element")) {
        peru::P<graphics::CGraphicDocument> document = graphics::CGraphicDocument::create();
        document->readXml(element, store);
        if (!document->isEmpty()) m_attachedElement = document->getElement(0);
        document->clear();
    }
    syncAttachedElement();
}

}  // namespace authed::data
