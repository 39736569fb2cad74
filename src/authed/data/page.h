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

class CGraphicActionButton;
class CGraphicMovieImage;
class CMovie;
class CPage;
class CTheme;
class CThemeFormat;

/// What the page builder fills a theme format's placeholders with: a
/// placeholder with content index i stands for movie (or chapter)
/// *firstMovie + i.
struct SPageFill {
    /// Null: the page shows no movies, every movie placeholder is left out.
    const int32_t* firstMovie;
    const std::vector<peru::P<CMovie>>& movies;
    const std::vector<peru::P<CPage>>& pages;
    const wxString& title;
    /// The movie whose chapters a chapter page shows.
    int32_t movieIndex;
    /// Keep buttons whose target is missing (themes of category 1).
    bool keepWithoutTarget;
    /// The movies of the "$image.movie.random" pictures; empty without movies.
    std::vector<peru::P<CMovie>> randomMovies;
};

/// Seeds the page builder's shared random generator again (tests).
AUTHED_DATA_EXPORT void seedPageBuilderForTesting(uint32_t seed);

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

    /// Builds `document` (this page's) from the format's template: skin
    /// buttons become action buttons or movie images, placeholders are
    /// filled from the movies, chapters, pages and title or left out, and
    /// the extra data records the theme, the movies shown and the format's
    /// DVD colours. Elements of earlier themes and backgrounds go; the
    /// page's own elements stay behind the new ones. `firstMovie` (may be
    /// null) advances by the format's movie capacity. Passes on the errors
    /// of the document model.
    void applyThemeFormat(const CTheme& theme, const CThemeFormat& format,
                          graphics::CGraphicDocument& document, int32_t* firstMovie,
                          const std::vector<peru::P<CMovie>>& movies, const PageList& pages,
                          const wxString& title, int32_t movieIndex);

    /// The placeholder rules of `applyThemeFormat`; each fills its element
    /// and answers whether the page keeps it.
    bool applyButtonRule(CGraphicActionButton& button, const SPageFill& fill) const;
    bool applyRandomMovieRule(CGraphicMovieImage& image, const SPageFill& fill) const;
    bool applyElementRule(graphics::CGraphicElement& element, const SPageFill& fill) const;
    bool applyTextRule(graphics::CGraphicElement& element, const SPageFill& fill) const;
    bool applyMirrorRule(graphics::CGraphicElement& element, const SPageFill& fill) const;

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
