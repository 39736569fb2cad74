// Tests of the allocation tracker: reports reach each listener entry in
// order, owning and non-owning entries, removal.
#include "peru/allocation_tracker.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace peru {
namespace {

class CCountingListener : public CObject, public virtual IAllocationTrackerListener {
public:
    CCountingListener(const char* name, std::vector<std::string>& record)
        : m_name(name), m_record(record) {}
    void allocated(int32_t bytes) override {
        m_record.push_back(m_name + "+" + std::to_string(bytes));
    }
    void freed(int32_t bytes) override { m_record.push_back(m_name + "-" + std::to_string(bytes)); }

private:
    std::string m_name;
    std::vector<std::string>& m_record;
};

using Lines = std::vector<std::string>;

TEST(CAllocationTrackerTest, PassesReportsToEveryEntryInOrder) {
    std::vector<std::string> record;
    P<CAllocationTracker> tracker = newObject<CAllocationTracker>();
    tracker->allocated(5);  // no listener: nothing happens
    P<CCountingListener> a = newObject<CCountingListener>("a", record);
    P<CCountingListener> b = newObject<CCountingListener>("b", record);
    tracker->addListener(a);
    tracker->addOwnedListener(b);
    tracker->addListener(a);
    tracker->allocated(64);
    tracker->freed(64);
    EXPECT_EQ(record, (Lines{"a+64", "b+64", "a+64", "a-64", "b-64", "a-64"}));

    P<CCountingListener> stranger = newObject<CCountingListener>("s", record);
    EXPECT_FALSE(tracker->removeListener(stranger));
    EXPECT_TRUE(tracker->removeListener(a));
    EXPECT_TRUE(tracker->removeListener(b));
    record.clear();
    tracker->allocated(1);
    EXPECT_EQ(record, (Lines{"a+1"}));
    EXPECT_TRUE(tracker->removeListener(a));
}

TEST(CAllocationTrackerTest, OwnedEntriesKeepTheirListenerAlive) {
    std::vector<std::string> record;
    P<CAllocationTracker> tracker = newObject<CAllocationTracker>();
    P<CCountingListener> owned = newObject<CCountingListener>("o", record);
    P<CCountingListener> frail = newObject<CCountingListener>("f", record);
    const int32_t base = owned->getReferenceCountForTesting();
    tracker->addOwnedListener(owned);
    tracker->addListener(frail);
    EXPECT_EQ(owned->getReferenceCountForTesting(), base + 1);
    EXPECT_EQ(frail->getReferenceCountForTesting(), base);
    tracker = nullptr;
    EXPECT_EQ(owned->getReferenceCountForTesting(), base);
}

TEST(CAllocationTrackerGlobalTest, IsOneObject) {
    EXPECT_TRUE(getAllocationTracker());
    EXPECT_EQ(getAllocationTracker().get(), getAllocationTracker().get());
}

}  // namespace
}  // namespace peru
