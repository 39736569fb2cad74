// authed/data/action.cpp: menu actions, their XML form and descriptions.
#include "authed/data/action.h"

#include <iterator>

#include <wx/xml/xml.h>

#include "authed/data/thumbnails.h"
#include "peru/exception.h"
#include "peru/wxutil/wx_string.h"
#include "peru/wxutil/xml_attributes.h"
#include "peru/wxutil/xml_nodes.h"

namespace authed::data {

namespace {

// A text's position is the enum value it stands for, so "play-all" at index 3 is kActionPlayAll.
// Both tables must keep the order of EActionType and EChangePageType, because saved menus are read
// and written through them.
const char* const kActionTypes[] = {"undefined", "change-page", "play", "play-all"};
const char* const kChangePageTypes[] = {"goto-mainpage", "go-back", "goto-page"};

[[noreturn]] void raise(const char* text) {
    throw peru::CException(peru::String(text), peru::String(peru::SNull()));
}

// N comes from the table itself, so the range check follows when a text is added.
template <size_t N>
wxString textOf(const char* const (&texts)[N], int32_t value, const char* error) {
    if (value < 0 || size_t(value) >= N)
        raise(error);
    return texts[value];
}

// Needs no return after the loop, since raise never comes back. "PLAY" matches the third entry and
// gives 2.
template <size_t N>
int32_t valueOf(const char* const (&texts)[N], const wxString& text, const char* error) {
    for (size_t i = 0; i < N; ++i) {
        if (text.IsSameAs(texts[i], false))
            return int32_t(i);
    }
    raise(error);
}

wxString localized(const char* key, const char* english) {
    return wxutil::localizeWx(peru::String(key), peru::String(english));
}

}  // namespace

wxString ActionTypeToXml(int32_t type) {
    return textOf(kActionTypes, type, "Unknown Action type");
}

int32_t ActionTypeFromXml(const wxString& text) {
    return valueOf(kActionTypes, text, "Unknown Action type");
}

wxString ChangePageTypeToXml(int32_t type) {
    return textOf(kChangePageTypes, type, "Unknown Change page type");
}

int32_t ChangePageTypeFromXml(const wxString& text) {
    return valueOf(kChangePageTypes, text, "Unknown Change page type");
}

CAction::CAction() = default;

CAction::~CAction() = default;

// Copies all five fields. A field added to the class has to be added here and in both XML methods,
// or it is lost without an error.
void CAction::assign(const CAction& other) {
    m_page = other.m_page;
    m_type = other.m_type;
    m_movieId = other.m_movieId;
    m_chapter = other.m_chapter;
    m_changePageType = other.m_changePageType;
}

// The enum texts are looked up between the attribute writes, so a bad type raises with "page"
// already set on the node.
void CAction::writeXml(wxXmlNode* node) const {
    wxutil::setXmlAttribute(node, "page", m_page);
    wxutil::setXmlAttribute(node, "type", ActionTypeToXml(m_type));
    wxutil::setXmlIntAttribute(node, "movie-id", m_movieId);
    wxutil::setXmlIntAttribute(node, "chapter", m_chapter);
    wxutil::setXmlAttribute(node, "change-page", ChangePageTypeToXml(m_changePageType));
}

// Fields are filled one after another without rollback: when an unknown change-page text raises,
// the movie id and type are already replaced, while page and chapter still hold their former
// values.
void CAction::readXml(const wxXmlNode* node) {
    readIntAttribute(node, "movie-id", m_movieId);
    try {
        m_type = ActionTypeFromXml(node->GetAttribute("type"));
    } catch (const peru::CException&) {
        // A missing or unknown type keeps the current one.
    }
    wxString changePage;
    // An empty text is skipped because it matches no table entry and would raise; the current kind
    // stays.
    if (wxutil::readAttribute(node, "change-page", changePage) && !changePage.empty())
        m_changePageType = ChangePageTypeFromXml(changePage);
    wxutil::readAttribute(node, "page", m_page);
    readIntAttribute(node, "chapter", m_chapter);
}

wxString CAction::getDisplayText() const {
    switch (m_type) {
    case kActionUndefined:
        return localized("aedCAction.Undefined", "Undefined");
    case kActionChangePage:
        switch (m_changePageType) {
        case kGotoMainPage:
            return localized("aedCAction.GotoMainPage", "Goto mainpage");
        case kGoBack:
            return localized("aedCAction.GoBack", "Go back");
        case kGotoPage: {
            // Without a page name a separate text is used, which avoids showing empty quotes.
            if (m_page.empty())
                return localized("aedCAction.GotoPage", "Goto page");
            wxString text = localized("aedCAction.GotoPageX", "Goto page '%PAGE%'");
            // The name goes in after translation, so a translator can move the placeholder. In
            // English a page called Extras gives: Goto page 'Extras'.
            text.Replace("%PAGE%", m_page);
            return text;
        }
        default:
            return wxString();
        }
    case kActionPlay:
        return localized("aedCAction.Play", "Play Movie");
    case kActionPlayAll:
        return localized("aedCAction.PlayAll", "Play All");
    // The setters accept any number, so a value outside the enum can arrive here and yields an
    // empty text.
    default:
        return wxString();
    }
}

}  // namespace authed::data
