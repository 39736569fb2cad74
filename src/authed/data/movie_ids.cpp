// authed/data/movie_ids.cpp: the shared movie id generator.
#include "authed/data/movie_ids.h"

#include "peru/global_obj_factory.h"
#include "peru/i_time_manager.h"
#include "peru/time_manager.h"
#include "peru/mersenne_twister_random_number_generator.h"

namespace authed::data {

namespace {

using peru::CMersenneTwisterRandomNumberGenerator;

// The editor's generator factory seeds with 1; the movies then seed again
// from the clock.
peru::P<CMersenneTwisterRandomNumberGenerator> createIdGenerator() {
    peru::P<CMersenneTwisterRandomNumberGenerator> generator =
        peru::newObject<CMersenneTwisterRandomNumberGenerator>();
    generator->seed(1);
    generator->seed(uint32_t(peru::getTimeManager()->getTimeMillis() / 1000));
    return generator;
}

const peru::P<CMersenneTwisterRandomNumberGenerator>& idGenerator() {
    static char key;
    return peru::getGlobalObject<CMersenneTwisterRandomNumberGenerator>(&key, &createIdGenerator);
}

}  // namespace

int32_t nextMovieId() {
    // n / 2^32 x 99999, truncated.
    return int32_t((uint64_t(idGenerator()->next()) * 99999u) >> 32);
}

void seedMovieIdsForTesting(uint32_t seed) { idGenerator()->seed(seed); }

}  // namespace authed::data
