// Counting and calling of method targets.
#include "peru/method_target.h"

#include <gtest/gtest.h>

#include "peru/p.h"
#include "support/counted_object.h"

namespace method_target_test {
namespace {

using peru::P;
using peru::SMethodTarget;
using peru::testing::CCountedObject;

class IJob : public virtual peru::IBase {
public:
    virtual void work() = 0;
};

/// A base class with a method of its own.
class CRunnable : public CCountedObject {
public:
    void run() { ++runs; }
    int runs = 0;
};

/// Reaches `IBase` through an interface as well as through `CObject`.
class CJob : public CRunnable, public virtual IJob {
public:
    void work() override { ++works; }
    void twice() {
        work();
        work();
    }
    int works = 0;
};

TEST(SMethodTargetTest, OwningRecordsHoldOneCountEach) {
    P<CJob> job = peru::newObject<CJob>();
    {
        SMethodTarget target = peru::bindMethod(job, &CJob::twice);
        EXPECT_EQ(job->count(), 2);
        EXPECT_TRUE(target.owns());
        EXPECT_EQ(target.getBase(), static_cast<peru::IBase*>(job.get()));

        SMethodTarget copy(target);
        EXPECT_EQ(job->count(), 3);
        SMethodTarget assigned;
        assigned = copy;
        EXPECT_EQ(job->count(), 4);
        assigned = assigned;
        EXPECT_EQ(job->count(), 4);
        assigned = SMethodTarget();
        EXPECT_EQ(job->count(), 3);
    }
    EXPECT_EQ(job->count(), 1);
}

TEST(SMethodTargetTest, OwningRecordKeepsTheObjectAlive) {
    int destroyed = CCountedObject::destroyed();
    SMethodTarget target;
    CJob* job = nullptr;
    {
        P<CJob> held = peru::newObject<CJob>();
        job = held.get();
        target = peru::bindMethod(held, &CJob::run);
    }
    EXPECT_EQ(CCountedObject::destroyed(), destroyed);
    target.run();
    EXPECT_EQ(job->runs, 1);
    target = SMethodTarget();
    EXPECT_EQ(CCountedObject::destroyed(), destroyed + 1);
}

TEST(SMethodTargetTest, NonOwningRecordsTakeNoCount) {
    P<CJob> job = peru::newObject<CJob>();
    SMethodTarget target = peru::bindMethod(job, &CJob::twice, false);
    SMethodTarget copy = target;
    EXPECT_EQ(job->count(), 1);
    EXPECT_FALSE(copy.owns());
    copy.run();
    EXPECT_EQ(job->works, 2);
}

TEST(SMethodTargetTest, RunsMethodsOfAnyBaseOnTheBoundObject) {
    P<CJob> job = peru::newObject<CJob>();
    P<CJob> other = peru::newObject<CJob>();

    peru::bindMethod(job, &CRunnable::run).run();
    peru::bindMethod(job.get(), &IJob::work).run();  // virtual, through the interface
    peru::bindMethod(job, &CJob::twice).run();

    EXPECT_EQ(job->runs, 1);
    EXPECT_EQ(other->runs, 0);
    EXPECT_EQ(job->works, 3);
    EXPECT_EQ(other->works, 0);
}

TEST(SMethodTargetTest, EmptyRecordRunsNothing) {
    SMethodTarget empty;
    EXPECT_FALSE(empty);
    empty.run();
    SMethodTarget null(static_cast<CJob*>(nullptr), &CJob::twice, true);
    EXPECT_FALSE(null);
    EXPECT_EQ(null.getBase(), nullptr);
    null.run();
}

}  // namespace
}  // namespace method_target_test
