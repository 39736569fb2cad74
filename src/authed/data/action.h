// authed/data/action.h: what a menu button does when selected: change the
// menu page, play a movie (from a chapter) or play all movies.
#pragma once

#include <cstdint>

#include <wx/string.h>

#include "authed_data_export.h"
#include "peru/object.h"

class wxXmlNode;

namespace authed::data {

enum EActionType : int32_t { kActionUndefined = 0, kActionChangePage = 1, kActionPlay = 2, kActionPlayAll = 3 };
enum EChangePageType : int32_t { kGotoMainPage = 0, kGoBack = 1, kGotoPage = 2 };

/// A value object held by its button through `peru::P`; names its target
/// page by name and its movie by id. Main thread. Writing raises
/// `peru::CException` for a type or change-page kind outside its table;
/// reading ignores an unknown type and raises for an unknown change-page
/// text.
class AUTHED_DATA_EXPORT CAction : public peru::CObject {
public:
    CAction();
    ~CAction() override;

    int32_t getType() const { return m_type; }
    void setType(int32_t type) { m_type = type; }
    int32_t getChangePageType() const { return m_changePageType; }
    void setChangePageType(int32_t type) { m_changePageType = type; }
    wxString getPage() const { return m_page; }
    void setPage(const wxString& page) { m_page = page; }
    int32_t getMovieId() const { return m_movieId; }
    void setMovieId(int32_t id) { m_movieId = id; }
    /// 0 plays from the start.
    int32_t getChapter() const { return m_chapter; }
    void setChapter(int32_t chapter) { m_chapter = chapter; }

    void assign(const CAction& other);
    void writeXml(wxXmlNode* node) const;
    void readXml(const wxXmlNode* node);
    /// The localised description shown in the editor's element list.
    wxString getDisplayText() const;

private:
    int32_t m_type = kActionUndefined;
    int32_t m_changePageType = kGoBack;
    wxString m_page;
    int32_t m_movieId = 0;
    int32_t m_chapter = 0;
};

/// "undefined", "change-page", "play", "play-all"; others raise
/// `peru::CException` "Unknown Action type".
AUTHED_DATA_EXPORT wxString ActionTypeToXml(int32_t type);
/// Ignoring case; no match raises "Unknown Action type".
AUTHED_DATA_EXPORT int32_t ActionTypeFromXml(const wxString& text);
/// "goto-mainpage", "go-back", "goto-page"; others raise
/// `peru::CException` "Unknown Change page type".
AUTHED_DATA_EXPORT wxString ChangePageTypeToXml(int32_t type);
/// Ignoring case; no match raises "Unknown Change page type".
AUTHED_DATA_EXPORT int32_t ChangePageTypeFromXml(const wxString& text);

}  // namespace authed::data
