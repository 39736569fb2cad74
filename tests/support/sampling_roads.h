// The processor roads of the engine's pixel loops that this machine runs, for the tests
// that hold every road to the same bytes.
#pragma once

#include <cstdio>
#include <vector>

#include "platform/moviedisc/core/line_sampling.h"

namespace lumi_test {

/// SSE2, and AVX2 where the processor has it (said once on the output when it has not).
inline std::vector<quorvane::SamplingRoad> runningRoads() {
    std::vector<quorvane::SamplingRoad> roads{quorvane::SamplingRoad::Sse2};
    if (quorvane::samplingRoadRuns(quorvane::SamplingRoad::Avx2))
        roads.push_back(quorvane::SamplingRoad::Avx2);
    else
        std::printf("no AVX2 on this processor: its road is not checked\n");
    return roads;
}

}  // namespace lumi_test
