// brm/discmenuxml/menu.cpp: the menu and its page list.
#include "brm/discmenuxml/menu.h"

#include <tinyxml.h>

#include "brm/discmenuxml/node_xml.h"

namespace brm::discmenuxml {

// Reads and writes the menu, which is a thin wrapper around one list of pages. CMenu passes the
// "pages" element to CPages, which creates a CPage per "page" child and keeps document order. The
// rule that one page is the main page is checked on writing and not on reading.
CPages::CPages() = default;
CPages::~CPages() = default;

peru::P<CPage> CPages::getPage(int32_t index) const {
    return listEntry(m_pages, index, "getPage");
}

void CPages::writeXml(TiXmlElement& element) const {
    bool hasMainPage = false;
    for (const peru::P<CPage>& page : m_pages) {
        writeChild(element, "page", *page);
        hasMainPage = hasMainPage || page->getId() == peru::String("mainpage");
    }
    // An empty list is valid. Pages "a" and "mainpage" pass in either order, while "a" alone
    // raises after its element has been added to the parent.
    if (!m_pages.empty() && !hasMainPage)
        raiseDiscMenuError("menupages does not contains no \"mainpage\" id");
}

void CPages::readXml(const TiXmlElement& element) {
    for (const TiXmlElement* child = element.FirstChildElement("page"); child;
         child = child->NextSiblingElement("page")) {
        peru::P<CPage> page = peru::newObject<CPage>();
        page->readXml(*child);
        // Appended after the read, so a page that raises never enters the list.
        m_pages.push_back(page);
    }
}

CMenu::CMenu() : m_pages(peru::newObject<CPages>()) {}
CMenu::~CMenu() = default;

void CMenu::writeXml(TiXmlElement& element) const { writeChild(element, "pages", *m_pages); }

void CMenu::readXml(const TiXmlElement& element) {
    if (const TiXmlElement* pages = element.FirstChildElement("pages"))
        m_pages->readXml(*pages);
}

}  // namespace brm::discmenuxml
