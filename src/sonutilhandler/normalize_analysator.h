// sonutilhandler/normalize_analysator.h: one loudness analysator of the audio
// tools library, owned and destroyed by this object.
#pragma once

#include <cstdint>

#include "peru/i_dynamic_library.h"
#include "peru/p.h"
#include "sonutilhandler_export.h"

struct sonutil_analysator;

namespace sonutilhandler {

/// The analysator that `CSonutilHandler::createNormalizeAnalysator` made.
/// Owned by one holder (move-only); it keeps the library loaded until it has
/// destroyed the analysator, so it may outlive its handler. Confined to one
/// thread at a time. Throws nothing: the operations answer the library's
/// codes.
class SONUTILHANDLER_EXPORT CNormalizeAnalysator {
public:
    CNormalizeAnalysator(sonutil_analysator* analysator, peru::P<peru::IDynamicLibrary> library);
    CNormalizeAnalysator(const CNormalizeAnalysator&) = delete;
    CNormalizeAnalysator& operator=(const CNormalizeAnalysator&) = delete;
    /// Calls the analysator's destroy operation.
    ~CNormalizeAnalysator();

    /// 0 on success, else a code of sonutil.h.
    int initialize(int32_t channels, int32_t bytesPerSample, int32_t sampleRate);
    /// Feeds interleaved PCM; 0 on success, else a code of sonutil.h.
    int analyze(const void* data, int32_t byteCount);
    /// The loudness level of everything fed so far, in dB (89.0 is -18 LUFS).
    double getLevel();

private:
    sonutil_analysator* m_analysator;
    peru::P<peru::IDynamicLibrary> m_library;
};

}  // namespace sonutilhandler
