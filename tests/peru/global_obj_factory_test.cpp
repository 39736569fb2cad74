// The registry: one creation under races, nested creation, release order and
// the misuse during release.
#include "peru/global_obj_factory.h"

#include <atomic>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "peru/exception.h"
#include "support/counted_object.h"

namespace peru {
namespace global_obj_factory_test {
namespace {

using testing::CCountedObject;

// Atomic because creators may run on the racing threads.
std::atomic<int> g_creations{0};
// Points to a vector local to the running test, or is null when nobody records. TearDown resets
// it, since objects released by a later SetUp would otherwise write into a dead vector.
std::vector<int>* g_releaseOrder = nullptr;

/// Records its id in the release order when destroyed.
class CRecorded : public CCountedObject {
public:
    explicit CRecorded(int id) : m_id(id) {}
    ~CRecorded() override {
        if (g_releaseOrder)
            g_releaseOrder->push_back(m_id);
    }

private:
    int m_id;
};

P<CRecorded> createSlow() {
    ++g_creations;
    // Keeps the creator busy long enough for the other threads to ask while the object is still
    // being made.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return newObject<CRecorded>(0);
}

const P<CRecorded>& getSlow() {
    // Only the address of this variable counts: it is unique to the function and lasts for the
    // whole program, which makes it the object's key in the registry.
    static char key;
    return getGlobalObject<CRecorded>(&key, &createSlow);
}

P<CRecorded> createInner() {
    return newObject<CRecorded>(1);
}

const P<CRecorded>& getInner() {
    static char key;
    return getGlobalObject<CRecorded>(&key, &createInner);
}

P<CRecorded> createOuter() {
    // The inner object is complete and registered before the outer one. A registry that held a
    // plain mutex while calling creators would deadlock here.
    getInner();  // nested request inside a creator
    return newObject<CRecorded>(2);
}

const P<CRecorded>& getOuter() {
    static char key;
    return getGlobalObject<CRecorded>(&key, &createOuter);
}

/// Asks for a global object nobody made yet while being released.
class CLateRequester : public CObject {
public:
    // Runs in the middle of releaseAll. The result goes into a static member because the object is
    // gone when the test reads it.
    ~CLateRequester() override { s_got = getInner().get() != nullptr; }
    static inline bool s_got = false;
};

P<CLateRequester> createLateRequester() {
    return newObject<CLateRequester>();
}

const P<CLateRequester>& getLateRequester() {
    static char key;
    return getGlobalObject<CLateRequester>(&key, &createLateRequester);
}

P<CRecorded> createFailing() {
    // Counted before the throw, so failed attempts show up in the total.
    ++g_creations;
    throw CError("creator failed");
}

const P<CRecorded>& getFailing() {
    static char key;
    return getGlobalObject<CRecorded>(&key, &createFailing);
}

class CGlobalObjFactoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The registry outlives the single test, so leftovers are released first; otherwise a
        // getter would return the old object and its creator would not run.
        registry()->releaseAll();
        g_creations = 0;
    }
    void TearDown() override { g_releaseOrder = nullptr; }
    static CGlobalObjFactory* registry() { return CGlobalObjFactory::getInstance().factory.get(); }
};

TEST_F(CGlobalObjFactoryTest, RacingThreadsCallTheCreatorOnce) {
    std::vector<std::thread> threads;
    // Each thread writes only its own slot, so no lock is needed, and the slots are read after
    // every thread has been joined.
    std::vector<CRecorded*> seen(8);
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([i, &seen] { seen[i] = getSlow().get(); });
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(1, g_creations);
    for (CRecorded* object : seen)
        EXPECT_EQ(seen[0], object);
    // Compares the addresses of the returned references: callers get the same stored pointer each
    // time, not a copy.
    EXPECT_EQ(&getSlow(), &getSlow());
}

TEST_F(CGlobalObjFactoryTest, NestedCreationAndNewestFirstRelease) {
    std::vector<int> order;
    g_releaseOrder = &order;
    getOuter();
    getSlow();
    registry()->releaseAll();
    // made: inner, outer, slow; released newest first
    EXPECT_EQ((std::vector<int>{0, 2, 1}), order);
    EXPECT_EQ(0u, registry()->getObjectCountForTesting());
}

TEST_F(CGlobalObjFactoryTest, RequestAfterReleaseAllMakesANewObject) {
    getSlow();
    registry()->releaseAll();
    getSlow();
    // One creation before the release and one after it: the key is free again once its object has
    // been released.
    EXPECT_EQ(2, g_creations);
}

TEST_F(CGlobalObjFactoryTest, ObjectMadeDuringReleaseIsReleasedToo) {
    std::vector<int> order;
    g_releaseOrder = &order;
    CLateRequester::s_got = false;
    getLateRequester();
    // Releasing the requester creates the inner object, so one pass over the objects known at the
    // start would leave that one behind.
    registry()->releaseAll();
    EXPECT_TRUE(CLateRequester::s_got);
    // Only the inner object, id 1, appears, because CLateRequester does not record itself.
    EXPECT_EQ((std::vector<int>{1}), order);
    EXPECT_EQ(0u, registry()->getObjectCountForTesting());
}

TEST_F(CGlobalObjFactoryTest, FailingCreatorRegistersNothingAndIsAskedAgain) {
    // The error's texts need the global encodings: make them beforehand.
    CError warmUp("creator failed");
    size_t before = registry()->getObjectCountForTesting();
    EXPECT_THROW(getFailing(), CError);
    EXPECT_THROW(getFailing(), CError);
    // Both requests reached the creator, so a failure is not remembered under the key.
    EXPECT_EQ(2, g_creations);
    EXPECT_EQ(before, registry()->getObjectCountForTesting());
}

}  // namespace
}  // namespace global_obj_factory_test
}  // namespace peru
