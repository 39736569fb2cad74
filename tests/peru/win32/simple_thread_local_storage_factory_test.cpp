// Raw per-thread pointer slots.
#include "peru/win32/simple_thread_local_storage_factory.h"

#include <atomic>
#include <thread>

#include <gtest/gtest.h>

#include "peru/object.h"
#include "peru/simple_thread_local_storage_factory.h"
#include "peru/thread_manager.h"

namespace simple_thread_local_storage_factory_test {
namespace {

using peru::ISimpleThreadLocalStorage;
using peru::P;

// Stores the addresses of two global integers in thread slots and checks which thread sees which
// pointer. The integers serve just as distinct addresses; their values are not used. Later tests
// cover a slot made after another was released, and the function called with a thread's pointer
// when that thread ends.
int g_mainValue;
int g_otherValue;

/// Reads both slots on its own thread, then stores into the first.
class CSlotVisitor : public peru::CObject {
public:
    void visit() {
        seenFirst = first->get();
        seenSecond = second->get();
        first->set(&g_otherValue);
        afterSet = first->get();
    }

    P<ISimpleThreadLocalStorage> first;
    P<ISimpleThreadLocalStorage> second;
    // Starts as a non-null pointer, so that finding null afterwards proves that visit ran and read
    // an empty slot.
    void* seenFirst = &g_mainValue;
    void* seenSecond = &g_mainValue;
    void* afterSet = nullptr;
};

TEST(CSimpleThreadLocalStorageFactoryTest, EachThreadSeesItsOwnPointer) {
    const P<peru::ISimpleThreadLocalStorageFactory>& factory =
        peru::getSimpleThreadLocalStorageFactory();
    P<CSlotVisitor> visitor = peru::newObject<CSlotVisitor>();
    visitor->first = factory->create();
    visitor->second = factory->create();
    EXPECT_EQ(visitor->first->get(), nullptr);
    visitor->first->set(&g_mainValue);

    // The visitor's fields are plain, so they may be read only after the join. By then the main
    // thread has set the first slot and the other thread has overwritten its own value there.
    peru::createThread(peru::bindMethod(visitor, &CSlotVisitor::visit, false))->join(0);

    EXPECT_EQ(visitor->seenFirst, nullptr);
    EXPECT_EQ(visitor->seenSecond, nullptr);
    EXPECT_EQ(visitor->afterSet, &g_otherValue);
    // The other thread's store into the same slot must leave this thread's pointer as it was.
    EXPECT_EQ(visitor->first->get(), &g_mainValue);
    EXPECT_EQ(visitor->second->get(), nullptr);
    visitor->first->set(nullptr);
    EXPECT_EQ(visitor->first->get(), nullptr);
}

TEST(CSimpleThreadLocalStorageFactoryTest, NewSlotStartsEmptyAfterAnOldOneDied) {
    // A released key may be handed out again: the new slot must not show
    // the old slot's values.
    const P<peru::ISimpleThreadLocalStorageFactory>& factory =
        peru::getSimpleThreadLocalStorageFactory();
    P<ISimpleThreadLocalStorage> old = factory->create();
    old->set(&g_mainValue);
    // Drops the reference while the pointer is still set, so the value is not cleared by hand
    // first.
    old = nullptr;
    P<ISimpleThreadLocalStorage> fresh = factory->create();
    EXPECT_EQ(fresh->get(), nullptr);
}

// Atomic because the ending thread writes them while the test's thread reads them.
std::atomic<void*> g_endedWith{nullptr};
std::atomic<int> g_endings{0};

void recordThreadEnd(void* value) {
    g_endedWith = value;
    ++g_endings;
}

TEST(CSimpleThreadLocalStorageFactoryTest, EndingThreadHandsItsPointerToTheHook) {
    P<ISimpleThreadLocalStorage> slot =
        peru::getSimpleThreadLocalStorageFactory()->createWithThreadEnd(&recordThreadEnd);
    // The join returns after the thread's end handling, so the hook has run by the next line.
    std::thread([&] { slot->set(&g_otherValue); }).join();
    EXPECT_EQ(1, g_endings);
    EXPECT_EQ(&g_otherValue, g_endedWith);

    // A thread whose pointer is null again at its end is not reported.
    std::thread([&] {
        slot->set(&g_otherValue);
        slot->set(nullptr);
    }).join();
    // The count is still 1 from the first thread, so the second one added nothing.
    EXPECT_EQ(1, g_endings);
}

}  // namespace
}  // namespace simple_thread_local_storage_factory_test
