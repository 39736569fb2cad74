// peru/win32/os/message_queue.cpp: per-thread queues over an eventfd, and the
// GSource that lets GLib's default main context serve the main thread's queue.
#include "peru/win32/os/message_queue.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include <glib.h>

#include "peru/win32/os/system_error.h"
#include "peru/win32/os/thread.h"

namespace peru::win32::os {
namespace {

constexpr int64_t kMinimumTimerMs = 10;

struct SQueueSource;

struct SThreadQueue {
    struct STimer {
        HWND window;
        uintptr_t id;
        int64_t interval;
        int64_t due;
    };

    SThreadQueue();
    ~SThreadQueue();

    void wake() {
        uint64_t one = 1;
        ssize_t written = write(eventFd, &one, sizeof one);
        (void)written;  // a full counter still wakes the reader
    }
    void drainWakeups() {
        uint64_t count;
        while (read(eventFd, &count, sizeof count) > 0) {
        }
    }

    // Under `lock`.
    bool hasPendingLocked(int64_t now) const {
        if (!posted.empty() || quitPosted)
            return true;
        for (const STimer& timer : timers)
            if (timer.due <= now)
                return true;
        return false;
    }
    /// Milliseconds until the next timer of `window` (null: any) is due; -1
    /// for none.
    int nextTimeoutLocked(int64_t now, HWND window = nullptr) const {
        int64_t earliest = -1;
        for (const STimer& timer : timers)
            if ((window == nullptr || timer.window == window) &&
                (earliest < 0 || timer.due < earliest))
                earliest = timer.due;
        if (earliest < 0)
            return -1;
        return earliest <= now ? 0 : static_cast<int>(earliest - now);
    }

    std::mutex lock;  // guards posted, quitPosted, quitCode and timers
    std::deque<MSG> posted;
    bool quitPosted = false;
    int quitCode = 0;
    std::vector<STimer> timers;
    int eventFd = -1;
    GSource* source = nullptr;  // main thread only
    // Bumped by every post, quit and timer change; guarded by `lock`.
    uint64_t changes = 0;
    // Main thread only: how many loops are waiting for a message, inside
    // GLib iterations (while any does, the source dispatches nothing), and
    // what the innermost one last saw: the change count and the time.
    int waitingLoops = 0;
    uint64_t changesSeen = 0;
    int64_t lookedAt = 0;
};

/// What a waiting loop saw of its queue just before it looked for a message.
struct SLook {
    uint64_t changes;
    int64_t at;
};

struct SQueueSource {
    GSource base;
    SThreadQueue* queue;
};

struct SWindowRecord {
    IWindowProcedure* procedure;
    std::shared_ptr<SThreadQueue> queue;
};

std::mutex g_windowsLock;  // guards g_windows and g_nextWindow
// Never freed: windows of global objects are destroyed after static data.
std::unordered_map<HWND, SWindowRecord>* g_windows = new std::unordered_map<HWND, SWindowRecord>;
uintptr_t g_nextWindow = 0x1000;

// Set once this thread's queue has gone with the thread's own data. Code that
// runs later in the thread's end (at exit: the destructors of global objects,
// after the main thread's thread-local data) then gets a queue of its own
// instead of a destroyed one. A plain bool, so it stays readable to the end.
thread_local bool t_queueGone = false;

struct SQueueOfThread {
    std::shared_ptr<SThreadQueue> queue;
    ~SQueueOfThread() { t_queueGone = true; }
};
thread_local SQueueOfThread t_queue;

bool inRange(uint32_t message, uint32_t first, uint32_t last) {
    return (first == 0 && last == 0) || (message >= first && message <= last);
}

bool takeMessage(SThreadQueue& queue, MSG& out, HWND window, uint32_t first, uint32_t last,
                 bool remove, bool includeQuit) {
    std::lock_guard<std::mutex> locked(queue.lock);
    for (auto it = queue.posted.begin(); it != queue.posted.end(); ++it) {
        if ((window == nullptr || it->hwnd == window) && inRange(it->message, first, last)) {
            out = *it;
            if (remove)
                queue.posted.erase(it);
            return true;
        }
    }
    if (includeQuit && queue.quitPosted && window == nullptr && inRange(WM_QUIT, first, last)) {
        out =
            MSG{nullptr, WM_QUIT, static_cast<WPARAM>(queue.quitCode), 0, monotonicMilliseconds()};
        if (remove)
            queue.quitPosted = false;
        return true;
    }
    if (!inRange(WM_TIMER, first, last))
        return false;
    int64_t now = monotonicMilliseconds();
    SThreadQueue::STimer* earliest = nullptr;
    for (SThreadQueue::STimer& timer : queue.timers)
        if (timer.due <= now && (window == nullptr || timer.window == window) &&
            (earliest == nullptr || timer.due < earliest->due))
            earliest = &timer;
    if (earliest == nullptr)
        return false;
    out = MSG{earliest->window, WM_TIMER, earliest->id, 0, now};
    if (remove)
        earliest->due = now + earliest->interval;  // missed ticks are not made up
    return true;
}

bool sourceReadyLocked(const SThreadQueue& queue, int64_t now) {
    bool ready = !queue.posted.empty();
    for (const SThreadQueue::STimer& timer : queue.timers)
        ready = ready || timer.due <= now;
    return ready;
}

/// Milliseconds until the next timer that was not yet due at `lookedAt`
/// (0 when it has fallen due since); -1 for none. A timer already due then
/// and still there belongs to a window the waiting loop does not take.
int nextTimeoutAfterLocked(const SThreadQueue& queue, int64_t lookedAt, int64_t now) {
    int64_t earliest = -1;
    for (const SThreadQueue::STimer& timer : queue.timers)
        if (timer.due > lookedAt && (earliest < 0 || timer.due < earliest))
            earliest = timer.due;
    if (earliest < 0)
        return -1;
    return earliest <= now ? 0 : static_cast<int>(earliest - now);
}

gboolean sourcePrepare(GSource* source, gint* timeout) {
    SThreadQueue& queue = *reinterpret_cast<SQueueSource*>(source)->queue;
    queue.drainWakeups();
    std::lock_guard<std::mutex> locked(queue.lock);
    int64_t now = monotonicMilliseconds();
    if (queue.waitingLoops > 0) {
        // The waiting loop takes the messages; the iteration only has to
        // wake for a post or the next timer. A post that came after the loop
        // looked (its wake-up just drained), or a timer that fell due since,
        // ends the iteration at once: nothing else would wake it.
        *timeout = queue.changes != queue.changesSeen
                       ? 0
                       : nextTimeoutAfterLocked(queue, queue.lookedAt, now);
        return FALSE;
    }
    bool ready = sourceReadyLocked(queue, now);
    *timeout = ready ? 0 : queue.nextTimeoutLocked(now);
    return ready;
}

gboolean sourceCheck(GSource* source) {
    SThreadQueue& queue = *reinterpret_cast<SQueueSource*>(source)->queue;
    std::lock_guard<std::mutex> locked(queue.lock);
    return queue.waitingLoops == 0 && sourceReadyLocked(queue, monotonicMilliseconds());
}

gboolean sourceDispatch(GSource* source, GSourceFunc, gpointer) {
    SThreadQueue& queue = *reinterpret_cast<SQueueSource*>(source)->queue;
    // Serve what is there now; messages posted by the handlers wait for the
    // next iteration, so a handler that posts to itself cannot starve the loop.
    size_t budget;
    {
        std::lock_guard<std::mutex> locked(queue.lock);
        // GLib dispatches a source whose descriptor woke the poll even when
        // its check declined: a waiting loop still takes its own messages.
        if (queue.waitingLoops > 0)
            return G_SOURCE_CONTINUE;
        budget = queue.posted.size() + queue.timers.size();
    }
    MSG message;
    // WM_QUIT is left for the program's own loops; the GLib loop has its own
    // way to end.
    while (budget-- > 0 && takeMessage(queue, message, nullptr, 0, 0, true, false)) {
        // An error must not unwind through GLib's C frames (that would end
        // the process): it is reported and the loop goes on.
        try {
            dispatchMessage(message);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "error in a message handler: %s\n", error.what());
        } catch (...) {
            std::fprintf(stderr, "error in a message handler\n");
        }
    }
    return G_SOURCE_CONTINUE;
}

GSourceFuncs g_sourceFuncs = {sourcePrepare, sourceCheck, sourceDispatch,
                              nullptr,       nullptr,     nullptr};

SThreadQueue::SThreadQueue() {
    eventFd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (eventFd < 0)
        raiseErrno("eventfd", errno);
    if (isProcessMainThread()) {
        source = g_source_new(&g_sourceFuncs, sizeof(SQueueSource));
        reinterpret_cast<SQueueSource*>(source)->queue = this;
        g_source_set_name(source, "peru message queue");
        g_source_set_can_recurse(source, TRUE);
        g_source_add_unix_fd(source, eventFd, G_IO_IN);
        g_source_attach(source, g_main_context_default());
    }
}

SThreadQueue::~SThreadQueue() {
    if (source) {
        g_source_destroy(source);
        g_source_unref(source);
    }
    close(eventFd);
}

const std::shared_ptr<SThreadQueue>& currentQueuePointer() {
    if (t_queueGone) {
        // Never freed: it serves whatever still runs while threads end.
        static const auto* late = new std::shared_ptr<SThreadQueue>(new SThreadQueue);
        return *late;
    }
    if (!t_queue.queue)
        t_queue.queue = std::make_shared<SThreadQueue>();
    return t_queue.queue;
}

SThreadQueue& currentQueue() { return *currentQueuePointer(); }

std::atomic<int64_t (*)()> g_testClock{nullptr};

SLook lookAt(SThreadQueue& queue) {
    int64_t now = monotonicMilliseconds();
    std::lock_guard<std::mutex> locked(queue.lock);
    return SLook{queue.changes, now};
}

/// One iteration of GLib's default context while the main thread waits for
/// a message: GTK and the other sources run, the queue's source holds back.
/// `seen` is what the loop saw from before it last looked at the queue.
void iterateMainContext(SThreadQueue& queue, const SLook& seen) {
    SLook outerSeen;
    {
        std::lock_guard<std::mutex> locked(queue.lock);
        ++queue.waitingLoops;
        outerSeen = SLook{queue.changesSeen, queue.lookedAt};
        queue.changesSeen = seen.changes;
        queue.lookedAt = seen.at;
    }
    g_main_context_iteration(nullptr, TRUE);
    std::lock_guard<std::mutex> locked(queue.lock);
    --queue.waitingLoops;
    queue.changesSeen = outerSeen.changes;
    queue.lookedAt = outerSeen.at;
}

std::shared_ptr<SThreadQueue> queueOf(HWND window, IWindowProcedure** procedure = nullptr) {
    std::lock_guard<std::mutex> locked(g_windowsLock);
    auto found = g_windows->find(window);
    if (found == g_windows->end())
        return nullptr;
    if (procedure)
        *procedure = found->second.procedure;
    return found->second.queue;
}

}  // namespace

HWND createWindow(IWindowProcedure* procedure) {
    const std::shared_ptr<SThreadQueue>& queue = currentQueuePointer();
    std::lock_guard<std::mutex> locked(g_windowsLock);
    HWND window = reinterpret_cast<HWND>(g_nextWindow++);
    g_windows->emplace(window, SWindowRecord{procedure, queue});
    return window;
}

void destroyWindow(HWND window) {
    std::shared_ptr<SThreadQueue> queue;
    {
        std::lock_guard<std::mutex> locked(g_windowsLock);
        auto found = g_windows->find(window);
        if (found == g_windows->end())
            return;
        queue = found->second.queue;
        g_windows->erase(found);
    }
    std::lock_guard<std::mutex> locked(queue->lock);
    auto& timers = queue->timers;
    for (size_t i = timers.size(); i-- > 0;)
        if (timers[i].window == window)
            timers.erase(timers.begin() + static_cast<ptrdiff_t>(i));
}

bool postMessage(HWND window, uint32_t message, WPARAM wParam, LPARAM lParam) {
    std::shared_ptr<SThreadQueue> queue = queueOf(window);
    if (!queue)
        return false;
    {
        std::lock_guard<std::mutex> locked(queue->lock);
        queue->posted.push_back(MSG{window, message, wParam, lParam, monotonicMilliseconds()});
        ++queue->changes;
    }
    queue->wake();
    return true;
}

void postQuitMessage(int exitCode) {
    SThreadQueue& queue = currentQueue();
    std::lock_guard<std::mutex> locked(queue.lock);
    queue.quitPosted = true;
    queue.quitCode = exitCode;
    ++queue.changes;
}

uintptr_t setTimer(HWND window, uintptr_t id, uint32_t intervalMs) {
    std::shared_ptr<SThreadQueue> queue = queueOf(window);
    if (!queue || id == 0)
        return 0;
    int64_t interval = std::max<int64_t>(intervalMs, kMinimumTimerMs);
    {
        std::lock_guard<std::mutex> locked(queue->lock);
        int64_t due = monotonicMilliseconds() + interval;
        bool found = false;
        for (SThreadQueue::STimer& timer : queue->timers)
            if (timer.window == window && timer.id == id) {
                timer.interval = interval;
                timer.due = due;
                found = true;
            }
        if (!found)
            queue->timers.push_back({window, id, interval, due});
        ++queue->changes;
    }
    queue->wake();  // a waiting thread must learn the new time-out
    return id;
}

bool killTimer(HWND window, uintptr_t id) {
    std::shared_ptr<SThreadQueue> queue = queueOf(window);
    if (!queue)
        return false;
    std::lock_guard<std::mutex> locked(queue->lock);
    auto& timers = queue->timers;
    for (auto it = timers.begin(); it != timers.end(); ++it)
        if (it->window == window && it->id == id) {
            timers.erase(it);
            return true;
        }
    return false;
}

bool peekMessage(MSG& message, HWND window, uint32_t first, uint32_t last, bool remove) {
    return takeMessage(currentQueue(), message, window, first, last, remove, true);
}

bool getMessage(MSG& message, HWND window) {
    SThreadQueue& queue = currentQueue();
    for (;;) {
        SLook seen = lookAt(queue);
        if (takeMessage(queue, message, window, 0, 0, true, true))
            break;
        if (queue.source) {
            iterateMainContext(queue, seen);
            continue;
        }
        if (window == nullptr) {
            waitForMessage(-1);
            continue;
        }
        // Messages of other windows stay queued: wait for the next post or
        // for this window's next timer instead of spinning on them.
        int timeout;
        {
            std::lock_guard<std::mutex> locked(queue.lock);
            timeout = queue.nextTimeoutLocked(monotonicMilliseconds(), window);
        }
        struct pollfd entry = {queue.eventFd, POLLIN, 0};
        if (poll(&entry, 1, timeout) < 0 && errno != EINTR)
            raiseErrno("poll", errno);
        queue.drainWakeups();
    }
    return message.message != WM_QUIT;
}

void waitForMessage(int timeoutMs) {
    SThreadQueue& queue = currentQueue();
    if (queue.source) {
        // A GLib timeout ends a blocking iteration at the deadline.
        GSource* deadline = nullptr;
        if (timeoutMs >= 0) {
            deadline = g_timeout_source_new(static_cast<guint>(timeoutMs));
            g_source_set_callback(deadline, [](gpointer) -> gboolean { return G_SOURCE_REMOVE; },
                                  nullptr, nullptr);
            g_source_attach(deadline, g_main_context_default());
        }
        int64_t end = g_get_monotonic_time() / 1000 + timeoutMs;
        MSG pending;
        for (;;) {
            SLook seen = lookAt(queue);
            if (takeMessage(queue, pending, nullptr, 0, 0, false, true) ||
                (timeoutMs >= 0 && g_get_monotonic_time() / 1000 >= end))
                break;
            iterateMainContext(queue, seen);
        }
        if (deadline) {
            g_source_destroy(deadline);
            g_source_unref(deadline);
        }
        return;
    }
    {
        std::lock_guard<std::mutex> locked(queue.lock);
        int64_t now = monotonicMilliseconds();
        if (queue.hasPendingLocked(now))
            return;
        int next = queue.nextTimeoutLocked(now);
        if (next >= 0 && (timeoutMs < 0 || next < timeoutMs))
            timeoutMs = next;
    }
    struct pollfd entry = {queue.eventFd, POLLIN, 0};
    if (poll(&entry, 1, timeoutMs) < 0 && errno != EINTR)
        raiseErrno("poll", errno);
    queue.drainWakeups();
}

namespace {
std::atomic<bool (*)(const MSG&)> g_messageTranslator{nullptr};
}  // namespace

bool translateMessage(const MSG& message) {
    bool (*translate)(const MSG&) = g_messageTranslator.load();
    return translate && translate(message);
}

void setMessageTranslator(bool (*translate)(const MSG& message)) {
    g_messageTranslator.store(translate);
}

LRESULT dispatchMessage(const MSG& message) {
    if (message.hwnd == nullptr)
        return 0;
    IWindowProcedure* procedure = nullptr;
    if (!queueOf(message.hwnd, &procedure))
        return 0;
    return procedure->handleWindowMessage(message);
}

int64_t monotonicMilliseconds() {
    if (int64_t (*clock)() = g_testClock.load())
        return clock();
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

void setClockForTesting(int64_t (*milliseconds)()) { g_testClock.store(milliseconds); }

}  // namespace peru::win32::os
