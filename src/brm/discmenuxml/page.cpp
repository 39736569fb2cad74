// brm/discmenuxml/page.cpp: a page, its background and its hover.
#include "brm/discmenuxml/page.h"

#include <tinyxml.h>

#include "brm/discmenuxml/node_xml.h"
#include "moviedisc/infilexml/attribute_io.h"

namespace brm::discmenuxml {

namespace {

using namespace moviedisc::infilexml;

// Reads and writes a menu page with its background, hover, two palettes and buttons. CPage handles
// its own attributes, then delegates each child element to the node that owns it. Both directions
// insist on a page id and on a background reference, but they accept a hover without one. The
// background, hover and palettes are created with the page and are filled in place, while buttons
// are created as they are read.
const char kNoBackground[] = "no infile was set for background tag";
const char kNoPageId[] = "no id was set for page";

}  // namespace

CInfileReference::CInfileReference() = default;
CInfileReference::~CInfileReference() = default;

void CBackground::writeXml(TiXmlElement& element) const {
    if (m_infileId->isEmpty())
        raiseDiscMenuError(kNoBackground);
    setCodePageAttribute(element, "infile-id", m_infileId);
}

void CBackground::readXml(const TiXmlElement& element) {
    m_infileId = codePageTextOrEmpty(element, "infile-id");
    if (m_infileId->isEmpty())
        raiseDiscMenuError(kNoBackground);
}

// An empty id is written as it is, since a page need not have a hover; readXml gives the empty
// text for a missing attribute too.
void CHover::writeXml(TiXmlElement& element) const {
    setCodePageAttribute(element, "infile-id", m_infileId);
}

void CHover::readXml(const TiXmlElement& element) {
    m_infileId = codePageTextOrEmpty(element, "infile-id");
}

CPage::CPage()
    : m_background(peru::newObject<CBackground>()), m_hover(peru::newObject<CHover>()),
      m_palette(peru::newObject<CDVDPalette>()), m_actionPalette(peru::newObject<CDVDPalette>()) {}

CPage::~CPage() = default;

peru::P<CButton> CPage::getButton(int32_t index) const {
    return listEntry(m_buttons, index, "getButton");
}

void CPage::writeXml(TiXmlElement& element) const {
    if (m_id->isEmpty())
        raiseDiscMenuError(kNoPageId);
    setCodePageAttribute(element, "id", m_id);
    if (!m_title->isEmpty())
        setUTF8Attribute(element, "title", m_title);
    setCodePageAttribute(element, "focused-id", m_focusedId);
    writeChild(element, "background", *m_background);
    writeChild(element, "hover", *m_hover);
    writeChild(element, "dvd-palette", *m_palette);
    // A fully transparent action palette is omitted. A new page starts with such a palette, so
    // reading without the element gives the same result. The normal palette's element is always
    // written, even when it has no entries.
    if (!m_actionPalette->isTransparent())
        writeChild(element, "dvd-action-palette", *m_actionPalette);
    for (const peru::P<CButton>& button : m_buttons)
        writeChild(element, "button", *button);
}

void CPage::readXml(const TiXmlElement& element) {
    m_id = codePageTextOrEmpty(element, "id");
    m_title = utf8TextOrEmpty(element, "title");
    // Raised before the children are visited, so a page without an id reads none of them.
    if (m_id->isEmpty())
        raiseDiscMenuError(kNoPageId);
    m_focusedId = codePageTextOrEmpty(element, "focused-id");

    // Children may come in any order. Buttons keep their document order and add to those already
    // present; a second "background" or "hover" overwrites the first, and a second palette element
    // changes only the entries it names.
    for (const TiXmlElement* child = element.FirstChildElement(); child;
         child = child->NextSiblingElement()) {
        if (hasName(*child, "button")) {
            peru::P<CButton> button = peru::newObject<CButton>();
            button->readXml(*child);
            m_buttons.push_back(button);
        } else if (hasName(*child, "background")) {
            m_background->readXml(*child);
        } else if (hasName(*child, "hover")) {
            m_hover->readXml(*child);
        } else if (hasName(*child, "dvd-palette")) {
            m_palette->readXml(*child);
        } else if (hasName(*child, "dvd-action-palette")) {
            m_actionPalette->readXml(*child);
        } else {
            // An unknown name stops the read; whatever was read before it stays in the page.
            raiseDiscMenuError("unknown childnode in page");
        }
    }
}

}  // namespace brm::discmenuxml
