/*
 * Holds a disc's pages and movies and derives the menu size from disc type, TV standard and screen
 * type. The stored TV standard may be automatic, so the size is computed from `getTvStandard`,
 * which settles it by the user's country. `addMovie` replaces an id already taken by another
 * movie, which the lookup by id relies on. `resolveMovieReferences` passes the current movie list
 * to the pages, so pages and movies must be added before it is called.
 */
#include "authed/data/project.h"

#include <algorithm>

#include "authed/data/movie_ids.h"
#include "peru/win32/os/country_code.h"

namespace authed::data {

CProject::CProject() : m_volume(peru::newObject<CVolume>()) {}

CProject::~CProject() = default;

int32_t TvStandardOfCountry(int32_t countryCode) {
    static const int32_t kNtscCountries[] = {1,   2,   51,  52,  55,  56,  57,  58,  63,  81,  82,
                                             263, 501, 502, 503, 504, 505, 506, 507, 591, 593, 886};
    const bool ntsc = std::find(std::begin(kNtscCountries), std::end(kNtscCountries), countryCode) !=
                      std::end(kNtscCountries);
    // A code outside the list counts as PAL: 81 gives NTSC, 49 gives PAL.
    return ntsc ? kTvNtsc : kTvPal;
}

int32_t CProject::getTvStandard() const {
    if (m_tvStandard != kTvAutomatic) return m_tvStandard;
    return TvStandardOfCountry(peru::win32::os::getUserCountryCode());
}

graphics::SPoint CProject::getMenuSize() const {
    switch (m_discType) {
        case kDiscDvd: {
            const int32_t tv = getTvStandard();
            if (m_screenType == kScreen16To9 && tv == kTvPal) return {1050, 576};
            if (m_screenType == kScreen16To9 && tv == kTvNtsc) return {876, 480};
            if (m_screenType == kScreen4To3 || m_screenType == kScreen16To9) {
                if (tv == kTvPal) return {720, 576};
                if (tv == kTvNtsc) return {720, 528};
            }
            // Reached on a DVD when the screen type is neither 4:3 nor 16:9.
            return {1280, 720};
        }
        case kDiscBluray720:
            return {1280, 720};
        case kDiscBluray1080:
            return {1920, 1080};
        default:
            return {0, 0};
    }
}

peru::P<CPage> CProject::findPageByName(const wxString& name) const {
    for (const peru::P<CPage>& page : m_pages)
        if (page->getName().IsSameAs(name, false)) return page;
    return nullptr;
}

bool CProject::hasMovieWithId(int32_t id, const CMovie* except) const {
    return std::any_of(m_movies.begin(), m_movies.end(), [&](const peru::P<CMovie>& movie) {
        // `except` is compared by address, so a movie does not clash with its own id.
        return movie.get() != except && movie->getId() == id;
    });
}

void CProject::addMovie(const peru::P<CMovie>& movie) {
    // Ids are random and may repeat; the 99999 possible ids outnumber any
    // disc's movies, so the loop ends.
    while (hasMovieWithId(movie->getId(), movie.get())) movie->setId(nextMovieId());
    m_movies.push_back(movie);
}

peru::P<CMovie> CProject::findMovieById(int32_t id) const {
    for (const peru::P<CMovie>& movie : m_movies)
        if (movie->getId() == id) return movie;
    return nullptr;
}

void CProject::resolveMovieReferences() {
    for (const peru::P<CPage>& page : m_pages) page->resolveMovieReferences(m_movies);
}

}  // namespace authed::data
