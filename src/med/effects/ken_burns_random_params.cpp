// med/effects/ken_burns_random_params.cpp: the 17 random Ken Burns movements.
#include "med/effects/ken_burns_random_params.h"

#include <algorithm>

#include "med/effects/ken_burns_params.h"
#include "med/shell/movie_editor_app.h"
#include "peru/mersenne_twister_random_number_generator.h"

namespace med {

namespace {

// Turns one 32-bit number into one of 17 movements and hands its six values out through
// references, as filter parameters or as an SKenBurnsParams. Every route goes through generate, so
// each call is a fresh draw and two calls on one object may differ. By default the application is
// looked up at each draw, so it must exist by then, not when the object is made.
uint32_t drawFromApplication() {
    return getMovieEditorApp()->getRandomGenerator()->next();
}

// Offsets, in units of the two amplitudes, of the window that moves: the
// start window for kinds 1..8, the end window for kinds 9..16 (index k - 8).
struct SKenBurnsMove {
    int x, y;
};
constexpr SKenBurnsMove kStartMoves[9] = {
    {0, 0}, {0, 1}, {1, 1}, {-1, 0}, {0, 0}, {1, 0}, {-1, -1}, {0, -1}, {1, -1}};
// Entry i equals kStartMoves[9 - i] for i from 1 to 8, so kinds k and 17 - k are the same movement
// run in opposite directions: kind 8 starts at (1, -1) and kind 9 ends there. Entry 0 is not read
// in either table.
constexpr SKenBurnsMove kEndMoves[9] = {
    {0, 0}, {1, -1}, {0, -1}, {-1, -1}, {1, 0}, {0, 0}, {-1, 0}, {1, 1}, {0, 1}};

}  // namespace

CKenBurnsRandomParams::CKenBurnsRandomParams() : m_source(drawFromApplication) {}

CKenBurnsRandomParams::CKenBurnsRandomParams(TNumberSource source) : m_source(std::move(source)) {}

void CKenBurnsRandomParams::generate(double (&values)[6]) {
    const double P = float(std::min(2 * m_amplitudeX, 0.5));
    const double Q = float(std::min(2 * m_amplitudeY, 0.5));
    const double R = float(std::min(2 * m_amplitudeZ, 0.5));
    const uint32_t u = m_source();
    // 17 * u / 2^32 in integers: exact, so the boundaries fall where they must.
    const int kind = int((uint64_t(u) * 17) >> 32);
    // With the default amplitudes P and Q are about 0.1 and R about 0.15. For u = 0x80000000 the
    // kind is 8 (17 / 2 cut down), so the start becomes (0.1, -0.1, 0.15) and the end stays zero.
    std::fill(std::begin(values), std::end(values), 0.0);
    if (kind == 0) {
        values[0] = -P;
        values[1] = Q;
        values[5] = R;
    } else if (kind <= 8) {
        values[0] = kStartMoves[kind].x * P;
        values[1] = kStartMoves[kind].y * Q;
        values[2] = R;
    } else {
        const SKenBurnsMove& move = kEndMoves[kind - 8];
        values[3] = move.x * P;
        values[4] = move.y * Q;
        values[5] = R;
    }
}

void CKenBurnsRandomParams::makeRandomRectangles(double& startX, double& startY, double& startZ,
                                                 double& endX, double& endY, double& endZ) {
    double values[6];
    generate(values);
    startX = values[0];
    startY = values[1];
    startZ = values[2];
    endX = values[3];
    endY = values[4];
    endZ = values[5];
}

void CKenBurnsRandomParams::addToFilter(moviedisc::infilexml::CFilter& filter) {
    double values[6];
    generate(values);
    addKenBurnsValuesToFilter(filter, values);
}

SKenBurnsParams makeRandomKenBurnsParams() {
    SKenBurnsParams params;
    CKenBurnsRandomParams source;
    source.makeRandomRectangles(params.startX, params.startY, params.startZoom, params.endX,
                                params.endY, params.endZoom);
    return params;
}

}  // namespace med
