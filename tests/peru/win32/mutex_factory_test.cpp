// Recursive process mutexes and per-user named mutexes.
#include "peru/win32/mutex_factory.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include <gtest/gtest.h>

#include "peru/cast.h"
#include "peru/exception.h"
#include "peru/mutex_factory.h"
#include "peru/mutex_locker.h"
#include "peru/string.h"
#include "peru/uri_to_path.h"
#include "peru/win32/i_win32_process.h"
#include "peru/win32/process_factory.h"
#include "support/program_folder.h"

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

TEST(CMutexFactoryTest, SingleInstanceGuardIsFreedWhenItsHolderIsKilled) {
    const char* name = "{8d1f2a64-single-instance-kill-test}";
    std::string ready = "/tmp/peru-mutex-ready-" + std::to_string(getpid());
    unlink(ready.c_str());
    P<IURI> helper = pathToURIViaSystem(
        String::fromUTF8((lumi_test::programFolder() + "/peru_process_test_helper").c_str(), -1));
    P<IProcess> holder = newObject<CProcessFactory>()->createProcessOrRaise(
        helper.get(), String::fromUTF8(("lock " + std::string(name) + " " + ready).c_str(), -1),
        PFrail<IURI>(), PFrail<IURI>(), 0);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (access(ready.c_str(), F_OK) != 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    ASSERT_EQ(0, access(ready.c_str(), F_OK));

    P<IMutex> guard = createGlobalMutex(String::fromUTF8(name, -1));
    EXPECT_FALSE(guard->tryLock());
    ASSERT_EQ(0, kill(cast<IWin32Process>(holder.get())->getHandle(), SIGKILL));
    while (!holder->hasExited() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_TRUE(guard->tryLock());
    guard->unlock();
    unlink(ready.c_str());
}

TEST(CMutexFactoryTest, LockFolderOthersMayEnterIsRefusedWithTheMutexText) {
    char base[] = "/tmp/peru-mutex-test-XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(base));
    std::string folder = std::string(base) + "/lumivista";
    ASSERT_EQ(0, mkdir(folder.c_str(), 0700));
    ASSERT_EQ(0, chmod(folder.c_str(), 0755));
    const char* old = getenv("XDG_RUNTIME_DIR");
    std::string saved = old ? old : "";
    setenv("XDG_RUNTIME_DIR", base, 1);
    try {
        createGlobalMutex(String("shared-guard"));
        ADD_FAILURE() << "no error";
    } catch (const CException& error) {
        EXPECT_EQ(String("Error createing global mutex shared-guard"), error.getText());
    }
    if (old)
        setenv("XDG_RUNTIME_DIR", saved.c_str(), 1);
    else
        unsetenv("XDG_RUNTIME_DIR");
    rmdir(folder.c_str());
    rmdir(base);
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
