// brm/discmenuxml/action.cpp: an action's attributes, which depend on its type.
#include "brm/discmenuxml/action.h"

#include <iterator>

#include <tinyxml.h>

#include "brm/discmenuxml/node_xml.h"
#include "moviedisc/infilexml/attribute_io.h"

namespace brm::discmenuxml {

namespace {

using namespace moviedisc::infilexml;

// Maps action types to their XML keywords and uses the type to choose which other attributes
// count. Play works with an infile and a chapter; select and page name a target. Both directions
// go through one keyword table, so codes and words stay paired.
const SKeyword kTypes[] = {
    {0, "play"}, {1, "select"}, {2, "back"}, {3, "page"}, {4, "playall"}};

}  // namespace

CAction::CAction() = default;
CAction::~CAction() = default;

void CAction::writeXml(TiXmlElement& element) const {
    setKeywordAttribute(element, "type", kTypes, std::size(kTypes), m_type, "unknown action type");
    if (m_type == TYPE_PLAY) {
        setCodePageAttribute(element, "infile-id", m_infileId);
        // Chapter 0 means the start of the infile and is left out; chapter 3 is written as "3".
        if (m_chapter > 0)
            element.SetAttribute("chapter", int(m_chapter));
    } else {
        setCodePageAttribute(element, "target", m_target);
    }
}

void CAction::readXml(const TiXmlElement& element) {
    // Checked first, so a node without a type gets its own message and changes nothing.
    if (!element.Attribute("type"))
        raiseDiscMenuError("no type is set for action");
    m_type = readKeywordAttribute(element, "type", kTypes, std::size(kTypes),
                                  "unknown action type");
    if (m_type == TYPE_PLAY) {
        m_infileId = codePageTextOrEmpty(element, "infile-id");
        queryIntAttribute(element, "chapter", m_chapter);
    }
    if (m_type != TYPE_PLAYALL)
        m_target = codePageTextOrEmpty(element, "target");
}

}  // namespace brm::discmenuxml
