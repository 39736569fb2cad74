// peru/stream_manager.cpp: the stream manager and its accessor.
#include "peru/stream_manager.h"

#include <algorithm>

#include "peru/file_error.h"
#include "peru/global_obj_factory.h"
#include "peru/mutex_factory.h"
#include "peru/mutex_locker.h"
#include "peru/win32/disk_stream_factory.h"

namespace peru {

namespace {

template <class R> P<R> orRaise(P<R> stream, const IURI* uri) {
    if (!stream)
        throw CFileNotFoundError(uri);
    return stream;
}

}  // namespace

CStreamManager::CStreamManager() : m_mutex(createMutex()) {}

CStreamManager::~CStreamManager() = default;

template <class R, class... A>
P<R> CStreamManager::ask(P<R> (IStreamFactory::*operation)(const IURI*, A...), const IURI* uri,
                         A... args) {
    CMutexLocker locker(m_mutex);
    // By index: a factory may add or remove factories while it is asked.
    for (size_t i = 0; i < m_factories.size(); ++i) {
        P<IStreamFactory> factory = m_factories[i];
        if (P<R> stream = (factory.get()->*operation)(uri, args...))
            return stream;
    }
    return nullptr;
}

P<IInStream> CStreamManager::createInStream(const IURI* uri, int32_t shareMode) {
    return ask(&IStreamFactory::createInStream, uri, shareMode);
}

P<IInStream> CStreamManager::createInStreamOrRaise(const IURI* uri, int32_t shareMode) {
    return orRaise(createInStream(uri, shareMode), uri);
}

P<IResetableInStream> CStreamManager::createResetableInStream(const IURI* uri, int32_t shareMode) {
    return ask(&IStreamFactory::createResetableInStream, uri, shareMode);
}

P<IResetableInStream> CStreamManager::createResetableInStreamOrRaise(const IURI* uri,
                                                                     int32_t shareMode) {
    return orRaise(createResetableInStream(uri, shareMode), uri);
}

P<ISeekableInStream> CStreamManager::createSeekableInStream(const IURI* uri, int32_t shareMode) {
    return ask(&IStreamFactory::createSeekableInStream, uri, shareMode);
}

P<ISeekableInStream> CStreamManager::createSeekableInStreamOrRaise(const IURI* uri,
                                                                   int32_t shareMode) {
    return orRaise(createSeekableInStream(uri, shareMode), uri);
}

P<IOutStream> CStreamManager::createOutStream(const IURI* uri, int32_t shareMode, int32_t openMode,
                                              bool deleteOnClose) {
    return ask(&IStreamFactory::createOutStream, uri, shareMode, openMode, deleteOnClose);
}

P<IOutStream> CStreamManager::createOutStreamOrRaise(const IURI* uri, int32_t shareMode,
                                                     int32_t openMode, bool deleteOnClose) {
    return orRaise(createOutStream(uri, shareMode, openMode, deleteOnClose), uri);
}

P<IResetableOutStream> CStreamManager::createResetableOutStream(const IURI* uri, int32_t shareMode,
                                                                int32_t openMode,
                                                                bool deleteOnClose) {
    return ask(&IStreamFactory::createResetableOutStream, uri, shareMode, openMode, deleteOnClose);
}

P<IResetableOutStream> CStreamManager::createResetableOutStreamOrRaise(const IURI* uri,
                                                                       int32_t shareMode,
                                                                       int32_t openMode,
                                                                       bool deleteOnClose) {
    return orRaise(createResetableOutStream(uri, shareMode, openMode, deleteOnClose), uri);
}

P<ISeekableOutStream> CStreamManager::createSeekableOutStream(const IURI* uri, int32_t shareMode,
                                                              int32_t openMode,
                                                              bool deleteOnClose) {
    return ask(&IStreamFactory::createSeekableOutStream, uri, shareMode, openMode, deleteOnClose);
}

P<ISeekableOutStream> CStreamManager::createSeekableOutStreamOrRaise(const IURI* uri,
                                                                     int32_t shareMode,
                                                                     int32_t openMode,
                                                                     bool deleteOnClose) {
    return orRaise(createSeekableOutStream(uri, shareMode, openMode, deleteOnClose), uri);
}

P<IIOStream> CStreamManager::createIOStream(const IURI* uri, int32_t shareMode, int32_t openMode,
                                            bool deleteOnClose) {
    return ask(&IStreamFactory::createIOStream, uri, shareMode, openMode, deleteOnClose);
}

P<IIOStream> CStreamManager::createIOStreamOrRaise(const IURI* uri, int32_t shareMode,
                                                   int32_t openMode, bool deleteOnClose) {
    return orRaise(createIOStream(uri, shareMode, openMode, deleteOnClose), uri);
}

P<IResetableIOStream> CStreamManager::createResetableIOStream(const IURI* uri, int32_t shareMode,
                                                              int32_t openMode,
                                                              bool deleteOnClose) {
    return ask(&IStreamFactory::createResetableIOStream, uri, shareMode, openMode, deleteOnClose);
}

P<IResetableIOStream> CStreamManager::createResetableIOStreamOrRaise(const IURI* uri,
                                                                     int32_t shareMode,
                                                                     int32_t openMode,
                                                                     bool deleteOnClose) {
    return orRaise(createResetableIOStream(uri, shareMode, openMode, deleteOnClose), uri);
}

P<ISeekableIOStream> CStreamManager::createSeekableIOStream(const IURI* uri, int32_t shareMode,
                                                            int32_t openMode, bool deleteOnClose) {
    return ask(&IStreamFactory::createSeekableIOStream, uri, shareMode, openMode, deleteOnClose);
}

P<ISeekableIOStream> CStreamManager::createSeekableIOStreamOrRaise(const IURI* uri,
                                                                   int32_t shareMode,
                                                                   int32_t openMode,
                                                                   bool deleteOnClose) {
    return orRaise(createSeekableIOStream(uri, shareMode, openMode, deleteOnClose), uri);
}

void CStreamManager::addStreamFactory(IStreamFactory* factory) {
    CMutexLocker locker(m_mutex);
    m_factories.emplace_back(factory);
}

void CStreamManager::removeStreamFactory(IStreamFactory* factory) {
    P<IStreamFactory> removed;  // released after the lock
    CMutexLocker locker(m_mutex);
    auto found =
        std::find_if(m_factories.begin(), m_factories.end(),
                     [factory](const P<IStreamFactory>& entry) { return entry.get() == factory; });
    if (found != m_factories.end()) {
        removed = *found;
        m_factories.erase(found);
    }
}

const P<IStreamManager>& getStreamManager() {
    static char key;
    return getGlobalObject<IStreamManager>(&key, &createStreamManager);
}

P<IStreamManager> createStreamManager() {
    P<CStreamManager> manager = newObject<CStreamManager>();
    manager->addStreamFactory(newObject<win32::CDiskStreamFactory>().get());
    return manager;
}

P<IInStream> openInStream(const IURI* uri, int32_t shareMode) {
    return getStreamManager()->createInStreamOrRaise(uri, shareMode);
}

P<IOutStream> openOutStream(const IURI* uri, int32_t shareMode, int32_t openMode,
                            bool deleteOnClose) {
    return getStreamManager()->createOutStreamOrRaise(uri, shareMode, openMode, deleteOnClose);
}

std::vector<P<IBase>> CStreamManager::getPartsForTesting() {
    CMutexLocker locker(m_mutex);
    return std::vector<P<IBase>>(m_factories.begin(), m_factories.end());
}

}  // namespace peru
