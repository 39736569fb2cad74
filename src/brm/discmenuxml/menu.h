// brm/discmenuxml/menu.h: `CMenu` (element "menu") and its page list `CPages`
// (element "pages").
#pragma once

#include <cstdint>
#include <vector>

#include "brm/discmenuxml/page.h"
#include "peru/p.h"

namespace brm::discmenuxml {

class BRM_DISCMENUXML_EXPORT CPages : public peru::CObject, public virtual IDiscMenuNode {
public:
    CPages();
    ~CPages() override;

    void addPage(const peru::P<CPage>& page) { m_pages.push_back(page); }
    int32_t getPageCount() const { return int32_t(m_pages.size()); }
    /// Raises `peru::CInvalidArgError` for an index outside the list.
    peru::P<CPage> getPage(int32_t index) const;

    /// Appends a page per "page" child.
    void readXml(const TiXmlElement& element) override;
    /// Writes every page; then raises `CDiscMenuError` when pages exist and
    /// none has the id "mainpage".
    void writeXml(TiXmlElement& element) const override;

private:
    std::vector<peru::P<CPage>> m_pages;
};

class BRM_DISCMENUXML_EXPORT CMenu : public peru::CObject, public virtual IDiscMenuNode {
public:
    CMenu();
    ~CMenu() override;

    peru::P<CPages> getPages() const { return m_pages; }

    /// Reads the first "pages" child; without one the pages stay.
    void readXml(const TiXmlElement& element) override;
    void writeXml(TiXmlElement& element) const override;

private:
    peru::P<CPages> m_pages;
};

}  // namespace brm::discmenuxml
