// authed/data/project.h: one disc to author: disc type, TV standard, menu
// screen type, the ordered menu pages and movies, and the disc's file tree.
#pragma once

#include <cstdint>
#include <vector>

#include <wx/string.h>

#include "authed/data/movie.h"
#include "authed/data/page.h"
#include "authed/data/volume.h"
#include "authed_data_export.h"
#include "graphics/point.h"
#include "peru/object.h"
#include "peru/p.h"

namespace authed::data {

enum EDiscType : int32_t { kDiscDvd = 0, kDiscBluray720 = 1, kDiscBluray1080 = 2 };
enum ETvStandard : int32_t { kTvPal = 0, kTvNtsc = 1, kTvAutomatic = 2 };

/// Owns its pages, movies and volume by reference; not written as XML.
/// Index accessors do not check their index. Main thread.
class AUTHED_DATA_EXPORT CProject : public peru::CObject {
public:
    CProject();
    ~CProject() override;

    void setDiscType(int32_t discType) { m_discType = discType; }
    int32_t getDiscType() const { return m_discType; }
    void setTvStandard(const int32_t& tvStandard) { m_tvStandard = tvStandard; }
    /// Never automatic: the user's country decides then.
    int32_t getTvStandard() const;
    void setScreenType(const int32_t& screenType) { m_screenType = screenType; }
    int32_t getScreenType() const { return m_screenType; }
    /// Width and height of the menu pages in pixels; 0 x 0 for an unknown disc.
    graphics::SPoint getMenuSize() const;
    /// Seconds of a menu page (longer where its background movie or music asks for it).
    static constexpr double kMenuDuration = 10.0;
    double getMenuDuration() const { return kMenuDuration; }

    void addPage(const peru::P<CPage>& page) { m_pages.push_back(page); }
    int32_t getPageCount() const { return int32_t(m_pages.size()); }
    peru::P<CPage> getPage(int32_t index) const { return m_pages[size_t(index)]; }
    const std::vector<peru::P<CPage>>& getPages() const { return m_pages; }
    /// The first page of that name, ignoring case; null when none.
    peru::P<CPage> findPageByName(const wxString& name) const;

    /// A movie whose id another movie of the project has gets a new id, so
    /// that lookups by id stay unambiguous.
    void addMovie(const peru::P<CMovie>& movie);
    int32_t getMovieCount() const { return int32_t(m_movies.size()); }
    peru::P<CMovie> getMovie(int32_t index) const { return m_movies[size_t(index)]; }
    const std::vector<peru::P<CMovie>>& getMovies() const { return m_movies; }
    peru::P<CMovie> findMovieById(int32_t id) const;

    /// Points the movie images of every page at the project's movies.
    void resolveMovieReferences();

    peru::P<CVolume> getVolume() const { return m_volume; }

private:
    bool hasMovieWithId(int32_t id, const CMovie* except) const;

    std::vector<peru::P<CPage>> m_pages;
    std::vector<peru::P<CMovie>> m_movies;
    int32_t m_discType = kDiscDvd;
    int32_t m_tvStandard = kTvAutomatic;
    int32_t m_screenType = kScreen16To9;
    peru::P<CVolume> m_volume;
};

/// The TV standard of a country's dialling code: NTSC for the Americas'
/// NTSC countries, Japan, Korea, the Philippines and Taiwan, else PAL.
AUTHED_DATA_EXPORT int32_t TvStandardOfCountry(int32_t countryCode);

}  // namespace authed::data
