// Observable value lists: which changes are told, to whom and in what order;
// the enumerators over empty arrays.
#include "peru/gui/observable_value_list.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "peru/const_array.h"
#include "peru/frail_array.h"
#include "peru/object_error.h"
#include "support/string_printer.h"

namespace {

using peru::CObservableValueList;
using peru::IObservableValueList;
using peru::P;
using peru::String;

using CLog = std::vector<std::string>;

/// Writes "<name> <operation> <key>" into a shared log.
class CRecordingListener : public peru::CObject, public virtual peru::IValueListListener {
public:
    // The log is kept by reference and must outlive the listener. Several listeners write to one
    // log, so its order shows who was told first.
    CRecordingListener(std::string name, CLog& log) : m_name(std::move(name)), m_log(log) {}

    void valueChanged(IObservableValueList*, const String& key) override {
        record("changed " + peru::utf8Of(key));
    }
    void valueAdded(IObservableValueList*, const String& key) override {
        record("added " + peru::utf8Of(key));
    }
    void valueRemoved(IObservableValueList*, const String& key) override {
        record("removed " + peru::utf8Of(key));
    }
    void valuesCleared(IObservableValueList*) override { record("cleared"); }

private:
    void record(const std::string& what) { m_log.push_back(m_name + " " + what); }

    std::string m_name;
    CLog& m_log;
};

// One list with an owning entry for A and a weak entry for B, added in that order. The log is
// declared first and so destroyed last, after the listeners and the list that refer to it.
struct SListFixture {
    CLog log;
    P<CObservableValueList> list = peru::newObject<CObservableValueList>(true);
    P<CRecordingListener> a = peru::newObject<CRecordingListener>("A", log);
    P<CRecordingListener> b = peru::newObject<CRecordingListener>("B", log);

    SListFixture() {
        list->addListener(a);
        list->addWeakListener(b);
    }
    // Members are destroyed in reverse order, so b would go before the list. Its weak entry holds
    // no reference, and removing it here keeps the list from being left with a pointer to a
    // destroyed listener. The entry for A owns its listener and needs no such step.
    ~SListFixture() { list->removeListener(b); }
};

TEST(CObservableValueListTest, TellsEachChangeToTheLastListenerFirst) {
    struct SCase {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing; the result comes
        // back through the reference.
        void (*change)(CObservableValueList& list, bool& answer);
        bool answer;
        CLog told;
    };
    // The answer of a setter tells whether the key was new, not whether the call worked: setting x
    // again gives false. Setting a present key to null still counts as a change and is told. The
    // typed setters give the same answers but leave the log empty.
    const SCase cases[] = {
        {"set of a new key",
         [](CObservableValueList& l, bool& r) { r = l.set(u"k", l.get(u"x")); },
         true,
         {"B added k", "A added k"}},
        {"set of a present key",
         [](CObservableValueList& l, bool& r) { r = l.set(u"x", nullptr); },
         false,
         {"B changed x", "A changed x"}},
        {"remove of a present key",
         [](CObservableValueList& l, bool& r) { r = l.remove(u"x"); },
         true,
         {"B removed x", "A removed x"}},
        {"remove of a missing key",
         [](CObservableValueList& l, bool& r) { r = l.remove(u"k"); },
         false,
         {}},
        {"typed setter, new key",
         [](CObservableValueList& l, bool& r) { r = l.setInt(u"k", 1); },
         true,
         {}},
        {"typed setter, present key",
         [](CObservableValueList& l, bool& r) { r = l.setString(u"x", u"t"); },
         false,
         {}},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        // A fresh fixture for each case, so that x is present again and the log holds the messages
        // of one change.
        SListFixture f;
        f.list->setInt(u"x", 7);  // silent
        // Starts as the opposite of the expected answer, so a change that leaves it untouched
        // fails the check.
        bool answer = !cases[i].answer;
        cases[i].change(*f.list, answer);
        EXPECT_EQ(answer, cases[i].answer) << cases[i].what;
        EXPECT_EQ(f.log, cases[i].told) << cases[i].what;
    }
}

TEST(CObservableValueListTest, TypedSettersChangeValuesSilently) {
    SListFixture f;
    EXPECT_TRUE(f.list->setInt(u"n", 3));
    EXPECT_FALSE(f.list->setInt(u"n", 4));
    f.list->setBool(u"b", true);
    f.list->setString(u"s", u"text");
    EXPECT_EQ(f.list->getInt(u"n", 0), 4);
    EXPECT_TRUE(f.list->getBool(u"b", false));
    EXPECT_EQ(f.list->getString(u"s", u""), String(u"text"));
    EXPECT_TRUE(f.log.empty());
}

TEST(CObservableValueListTest, ClearTellsEveryListenerOnceEvenWhenEmpty) {
    SListFixture f;
    f.list->clear();
    // No value was set before, so the message does not depend on anything being removed. It is a
    // single message without a key for each listener.
    EXPECT_EQ(f.log, (CLog{"B cleared", "A cleared"}));
}

TEST(CObservableValueListTest, AssignCopiesSilentlyAndAnswersTheList) {
    SListFixture f;
    // This key is absent from the other list, so its disappearance shows that assign replaces the
    // contents and does not merge them.
    f.list->setInt(u"old", 1);
    P<peru::CValueList> other = peru::newObject<peru::CValueList>(false);
    // Stored with a capital N in a list created with false, then looked up below as "new"; the
    // lookup works only if assign also takes over how keys are compared.
    other->setInt(u"New", 2);
    IObservableValueList* answer = f.list->assign(other);
    // The cast makes both sides pointers to the same interface, so the comparison tells whether
    // the answer is this very list.
    EXPECT_EQ(answer, static_cast<IObservableValueList*>(f.list.get()));
    EXPECT_FALSE(f.list->has(u"old"));
    EXPECT_EQ(f.list->getInt(u"new", 0), 2);  // the case rule came along
    EXPECT_FALSE(f.list->isCaseSensitive());
    EXPECT_TRUE(f.log.empty());
}

TEST(CObservableValueListTest, CloneKeepsValuesAndDropsListeners) {
    SListFixture f;
    f.list->setInt(u"n", 5);
    P<peru::IValueList> copy = f.list->clone();
    // The clone comes back as the plain interface. If it were not observable, the empty log at the
    // end would say nothing about listeners.
    auto* observable = dynamic_cast<CObservableValueList*>(copy.get());
    ASSERT_NE(observable, nullptr);
    EXPECT_EQ(copy->getInt(u"n", 0), 5);
    // With copied listeners these two calls would log an added and a cleared message.
    copy->set(u"m", nullptr);
    copy->clear();
    EXPECT_TRUE(f.log.empty());
}

TEST(CObservableValueListTest, ListenerEntriesOwnOnlyWhenAddedOwning) {
    CLog log;
    P<CObservableValueList> list = peru::newObject<CObservableValueList>(true);
    P<CRecordingListener> owned = peru::newObject<CRecordingListener>("O", log);
    P<CRecordingListener> weak = peru::newObject<CRecordingListener>("W", log);
    list->addListener(owned);
    list->addWeakListener(weak);
    // One reference is the local pointer and the second is the entry in the list; the weak entry
    // adds none, so that count stays at 1.
    EXPECT_EQ(owned->getReferenceCountForTesting(), 2);
    EXPECT_EQ(weak->getReferenceCountForTesting(), 1);
    EXPECT_TRUE(list->removeListener(weak));
    // The first call took the entry out, so the second finds nothing and answers false.
    EXPECT_FALSE(list->removeListener(weak));
    // Drops the last reference to the list, whose destruction releases the owning entry: the count
    // of owned goes from 2 to 1.
    list = nullptr;
    EXPECT_EQ(owned->getReferenceCountForTesting(), 1);
}

TEST(CObservableValueListTest, NameEnumeratorOutlivesTheList) {
    P<CObservableValueList> list = peru::newObject<CObservableValueList>(true);
    list->setInt(u"only", 1);
    P<peru::IConstEnum> names = list->createNameEnum();
    list = nullptr;
    peru::PC<peru::IBase> name;
    // The list is already gone, so the enumerator has to keep what it needs by itself. One key was
    // set, so one step reaches the end.
    names->next(name);
    EXPECT_FALSE(names->hasNext());
}

TEST(ArrayEnumeratorTest, EmptyArraysEndAtOnceAlsoAfterReset) {
    P<peru::CConstArray> constArray = peru::CConstArray::create();
    P<peru::IConstEnum> constEnum = constArray->createConstEnum();
    peru::TFrailArray<peru::IBase> frailArray;
    P<peru::IFrailEnum> frailEnum = frailArray.createEnum();
    // The second round repeats the checks after reset, which must not make an empty array look as
    // if it had an element.
    for (int round = 0; round < 2; ++round) {
        EXPECT_FALSE(constEnum->hasNext());
        EXPECT_EQ(constEnum->getCount(), 0);
        peru::PC<peru::IBase> element;
        EXPECT_THROW(constEnum->next(element), peru::CEndOfEnumError);
        EXPECT_FALSE(frailEnum->hasNext());
        EXPECT_EQ(frailEnum->getCount(), 0);
        try {
            frailEnum->next();
            // Reached when next returns without throwing. The try block is used here because the
            // message text is checked too, as a substring, so other text around it is allowed.
            ADD_FAILURE() << "next past the end";
        } catch (const peru::CEndOfEnumError& error) {
            EXPECT_NE(peru::utf8Of(error.getText()).find("end of enumeration already reached"),
                      std::string::npos);
        }
        constEnum->reset();
        frailEnum->reset();
    }
}

}  // namespace
