// sonutil/api.cpp: the exported C functions, each a shell around the C++ body;
// nothing thrown crosses the interface.
#include "sonutil.h"

#include <cerrno>
#include <cstring>
#include <new>

#include "platform/sonutil/gain.h"
#include "platform/sonutil/loudness_analysator.h"

extern "C" {

sonutil_analysator* createNormalizeAnalysator(void) {
    auto* analysator = new (std::nothrow) sonutil::LoudnessAnalysator();
    return analysator ? analysator->handle() : nullptr;
}

double convertDeltaDBValue(double deltaDB) { return sonutil::deltaToGainValue(deltaDB); }

const char* sonutil_strerror(int code) {
    switch (code) {
    case SONUTIL_OK:
        return "success";
    case SONUTIL_E_INVALID_ARG:
        return "invalid argument";
    case SONUTIL_E_NOT_INITIALIZED:
        return "analysator not initialised";
    case SONUTIL_E_MEASURE:
        return "loudness measurement failed";
    case -ENOMEM:
        return "out of memory";
    default:
        return "unknown error";
    }
}

}  // extern "C"
