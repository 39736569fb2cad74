// authed/data/movie_kind.cpp: movie kind texts and the factory.
#include "authed/data/movie_kind.h"

#include "authed/data/editable.h"
#include "authed/data/movie_file.h"
#include "authed/data/movie_theme.h"
#include "peru/exception.h"

namespace authed::data {

// `addUniqueMovie` stores these texts as resource types and `readUniqueMovie` parses them back, so
// changing one makes documents stored with the old text unreadable.
wxString MovieKindToXml(int32_t kind) {
    switch (kind) {
    case kMovieFile:
        return "movie-file";
    case kSlideshow:
        return "slideshow";
    case kEditedMovie:
        return "edited-movie";
    case kMovieTheme:
        return "theme";
    case kCustomMovie:
        return "custom";
    default:
        throw peru::CException(peru::String("Unknown Movie type"), peru::String(peru::SNull()));
    }
}

int32_t MovieKindFromXml(const wxString& text) {
    for (int32_t kind = kMovieFile; kind <= kCustomMovie; ++kind) {
        // The `false` turns off case sensitivity: "Slideshow" fails against "movie-file", then
        // matches on the second pass and returns 1.
        if (MovieKindToXml(kind).IsSameAs(text, false))
            return kind;
    }
    throw peru::CException(peru::String("Unknown Movie type"), peru::String(peru::SNull()));
}

peru::P<CMovie> createMovie(int32_t kind) {
    switch (kind) {
    case kMovieFile:
        return peru::newObject<CMovieFile>();
    case kSlideshow:
        return peru::newObject<CSlideshow>();
    case kEditedMovie:
        return peru::newObject<CEditedMovie>();
    case kMovieTheme:
        return peru::newObject<CMovieTheme>();
    // Unlike the two text functions, this one doesn't throw for 4, 5 or an unknown number, so a
    // caller with an unchecked kind has to test for null.
    default:
        return nullptr;
    }
}

}  // namespace authed::data
