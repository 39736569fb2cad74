// sonutilhandler/sonutil_handler.h: the binding of the audio tools library
// "sonutil.dll" (libsonutil.so in the program folder).
#pragma once

#include <memory>

#include "peru/i_dynamic_library.h"
#include "peru/object.h"
#include "peru/p.h"
#include "sonutilhandler/normalize_analysator.h"
#include "sonutilhandler_export.h"

namespace sonutilhandler {

/// Loads the library through the process-wide library loader when made
/// (`newObject<CSonutilHandler>()`) and keeps it while it lives; each loudness
/// analyser owns one. Entries are looked up on every call. Confined to one
/// thread at a time.
/// Throws `peru::CError` "Could not load %s" when the library cannot be
/// loaded and "Could not find function in dll: Functionname: %s" when an
/// entry is missing.
class SONUTILHANDLER_EXPORT CSonutilHandler : public peru::CObject {
public:
    CSonutilHandler();
    ~CSonutilHandler() override;
    /// A handler of another library name, for tests of the failure texts.
    static peru::P<CSonutilHandler> createForTesting(const char* libraryName);

    /// A new analysator, not yet initialised; raises `peru::CError` when the
    /// library cannot make one.
    std::unique_ptr<CNormalizeAnalysator> createNormalizeAnalysator();
    /// The gain value of a level difference in dB (see sonutil.h).
    double convertDeltaDBValue(double deltaDB);

private:
    explicit CSonutilHandler(const char* libraryName);
    void* getFunction(const char* name);

    peru::P<peru::IDynamicLibrary> m_library;
};

}  // namespace sonutilhandler
