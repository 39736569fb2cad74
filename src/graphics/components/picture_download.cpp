// graphics/components/picture_download.cpp
#include "graphics/components/picture_download.h"

#include <chrono>
#include <thread>
#include <vector>

#include <wx/utils.h>

#include "common/dialog/wx/status_frame.h"
#include "peru/i_in_stream.h"
#include "peru/i_out_stream.h"
#include "peru/i_signal.h"
#include "peru/i_system.h"
#include "peru/system.h"
#include "peru/wxutil/pending_events.h"

namespace graphics::components {

namespace {

constexpr int32_t kPieceBytes = 16384;
/// Empty reads in a row that only yield the processor; after them each
/// empty read rests a millisecond. Sleeping at the first empty read would
/// cap a fast loopback transfer at one socket buffer per rest.
constexpr int kEmptyReadsBeforeRest = 64;
/// Pending events are dispatched at most this often while bytes flow: often
/// enough for painting, rare enough not to slow a fast transfer.
constexpr std::chrono::milliseconds kDispatchInterval(5);

using TClock = std::chrono::steady_clock;

}  // namespace

void dispatchPendingWork() {
    peru::getSystem()->doWork();
    wxutil::dispatchPendingEvents();
}

bool copyStream(peru::IInStream& in, peru::IOutStream& out,
                common::dialog::wx::CStatusFrame* status, const SDownloadLimits& limits) {
    std::vector<char> buffer(kPieceBytes);
    const peru::P<peru::ISignal> abort = status ? status->getAbortSignal() : nullptr;
    int64_t total = -1;
    int64_t copied = 0;
    auto lastProgress = TClock::now();
    auto lastDispatch = TClock::time_point();
    int emptyReads = 0;
    for (;;) {
        if (total < 0 && (total = in.getLength()) >= 0) {
            if (total > limits.maxBytes)
                return false;
            if (status)
                status->setRange(static_cast<int>(total));
        }
        if (in.isAtEnd())
            break;
        const int32_t count = in.readNonBlocking(buffer.data(), kPieceBytes);
        if (count > 0) {
            copied += count;
            if (copied > limits.maxBytes)
                return false;
            out.write(buffer.data(), count);
            lastProgress = TClock::now();
            if (status)
                status->setValue(static_cast<int>(total > 0 ? copied : 0));
        }
        if (count < kPieceBytes) {
            const auto now = TClock::now();
            if (now - lastDispatch >= kDispatchInterval) {
                dispatchPendingWork();
                lastDispatch = now;
            }
            if (abort && abort->wait(0))
                return false;
            const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(
                TClock::now() - lastProgress);
            if (waited.count() > limits.readTimeoutMs)
                return false;
            emptyReads = count == 0 ? emptyReads + 1 : 0;
            if (emptyReads > kEmptyReadsBeforeRest)
                wxMilliSleep(1);
            else if (count == 0)
                std::this_thread::yield();
        }
    }
    return total < 0 || copied == total;
}

}  // namespace graphics::components
