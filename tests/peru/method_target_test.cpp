#include "peru/method_target.h"

#include <gtest/gtest.h>

#include "peru/p.h"
#include "support/counted_object.h"

namespace {

using lumi_test::CCountedObject;
using lumi_test::SLifeCounts;
using peru::P;
using peru::SMethodTarget;

class IJob : public virtual peru::IBase {
public:
    virtual void work() = 0;
};

/// Reaches `IBase` through an interface as well as through `CObject`, and
/// has methods of its own besides the inherited `run`.
class CJob : public CCountedObject, public virtual IJob {
public:
    using CCountedObject::CCountedObject;
    void work() override { ++works; }
    void twice() {
        work();
        work();
    }
    int works = 0;
};

TEST(SMethodTargetTest, OwningRecordsHoldOneCountEach) {
    SLifeCounts counts;
    P<CJob> job = peru::newObject<CJob>(counts);
    {
        SMethodTarget target = peru::bindMethod(job, &CJob::twice);
        EXPECT_EQ(job->getCount(), 2);
        EXPECT_TRUE(target.owns());
        EXPECT_EQ(target.getBase(), static_cast<peru::IBase*>(job.get()));

        SMethodTarget copy(target);
        EXPECT_EQ(job->getCount(), 3);
        SMethodTarget assigned;
        assigned = copy;
        EXPECT_EQ(job->getCount(), 4);
        assigned = assigned;
        EXPECT_EQ(job->getCount(), 4);
        assigned = SMethodTarget();
        EXPECT_EQ(job->getCount(), 3);
    }
    EXPECT_EQ(job->getCount(), 1);
}

TEST(SMethodTargetTest, OwningRecordKeepsTheObjectAlive) {
    SLifeCounts counts;
    SMethodTarget target;
    {
        P<CJob> job = peru::newObject<CJob>(counts);
        target = peru::bindMethod(job, &CJob::run);
    }
    EXPECT_EQ(counts.alive(), 1);
    target.run();
    EXPECT_EQ(counts.runs, 1);
    target = SMethodTarget();
    EXPECT_EQ(counts.alive(), 0);
}

TEST(SMethodTargetTest, NonOwningRecordsTakeNoCount) {
    SLifeCounts counts;
    P<CJob> job = peru::newObject<CJob>(counts);
    SMethodTarget target = peru::bindMethod(job, &CJob::twice, false);
    SMethodTarget copy = target;
    EXPECT_EQ(job->getCount(), 1);
    EXPECT_FALSE(copy.owns());
    copy.run();
    EXPECT_EQ(job->works, 2);
}

TEST(SMethodTargetTest, RunsMethodsOfAnyBaseOnTheBoundObject) {
    SLifeCounts counts;
    P<CJob> job = peru::newObject<CJob>(counts);
    P<CJob> other = peru::newObject<CJob>(counts);

    peru::bindMethod(job, &CCountedObject::run).run();
    peru::bindMethod(job.get(), &IJob::work).run();  // virtual, through the interface
    peru::bindMethod(job, &CJob::twice).run();

    EXPECT_EQ(counts.runs, 1);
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
