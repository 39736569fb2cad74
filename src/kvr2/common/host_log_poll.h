// kvr2/common/host_log_poll.h: helpers shared by the boxed wrappers and the
// host handler: the tick clock, texts naming a URI, and the merging of a
// host's log into the context log.
#pragma once

#include <cstdint>

#include "kvr2/common/i_kvr_context.h"
#include "kvr2_export.h"
#include "peru/i_uri.h"
#include "peru/string.h"

namespace kvr2::common {

/// Milliseconds of a steady clock.
KVR2_EXPORT int64_t tickCount();
/// `format` with "%s" replaced by the URI's text.
KVR2_EXPORT peru::String withURIText(const char* format, const peru::IURI* uri);
/// Hands a host's non-empty log text to the context's log (as XML at the
/// log's own level); nothing without a context or log.
KVR2_EXPORT void mergeHostLog(IKVRContext* context, const peru::String& text);

/// When a wrapper fetches its host's log next: at most every 5000 ms. Guarded
/// by its owner's lock.
class CHostLogPoll {
public:
    static constexpr int64_t kIntervalMs = 5000;
    bool isDue() const { return tickCount() - m_last > kIntervalMs; }
    void done() { m_last = tickCount(); }

private:
    int64_t m_last = 0;
};

}  // namespace kvr2::common
