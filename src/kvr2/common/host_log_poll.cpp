// kvr2/common/host_log_poll.cpp: the shared helpers of boxed mode.
#include "kvr2/common/host_log_poll.h"

#include <chrono>

namespace kvr2::common {

// Supplies a steady millisecond clock for measuring intervals, a filler for texts that name a URI,
// and the hand-over of host log text to a context's log.
int64_t tickCount() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

peru::String withURIText(const char* format, const peru::IURI* uri) {
    // A null URI puts an empty text in place of "%s".
    return peru::String(format).replace("%s", uri ? uri->toUTF8String() : peru::String(""));
}

void mergeHostLog(IKVRContext* context, const peru::String& text) {
    peru::P<ILogManager> log = context ? context->getLogManager() : nullptr;
    if (log && !text->isEmpty())
        log->logXml(log->getLevel(), text);
}

}  // namespace kvr2::common
