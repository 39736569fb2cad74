// web/curl_initializer.cpp
#include "web/curl_initializer.h"

#include <curl/curl.h>

#include "peru/global_obj_factory.h"
#include "peru/mutex_factory.h"
#include "peru/mutex_locker.h"

namespace curlpp {

namespace {

peru::P<CCURLInitializer> createCURLInitializer() {
    return peru::newObject<CCURLInitializer>();
}

}  // namespace

CCURLInitializer::CCURLInitializer() : m_lock(peru::createMutex()) {}

CCURLInitializer::~CCURLInitializer() {
    if (m_initialized)
        curl_global_cleanup();
}

void CCURLInitializer::ensureInitialized() {
    peru::CMutexLocker locked(m_lock);
    if (!m_initialized) {
        m_initialized = true;
        curl_global_init(CURL_GLOBAL_ALL);
    }
}

const peru::P<CCURLInitializer>& getCURLInitializer() {
    static const char key = 0;
    return peru::getGlobalObject<CCURLInitializer>(&key, &createCURLInitializer);
}

}  // namespace curlpp
