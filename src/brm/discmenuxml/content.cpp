// brm/discmenuxml/content.cpp: the root node and the text form.
#include "brm/discmenuxml/content.h"

#include <tinyxml.h>

#include "brm/discmenuxml/node_xml.h"
#include "moviedisc/infilexml/attribute_io.h"
#include "moviedisc/infilexml/disc_menu_error.h"
#include "moviedisc/infilexml/xml_text.h"
#include "peru/guarded_xml.h"

namespace brm::discmenuxml {

// Builds the root of the disc-menu tree and converts the tree to and from text. Writing runs from
// toXmlString through writeXml into the writeXml of each child node; reading parses the text,
// checks the root's name and passes each child element to the matching node's readXml. The three
// child nodes are created here and nothing in the class replaces them, so they are dereferenced
// without a null test.
CContent::CContent()
    : m_displaySettings(peru::newObject<CDisplaySettings>()),
      m_menu(peru::newObject<CMenu>()),
      m_infiles(peru::newObject<CInfiles>()) {}

CContent::~CContent() = default;

void CContent::writeXml(TiXmlElement& element) const {
    writeChild(element, "display-settings", *m_displaySettings);
    writeChild(element, "infiles", *m_infiles);
    writeChild(element, "menu", *m_menu);
}

// Looks up all three elements before reading one, so a document that lacks one raises with this
// object unchanged. The elements may stand in any order. The infile and page lists append, which
// is why fromXmlString reads into a new object.
void CContent::readXml(const TiXmlElement& element) {
    const TiXmlElement* displaySettings = element.FirstChildElement("display-settings");
    const TiXmlElement* menu = element.FirstChildElement("menu");
    const TiXmlElement* infiles = element.FirstChildElement("infiles");
    if (!displaySettings)
        raiseDiscMenuError("display-settingsnode is missing");
    if (!menu)
        raiseDiscMenuError("menunode is missing");
    if (!infiles)
        raiseDiscMenuError("infilenode is missing");
    m_displaySettings->readXml(*displaySettings);
    m_menu->readXml(*menu);
    m_infiles->readXml(*infiles);
}

peru::String CContent::toXmlString() const {
    TiXmlElement element("content");
    writeXml(element);
    return moviedisc::infilexml::printXmlElement(element);
}

peru::P<CContent> CContent::fromXmlString(const peru::String& text) {
    TiXmlDocument document;
    int errorRow = 0;
    if (!peru::parseXmlGuarded(document, moviedisc::infilexml::codePageBytes(text),
                               TIXML_ENCODING_UTF8, errorRow)) {
        peru::String message("disc menu text could not be parsed");
        if (errorRow > 0)
            message = message + " (line " + peru::String::fromInt(errorRow) + ")";
        throw CDiscMenuError(message);
    }
    // The root belongs to the local document, so it must be read completely before this function
    // returns.
    const TiXmlElement* root = document.RootElement();
    if (!root || !moviedisc::infilexml::hasName(*root, "content"))
        raiseDiscMenuError("disc menu text has no content element");
    peru::P<CContent> content = peru::newObject<CContent>();
    content->readXml(*root);
    return content;
}

}  // namespace brm::discmenuxml
