// authed/data/movie_kind.h: the kinds of disc movies, their XML texts and the
// factory of empty movies by kind.
#pragma once

#include <cstdint>

#include <wx/string.h>

#include "authed_data_export.h"
#include "peru/p.h"

namespace authed::data {

class CMovie;

/// 4 names nothing; 5 ("custom") has a text but no class.
enum EMovieKind : int32_t {
    kMovieFile = 0,
    kSlideshow = 1,
    kEditedMovie = 2,
    kMovieTheme = 3,
    kCustomMovie = 5,
};

/// "movie-file", "slideshow", "edited-movie", "theme", "custom"; any other
/// value raises `peru::CException` "Unknown Movie type".
AUTHED_DATA_EXPORT wxString MovieKindToXml(int32_t kind);
/// The first kind whose text equals `text` ignoring case, tried in value
/// order; since 4 raises, every text but the first four kinds' raises
/// "Unknown Movie type", "custom" included.
AUTHED_DATA_EXPORT int32_t MovieKindFromXml(const wxString& text);
/// A new empty movie of the kind; null for kinds without a class.
AUTHED_DATA_EXPORT peru::P<CMovie> createMovie(int32_t kind);

}  // namespace authed::data
