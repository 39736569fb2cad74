// kvr2/common/encapsulated_format.cpp: forwarding of a boxed format.
#include "kvr2/common/encapsulated_format.h"

#include <exception>

#include "kvr2/common/format_client.h"
#include "kvr2/common/host_log_poll.h"
#include "kvr2/common/kvr_error.h"
#include "kvr2/common/slave_handler.h"
#include "peru/cast.h"
#include "peru/mutex_locker.h"

namespace kvr2::common {

CEncapsulatedFormat::CEncapsulatedFormat(const peru::P<IKVRContext>& context,
                                         const peru::String& pluginName, const peru::IURI* uri,
                                         int32_t typeMask, const SFormatParams* params)
    : m_mutex(peru::createMutex()), m_formatParams(copyRecord(params)), m_typeMask(typeMask),
      m_context(context), m_uri(uri ? uri->clone() : nullptr), m_pluginName(pluginName) {
    m_formatLock.mutex = m_mutex;
    m_videoLock.mutex = m_mutex;
    m_audioLock.mutex = m_mutex;
}

CEncapsulatedFormat::~CEncapsulatedFormat() {
    m_formatLock.object = nullptr;
    m_videoLock.object = nullptr;
    m_audioLock.object = nullptr;
    m_slaveHandler = nullptr;
}

void CEncapsulatedFormat::check() {
    if (m_slaveHandler)
        m_slaveHandler->checkForSlaveError();
}

void CEncapsulatedFormat::ensure() {
    peru::CMutexLocker locked(m_mutex);
    if (!m_slaveHandler) {
        m_slaveHandler = peru::newObject<CSlaveHandler>(m_context, m_pluginName, -10);
        // The handler stays on failure: later calls fail without a new host.
        peru::P<IFormat> format = m_slaveHandler->getPluginClient()->tryCreateFormat(
            m_uri, m_typeMask, true, &m_formatParams);
        if (!format)
            throw CKVRError(withURIText("could not create format \"%s\" in slave", m_uri.get()));
        m_formatLock.object = format;
        m_videoLock.object = peru::query<IVideoFormat>(format.get());
        m_audioLock.object = peru::query<IAudioFormat>(format.get());
    }
    if (!m_formatLock.object)
        throw CKVRError(withURIText("format could not be created \"%s\"", m_uri.get()));
}

bool CEncapsulatedFormat::isHostUsable() {
    auto* client = peru::query<CFormatClient>(m_formatLock.object.get());
    return m_slaveHandler && m_slaveHandler->isConnected() && client && !client->isBroken();
}

bool CEncapsulatedFormat::isOpened() {
    peru::CMutexLocker locked(m_mutex);
    if (!m_slaveHandler || !m_formatLock.object)
        return false;
    return m_formatLock.object->isOpened();
}

void CEncapsulatedFormat::open() {
    ensure();
    {
        peru::CMutexLocker locked(m_mutex);
        check();
        m_formatLock.object->open();
    }
    fetchLog();
}

void CEncapsulatedFormat::close() {
    std::exception_ptr failure;
    peru::P<CSlaveHandler> handler;
    {
        peru::CMutexLocker locked(m_mutex);
        try {
            fetchLog();
            check();
            if (m_formatLock.object && isHostUsable())
                m_formatLock.object->close();
            fetchLog();
        } catch (const peru::CException&) {
            failure = std::current_exception();
        }
        m_formatLock.object = nullptr;
        m_videoLock.object = nullptr;
        m_audioLock.object = nullptr;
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
    return m_formatLock.object ? m_formatLock.object->isLicenceFree() : false;
}

int64_t CEncapsulatedFormat::getEstimatedSizeBytes(double fDuration) {
    check();
    peru::CMutexLocker locked(m_mutex);
    return m_formatLock.object ? m_formatLock.object->getEstimatedSizeBytes(fDuration) : 0;
}

void CEncapsulatedFormat::writeFrame(const peru::P<IKVRPicture>& pPicture) {
    check();
    peru::CMutexLocker locked(m_mutex);
    if (m_videoLock.object) {
        m_videoLock.object->writeFrame(pPicture);
        fetchLog();
    }
}

int32_t CEncapsulatedFormat::getWantedImageType() {
    check();
    peru::CMutexLocker locked(m_mutex);
    return m_videoLock.object ? m_videoLock.object->getWantedImageType() : 0;
}

void CEncapsulatedFormat::setAudioQuality(double fQuality) {
    ensure();
    check();
    peru::CMutexLocker locked(m_mutex);
    if (m_audioLock.object)
        m_audioLock.object->setAudioQuality(fQuality);
}

void CEncapsulatedFormat::setAudioBitRate(int32_t nNominal, int32_t nMin, int32_t nMax) {
    ensure();
    check();
    peru::CMutexLocker locked(m_mutex);
    if (m_audioLock.object)
        m_audioLock.object->setAudioBitRate(nNominal, nMin, nMax);
}

void CEncapsulatedFormat::writeAudioChunk(const peru::P<audio::IAudioChunk>& pAudioChunk) {
    ensure();
    check();
    peru::CMutexLocker locked(m_mutex);
    if (m_audioLock.object) {
        m_audioLock.object->writeAudioChunk(pAudioChunk);
        fetchLog();
    }
}

void CEncapsulatedFormat::fetchLog() {
    peru::CMutexLocker locked(m_mutex);
    if (!m_formatLock.object || !isHostUsable())
        return;
    if (!m_logPoll.isDue())
        return;
    mergeHostLog(m_context.get(), peru::cast<CFormatClient>(m_formatLock.object.get())->getLog());
    m_logPoll.done();
}

int32_t CEncapsulatedFormat::getHostProcessIdForTesting() {
    peru::CMutexLocker locked(m_mutex);
    return m_slaveHandler ? m_slaveHandler->getHostProcessIdForTesting() : 0;
}

}  // namespace kvr2::common
