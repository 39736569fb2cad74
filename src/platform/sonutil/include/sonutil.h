/* sonutil.h: C interface of the audio tools library libsonutil.so: a loudness
 * analysator (integrated loudness over EBU R128) and the conversion of a level
 * difference into the normaliser's gain value. Compiles as C and C++.
 *
 * The analysator is a struct whose first member points to a const table of
 * functions, called with the analysator itself as first argument:
 *     slot 0  unused (null)
 *     slot 1  initialize(self, channels, bytesPerSample, sampleRate) -> 0 or code
 *     slot 2  destroy(self): frees the analysator; it must not be used after
 *     slot 3  analyze(self, data, byteCount) -> 0 or code (interleaved signed
 *             little-endian PCM; a partial last frame waits for the next call)
 *     slot 4  getLevel(self) -> integrated loudness in LUFS plus 107, so that
 *             -18 LUFS reads SONUTIL_REFERENCE_LEVEL; silence, nothing
 *             analysed or no initialisation reads the reference level.
 *
 * Ownership: createNormalizeAnalysator gives a new analysator owned by the
 * caller, freed with its destroy slot. Threads: one analysator is used by one
 * thread at a time; different analysators and convertDeltaDBValue may be used
 * from any thread.
 *
 * Results: 0 or a negative code (negated errno values or the codes below),
 * with sonutil_strerror. The two entry names are fixed by their callers and
 * carry no prefix. */
#pragma once

#include <stdint.h>

#include "sonutil_export.h"

#ifdef __cplusplus
extern "C" {
#endif

/** The level that needs no gain: -18 LUFS. */
#define SONUTIL_REFERENCE_LEVEL 89.0
/** convertDeltaDBValue clamps the level difference to +-this many dB. */
#define SONUTIL_MAX_GAIN_DB 20.0

#define SONUTIL_OK 0
#define SONUTIL_E_BASE (-0x534F0000)
#define SONUTIL_E_INVALID_ARG (SONUTIL_E_BASE - 1)     /* null, negative or unsupported value */
#define SONUTIL_E_NOT_INITIALIZED (SONUTIL_E_BASE - 2) /* analyze before initialize */
#define SONUTIL_E_MEASURE (SONUTIL_E_BASE - 3)         /* the loudness meter refused */

typedef struct sonutil_analysator sonutil_analysator;

typedef struct sonutil_analysator_functions {
    void* unused;
    int (*initialize)(sonutil_analysator* self, int32_t channels, int32_t bytesPerSample,
                      int32_t sampleRate);
    void (*destroy)(sonutil_analysator* self);
    int (*analyze)(sonutil_analysator* self, const void* data, int32_t byteCount);
    double (*getLevel)(sonutil_analysator* self);
} sonutil_analysator_functions;

struct sonutil_analysator {
    const sonutil_analysator_functions* functions;
};

/** A new analysator, null when memory is short. */
SONUTIL_EXPORT sonutil_analysator* createNormalizeAnalysator(void);

/** The value v for which the normaliser's 16-bit multiplier
 * trunc(v / 32767 * 65535 - 32767) is round(G * 65536), G = 10^(d / 20) the
 * linear gain of the level difference d in dB (clamped to +-20 dB; a
 * non-finite d counts as 0). So 0 dB leaves 16-bit samples unchanged. */
SONUTIL_EXPORT double convertDeltaDBValue(double deltaDB);

/** Static text for a result code; never null. */
SONUTIL_EXPORT const char* sonutil_strerror(int code);

#ifdef __cplusplus
}
#endif
