// authed/data/movie_ids.h: the random ids of disc movies.
#pragma once

#include <cstdint>

#include "authed_data_export.h"

namespace authed::data {

/// The next id, 0 to 99998, from the one Mersenne Twister all movies share
/// (a global object: seeded with 1, then at once with the current time in
/// seconds). Ids may repeat. Main thread.
AUTHED_DATA_EXPORT int32_t nextMovieId();
/// Seeds the shared generator again.
AUTHED_DATA_EXPORT void seedMovieIdsForTesting(uint32_t seed);

}  // namespace authed::data
