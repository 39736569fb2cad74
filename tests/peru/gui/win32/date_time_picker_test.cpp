// The date-time picker over the stand-in's "SysDateTimePick32": records to
// and from SYSTEMTIME in both modes, change notifications and the size
// request.
#include "peru/gui/win32/core_date_time_picker.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core_window_fixture.h"
#include "peru/win32/time_manager.h"
#include "value_control_owners.h"
#include "win32ui_value_controls.h"

namespace peru::gui::win32::testing {
namespace {

using namespace win32ui;

/// A clock whose local today is 2026-03-04 (a Wednesday).
class CFixedClock : public peru::win32::CTimeManager {
public:
    // Ignores the time it is given, so the results do not depend on the day the tests run. Days of
    // the week count from Sunday as 0, which makes Wednesday 3.
    void toLocalFields(STimeFields& fields, int64_t) override {
        fields = STimeFields();
        fields.year = 2026;
        fields.month = 3;
        fields.day = 4;
        fields.dayOfWeek = 3;
        fields.hour = 23;
    }
};

// The outer window that a core picker works for: it supplies the mode, the clock, the callback
// chain and the listeners. The tests ask for core() only after the picker has been added to a
// parent.
class CTestPicker : public CWindow, public virtual IDateTimePicker {
public:
    explicit CTestPicker(bool dateMode) : CWindow(nullptr, nullptr), m_dateMode(dateMode) {}
    CCoreDateTimePicker* core() { return query<CCoreDateTimePicker>(getNativeWindow().get()); }
    SDateTimeCallbackNode* getDateTimeCallbacks() override { return callbacks; }
    P<IFrailEnum> getDateTimeChangeListeners() override { return listeners.createEnum(); }

    // A bare pointer to nodes owned by the test; it has to be reset before they go out of scope.
    SDateTimeCallbackNode* callbacks = nullptr;
    TFrailArray<IDateTimePickerDateTimeChangeListener> listeners;
    P<CFixedClock> clock = newObject<CFixedClock>();

protected:
    void createCoreWindow() override {
        auto* system = query<IWin32WindowSystem>(getEffectiveWindowSystem().get());
        // Passing the fixed clock makes "today" in time mode 2026-03-04.
        P<CCoreDateTimePicker> made =
            CCoreDateTimePicker::create(this, system, m_dateMode, clock.get());
        setCoreWindow(made.get());
    }

private:
    bool m_dateMode;
};

// Collects what listeners and callbacks hear, in one common order. Both vectors grow together, so
// names[i] belongs to records[i].
struct SHeard {
    std::vector<std::string> names;
    std::vector<SDateTime> records;
};

class CHeardListener : public CObject, public virtual IDateTimePickerDateTimeChangeListener {
public:
    // Keeps a reference to the record of calls, so the SHeard must outlive the listener.
    CHeardListener(SHeard& heard, std::string name) : m_heard(heard), m_name(std::move(name)) {}
    void dateTimeChanged(IDateTimePicker*, bool, const SDateTime& record) override {
        m_heard.names.push_back(m_name);
        m_heard.records.push_back(record);
    }

private:
    SHeard& m_heard;
    std::string m_name;
};

void heardCallback(void* argument, IDateTimePicker*, const SDateTime& record) {
    auto* heard = static_cast<SHeard*>(argument);
    // The number is the count of names heard so far, not the node's place in the chain: after two
    // listeners the first callback is "callback 2". This shows that the callbacks come after the
    // listeners.
    heard->names.push_back("callback " + std::to_string(heard->names.size()));
    heard->records.push_back(record);
}

class CCoreDateTimePickerTest : public CCoreWindowFixture {
protected:
    P<CTestPicker> makePicker(bool dateMode) {
        // The parent is stored in the fixture so that it outlives this method; a test that needs a
        // second picker adds it to the same parent.
        parent = makeTopLevel();
        P<CTestPicker> picker = newObject<CTestPicker>(dateMode);
        parent->addChildWindow(picker.get(), nullptr);
        return picker;
    }
    static test::SDateTimePickerState stateOf(CTestPicker* picker) {
        // Reads the state from the native control itself, so a test can check what reached it
        // apart from what the core window reads back.
        test::SDateTimePickerState state;
        EXPECT_TRUE(test::getDateTimePickerState(picker->core()->getHWND(), &state));
        return state;
    }

    P<CTestWindow> parent;
};

TEST_F(CCoreDateTimePickerTest, ADateRoundTripsWithZerosElsewhere) {
    P<CTestPicker> picker = makePicker(true);
    DWORD style = DWORD(GetWindowLongW(picker->core()->getHWND(), GWL_STYLE));
    // DTS_SHORTDATEFORMAT is zero and cannot be tested as a bit, so the style is masked and the
    // rest compared.
    EXPECT_EQ(style & DTS_TIMEFORMAT, DTS_SHORTDATEFORMAT);
    SDateTime date;
    date.year = 2015;
    date.month = 7;
    date.day = 31;
    date.hour = 9;  // not a date field: dropped
    picker->core()->setDateTime(date);
    // A fresh record has zeros in the fields not set, so equality also proves that the hour 9 did
    // not survive.
    SDateTime expected;
    expected.year = 2015;
    expected.month = 7;
    expected.day = 31;
    EXPECT_EQ(picker->core()->getDateTime(), expected);
}

TEST_F(CCoreDateTimePickerTest, ATimeGoesOnTodaysDateAndReadsBackWithoutIt) {
    P<CTestPicker> picker = makePicker(false);
    // DTS_TIMEFORMAT consists of more than one bit, so the masked style must equal all of it; a
    // non-zero result would not be enough.
    EXPECT_EQ(DWORD(GetWindowLongW(picker->core()->getHWND(), GWL_STYLE)) & DTS_TIMEFORMAT,
              DTS_TIMEFORMAT);
    SDateTime time;
    time.hour = 13;
    time.minute = 45;
    time.second = 10;
    time.millisecond = 250;
    time.year = 1999;  // not a time field: dropped
    picker->core()->setDateTime(time);
    // The native control needs a full date even for a time. It gets the clock's day, and the 1999
    // from the record must not show up.
    SYSTEMTIME native = stateOf(picker.get()).time;
    EXPECT_EQ(native.wYear, 2026);
    EXPECT_EQ(native.wMonth, 3);
    EXPECT_EQ(native.wDay, 4);
    EXPECT_EQ(native.wHour, 13);
    EXPECT_EQ(native.wMilliseconds, 250);
    // The date fields stay zero here although the control holds 2026-03-04: reading in time mode
    // leaves out the date that setting put in.
    SDateTime expected;
    expected.hour = 13;
    expected.minute = 45;
    expected.second = 10;
    expected.millisecond = 250;
    EXPECT_EQ(picker->core()->getDateTime(), expected);
}

TEST_F(CCoreDateTimePickerTest, ANoneStateReadsAsZeros) {
    P<CTestPicker> picker = makePicker(true);
    SYSTEMTIME any;
    // The last argument puts the control into its state without a value, so whatever the passed
    // time holds must not appear in the result.
    ASSERT_TRUE(test::changeDateTimePicker(picker->core()->getHWND(), any, true));
    EXPECT_EQ(picker->core()->getDateTime(), SDateTime());
}

TEST_F(CCoreDateTimePickerTest, AUserChangeReachesListenersNewestFirstThenTheCallbacksInOrder) {
    SHeard heard;
    // Made by hand instead of with makePicker, so that a listener can be registered before the
    // picker joins its parent. The later "added" listener goes straight to the core window.
    auto picker = newObject<CTestPicker>(true);
    P<CHeardListener> copied = newObject<CHeardListener>(heard, "copied");
    picker->listeners.add(copied.get(), false);
    parent = makeTopLevel();
    parent->addChildWindow(picker.get(), nullptr);
    P<CHeardListener> added = newObject<CHeardListener>(heard, "added");
    picker->core()->addDateTimeChangeListener(added.get());
    // The chain is built from its end, as each node needs the address of the next. Both nodes
    // share one function and one SHeard.
    SDateTimeCallbackNode second{heardCallback, &heard, nullptr};
    SDateTimeCallbackNode first{heardCallback, &heard, &second};
    // Set only after the core window exists and still expected to be heard, so the chain must be
    // looked up later than creation.
    picker->callbacks = &first;

    SYSTEMTIME chosen;
    chosen.wYear = 2024;
    chosen.wMonth = 2;
    chosen.wDay = 29;
    ASSERT_TRUE(test::changeDateTimePicker(picker->core()->getHWND(), chosen));
    // The listener added last comes first. Two names are then on record, so the callbacks number
    // themselves 2 and 3.
    EXPECT_EQ(heard.names,
              (std::vector<std::string>{"added", "copied", "callback 2", "callback 3"}));
    SDateTime expected;
    expected.year = 2024;
    expected.month = 2;
    expected.day = 29;
    // Listeners and callbacks must all get the same record, with the date set and the time fields
    // zero.
    for (const SDateTime& record : heard.records)
        EXPECT_EQ(record, expected);

    // Another notification code does nothing.
    heard.names.clear();
    NMHDR other;
    other.hwndFrom = picker->core()->getHWND();
    other.code = DTN_DROPDOWN;
    // Common controls report to their parent by WM_NOTIFY, so the message goes to the parent
    // window and has to find its way to the picker from there.
    SendMessageW(parent->hwnd, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&other));
    EXPECT_TRUE(heard.names.empty());
    EXPECT_TRUE(picker->core()->removeDateTimeChangeListener(added.get()));
    // The nodes are locals declared after the picker and are destroyed before it, so the pointer
    // must not stay behind.
    picker->callbacks = nullptr;
}

TEST_F(CCoreDateTimePickerTest, FormatsPassAsTheyAreEmptyIncluded) {
    P<CTestPicker> picker = makePicker(true);
    picker->core()->setFormat(String(u"yyyy'-'MM'-'dd"));
    EXPECT_EQ(stateOf(picker.get()).format, L"yyyy'-'MM'-'dd");
    picker->core()->setFormat(String(u""));
    test::SDateTimePickerState state = stateOf(picker.get());
    // The empty text alone would look the same as no format set; the flag tells that an empty
    // custom format was passed on and not a return to the default.
    EXPECT_TRUE(state.customFormat);
    EXPECT_EQ(state.format, L"");
}

TEST_F(CCoreDateTimePickerTest, TheSizeRequestDependsOnTheFontAlone) {
    P<CTestPicker> date = makePicker(true);
    // Differs from the first picker in mode and format but shares its parent, so equal requests
    // show that neither of the two matters.
    P<CTestPicker> time = newObject<CTestPicker>(false);
    parent->addChildWindow(time.get(), nullptr);
    time->core()->setFormat(String(u"HH"));
    SLayoutSize request = date->core()->computeSizeRequest(0);
    EXPECT_EQ(time->core()->computeSizeRequest(1), request);
    CSize sample = date->core()->measureText(String(u"WW.00.00.0000"), nullptr);
    // The request is the sample text plus an edge on both sides and a fixed extra. With edges of 2
    // and a sample of 70 by 13, it would be 70 + 4 + 24 = 98 wide and 13 + 4 + 6 = 23 high.
    EXPECT_EQ(request,
              (SLayoutSize{sample.width + 2 * GetSystemMetrics(SM_CXEDGE) + 24,
                           sample.height + 2 * GetSystemMetrics(SM_CYEDGE) + 6, true, true}));
    // For the argument 2 both sizes are -1 while the two flags stay true.
    EXPECT_EQ(date->core()->computeSizeRequest(2), (SLayoutSize{-1, -1, true, true}));
}

}  // namespace
}  // namespace peru::gui::win32::testing
