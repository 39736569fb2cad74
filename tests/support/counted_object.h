// support/counted_object.h: reference-counted test objects that tell how often
// objects of their kind were made and destroyed. `peru::testing::CCountedObject`
// counts process-wide; `lumi_test::CCountedObject` counts into a per-test
// `SLifeCounts` and also counts runs of its `run` method.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>

#include "peru/object.h"

namespace peru::testing {

class CCountedObject : public CObject {
public:
    static std::atomic<int>& alive() {
        static std::atomic<int> count{0};
        return count;
    }
    static std::atomic<int>& destroyed() {
        static std::atomic<int> count{0};
        return count;
    }

    CCountedObject() { ++alive(); }
    CCountedObject(const CCountedObject& other) : CObject(other) { ++alive(); }
    ~CCountedObject() override {
        --alive();
        ++destroyed();
    }

    int32_t count() const { return getReferenceCountForTesting(); }
};

}  // namespace peru::testing

namespace lumi_test {

/// Tallies shared by the objects made with them; one per test.
struct SLifeCounts {
    std::atomic<int> constructed{0};
    std::atomic<int> destroyed{0};
    std::atomic<int> runs{0};

    int alive() const { return constructed - destroyed; }

    /// Waits up to `timeout` for every object to be destroyed, for objects
    /// that another thread may still hold briefly; true when none is left.
    bool waitUntilNoneAlive(std::chrono::milliseconds timeout = std::chrono::seconds(5)) const {
        auto deadline = std::chrono::steady_clock::now() + timeout;
        while (alive() > 0 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return alive() == 0;
    }
};

/// Derive from it (and from an interface) to count the objects of a test.
class CCountedObject : public peru::CObject {
public:
    explicit CCountedObject(SLifeCounts& counts) : m_counts(counts) { ++m_counts.constructed; }
    ~CCountedObject() override { ++m_counts.destroyed; }

    void run() { ++m_counts.runs; }

    int32_t getCount() const { return getReferenceCountForTesting(); }

private:
    SLifeCounts& m_counts;
};

}  // namespace lumi_test
