// graphics/components/picture_download.cpp
#include "graphics/components/picture_download.h"

#include <chrono>
#include <vector>

#include <wx/app.h>
#include <wx/utils.h>

#include "common/dialog/wx/status_frame.h"
#include "peru/i_in_stream.h"
#include "peru/i_out_stream.h"
#include "peru/i_signal.h"
#include "peru/i_system.h"
#include "peru/system.h"

namespace graphics::components {

namespace {

constexpr int32_t kPieceBytes = 16384;
/// The rest between two empty reads of a stalled body.
constexpr int kStallSleepMs = 2;

using TClock = std::chrono::steady_clock;

}  // namespace

void dispatchPendingWork() {
    peru::getSystem()->doWork();
    if (!wxTheApp)
        return;
    while (wxTheApp->Pending())
        wxTheApp->Dispatch();
}

bool copyStream(peru::IInStream& in, peru::IOutStream& out,
                common::dialog::wx::CStatusFrame* status, const SDownloadLimits& limits) {
    std::vector<char> buffer(kPieceBytes);
    const peru::P<peru::ISignal> abort = status ? status->getAbortSignal() : nullptr;
    int64_t total = -1;
    int64_t copied = 0;
    auto lastProgress = TClock::now();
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
            dispatchPendingWork();
            if (abort && abort->wait(0))
                return false;
            const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(
                TClock::now() - lastProgress);
            if (waited.count() > limits.readTimeoutMs)
                return false;
            if (count == 0)
                wxMilliSleep(kStallSleepMs);
        }
    }
    return total < 0 || copied == total;
}

}  // namespace graphics::components
