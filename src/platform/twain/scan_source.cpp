// platform/twain/scan_source.cpp
#include "platform/twain/scan_source.h"

#include <pthread.h>
#include <signal.h>

#include <algorithm>
#include <utility>

#include <sane/sane.h>

#include "platform/twain/sane_session.h"
#include "platform/twain/twain_error.h"

namespace twain {

namespace {

/// Bytes asked of the device per read.
constexpr int32_t kReadPiece = 64 * 1024;

// Leaves `kind` as it was when the format is unknown; readPicture turns the false answer into
// TWAIN32_E_UNSUPPORTED.
bool frameKindOf(SANE_Frame format, EFrameKind& kind) {
    switch (format) {
    case SANE_FRAME_GRAY:
        kind = EFrameKind::Gray;
        return true;
    case SANE_FRAME_RGB:
        kind = EFrameKind::Rgb;
        return true;
    case SANE_FRAME_RED:
        kind = EFrameKind::Red;
        return true;
    case SANE_FRAME_GREEN:
        kind = EFrameKind::Green;
        return true;
    case SANE_FRAME_BLUE:
        kind = EFrameKind::Blue;
        return true;
    default:
        return false;
    }
}

// Gray and RGB frames hold the whole picture, a colour pass only one of its three channels.
// readPicture relies on this to refuse a second whole frame and to share out the byte limit.
bool isSinglePass(EFrameKind kind) { return kind == EFrameKind::Gray || kind == EFrameKind::Rgb; }

}  // namespace

CScanSource::CScanSource(void* handle, std::string name, CSourceManager* owner)
    : m_handle(handle), m_name(std::move(name)), m_owner(owner) {}

// The scan thread uses the handle until it ends, so disable() has to join it before the handle is
// closed.
CScanSource::~CScanSource() {
    disable();
    sane_close(static_cast<SANE_Handle>(m_handle));
}

void CScanSource::setTransferCount(int32_t count) {
    if (count == 0 || count < -1)
        throw CTwainError(TWAIN32_E_INVALID_ARG);
    if (m_thread.joinable())
        throw CTwainError(TWAIN32_E_STATE);
    m_transferCount = count;
}

void CScanSource::enable(int64_t maxBytes) {
    if (maxBytes <= 0)
        throw CTwainError(TWAIN32_E_INVALID_ARG);
    // A thread that has already queued its close request stays joinable until disable() joins it,
    // so enabling again needs a disable() in between.
    if (m_thread.joinable())
        throw CTwainError(TWAIN32_E_STATE);
    // No scan thread exists here, so the flag the last disable() left set can be cleared without a
    // running scan missing its cancel.
    m_cancelled = false;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_events.clear();
        m_hasReady = false;
    }
    // Passed by value, so the scan thread never reads m_transferCount, which no lock guards.
    const int32_t count = m_transferCount;
    m_thread = std::thread([this, count, maxBytes] { scanPictures(count, maxBytes); });
}

void CScanSource::disable() {
    if (!m_thread.joinable())
        return;
    // Wakes the thread both from a device read and from its wait for endTransfer(); without it the
    // join could wait for a transfer that nobody ends.
    cancel();
    m_thread.join();
    // Taken only after the join: the thread's last act is to queue its close request under this
    // lock, so holding it while joining would deadlock. That request is dropped here with the
    // rest.
    std::lock_guard<std::mutex> guard(m_lock);
    m_events.clear();
    m_hasReady = false;
    m_ready = SPicture();
}

void CScanSource::cancel() {
    // Set before the device is told, so a thread that the sane_cancel below does not reach still
    // finds the flag at its next check.
    m_cancelled = true;
    {
        // While a start runs, the scan thread sees the flag once it returns
        // and ends the device's scan itself.
        std::unique_lock<std::mutex> started(m_startLock, std::try_to_lock);
        if (started.owns_lock())
            sane_cancel(static_cast<SANE_Handle>(m_handle));
    }
    // The lock is needed although nothing guarded changes: without it the notification could fall
    // between the thread's test of m_cancelled and its going to sleep, and be lost.
    std::lock_guard<std::mutex> guard(m_lock);
    m_changed.notify_all();
}

int32_t CScanSource::pollEvent() {
    std::lock_guard<std::mutex> guard(m_lock);
    if (m_events.empty())
        return TWAIN32_EVENT_NONE;
    const int32_t event = m_events.front();
    m_events.pop_front();
    return event;
}

twain32_image_info CScanSource::imageInfo() {
    std::lock_guard<std::mutex> guard(m_lock);
    if (!m_hasReady)
        throw CTwainError(TWAIN32_E_STATE);
    return m_ready.info;
}

const uint8_t* CScanSource::transfer(twain32_image_info& info) {
    std::lock_guard<std::mutex> guard(m_lock);
    if (!m_hasReady)
        throw CTwainError(TWAIN32_E_STATE);
    // Filled before the error is thrown, so a failed picture still reports what was known of it. A
    // failed one also stays ready until endTransfer() drops it.
    info = m_ready.info;
    throwIfFailed(m_ready.error);
    return m_ready.rows.data();
}

// Releases the scan thread to read the next picture. The rows handed out by transfer() die here,
// so the caller must have finished with them.
int32_t CScanSource::endTransfer() {
    std::lock_guard<std::mutex> guard(m_lock);
    if (!m_hasReady)
        throw CTwainError(TWAIN32_E_STATE);
    m_hasReady = false;
    m_ready = SPicture();
    m_changed.notify_all();
    // Still the value stored with the dropped picture, because the thread needs m_lock to change
    // it. A count of 3 gives 2, 1, 0; an unlimited scan gives -1 each time; a failed picture gives
    // 0.
    return m_pendingAfterReady;
}

// Waits for the start lock, where cancel() only tries it: this call is the one that ends the
// device's scan when cancel() found a start running.
void CScanSource::cancelDeviceScan() {
    std::lock_guard<std::mutex> started(m_startLock);
    sane_cancel(static_cast<SANE_Handle>(m_handle));
}

// The parameters are read after the start because SANE only promises exact values from then on;
// before it they are estimates.
SANE_Status CScanSource::startFrame(SANE_Parameters& parameters) {
    SANE_Handle handle = static_cast<SANE_Handle>(m_handle);
    std::lock_guard<std::mutex> started(m_startLock);
    const SANE_Status status = sane_start(handle);
    if (status != SANE_STATUS_GOOD)
        return status;
    // A device that cannot describe the frame it began is a device fault.
    return sane_get_parameters(handle, &parameters) == SANE_STATUS_GOOD ? SANE_STATUS_GOOD
                                                                         : SANE_STATUS_IO_ERROR;
}

// Takes m_lock itself, so it must not be called with the lock held; scanPictures pushes its
// "transfer ready" event directly for that reason.
void CScanSource::queueEvent(int32_t event) {
    std::lock_guard<std::mutex> guard(m_lock);
    m_events.push_back(event);
}

void CScanSource::scanPictures(int32_t count, int64_t maxBytes) {
    // Backends that feed their data through a pipe (the test backend, network
    // scanners) would end the process with SIGPIPE when a cancel closes the
    // pipe. Blocked here, it stays blocked in the reader threads a backend
    // starts from this thread; their writes fail with EPIPE instead.
    sigset_t pipeSignal;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipeSignal, nullptr);
    int32_t remaining = count;
    while (remaining != 0 && !m_cancelled) {
        SPicture picture = readPicture(maxBytes);
        // A cancelled scan and an empty feeder end quietly; every other
        // failure reaches the caller through the transfer.
        if (picture.error == TWAIN32_E_CANCELLED || m_cancelled)
            break;
        // Only an unlimited scan takes an empty feeder as its normal end. With a fixed count the
        // missing picture is delivered as a failed one.
        if (picture.error == TWAIN32_E_NO_SOURCE && remaining == -1)
            break;
        if (remaining > 0)
            --remaining;
        const bool failed = picture.error != TWAIN32_OK;
        // Picture, flag, pending count and event change under one lock, so a caller who polls the
        // event is sure to find the picture.
        std::unique_lock<std::mutex> lock(m_lock);
        m_ready = std::move(picture);
        m_hasReady = true;
        m_pendingAfterReady = failed ? 0 : remaining;
        m_events.push_back(TWAIN32_EVENT_TRANSFER_READY);
        // One picture is held at a time: the next is not read until this one is ended. A cancel
        // also ends the wait and leaves the picture in place.
        m_changed.wait(lock, [this] { return !m_hasReady || m_cancelled; });
        if (failed)
            break;
    }
    // Every way out of the loop comes through here, a complete scan included, and by then m_lock
    // is released, as the lock order demands.
    cancelDeviceScan();
    queueEvent(TWAIN32_EVENT_CLOSE_REQUEST);
}

// Reads frames until the device marks one as the last: one for gray or RGB, several for colour
// passes. Each failure returns at once with `error` set and no rows.
CScanSource::SPicture CScanSource::readPicture(int64_t maxBytes) {
    SPicture picture;
    std::vector<SFrame> frames;
    SANE_Parameters parameters{};
    do {
        const SANE_Status started = startFrame(parameters);
        if (started == SANE_STATUS_NO_DOCS) {
            picture.error = TWAIN32_E_NO_SOURCE;
            return picture;
        }
        if (started != SANE_STATUS_GOOD) {
            picture.error = codeOfSaneStatus(started);
            return picture;
        }
        SFrame frame;
        // The order matters: frameKindOf sets frame.kind, which the two later tests read.
        if (!frameKindOf(parameters.format, frame.kind) ||
            !isReadableFrame(frame.kind, parameters.depth, parameters.pixels_per_line,
                             parameters.bytes_per_line) ||
            (!frames.empty() && isSinglePass(frame.kind))) {
            picture.error = TWAIN32_E_UNSUPPORTED;
            return picture;
        }
        frame.depth = parameters.depth;
        frame.pixelsPerLine = parameters.pixels_per_line;
        frame.bytesPerLine = parameters.bytes_per_line;
        // Announced bytes of the whole picture, in 64 bits: three passes
        // announce one colour each.
        const int64_t passes = isSinglePass(frame.kind) ? 1 : 3;
        const int64_t announced =
            parameters.lines < 0 ? -1 : int64_t(parameters.bytes_per_line) * parameters.lines;
        picture.info.width = parameters.pixels_per_line;
        picture.info.height = parameters.lines < 0 ? -1 : parameters.lines;
        picture.info.depth = parameters.depth;
        picture.info.channels = frame.kind == EFrameKind::Gray ? 1 : 3;
        picture.info.bytes_per_line = parameters.bytes_per_line;
        // With 2550 bytes per line and 3300 lines a pass announces 8415000 bytes, and three passes
        // 25245000. The unknown length, -1, never exceeds maxBytes and is held back by `limit`
        // instead.
        picture.info.frame_bytes = announced < 0 ? -1 : announced * passes;
        if (picture.info.frame_bytes > maxBytes) {
            picture.error = TWAIN32_E_TOO_LARGE;
            return picture;
        }
        // Three passes of unknown length get a third of maxBytes each, so together they stay
        // within it.
        const int64_t limit = announced < 0 ? maxBytes / passes : announced;
        if (announced >= 0)
            frame.bytes.reserve(size_t(announced));
        if (!readFrame(frame, limit, picture.error))
            return picture;
        frames.push_back(std::move(frame));
    } while (!parameters.last_frame);

    int32_t width = 0;
    int32_t height = 0;
    // Replaces the announced size by what was really read, which also settles a height of -1.
    picture.rows = toRgbRows(frames, width, height);
    picture.info.width = width;
    picture.info.height = height;
    return picture;
}

bool CScanSource::readFrame(SFrame& frame, int64_t limit, int& error) {
    SANE_Handle handle = static_cast<SANE_Handle>(m_handle);
    for (;;) {
        if (m_cancelled) {
            error = TWAIN32_E_CANCELLED;
            return false;
        }
        const size_t used = frame.bytes.size();
        // A device of unknown length that goes past the limit is too large;
        // one that announced its length gets nothing beyond it.
        const int64_t room = limit - int64_t(used);
        // Asks for at least one byte even when no room is left, because only another read can
        // report the end. With a limit of 100000 and full reads the pieces are 65536, 34464 and
        // then 1; if that last byte arrives, the size of 100001 is over the limit.
        const int32_t piece = int32_t(std::min<int64_t>(kReadPiece, std::max<int64_t>(room, 1)));
        frame.bytes.resize(used + size_t(piece));
        SANE_Int got = 0;
        const SANE_Status status = sane_read(handle, frame.bytes.data() + used, piece, &got);
        // Cut back to what arrived before the status is looked at, so bytes delivered along with
        // the end of the frame are kept.
        frame.bytes.resize(used + size_t(std::max<SANE_Int>(got, 0)));
        if (status == SANE_STATUS_EOF)
            return true;
        if (status != SANE_STATUS_GOOD) {
            error = codeOfSaneStatus(status);
            return false;
        }
        if (int64_t(frame.bytes.size()) > limit) {
            error = TWAIN32_E_TOO_LARGE;
            return false;
        }
    }
}

}  // namespace twain
