// mge/error_codes.h: the codes of production errors and their names.
#pragma once

#include <cstdint>

#include "mge_export.h"

namespace mge {

enum EErrorCode : int32_t {
    ERROR_NONE = -1,
    ERROR_CANT_CREATE_CONTEXT = 0,
    ERROR_COULD_NOT_BUILD_GRAPH = 1,
    ERROR_MOVIEDISC_DLL = 2,
    ERROR_SLAVE = 3,
    ERROR_UNKNOWN_FORMAT = 4,
    ERROR_KVR_GRAPH = 5,
};

/// "NoError", "CantCreateContext", ... for the codes above; "" for any other.
MGE_EXPORT const char* getErrorName(int32_t code);

}  // namespace mge
