// kvr2/common/encapsulated_source.cpp: forwarding, caching and prefetching
// of a boxed source.
#include "kvr2/common/encapsulated_source.h"

#include <chrono>
#include <cstring>
#include <exception>
#include <thread>

#include "kvr2/common/host_log_poll.h"
#include "kvr2/common/kvr_error.h"
#include "kvr2/common/slave_handler.h"
#include "kvr2/common/source_client.h"
#include "peru/cast.h"
#include "peru/mutex_factory.h"
#include "peru/method_target.h"
#include "peru/mutex_locker.h"
#include "peru/thread_manager.h"
#include "peru/win32/utf8_text.h"

namespace kvr2::common {

// Stands in for a source that lives in a plug-in host process. `open` starts the host, creates the
// remote source and replays settings made earlier; with switch 2 of the context on, it also starts
// a thread that reads pictures ahead into a queue. `m_mutex` guards the remote source, while
// `m_prefetchMutex` guards the queue, the generation and the thread's error. Where both are
// needed, `m_mutex` is taken first; the reverse order could deadlock. `close` ends the thread
// before it releases the source and the host.
CEncapsulatedSource::CEncapsulatedSource(const peru::P<IKVRContext>& context,
                                         const peru::String& pluginName, const peru::IURI* uri,
                                         int32_t typeMask, const SSourceParams* params)
    : m_mutex(peru::createMutex()), m_context(context), m_hasVideo((typeMask & 1) != 0),
      m_pluginName(pluginName), m_typeMask(typeMask), m_uri(uri ? uri->clone() : nullptr),
      m_prefetchMutex(peru::createMutex()) {
    // Without `params` the record stays all zero.
    std::memset(&m_sourceParams, 0, sizeof m_sourceParams);
    if (params)
        std::memcpy(&m_sourceParams, params, sizeof m_sourceParams);
}

CEncapsulatedSource::~CEncapsulatedSource() {
    // An exception that leaves a destructor ends the process, so it is swallowed here. The thread
    // is stopped first because it runs on this object's fields.
    try {
        stopPrefetchThread();
    } catch (...) {
    }
    m_source = nullptr;
    m_video = nullptr;
    m_audio = nullptr;
    m_slaveHandler = nullptr;
    m_queue.clear();
}

void CEncapsulatedSource::check() {
    if (m_slaveHandler)
        m_slaveHandler->checkForSlaveError();
}

bool CEncapsulatedSource::isHostUsable() {
    // A host that died, or a connection out of step, takes no more calls.
    auto* client = peru::query<CSourceClient>(m_source.get());
    return m_slaveHandler && m_slaveHandler->isConnected() && client && !client->isBroken();
}

// Asked anew on each call, so the switch can change after `open`. That is why callers also test
// `m_prefetchThread` before they use the queue or its signals.
bool CEncapsulatedSource::isBuffering() {
    return m_context && m_context->getSwitch2();
}

bool CEncapsulatedSource::isOpened() {
    peru::CMutexLocker locked(m_mutex);
    // A lost connection answers false here; it does not raise the crash report.
    if (!m_slaveHandler || !m_slaveHandler->isConnected() || !m_source)
        return false;
    return m_source->isOpened();
}

void CEncapsulatedSource::open() {
    // Held to the end, so the prefetch thread started below cannot reach the source until `open`
    // is done.
    peru::CMutexLocker locked(m_mutex);
    if (!m_slaveHandler) {
        m_slaveHandler = peru::newObject<CSlaveHandler>(m_context, m_pluginName, -10);
        peru::P<ISource> source;
        try {
            source = m_slaveHandler->getPluginClient()->tryCreateSource(m_uri, m_typeMask, true,
                                                                        &m_sourceParams);
        } catch (...) {
            // Unlike the boxed format, a failed creation drops the handler, so the next `open`
            // tries again with a new host.
            m_slaveHandler = nullptr;
            throw;
        }
        if (!source) {
            m_slaveHandler = nullptr;
            throw CKVRError(withURIText("could not create source \"%s\" in slave", m_uri.get()));
        }
        m_source = source;
        m_video = peru::query<IVideoSource>(source.get());
        m_audio = peru::query<IAudioSource>(source.get());
        // Hands over the start time and the size limit that were set while no source existed. The
        // limit is passed on only when both sides are positive.
        source->setStartTime(m_startTime);
        if (m_video && m_maxWidth > 0 && m_maxHeight > 0)
            m_video->setMaxSize(m_maxWidth, m_maxHeight);
        // Lets the picture calls return early without taking `m_mutex`; `close` clears it.
        m_videoReady = m_video != nullptr;
    }
    if (!m_source)
        throw CKVRError(withURIText("source could not be created \"%s\"", m_uri.get()));
    {
        // Removes pictures and the error left from an earlier run, which the next picture call
        // would otherwise deliver.
        peru::CMutexLocker queueLocked(m_prefetchMutex);
        m_queue.clear();
        m_threadError = nullptr;
    }
    check();
    m_source->open();
    // The host can go down during the call without an exception reaching this point, so the
    // connection is tested as well.
    if (!m_slaveHandler->isConnected())
        throw CKVRError(withURIText("source could not be created - slave crashed after opening \"%s\"",
                                m_uri.get()));
    // A repeated `open` keeps the running thread. Both signals must exist before the thread
    // starts, as it waits on them at once.
    if (!m_prefetchThread && isBuffering()) {
        m_stopSignal = peru::createSignal();
        m_wakeSignal = peru::createSignal();
        m_stopSignal->reset();
        // Starts in the set state, so the thread fills the queue without waiting for a first
        // request.
        m_wakeSignal->set();
        m_prefetchThread =
            peru::createThread(peru::bindMethod(this, &CEncapsulatedSource::bufferThread, false));
        m_prefetchThread->setPriority(4);  // best effort: clamped for normal users
    }
    fetchLog();
}

// Call without `m_mutex`: the thread may need that lock to finish its round, and the join would
// wait for it in vain.
void CEncapsulatedSource::stopPrefetchThread() {
    if (!m_prefetchThread)
        return;
    m_stopSignal->set();
    try {
        // The stop signal does not interrupt the thread's wait for a wake-up, but that wait ends
        // after 1000 ms and the stop signal is tested next. An idle thread therefore ends well
        // within the 2000 ms.
        m_prefetchThread->join(2000);
    } catch (const peru::CException&) {
        // The thread waits for a host that does not answer: end the host,
        // so that its call fails and the thread sees the stop signal.
        if (m_slaveHandler)
            m_slaveHandler->terminateHost();
        m_prefetchThread->join(0);
    }
    m_prefetchThread = nullptr;
    m_stopSignal = nullptr;
}

void CEncapsulatedSource::emptyQueue() {
    peru::CMutexLocker queueLocked(m_prefetchMutex);
    m_queue.clear();
}

void CEncapsulatedSource::close() {
    // Everything is released before a crash report is raised, so that a
    // failed host never keeps the thread or the process alive.
    // The thread goes first: a hung host holds the lock in its call.
    stopPrefetchThread();
    emptyQueue();
    std::exception_ptr failure;
    try {
        // Takes the lock only if it is free, so a busy lock costs the log poll but does not hold
        // up the close.
        fetchLog();
    } catch (const peru::CException&) {
        failure = std::current_exception();
    }
    peru::P<CSlaveHandler> handler;
    {
        peru::CMutexLocker locked(m_mutex);
        try {
            check();
            if (m_source && isHostUsable())
                m_source->close();
        } catch (const peru::CException&) {
            // The first failure is the one reported; a later one does not replace it.
            if (!failure)
                failure = std::current_exception();
        }
        m_videoReady = false;
        m_source = nullptr;
        m_video = nullptr;
        m_audio = nullptr;
        handler = m_slaveHandler;
        m_slaveHandler = nullptr;
    }
    handler = nullptr;  // ends the host, outside the lock
    if (failure)
        std::rethrow_exception(failure);
}

void CEncapsulatedSource::skipToTime(double fTimestamp) {
    check();
    peru::CMutexLocker locked(m_mutex);
    // The seek and the step of the generation happen under one hold of `m_mutex`. The thread notes
    // the generation and reads its picture under the same lock, so a picture belongs wholly to the
    // time before or after the seek.
    if (m_source)
        m_source->skipToTime(fTimestamp);
    if (isBuffering() && m_prefetchThread) {
        peru::CMutexLocker queueLocked(m_prefetchMutex);
        m_queue.clear();
        // Example: the thread reads a picture in generation 4 and releases the lock, then a seek
        // makes it 5. The thread finds 4 against 5 and drops the picture.
        ++m_generation;  // a picture read before the seek is dropped
        // A full queue had reset the signal; now that the queue is empty, the thread must run
        // again.
        m_wakeSignal->set();
    }
}

double CEncapsulatedSource::getDuration() {
    // A negative value means not yet known. Once a duration of 0 or more is stored, later calls
    // need neither the lock nor the host.
    if (m_cachedDuration < 0) {
        peru::CMutexLocker locked(m_mutex);
        if (!m_source)
            return 0.0;  // not kept: the source may still come
        m_cachedDuration = m_source->getDuration();
    }
    return m_cachedDuration;
}

int32_t CEncapsulatedSource::getBufferStatus() {
    peru::CMutexLocker locked(m_mutex);
    // Without a source there is nothing to wait for: the status is 100, and `isEOF` answers true.
    if (!m_source)
        return 100;
    check();
    return m_source->getBufferStatus();
}

bool CEncapsulatedSource::isEOF() {
    peru::CMutexLocker locked(m_mutex);
    if (!m_source)
        return true;
    check();
    return m_source->isEOF();
}

void CEncapsulatedSource::setStartTime(double fStartTime) {
    // Kept even without a source, since `open` passes it on; an existing source gets it at once.
    m_startTime = fStartTime;
    peru::CMutexLocker locked(m_mutex);
    if (m_source) {
        check();
        m_source->setStartTime(fStartTime);
    }
}

bool CEncapsulatedSource::isLicenceFree() {
    check();
    peru::CMutexLocker locked(m_mutex);
    return m_source ? m_source->isLicenceFree() : false;
}

void CEncapsulatedSource::setMaxSize(int32_t nWidth, int32_t nHeight) {
    // Remembered for the next source that `open` creates; a present video side is told directly.
    m_maxWidth = nWidth;
    m_maxHeight = nHeight;
    peru::CMutexLocker locked(m_mutex);
    if (m_video) {
        check();
        m_video->setMaxSize(nWidth, nHeight);
    }
}

// Shared by the size, aspect and rate getters: `cache` is the caller's field and `query` the
// method that fills it. If the source answers 1920, the first call stores that and later ones
// return it without the lock. A source without a video side stores 0, which also counts as known.
int32_t CEncapsulatedSource::cachedVideoValue(int32_t& cache, int32_t (IVideoSource::*query)()) {
    if (cache < 0) {
        peru::CMutexLocker locked(m_mutex);
        if (!m_source)
            return 0;  // not kept: the source may still come
        cache = m_video ? (m_video.get()->*query)() : 0;
    }
    return cache;
}

int32_t CEncapsulatedSource::getWidth() {
    return cachedVideoValue(m_cachedWidth, &IVideoSource::getWidth);
}

int32_t CEncapsulatedSource::getHeight() {
    return cachedVideoValue(m_cachedHeight, &IVideoSource::getHeight);
}

int32_t CEncapsulatedSource::getPixelAspectNum() {
    return cachedVideoValue(m_cachedPixelAspectNum, &IVideoSource::getPixelAspectNum);
}

int32_t CEncapsulatedSource::getPixelAspectDen() {
    return cachedVideoValue(m_cachedPixelAspectDen, &IVideoSource::getPixelAspectDen);
}

int32_t CEncapsulatedSource::getFrameRateNum() {
    return cachedVideoValue(m_cachedFrameRateNum, &IVideoSource::getFrameRateNum);
}

int32_t CEncapsulatedSource::getFrameRateDen() {
    return cachedVideoValue(m_cachedFrameRateDen, &IVideoSource::getFrameRateDen);
}

double CEncapsulatedSource::getFrameDuration() {
    // Here 0 counts as unknown too, unlike in `cachedVideoValue`, so a source without video is
    // looked at again on each call.
    if (m_cachedFrameDuration <= 0) {
        peru::CMutexLocker locked(m_mutex);
        if (!m_source)
            return 0.0;
        m_cachedFrameDuration = m_video ? m_video->getFrameDuration() : 0.0;
    }
    return m_cachedFrameDuration;
}

// Returns once the queue has an entry, or throws on a thread error or after `kPrefetchLimitMs`.
// Call it without the queue lock: it must be free during the sleep, or the thread could not add a
// picture.
void CEncapsulatedSource::waitForQueue() {
    const int64_t start = tickCount();
    for (;;) {
        {
            peru::CMutexLocker queueLocked(m_prefetchMutex);
            // Tested before the error, so pictures queued before a failure can still be peeked at.
            if (!m_queue.empty())
                return;
            if (m_threadError)
                throw peru::CException(m_threadError->getText(), m_threadError->getType());
        }
        if (tickCount() - start >= kPrefetchLimitMs)
            throw peru::CError("CEncapsulatedSource: timeout while prefetching image",
                               "CEncapsulatedSource");
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

double CEncapsulatedSource::peekNextPictureTimestamp() {
    if (!m_videoReady)
        return 0.0;
    if (isBuffering() && m_prefetchThread) {
        waitForQueue();
        check();
        peru::CMutexLocker queueLocked(m_prefetchMutex);
        // Only looks: the entry stays queued for `getNextPicture`.
        const peru::P<IKVRPicture>& first = m_queue.front().picture;
        return first ? first->getTimestamp() : 0.0;  // 0 at the end of the media
    }
    peru::CMutexLocker locked(m_mutex);
    return m_video ? m_video->peekNextPictureTimestamp() : 0.0;
}

peru::P<IKVRPicture> CEncapsulatedSource::getNextPicture() {
    // Not the shared lock: the prefetch thread may hold it in a long call,
    // and the wait below must still end in time.
    if (!m_videoReady)
        return nullptr;
    // Does not block: `fetchLog` gives up when another thread holds the lock.
    fetchLog();
    {
        peru::CMutexLocker queueLocked(m_prefetchMutex);
        // A stored thread error comes before pictures still in the queue.
        if (m_threadError)
            throw peru::CException(m_threadError->getText(), m_threadError->getType());
    }
    if (isBuffering()) {
        // Without the video bit no thread reads pictures: nothing will come.
        if (!m_hasVideo || !m_prefetchThread)
            return nullptr;
        waitForQueue();
        check();
        peru::CMutexLocker queueLocked(m_prefetchMutex);
        // May be null: the thread queues empty entries at the end of the media.
        peru::P<IKVRPicture> picture = m_queue.front().picture;
        m_queue.pop_front();
        // Room has been made, so the thread may read the next picture.
        m_wakeSignal->set();
        return picture;
    }
    check();
    peru::CMutexLocker locked(m_mutex);
    return m_video ? m_video->getNextPicture() : nullptr;
}

// Body of the prefetch thread: waits for a wake-up, reads one picture under `m_mutex` and queues
// it under `m_prefetchMutex`. It pauses at three entries: the third push resets the signal, and a
// pop down to two sets it again.
void CEncapsulatedSource::bufferThread() {
    try {
        for (;;) {
            // Waiting 0 ms only tests the signal. `m_hasVideo` is bit 0 of the type mask: masks 1
            // and 3 have it, 2 does not, and the thread then ends at once.
            if (m_stopSignal->wait(0) || !m_hasVideo)
                return;
            const bool woken = m_wakeSignal->wait(1000);
            if (m_stopSignal->wait(0))
                return;
            {
                peru::CMutexLocker queueLocked(m_prefetchMutex);
                // A timed-out wait only leads back to the stop test; a full queue puts the thread
                // to sleep until a picture is taken or a seek happens.
                if (!woken || m_queue.size() > 2) {
                    m_wakeSignal->reset();
                    continue;
                }
            }
            peru::P<IKVRPicture> picture;
            uint64_t generation = 0;
            {
                peru::CMutexLocker locked(m_mutex);
                {
                    peru::CMutexLocker queueLocked(m_prefetchMutex);
                    generation = m_generation;
                }
                // The source has been released, so there is nothing left to read.
                if (!m_video)
                    return;
                // At the end `picture` stays null and is queued all the same. Readers then get
                // null for the end; with an empty queue they would wait until the time limit.
                if (!m_video->isEOF())
                    picture = m_video->getNextPicture();
            }
            // Taken after `m_mutex` is released, so a seek can come in between; the comparison
            // below catches that.
            peru::CMutexLocker queueLocked(m_prefetchMutex);
            if (generation != m_generation)
                continue;  // read before a seek
            m_queue.push_back(SQueued{picture, generation});
            if (m_queue.size() > 2)
                m_wakeSignal->reset();
        }
    } catch (const peru::CException& error) {
        peru::CMutexLocker queueLocked(m_prefetchMutex);
        // The clone outlives this handler, and the reading thread raises the error from it in
        // `waitForQueue` or `getNextPicture`.
        m_threadError = error.clone();
    } catch (const std::exception& error) {
        peru::CMutexLocker queueLocked(m_prefetchMutex);
        m_threadError = peru::newObject<peru::CError>(error.what(), "std::exception in CEncapsulatedSource");
    } catch (...) {
        peru::CMutexLocker queueLocked(m_prefetchMutex);
        m_threadError =
            peru::newObject<peru::CError>("unknown exception in buffering thread", "CEncapsulatedSource");
    }
    // Reached only after an exception; the returns inside the loop leave the method directly.
    m_stopSignal->set();
}

peru::P<IAudioStreamInfos> CEncapsulatedSource::getAudioStreamInfos() {
    peru::CMutexLocker locked(m_mutex);
    return m_audio ? m_audio->getAudioStreamInfos() : nullptr;
}

void CEncapsulatedSource::setAudioStream(int32_t nAudioIndex) {
    peru::CMutexLocker locked(m_mutex);
    if (m_audio) {
        check();
        m_audio->setAudioStream(nAudioIndex);
    }
}

peru::P<audio::IAudioChunk> CEncapsulatedSource::getNextAudioChunk() {
    fetchLog();
    // Audio is not prefetched: each chunk comes straight from the source, after any picture read
    // that holds the lock.
    peru::CMutexLocker locked(m_mutex);
    if (!m_audio)
        return nullptr;
    check();
    return m_audio->getNextAudioChunk();
}

void CEncapsulatedSource::fetchLog() {
    // Only a log poll: skipped while another thread is in a call.
    if (!m_mutex->tryLock())
        return;
    // Needs a re-entrant mutex: `tryLock` makes the count 1, the locker 2, and the `unlock` below
    // brings it back to 1. The locker's destructor releases that last one on each way out, also
    // when `check` throws.
    peru::CMutexLocker locked(m_mutex);
    m_mutex->unlock();  // the locker holds the one count that stays
    if (m_slaveHandler) {
        check();
        if (!m_slaveHandler->isConnected())
            return;
    }
    if (!m_source || !isHostUsable())
        return;
    if (!m_logPoll.isDue())
        return;
    // `isHostUsable` has already found a `CSourceClient`, which the cast relies on.
    mergeHostLog(m_context.get(), peru::cast<CSourceClient>(m_source.get())->getLog());
    m_logPoll.done();
}

int32_t CEncapsulatedSource::getHostProcessIdForTesting() {
    peru::CMutexLocker locked(m_mutex);
    return m_slaveHandler ? m_slaveHandler->getHostProcessIdForTesting() : 0;
}

}  // namespace kvr2::common
