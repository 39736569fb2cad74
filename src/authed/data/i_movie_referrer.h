// authed/data/i_movie_referrer.h: page elements that name project movies.
#pragma once

#include <vector>

#include "authed_data_export.h"
#include "peru/p.h"

namespace authed::data {

class CMovie;

/// An element of a page document that names project movies (movie images,
/// action buttons with a movie image) and is pointed at them again.
class AUTHED_DATA_EXPORT IMovieReferrer {
public:
    virtual void resolveMovieReferences(const std::vector<peru::P<CMovie>>& movies) = 0;

protected:
    ~IMovieReferrer() = default;
};

}  // namespace authed::data
