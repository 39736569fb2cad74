/*
 * Stores a menu page as XML and answers how the pages of a list lead to one another. A page holds
 * a graphic document, extra data and music, and each of them writes and reads its own child node.
 * Which movies a page covers is kept as integers in the document's data, and the static searches
 * combine these with the page's usage. The searches return an index into the list they were given,
 * or -1 for no match, so an index holds only while that list is unchanged. Movie references inside
 * the document are resolved in a separate step, which needs the list of movies.
 */
#include "authed/data/page.h"

#include <wx/xml/xml.h>

#include "peru/wxutil/xml_attributes.h"
#include "peru/wxutil/xml_nodes.h"
#include "peru/wxutil/xml_values.h"

namespace authed::data {
namespace {

// Compares addresses, not contents, so a copy of a listed page counts as not found.
int32_t indexOf(const CPage* page, const CPage::PageList& pages) {
    for (size_t i = 0; i < pages.size(); ++i)
        if (pages[i].get() == page) return int32_t(i);
    return -1;
}

}  // namespace

// All three parts exist from the start, which is why the other methods use them without testing
// for null.
CPage::CPage()
    : m_document(graphics::CGraphicDocument::create()),
      m_extraData(graphics::CXDatas::create()),
      m_music(peru::newObject<CMusic>()) {}

CPage::~CPage() = default;

// This and the next two values come from the document's data, not from the page's own
// `m_extraData`.
int32_t CPage::getMovieStart() const { return m_document->getXDatas()->getInt("moviestart"); }

int32_t CPage::getMovieEnd() const { return m_document->getXDatas()->getInt("movieend"); }

int32_t CPage::getMovieIndex() const { return m_document->getXDatas()->getInt("movieindex"); }

void CPage::writeXml(wxXmlNode* node, graphics::IResourceOutputStore* store) {
    CEncodable::writeXml(node, store);
    m_document->writeXml(wxutil::addXmlChild(node, "document"), store);
    if (!m_name.empty()) wxutil::setXmlAttribute(node, "name", m_name);
    wxutil::setXmlBoolAttribute(node, "main", m_main);
    wxutil::setXmlBoolAttribute(node, "modified", m_modified);
    wxutil::setXmlAttribute(node, "usage", PageUsageToXml(m_usage));
    // Written even when empty, unlike the attributes above.
    node->DeleteAttribute("textid");
    // `AddAttribute` appends without looking for the same name, so the old "textid" has to be
    // deleted first or writing to a used node would leave two.
    node->AddAttribute("textid", m_textId);
    if (!m_extraData->isEmpty())
        m_extraData->writeXml(wxutil::addXmlChild(node, "xdata"), store);
    m_music->writeXml(wxutil::addXmlChild(node, "music"), store);
}

void CPage::readXml(const wxXmlNode* node, graphics::IResourceInputStore* store) {
    CEncodable::readXml(node, store);
    if (const wxXmlNode* document = wxutil::findChildNode(node, "document"))
        m_document->readXml(document, store);
    // A missing attribute leaves the member as it is. That matches `writeXml`, which leaves out an
    // empty name, but it also means that a page read into twice can keep its earlier name.
    node->GetAttribute("name", &m_name);
    wxutil::readBoolAttribute(node, "main", m_main);
    wxutil::readBoolAttribute(node, "modified", m_modified);
    const wxString usage = node->GetAttribute("usage");
    if (!usage.empty()) m_usage = PageUsageFromXml(usage);
    node->GetAttribute("textid", &m_textId);
    if (const wxXmlNode* extraData = wxutil::findChildNode(node, "xdata")) {
        // A fresh object drops the entries held before. Without an "xdata" child the present ones
        // stay.
        m_extraData = graphics::CXDatas::create();
        m_extraData->readXml(extraData, store);
    }
    if (const wxXmlNode* music = wxutil::findChildNode(node, "music")) m_music->readXml(music, store);
}

int32_t CPage::findFirstSubmenuPage(const PageList& pages) {
    for (size_t i = 0; i < pages.size(); ++i)
        if (pages[i]->getUsage() == kUsageSubMenu && pages[i]->getMovieStart() == 0) return int32_t(i);
    return -1;
}

// A movie's chapters can spread over several pages; the one with start 0 is taken as the first,
// and the others are passed over.
int32_t CPage::findChapterPage(const PageList& pages, int32_t movieIndex) {
    for (size_t i = 0; i < pages.size(); ++i) {
        const CPage& page = *pages[i];
        if (page.getUsage() == kUsageChapter && page.getMovieStart() == 0 &&
            page.getMovieIndex() == movieIndex)
            return int32_t(i);
    }
    return -1;
}

int32_t CPage::findMenuPageOfMovie(const PageList& pages, int32_t movieIndex) {
    for (size_t i = 0; i < pages.size(); ++i) {
        const CPage& page = *pages[i];
        const bool menu = page.getUsage() == kUsageMainMenu || page.getUsage() == kUsageSubMenu;
        // The range is half open: a page with start 0 and end 4 covers movies 0 to 3, and movie 4
        // belongs to a page starting at 4. Equal start and end cover nothing.
        if (menu && page.getMovieStart() <= movieIndex && page.getMovieEnd() > movieIndex)
            return int32_t(i);
    }
    return -1;
}

// Main menus and submenus form one group, so stepping back and forth passes between them. Chapter
// pages match only within the same movie, and other usages match only themselves.
bool CPage::isSameKind(const CPage& other) const {
    const auto isMenu = [](int32_t usage) { return usage == kUsageMainMenu || usage == kUsageSubMenu; };
    if (isMenu(m_usage) && isMenu(other.m_usage)) return true;
    if (m_usage != other.m_usage) return false;
    return m_usage != kUsageChapter || getMovieIndex() == other.getMovieIndex();
}

int32_t CPage::findPreviousPage(const CPage* page, const PageList& pages) {
    const int32_t index = indexOf(page, pages);
    // A page outside the list is treated as standing behind its end, so the last page comes before
    // it, whatever its kind. With an empty list this gives -1.
    if (index < 0) return int32_t(pages.size()) - 1;
    for (int32_t i = index - 1; i >= 0; --i)
        if (page->isSameKind(*pages[size_t(i)])) return i;
    return -1;
}

int32_t CPage::findNextPage(const CPage* page, const PageList& pages) {
    const int32_t index = indexOf(page, pages);
    // Nothing follows a page outside the list, in keeping with `findPreviousPage`.
    if (index < 0) return -1;
    for (size_t i = size_t(index) + 1; i < pages.size(); ++i)
        if (page->isSameKind(*pages[i])) return int32_t(i);
    return -1;
}

// A submenu leads up to the first page flagged as main, which is a flag separate from the usage. A
// chapter page leads to the menu page whose range holds its movie. Other pages have nothing above
// them.
int32_t CPage::findUpPage(const CPage* page, const PageList& pages) {
    if (page->getUsage() == kUsageSubMenu) {
        for (size_t i = 0; i < pages.size(); ++i)
            if (pages[i]->isMain()) return int32_t(i);
        return -1;
    }
    if (page->getUsage() == kUsageChapter) return findMenuPageOfMovie(pages, page->getMovieIndex());
    return -1;
}

void CPage::resolveMovieReferences(const std::vector<peru::P<CMovie>>& movies) {
    for (int32_t i = 0; i < m_document->getCount(); ++i) {
        peru::P<graphics::CGraphicElement> element = m_document->getElement(i);
        // The elements share no common method for this, so the cast picks out those that refer to
        // movies and skips the rest.
        if (auto* referrer = dynamic_cast<IMovieReferrer*>(element.get()))
            referrer->resolveMovieReferences(movies);
    }
}

}  // namespace authed::data
