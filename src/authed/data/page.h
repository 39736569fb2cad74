// authed/data/page.h: one menu page of a disc: its graphic document and the
// page's name, usage, flags, music and extra data; the lookups that find the
// targets of its navigation buttons.
#pragma once

#include <cstdint>
#include <vector>

#include <wx/string.h>

#include "authed/data/authoring_enums.h"
#include "authed/data/encodable.h"
#include "authed/data/i_movie_referrer.h"
#include "authed/data/music.h"
#include "authed_data_export.h"
#include "graphics/graphic_container.h"
#include "graphics/xdata.h"
#include "peru/p.h"

namespace authed::data {

class CMovie;

/// Pages refer to each other by name. Main thread.
class AUTHED_DATA_EXPORT CPage : public CEncodable {
public:
    using PageList = std::vector<peru::P<CPage>>;

    CPage();
    ~CPage() override;

    peru::P<graphics::CGraphicDocument> getDocument() const { return m_document; }
    peru::P<graphics::CXDatas> getExtraData() const { return m_extraData; }
    wxString getName() const { return m_name; }
    void setName(const wxString& name) { m_name = name; }
    wxString getTextId() const { return m_textId; }
    void setTextId(const wxString& textId) { m_textId = textId; }
    bool isMain() const { return m_main; }
    void setMain(bool main) { m_main = main; }
    bool isModified() const { return m_modified; }
    void setModified(bool modified) { m_modified = modified; }
    void setUsage(int32_t usage) { m_usage = usage; }
    int32_t getUsage() const { return m_usage; }
    peru::P<CMusic> getMusic() const { return m_music; }

    /// The document's extra data "moviestart", "movieend", "movieindex".
    int32_t getMovieStart() const;
    int32_t getMovieEnd() const;
    int32_t getMovieIndex() const;

    void writeXml(wxXmlNode* node, graphics::IResourceOutputStore* store) override;
    /// Missing attributes keep the current values; an unknown usage text
    /// gives no usage.
    void readXml(const wxXmlNode* node, graphics::IResourceInputStore* store) override;

    /// Indexes into `pages`, -1 when nothing fits.
    static int32_t findFirstSubmenuPage(const PageList& pages);
    static int32_t findChapterPage(const PageList& pages, int32_t movieIndex);
    static int32_t findMenuPageOfMovie(const PageList& pages, int32_t movieIndex);
    /// For a page not in the list: the last index.
    static int32_t findPreviousPage(const CPage* page, const PageList& pages);
    static int32_t findNextPage(const CPage* page, const PageList& pages);
    static int32_t findUpPage(const CPage* page, const PageList& pages);

    void resolveMovieReferences(const std::vector<peru::P<CMovie>>& movies);

private:
    bool isSameKind(const CPage& other) const;

    peru::P<graphics::CGraphicDocument> m_document;
    peru::P<graphics::CXDatas> m_extraData;
    wxString m_name;
    wxString m_textId;
    bool m_main = false;
    bool m_modified = false;
    peru::P<CMusic> m_music;
    int32_t m_usage = kUsageNone;
};

}  // namespace authed::data
