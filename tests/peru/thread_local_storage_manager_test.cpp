// The thread-local storage manager: slot indexes and their reuse, and the
// release of stored objects with the slot, the thread and the manager.
#include "peru/thread_local_storage_manager.h"

#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "peru/object_error.h"
#include "peru/thread_local_storage.h"
#include "support/counted_object.h"

namespace peru {
namespace thread_local_storage_manager_test {
namespace {

using testing::CCountedObject;

class CThreadLocalStorageManagerTest : public ::testing::Test {
protected:
    P<CThreadLocalStorage> makeStorage() { return newObject<CThreadLocalStorage>(manager.get()); }

    P<CThreadLocalStorageManager> manager = newObject<CThreadLocalStorageManager>();
};

TEST_F(CThreadLocalStorageManagerTest, IndexesComeBackFromTheTop) {
    P<CThreadLocalStorage> first = makeStorage();
    P<CThreadLocalStorage> second = makeStorage();
    EXPECT_EQ(0, first->getSlotIndex());
    EXPECT_EQ(1, second->getSlotIndex());
    second = nullptr;
    second = makeStorage();
    EXPECT_EQ(1, second->getSlotIndex());

    // An index below the top waits until the count comes down to it.
    first = nullptr;
    EXPECT_EQ(2, manager->getSlotCountForTesting());
    P<CThreadLocalStorage> third = makeStorage();
    EXPECT_EQ(2, third->getSlotIndex());
    third = nullptr;
    second = nullptr;
    EXPECT_EQ(0, manager->getSlotCountForTesting());
}

TEST_F(CThreadLocalStorageManagerTest, ReusedIndexIsNoLongerMarkedFree) {
    // Index 1 is given back below the top, then handed out again once the
    // count came down over it. Giving back the top later must stop at 1,
    // which is in use again, instead of reading its old free mark.
    P<CThreadLocalStorage> a = makeStorage();  // 0
    P<CThreadLocalStorage> b = makeStorage();  // 1
    P<CThreadLocalStorage> c = makeStorage();  // 2
    b = nullptr;                               // 1 marked free
    c = nullptr;                               // count comes down to 1
    ASSERT_EQ(1, manager->getSlotCountForTesting());
    P<CThreadLocalStorage> reused = makeStorage();
    P<CThreadLocalStorage> top = makeStorage();
    ASSERT_EQ(1, reused->getSlotIndex());
    ASSERT_EQ(2, top->getSlotIndex());
    top = nullptr;
    EXPECT_EQ(2, manager->getSlotCountForTesting());

    P<CThreadLocalStorage> next = makeStorage();
    EXPECT_EQ(2, next->getSlotIndex());
    reused->setValue(11);
    next->setValue(22);
    EXPECT_EQ(11, reused->getValue());
    EXPECT_EQ(22, next->getValue());
}

TEST_F(CThreadLocalStorageManagerTest, ObjectsGoWithTheSlotTheThreadAndTheManager) {
    CCountedObject::destroyed() = 0;
    P<CThreadLocalStorage> kept = makeStorage();
    P<CThreadLocalStorage> dropped = makeStorage();
    P<CCountedObject> object = newObject<CCountedObject>();
    dropped->setObject(object.get());
    kept->setObject(object.get());
    EXPECT_EQ(3, object->count());

    // The slot's destruction clears its entries.
    dropped = nullptr;
    EXPECT_EQ(2, object->count());

    // Overwriting releases the old object.
    kept->setObject(nullptr);
    EXPECT_EQ(1, object->count());

    // Ending a thread releases what it stored, also on a thread of another
    // library that never tells the manager it ends.
    int32_t records = manager->getRecordCountForTesting();
    std::thread foreign([&] {
        kept->setObject(object.get());
        kept->setValue(5);
    });
    foreign.join();
    EXPECT_EQ(1, object->count());
    EXPECT_EQ(records, manager->getRecordCountForTesting());
    EXPECT_EQ(0, kept->getValue());

    // The last storage takes the last entries with it, then the manager
    // goes with its records (the sanitizer build checks that none leaks).
    kept->setObject(object.get());
    object = nullptr;
    manager = nullptr;
    EXPECT_EQ(0, CCountedObject::destroyed());
    kept = nullptr;
    EXPECT_EQ(1, CCountedObject::destroyed());
}

TEST_F(CThreadLocalStorageManagerTest, StoringAtAnIndexNotHandedOutRaises) {
    EXPECT_THROW(manager->setValue(-1, 1), CInvalidArgError);
    EXPECT_THROW(manager->setValue(0, 1), CInvalidArgError);
    EXPECT_EQ(0, manager->getValue(0));
    EXPECT_EQ(nullptr, manager->getObject(7));
}

}  // namespace
}  // namespace thread_local_storage_manager_test
}  // namespace peru
