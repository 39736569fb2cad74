// peru/stream_copy.cpp: the shared copy loops of the streams.
#include "peru/stream_copy.h"

#include <memory>

#include "peru/object_error.h"
#include "peru/stream_error.h"
#include "peru/thread_manager.h"

namespace peru {

namespace {

constexpr uint32_t kEmptyReadPauseMs = 100;

void copyLoop(IInStream& in, IOutStream& out, void* buffer, int32_t bufferSize,
              ICancellation* cancel) {
    if (bufferSize <= 0)
        throw CInvalidArgError("bufferSize", "copy");
    std::unique_ptr<char[]> own;
    if (!buffer) {
        own.reset(new char[static_cast<size_t>(bufferSize)]);
        buffer = own.get();
    }
    while (!in.isAtEnd()) {
        if (cancel && cancel->isCancelled())
            return;
        int32_t count = in.read(buffer, bufferSize);
        if (count >= 1)
            out.write(buffer, count);
        else
            // A source that has nothing yet (a pipe, a download) is asked
            // again later instead of in a busy loop.
            getThreadManager()->sleep(kEmptyReadPauseMs);
    }
}

}  // namespace

void copyStreamTo(IInStream& in, IOutStream& out, void* buffer, int32_t bufferSize,
                  ICancellation* cancel) {
    copyLoop(in, out, buffer, bufferSize, cancel);
}

void copyStreamFrom(IOutStream& out, IInStream& in, void* buffer, int32_t bufferSize,
                    ICancellation* cancel) {
    copyLoop(in, out, buffer, bufferSize, cancel);
}

void readFullyByRead(IInStream& in, void* buffer, int32_t n) {
    if (in.read(buffer, n) != n)
        throw CEndOfStreamError();
}

void skipFullyBySkip(IInStream& in, int32_t n) {
    if (in.skip(n) != n)
        throw CEndOfStreamError();
}

}  // namespace peru
