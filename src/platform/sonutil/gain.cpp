// sonutil/gain.cpp: level differences to gain values.
#include "platform/sonutil/gain.h"

#include <algorithm>
#include <cmath>

#include "sonutil.h"

namespace sonutil {

long gainMultiplier(double deltaDB) {
    if (!std::isfinite(deltaDB))
        deltaDB = 0;
    deltaDB = std::clamp(deltaDB, -SONUTIL_MAX_GAIN_DB, SONUTIL_MAX_GAIN_DB);
    return std::lround(std::pow(10.0, deltaDB / 20.0) * 65536.0);
}

double deltaToGainValue(double deltaDB) {
    // The normaliser computes c = trunc(v / 32767 * 65535 - 32767).
    return 32767.0 * (double(gainMultiplier(deltaDB)) + 32767.0 + 0.5) / 65535.0;
}

}  // namespace sonutil
