// Listener lists: owning and non-owning entries, removal and the enumerator.
#include "peru/frail_array.h"

#include <gtest/gtest.h>

#include "peru/object_error.h"
#include "support/counted_object.h"

namespace frail_array_test {
namespace {

using peru::P;
using peru::TFrailArray;
using peru::testing::CCountedObject;

class IPingListener : public virtual peru::IBase {
public:
    virtual void onPing() = 0;
};

class CPingListener : public CCountedObject, public virtual IPingListener {
public:
    void onPing() override { ++pings; }
    int pings = 0;
};

P<CPingListener> makeListener() {
    return peru::newObject<CPingListener>();
}

class TFrailArrayTest : public ::testing::Test {
protected:
    /// Listeners alive beyond those alive when the test began.
    int added() const { return CCountedObject::alive() - m_before; }

private:
    // Read when the fixture is constructed, before the test body makes any listener, so objects
    // left over from elsewhere do not distort added().
    int m_before = CCountedObject::alive();
};

TEST_F(TFrailArrayTest, OnlyOwningEntriesKeepListenersAlive) {
    for (bool owns : {false, true}) {
        P<TFrailArray<IPingListener>> list = peru::newObject<TFrailArray<IPingListener>>();
        P<CPingListener> listener = makeListener();
        list->add(listener, owns);
        // One reference is the test's own; an owning entry adds the second.
        EXPECT_EQ(listener->count(), owns ? 2 : 1);

        EXPECT_TRUE(list->remove(listener));
        EXPECT_EQ(listener->count(), 1) << "owns " << owns;
        EXPECT_EQ(list->getCount(), 0);

        list->add(listener, owns);
        // Drops the test's reference. A non-owning entry does not stop the listener from dying
        // here, so added() is 0; an owning one keeps it alive, so it is 1.
        listener = nullptr;
        EXPECT_EQ(added(), owns ? 1 : 0) << "owns " << owns;
        list = nullptr;  // a non-owning entry of a dead listener is never touched
        EXPECT_EQ(added(), 0) << "owns " << owns;
    }
}

TEST_F(TFrailArrayTest, RemoveOfAnAbsentListenerAnswersFalse) {
    TFrailArray<IPingListener> list;
    P<CPingListener> present = makeListener();
    P<CPingListener> absent = makeListener();
    list.add(present, true);

    EXPECT_FALSE(list.remove(absent));
    EXPECT_EQ(list.getCount(), 1);
    // Still the test's and the list's reference: a failed removal must release neither the entry
    // that is present nor the listener asked for.
    EXPECT_EQ(present->count(), 2);
    EXPECT_EQ(absent->count(), 1);
}

TEST_F(TFrailArrayTest, NotifiesThroughTheListenerInterface) {
    TFrailArray<IPingListener> list;
    P<CPingListener> a = makeListener();
    P<CPingListener> b = makeListener();
    list.add(a, false);
    list.add(b, true);
    // The same listener may be entered twice and is then notified twice: the loop pings a, b, a.
    list.add(a, false);

    for (int32_t i = 0; i < list.getCount(); ++i)
        list.get(i)->onPing();

    EXPECT_EQ(a->pings, 2);
    EXPECT_EQ(b->pings, 1);
    // Removal takes the first entry of the listener only.
    EXPECT_TRUE(list.remove(a));
    // The list was a, b, a. With its first entry removed, b moves up to index 0 and the second a
    // to index 1.
    EXPECT_EQ(list.get(0), static_cast<IPingListener*>(b.get()));
    EXPECT_EQ(list.get(1), static_cast<IPingListener*>(a.get()));
    // The list is declared first and so destroyed last. This takes out the non-owning entry of a
    // before a itself dies.
    list.remove(a);
}

TEST_F(TFrailArrayTest, EnumeratorOnAnEmptyListRaisesOnNext) {
    TFrailArray<IPingListener> list;
    P<peru::IFrailEnum> entries = list.createEnum();
    EXPECT_FALSE(entries->hasNext());
    EXPECT_EQ(entries->getCount(), 0);
    // Written out instead of EXPECT_THROW because the error is examined too: it must name the
    // enumerator as the object that raised it.
    try {
        entries->next();
        FAIL() << "next past the end did not raise";
    } catch (const peru::CEndOfEnumError& error) {
        EXPECT_EQ(error.getObject(), static_cast<peru::IBase*>(entries.get()));
    }
}

TEST_F(TFrailArrayTest, EnumeratorWalksEntriesWithTheirOwnsFlag) {
    P<TFrailArray<IPingListener>> list = peru::newObject<TFrailArray<IPingListener>>();
    P<CPingListener> weak = makeListener();
    P<CPingListener> owned = makeListener();
    list->add(weak, false);
    list->add(owned, true);
    P<peru::IFrailEnum> entries = list->createEnum();

    peru::PFrail<peru::IBase> first = entries->next();
    EXPECT_EQ(first.get(), static_cast<peru::IBase*>(weak.get()));
    EXPECT_FALSE(first.owns());
    // Neither the entry nor the pointer handed out by next() holds a reference, so only the test's
    // own counts.
    EXPECT_EQ(weak->count(), 1);
    {
        peru::PFrail<peru::IBase> second = entries->next();
        EXPECT_TRUE(second.owns());
        // The test, the list's entry and second each hold one reference. The block ends here so
        // that second gives its own back before the counts below.
        EXPECT_EQ(owned->count(), 3);
    }
    EXPECT_FALSE(entries->hasNext());
    EXPECT_EQ(entries->getCount(), 2);
    EXPECT_THROW(entries->next(), peru::CEndOfEnumError);

    // Starts the walk over after it has been used up, so the first entry is available again.
    entries->reset();
    EXPECT_TRUE(entries->hasNext());
    // The enumerator shares the entries: they outlive the list.
    list->remove(weak);
    list = nullptr;
    owned = nullptr;
    // weak lives through the test's own pointer, while owned now lives only through the
    // enumerator's share of the entries.
    EXPECT_EQ(added(), 2);
    entries = nullptr;
    // Releasing the enumerator frees the last reference to owned; weak remains.
    EXPECT_EQ(added(), 1);
}

}  // namespace
}  // namespace frail_array_test
