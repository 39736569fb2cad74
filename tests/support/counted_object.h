// tests/support/counted_object.h: a reference-counted object that counts how
// often objects of its kind are made and destroyed.
#pragma once

#include <atomic>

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
