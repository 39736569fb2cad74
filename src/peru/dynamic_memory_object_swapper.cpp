// peru/dynamic_memory_object_swapper.cpp: the memory object swapper.
#include "peru/dynamic_memory_object_swapper.h"

#include <algorithm>
#include <exception>

#include "peru/exception.h"
#include "peru/global_obj_factory.h"
#include "peru/i_log.h"
#include "peru/log_manager.h"
#include "peru/memory_block.h"
#include "peru/memory_io_stream.h"
#include "peru/mutex_factory.h"
#include "peru/mutex_locker.h"
#include "peru/object_error.h"
#include "peru/single_file_swap_storage_manager.h"
#include "peru/system.h"
#include "peru/time_manager.h"
#include "peru/unique_number_generator.h"

namespace peru {
namespace {

constexpr int32_t kPassInterval = 100;

const char* const kLogComponent = "peru::swapper";

int64_t now() { return getTimeManager()->getCurrentTime(); }

/// Logs the error in flight, whatever its class.
void logCurrentError(const char* what) {
    String text(what);
    try {
        throw;
    } catch (const CException& error) {
        text = text + ": " + error.getText();
    } catch (const std::exception& error) {
        text = text + ": " + String(error.what());
    } catch (...) {
        text = text + ": unknown error";
    }
    try {
        getLogManager()->logError(String(kLogComponent), text);
    } catch (...) {
        // A log that cannot be written must not end the swapper's pass; the
        // object itself is already safe at this point.
    }
}

/// Swapped bytes kept in memory: the last resort when neither the swap
/// storage nor the object itself could take them.
class CMemorySwapBlock : public CObject, public virtual ISwapStorageBlock {
public:
    explicit CMemorySwapBlock(IMemoryBlock* bytes) : m_bytes(bytes) {}
    int64_t getSize() override { return m_bytes->getSize(); }
    int64_t getLength() override { return m_bytes->getSize(); }
    void read(void* buffer) override {
        std::copy_n(m_bytes->getData(), m_bytes->getSize(), static_cast<uint8_t*>(buffer));
    }
    void write(const void* buffer) override {
        std::copy_n(static_cast<const uint8_t*>(buffer), m_bytes->getSize(), m_bytes->getData());
    }

private:
    P<IMemoryBlock> m_bytes;
};

}  // namespace

/// One registration: the object, its key and time, and its storage block
/// while it is swapped out. Guarded by the swapper's swap lock.
class CDynamicMemoryObjectSwapper::CCachedObject : public CObject {
public:
    CCachedObject(IDynamicMemoryObject* object, ISwapStorageManager* storage)
        : m_object(object), m_registrationTime(now()),
          m_key(getUniqueNumberGenerator()->getUniqueNumber()), m_storage(storage) {}

    uint64_t getKey() const { return m_key; }
    const P<IDynamicMemoryObject>& getObject() const { return m_object; }
    bool isSwappedOut() const { return m_swappedOut; }

    /// Older than `delayMs`: the low 32 bits of both times, subtracted as
    /// signed 32-bit numbers, so a clock that wraps still gives small ages.
    bool isDue(int64_t time, int32_t delayMs) const {
        auto age = static_cast<int32_t>(static_cast<uint32_t>(time) -
                                        static_cast<uint32_t>(m_registrationTime));
        return age > delayMs;
    }

    /// Starts the delay again (after a failed swap-out).
    void postpone() { m_registrationTime = now(); }

    void setSwappedOut(const P<ISwapStorageBlock>& block) {
        m_block = block;
        m_swappedOut = true;
    }

    /// Reads the block back into the object, then frees the block (its swap
    /// file goes with it).
    void restore() {
        int64_t size = m_block->getSize();
        if (size > INT32_MAX)
            throw CError(String("swapped object too large to restore"));
        P<CMemoryBlock> bytes = makeMemoryBlock(static_cast<int32_t>(size));
        m_block->read(bytes->getData());
        P<CMemoryIOStream> in = newObject<CMemoryIOStream>(bytes.get());
        m_object->swapIn(in.get());
        m_block = nullptr;
        m_swappedOut = false;
    }

    const P<ISwapStorageManager>& getStorage() const { return m_storage; }

private:
    P<IDynamicMemoryObject> m_object;
    int64_t m_registrationTime;
    uint64_t m_key;
    bool m_swappedOut = false;
    P<ISwapStorageManager> m_storage;
    P<ISwapStorageBlock> m_block;  // null until swapped out
};

/// The worker that the driver runs every 100 ms. It refers to its swapper
/// without a count; `detach` (from the swapper's shutdown) waits for a pass
/// in progress and cuts the link, so a pass never meets a dying swapper.
class CDynamicMemoryObjectSwapper::CPass : public CObject, public virtual IWorker {
public:
    explicit CPass(CDynamicMemoryObjectSwapper* swapper) : m_swapper(swapper) { newMutex(m_lock); }

    void detach() {
        CMutexLocker locked(m_lock);
        m_swapper = nullptr;
    }

    void doWork() override {
        CMutexLocker locked(m_lock);
        m_lastWorkTime = now();
        if (m_swapper)
            m_swapper->runPass();
    }
    int64_t getLastWorkTime() override {
        CMutexLocker locked(m_lock);
        return m_lastWorkTime;
    }
    int32_t getWorkInterval() override { return kPassInterval; }
    void addManager(IWorkerManager*) override {}
    void removeManager(IWorkerManager*) override {}

private:
    P<IMutex> m_lock;  // guards both fields; held for a whole pass
    CDynamicMemoryObjectSwapper* m_swapper;
    int64_t m_lastWorkTime = 0;
};

CDynamicMemoryObjectSwapper::CDynamicMemoryObjectSwapper(IWorkerManager* driver,
                                                         ISwapStorageManager* storage) {
    if (!driver)
        throw CInvalidArgError(String("driver"), String("CDynamicMemoryObjectSwapper"));
    newMutex(m_objectsLock);
    newMutex(m_swapLock);
    newMutex(m_queueLock);
    newMutex(m_driverLock);
    m_stop = getSignalFactory()->create();
    m_stop->reset();
    if (storage)
        m_storage = storage;
    else
        m_storage = newObject<CSingleFileSwapStorageManager>();
    m_pass = newObject<CPass>(this);
    m_driver = driver;
    m_driver->addWorker(m_pass.get());
}

CDynamicMemoryObjectSwapper::~CDynamicMemoryObjectSwapper() {
    shutdown();
    m_queue.clear();
    m_objects.clear();
    m_storage = nullptr;
}

void CDynamicMemoryObjectSwapper::setSwapOutDelay(int32_t delayMs) { m_swapOutDelay = delayMs; }

int32_t CDynamicMemoryObjectSwapper::getSwapOutDelay() { return m_swapOutDelay; }

uint64_t CDynamicMemoryObjectSwapper::registerObject(IDynamicMemoryObject* object, bool swapNow) {
    if (!object)
        throw CInvalidArgError(String("object"), String("registerObject"), this);
    P<CCachedObject> entry = newObject<CCachedObject>(object, m_storage.get());
    CMutexLocker objects(m_objectsLock);
    m_objects.push_back(entry);
    if (swapNow) {
        CMutexLocker queue(m_queueLock);
        m_queue.push_back(entry);
    }
    return entry->getKey();
}

P<CDynamicMemoryObjectSwapper::CCachedObject> CDynamicMemoryObjectSwapper::takeEntry(uint64_t key) {
    // The caller holds the swap lock.
    CMutexLocker objects(m_objectsLock);
    auto found = std::find_if(m_objects.begin(), m_objects.end(),
                              [key](const P<CCachedObject>& e) { return e->getKey() == key; });
    if (found == m_objects.end())
        return nullptr;
    P<CCachedObject> entry = *found;
    m_objects.erase(found);
    CMutexLocker queue(m_queueLock);
    m_queue.erase(std::remove(m_queue.begin(), m_queue.end(), entry), m_queue.end());
    return entry;
}

P<IDynamicMemoryObject> CDynamicMemoryObjectSwapper::retrieveObject(uint64_t key) {
    CMutexLocker swap(m_swapLock);
    P<CCachedObject> entry = takeEntry(key);
    if (!entry)
        throw CError(
            String("CDynamicMemoryObjectSwapper::retrieveObject could not find object for key"));
    if (entry->isSwappedOut())
        entry->restore();
    return entry->getObject();
}

void CDynamicMemoryObjectSwapper::removeObject(uint64_t key) {
    P<CCachedObject> entry;
    CMutexLocker swap(m_swapLock);
    entry = takeEntry(key);
}

void CDynamicMemoryObjectSwapper::shutdown() {
    m_stop->set();
    CMutexLocker locked(m_driverLock);
    if (!m_pass)
        return;
    m_pass->detach();
    m_driver->removeWorker(m_pass.get());
    m_pass = nullptr;
    m_driver = nullptr;
}

void CDynamicMemoryObjectSwapper::runPass() {
    try {
        if (m_stop->wait(0))
            return;
        queueDueObjects();
        while (!m_stop->wait(0)) {
            CMutexLocker swap(m_swapLock);
            P<CCachedObject> entry;
            {
                CMutexLocker queue(m_queueLock);
                if (m_queue.empty())
                    break;
                entry = m_queue.back();
                m_queue.pop_back();
            }
            if (!entry->isSwappedOut())
                swapOut(*entry);
        }
    } catch (...) {
        logCurrentError("swap-out pass failed");
    }
}

void CDynamicMemoryObjectSwapper::queueDueObjects() {
    {
        CMutexLocker queue(m_queueLock);
        if (!m_queue.empty())
            return;
    }
    int64_t time = now();
    int32_t delay = m_swapOutDelay;
    CMutexLocker objects(m_objectsLock);
    for (const P<CCachedObject>& entry : m_objects) {
        if (!entry->isSwappedOut() && entry->isDue(time, delay)) {
            CMutexLocker queue(m_queueLock);
            m_queue.push_back(entry);
        }
    }
}

void CDynamicMemoryObjectSwapper::swapOut(CCachedObject& entry) {
    P<CMemoryIOStream> memory = newObject<CMemoryIOStream>();
    try {
        entry.getObject()->swapOut(memory.get());
    } catch (...) {
        // The object keeps its content when it cannot write it.
        logCurrentError("an object could not be swapped out");
        entry.postpone();
        return;
    }
    P<IMemoryBlock> bytes = memory->getMemoryBlock();
    try {
        P<ISwapStorageBlock> block = entry.getStorage()->createBlock(bytes->getSize());
        block->write(bytes->getData());
        entry.setSwappedOut(block);
    } catch (...) {
        // The object's content now lives only in `bytes`: give it back.
        logCurrentError("swap storage failed, the object stays in memory");
        entry.postpone();
        try {
            P<CMemoryIOStream> in = newObject<CMemoryIOStream>(bytes.get());
            entry.getObject()->swapIn(in.get());
        } catch (...) {
            // Keep the bytes as the object's storage, so that retrieving it
            // tries again and nothing is lost.
            logCurrentError("an object could not take back its content");
            entry.setSwappedOut(newObject<CMemorySwapBlock>(bytes.get()));
        }
    }
}

namespace {

P<IDynamicMemoryObjectSwapper> createDynamicMemoryObjectSwapper() {
    return newObject<CDynamicMemoryObjectSwapper>(getSystem().get());
}

}  // namespace

const P<IDynamicMemoryObjectSwapper>& getDynamicMemoryObjectSwapper() {
    static char key;
    return getGlobalObject<IDynamicMemoryObjectSwapper>(&key, &createDynamicMemoryObjectSwapper);
}

}  // namespace peru
