// kvr2/common/encapsulated_format.cpp: forwarding of a boxed format.
#include "kvr2/common/encapsulated_format.h"

#include <exception>

#include "kvr2/common/format_client.h"
#include "kvr2/common/host_log_poll.h"
#include "kvr2/common/kvr_error.h"
#include "kvr2/common/slave_handler.h"
#include "peru/cast.h"
#include "peru/mutex_factory.h"
#include "peru/mutex_locker.h"

namespace kvr2::common {

// Stands in for a format that lives in a plug-in host process. Construction only records what is
// needed; `ensure` later starts the host, creates the remote format and queries its video and
// audio sides, to which the calls are forwarded. `close` drops all of this, so a later `ensure`
// starts again with a new host. The mutex must be re-entrant, because `fetchLog` locks it again
// inside methods that already hold it.
CEncapsulatedFormat::CEncapsulatedFormat(const peru::P<IKVRContext>& context,
                                         const peru::String& pluginName, const peru::IURI* uri,
                                         int32_t typeMask, const SFormatParams* params)
    : m_mutex(peru::createMutex()), m_formatParams(copyRecord(params)), m_typeMask(typeMask),
      m_context(context), m_uri(uri ? uri->clone() : nullptr), m_pluginName(pluginName) {}

// Releases the remote format before the handler of its host. Unlike `close`, it does not call
// `close` on the format.
CEncapsulatedFormat::~CEncapsulatedFormat() {
    m_format = nullptr;
    m_video = nullptr;
    m_audio = nullptr;
    m_slaveHandler = nullptr;
}

// Does nothing before a host exists, so callers need no test of their own.
void CEncapsulatedFormat::check() {
    if (m_slaveHandler)
        m_slaveHandler->checkForSlaveError();
}

// Leaves a created format behind or throws. The lock covers the whole creation, so two threads
// that arrive together start one host: the second finds the handler set.
void CEncapsulatedFormat::ensure() {
    peru::CMutexLocker locked(m_mutex);
    if (!m_slaveHandler) {
        m_slaveHandler = peru::newObject<CSlaveHandler>(m_context, m_pluginName, -10);
        // The handler stays on failure: later calls fail without a new host.
        peru::P<IFormat> format = m_slaveHandler->getPluginClient()->tryCreateFormat(
            m_uri, m_typeMask, true, &m_formatParams);
        if (!format)
            throw CKVRError(withURIText("could not create format \"%s\" in slave", m_uri.get()));
        m_format = format;
        m_video = peru::query<IVideoFormat>(format.get());
        m_audio = peru::query<IAudioFormat>(format.get());
    }
    // Reached with a null format when an earlier attempt failed and left its handler in place.
    // `close` clears the handler and so allows a fresh attempt.
    if (!m_format)
        throw CKVRError(withURIText("format could not be created \"%s\"", m_uri.get()));
}

bool CEncapsulatedFormat::isHostUsable() {
    auto* client = peru::query<CFormatClient>(m_format.get());
    // Three things must hold: the host is connected, the format is a `CFormatClient`, and that
    // client is not marked broken.
    return m_slaveHandler && m_slaveHandler->isConnected() && client && !client->isBroken();
}

bool CEncapsulatedFormat::isOpened() {
    peru::CMutexLocker locked(m_mutex);
    // Only asks: without a host the answer is false, and none is started.
    if (!m_slaveHandler || !m_format)
        return false;
    return m_format->isOpened();
}

void CEncapsulatedFormat::open() {
    ensure();
    {
        peru::CMutexLocker locked(m_mutex);
        check();
        m_format->open();
    }
    // The block above has released the lock; `fetchLog` takes its own.
    fetchLog();
}

void CEncapsulatedFormat::close() {
    std::exception_ptr failure;
    peru::P<CSlaveHandler> handler;
    {
        peru::CMutexLocker locked(m_mutex);
        try {
            // Polls the log before the format is closed, while the client is still there to ask;
            // the second poll follows the close call.
            fetchLog();
            check();
            if (m_format && isHostUsable())
                m_format->close();
            fetchLog();
        } catch (const peru::CException&) {
            // Kept and raised at the end, so that a crash report does not stop the release of the
            // host.
            failure = std::current_exception();
        }
        m_format = nullptr;
        m_video = nullptr;
        m_audio = nullptr;
        // Moves the last reference held here into a local. Ending the host inside the lock would
        // make other threads wait for it.
        handler = m_slaveHandler;
        m_slaveHandler = nullptr;
    }
    handler = nullptr;  // ends the host, outside the lock
    if (failure)
        std::rethrow_exception(failure);
}

bool CEncapsulatedFormat::isLicenceFree() {
    check();
    peru::CMutexLocker locked(m_mutex);
    return m_format ? m_format->isLicenceFree() : false;
}

int64_t CEncapsulatedFormat::getEstimatedSizeBytes(double fDuration) {
    check();
    peru::CMutexLocker locked(m_mutex);
    return m_format ? m_format->getEstimatedSizeBytes(fDuration) : 0;
}

void CEncapsulatedFormat::writeFrame(const peru::P<IKVRPicture>& pPicture) {
    check();
    peru::CMutexLocker locked(m_mutex);
    // Does not call `ensure`: a picture that comes before the format exists, or for a format
    // without a video side, is dropped without an error.
    if (m_video) {
        m_video->writeFrame(pPicture);
        fetchLog();
    }
}

int32_t CEncapsulatedFormat::getWantedImageType() {
    check();
    peru::CMutexLocker locked(m_mutex);
    return m_video ? m_video->getWantedImageType() : 0;
}

void CEncapsulatedFormat::setAudioQuality(double fQuality) {
    // Audio settings may come before `open`, so the remote format is created here to receive them.
    // A format without an audio side ignores them.
    ensure();
    check();
    peru::CMutexLocker locked(m_mutex);
    if (m_audio)
        m_audio->setAudioQuality(fQuality);
}

void CEncapsulatedFormat::setAudioBitRate(int32_t nNominal, int32_t nMin, int32_t nMax) {
    ensure();
    check();
    peru::CMutexLocker locked(m_mutex);
    if (m_audio)
        m_audio->setAudioBitRate(nNominal, nMin, nMax);
}

void CEncapsulatedFormat::writeAudioChunk(const peru::P<audio::IAudioChunk>& pAudioChunk) {
    ensure();
    check();
    peru::CMutexLocker locked(m_mutex);
    if (m_audio) {
        m_audio->writeAudioChunk(pAudioChunk);
        fetchLog();
    }
}

void CEncapsulatedFormat::fetchLog() {
    peru::CMutexLocker locked(m_mutex);
    if (!m_format || !isHostUsable())
        return;
    // Limits how often the host is asked: a call that comes too early returns without contacting
    // it.
    if (!m_logPoll.isDue())
        return;
    // The cast relies on `isHostUsable`, which has just found a `CFormatClient`. `done` follows
    // only when the merge did not throw.
    mergeHostLog(m_context.get(), peru::cast<CFormatClient>(m_format.get())->getLog());
    m_logPoll.done();
}

int32_t CEncapsulatedFormat::getHostProcessIdForTesting() {
    peru::CMutexLocker locked(m_mutex);
    return m_slaveHandler ? m_slaveHandler->getHostProcessIdForTesting() : 0;
}

}  // namespace kvr2::common
