// Recursive process mutexes and per-user named mutexes.
#include "peru/win32/mutex_factory.h"

#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include <gtest/gtest.h>

#include "peru/mutex_factory.h"
#include "peru/mutex_locker.h"
#include "peru/string.h"

namespace peru::win32 {
namespace {

bool tryLockOnOtherThread(IMutex* mutex) {
    bool taken = false;
    std::thread other([&] {
        taken = mutex->tryLock();
        if (taken)
            mutex->unlock();
    });
    other.join();
    return taken;
}

/// Whether a child process can take the named mutex right now.
bool tryLockInChildProcess(const char* name) {
    pid_t child = fork();
    if (child == 0) {
        P<IMutex> mutex = createGlobalMutex(String::fromUTF8(name, -1));
        _exit(mutex->tryLock() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(CMutexFactoryTest, MutexIsRecursiveAndExcludesOtherThreads) {
    P<IMutex> mutex = createMutex();
    {
        CMutexLocker outer(mutex);
        CMutexLocker inner(mutex);
        EXPECT_FALSE(tryLockOnOtherThread(mutex.get()));
    }
    EXPECT_TRUE(tryLockOnOtherThread(mutex.get()));
}

TEST(CMutexFactoryTest, LockerReleasesWhenAnErrorLeavesTheScope) {
    P<IMutex> mutex = createMutex();
    try {
        CMutexLocker locked(mutex);
        throw 1;
    } catch (int) {
    }
    EXPECT_TRUE(tryLockOnOtherThread(mutex.get()));
}

TEST(CMutexFactoryTest, GlobalMutexExcludesOtherProcessesUntilFullyReleased) {
    const char* name = "{30c8c63c-test-of-the-single-instance-guard}";
    P<IMutex> mutex = createGlobalMutex(String::fromUTF8(name, -1));
    ASSERT_TRUE(tryLockInChildProcess(name));
    mutex->lock();
    mutex->lock();
    EXPECT_FALSE(tryLockInChildProcess(name));
    mutex->unlock();
    EXPECT_FALSE(tryLockInChildProcess(name));
    mutex->unlock();
    EXPECT_TRUE(tryLockInChildProcess(name));
}

TEST(CMutexFactoryTest, NamesCannotLeaveThePrivateFolder) {
    const char* name = "../../escape/attempt";
    P<IMutex> mutex = createGlobalMutex(String::fromUTF8(name, -1));
    ASSERT_TRUE(mutex->tryLock());
    EXPECT_FALSE(tryLockInChildProcess(name));
    mutex->unlock();
    EXPECT_NE(0, access("../../escape", F_OK));
}

}  // namespace
}  // namespace peru::win32
