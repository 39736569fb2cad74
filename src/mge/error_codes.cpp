// mge/error_codes.cpp: the one table of error names.
#include "mge/error_codes.h"

#include <iterator>

namespace mge {

namespace {

// Turns an error code into its name by a linear search of one table, so the codes need no order
// and -1 is a valid key.
struct SErrorName {
    int32_t code;
    const char* name;
};

const SErrorName kNames[] = {
    {ERROR_NONE, "NoError"},
    {ERROR_CANT_CREATE_CONTEXT, "CantCreateContext"},
    {ERROR_COULD_NOT_BUILD_GRAPH, "CouldNotBuildGraph"},
    {ERROR_MOVIEDISC_DLL, "MoviediscDllError"},
    {ERROR_SLAVE, "SlaveError"},
    {ERROR_UNKNOWN_FORMAT, "UnknownFormat"},
    {ERROR_KVR_GRAPH, "KVRGraphError"},
};

}  // namespace

const char* getErrorName(int32_t code) {
    for (const SErrorName& entry : kNames) {
        if (entry.code == code)
            return entry.name;
    }
    // A code outside the table, such as 6, gives an empty text and not null.
    return "";
}

}  // namespace mge
