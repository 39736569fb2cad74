// The drop list over the stand-in's combo box and the select field over its
// radio button: item mirroring, selection, notifications and geometry.
#include "peru/gui/win32/core_drop_list.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core_window_fixture.h"
#include "peru/gui/win32/core_select_field.h"
#include "peru/gui/win32/wide_text.h"
#include "value_control_owners.h"
#include "win32ui_controls.h"
#include "win32ui_test.h"
#include "win32ui_value_controls.h"

namespace peru::gui::win32::testing {
namespace {

using namespace win32ui;

class CTestItem : public CObject, public virtual IDropListItem {
public:
    explicit CTestItem(const char16_t* text) : text(text) {}
    String getText() override { return String(text.c_str()); }
    std::u16string text;
};

/// The drop-list face of the test window: `getItem` is also a layout
/// operation of every window, so the model is a delegate of its own.
class CTestDropListModel : public CObject, public virtual IDropList {
public:
    explicit CTestDropListModel(std::vector<std::string>& log) : m_log(log) {}
    std::vector<P<CTestItem>> items;
    int32_t selected = -1;
    int32_t style = 1;
    TFrailArray<IDropListTextChangeListener> listeners;

    int32_t getItemCount() override { return int32_t(items.size()); }
    P<IDropListItem> getItem(int32_t index) override { return items[size_t(index)]; }
    int32_t indexOf(IDropListItem* item) override {
        for (size_t i = 0; i < items.size(); ++i)
            if (static_cast<IDropListItem*>(items[i].get()) == item)
                return int32_t(i);
        return -1;
    }
    void setSelectedIndex(int32_t index) override {
        m_log.push_back("setSelectedIndex " + std::to_string(index));
        selected = index;
    }
    int32_t getSelectedIndex() override { return selected; }
    P<IFrailEnum> getTextChangeListeners() override { return listeners.createEnum(); }
    int32_t getStyle() override { return style; }

private:
    std::vector<std::string>& m_log;
};

class CTestDropList : public TControlOwner<CCoreDropList> {
public:
    P<CTestDropListModel> model = newObject<CTestDropListModel>(log);
    bool queryCast(const std::type_info& type, IBase*& delegate,
                   SCastCandidate*& candidates) override {
        if (type == typeid(IDropList)) {
            delegate = model.get();
            return true;
        }
        return TControlOwner<CCoreDropList>::queryCast(type, delegate, candidates);
    }
};

class CLoggingTextListener : public CObject, public virtual IDropListTextChangeListener {
public:
    CLoggingTextListener(std::vector<std::string>& log, std::string name)
        : m_log(log), m_name(std::move(name)) {}
    void textChanged(IDropList*) override { m_log.push_back(m_name); }

private:
    std::vector<std::string>& m_log;
    std::string m_name;
};

class CCoreDropListTest : public CCoreWindowFixture {
protected:
    P<CTestDropList> makeList(std::vector<const char16_t*> texts, int32_t selected,
                              int32_t style = 1) {
        parent = makeTopLevel();
        P<CTestDropList> list = newObject<CTestDropList>();
        for (const char16_t* text : texts)
            list->model->items.push_back(newObject<CTestItem>(text));
        list->model->selected = selected;
        list->model->style = style;
        parent->addChildWindow(list.get(), nullptr);
        return list;
    }
    static std::wstring itemText(HWND hwnd, int index) {
        wchar_t buffer[64] = L"";
        SendMessageW(hwnd, CB_GETLBTEXT, WPARAM(index), reinterpret_cast<LPARAM>(buffer));
        return buffer;
    }
    static int selection(HWND hwnd) { return int(SendMessageW(hwnd, CB_GETCURSEL, 0, 0)); }

    P<CTestWindow> parent;
};

TEST_F(CCoreDropListTest, AnEmptyListAsksOneLineAndReportsNoSelection) {
    P<CTestDropList> list = makeList({}, 0);
    CCoreDropList* core = list->core();
    EXPECT_EQ(list->log, std::vector<std::string>{"setSelectedIndex -1"});
    int32_t line = core->measureText(String(u""), nullptr).height;
    ASSERT_GT(line, 0);
    CSize frame = core->clientToFrameSize(CSize{0, line});
    EXPECT_EQ(core->computeSizeRequest(0), (SLayoutSize{frame.width, frame.height, true, true}));
    EXPECT_EQ(frame.width, GetSystemMetrics(SM_CXVSCROLL) + 2 * GetSystemMetrics(SM_CXEDGE) + 8);
    EXPECT_EQ(core->computeSizeRequest(2), (SLayoutSize{-1, -1, true, true}));
}

TEST_F(CCoreDropListTest, TheNativeWindowHoldsTwentyMoreLinesThanTheLayoutSees) {
    P<CTestDropList> list = makeList({u"a"}, 0);
    CCoreDropList* core = list->core();
    int32_t line = core->measureText(String(u""), nullptr).height;
    core->setRect(CRect{5, 6, 120, 24});
    RECT native;
    GetWindowRect(core->getHWND(), &native);
    EXPECT_EQ(native.bottom - native.top, 24 + 20 * line);
    EXPECT_EQ(core->getSize(), (CSize{120, 24}));
    EXPECT_EQ(core->getRect(), (CRect{5, 6, 120, 24}));
    // The closed box is what the stand-in paints.
    EXPECT_LT(test::getComboBoxVisibleHeight(core->getHWND()), 24 + 20 * line);
}

TEST_F(CCoreDropListTest, UpdateItemReplacesTheTextInPlaceAndKeepsTheSelection) {
    P<CTestDropList> list = makeList({u"a", u"b", u"c"}, 1);
    HWND hwnd = list->core()->getHWND();
    list->model->items[1]->text = u"B";
    EXPECT_EQ(list->core()->updateItem(list->model->items[1].get()), 3);
    EXPECT_EQ(itemText(hwnd, 1), L"B");
    EXPECT_EQ(selection(hwnd), 1);
    list->model->items[2]->text = u"C";
    list->core()->updateItem(list->model->items[2].get());
    EXPECT_EQ(itemText(hwnd, 2), L"C");
    EXPECT_EQ(selection(hwnd), 1);
    EXPECT_EQ(SendMessageW(hwnd, CB_GETCOUNT, 0, 0), 3);
}

TEST_F(CCoreDropListTest, UnknownItemsAndBadIndicesSendNothing) {
    P<CTestDropList> list = makeList({u"a", u"b"}, 0);
    P<CMessageCounter> inserts = newObject<CMessageCounter>(CB_INSERTSTRING);
    P<CMessageCounter> deletes = newObject<CMessageCounter>(CB_DELETESTRING);
    list->core()->addMessageHandler(inserts.get());
    list->core()->addMessageHandler(deletes.get());
    P<CTestItem> stranger = newObject<CTestItem>(u"x");
    EXPECT_EQ(list->core()->updateItem(stranger.get()), -1);
    list->core()->removeItem(stranger.get(), 2);
    list->core()->removeItem(stranger.get(), -1);
    EXPECT_EQ(inserts->count + deletes->count, 0);
    // The index alone decides what goes.
    list->core()->removeItem(stranger.get(), 0);
    EXPECT_EQ(itemText(list->core()->getHWND(), 0), L"b");
    list->core()->removeMessageHandler(inserts.get());
    list->core()->removeMessageHandler(deletes.get());
}

TEST_F(CCoreDropListTest, EditsCallListenersNewestFirstAndSelectionsReachTheOwner) {
    P<CTestDropList> list = makeList({u"a", u"b"}, 0, 0);
    std::vector<std::string> heard;
    P<CLoggingTextListener> copied = newObject<CLoggingTextListener>(heard, "copied");
    list->model->listeners.add(copied.get(), true);
    parent->removeChildWindow(list.get());
    parent->addChildWindow(list.get(), nullptr);  // realised again: copies the list
    P<CLoggingTextListener> added = newObject<CLoggingTextListener>(heard, "added");
    list->core()->addOwnedTextChangeListener(added.get());
    HWND hwnd = list->core()->getHWND();
    list->log.clear();
    ASSERT_TRUE(test::typeComboBoxText(hwnd, L"typed"));
    EXPECT_EQ(heard, (std::vector<std::string>{"added", "copied"}));
    heard.clear();
    ASSERT_TRUE(test::chooseComboBoxItem(hwnd, 1));
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(list->log, std::vector<std::string>{"setSelectedIndex 1"});
    list->core()->setSelectedIndex(7);
    EXPECT_EQ(list->log.back(), "setSelectedIndex -1");
    EXPECT_TRUE(list->core()->removeTextChangeListener(added.get()));
    EXPECT_FALSE(list->core()->removeTextChangeListener(added.get()));
}

TEST_F(CCoreDropListTest, TheStyleChoosesTheComboBoxKind) {
    struct SCase {
        int32_t style;
        DWORD kind;
    } cases[] = {{0, CBS_DROPDOWN}, {1, CBS_DROPDOWNLIST}, {2, 0}, {-1, 0}};
    for (const SCase& entry : cases) {
        P<CTestDropList> list = makeList({u"a"}, 0, entry.style);
        DWORD style = DWORD(GetWindowLongW(list->core()->getHWND(), GWL_STYLE));
        EXPECT_EQ(style & 3, entry.kind) << entry.style;
        EXPECT_TRUE(style & WS_VSCROLL);
        TearDown();  // a fresh stand-in for the next case
        SetUp();
    }
}

class CTestSelectField : public TControlOwner<CCoreSelectField>, public virtual ISelectField {
public:
    bool selected = false;
    void setSelected(bool value) override {
        log.push_back(value ? "setSelected true" : "setSelected false");
        selected = value;
    }
    bool isSelected() override { return selected; }
};

class CCoreSelectFieldTest : public CCoreWindowFixture {
protected:
    P<CTestSelectField> makeField(bool selected) {
        parent = makeTopLevel(WS_POPUP | WS_VISIBLE);
        P<CTestSelectField> field = newObject<CTestSelectField>();
        field->selected = selected;
        parent->addChildWindow(field.get(), nullptr);
        field->core()->setRect(CRect{0, 0, 80, 20});
        checks = newObject<CMessageCounter>(BM_SETCHECK);
        field->core()->addOwnedMessageHandler(checks.get());
        return field;
    }
    void click(CTestSelectField* field) {
        POINT point{10, 10};
        ClientToScreen(field->core()->getHWND(), &point);
        test::moveMouse(point);
        test::pressButton(test::EMouseButton::left, true);
        test::pressButton(test::EMouseButton::left, false);
        pump();
    }

    P<CTestWindow> parent;
    P<CMessageCounter> checks;
};

TEST_F(CCoreSelectFieldTest, AClickSelectsTheFieldAndTellsTheOwner) {
    P<CTestSelectField> field = makeField(false);
    EXPECT_EQ(GetWindowLongW(field->core()->getHWND(), GWL_STYLE) & 0xF, LONG(BS_RADIOBUTTON));
    click(field.get());
    EXPECT_EQ(checks->count, 1);
    EXPECT_EQ(field->log, std::vector<std::string>{"setSelected true"});
    EXPECT_EQ(SendMessageW(field->core()->getHWND(), BM_GETCHECK, 0, 0), BST_CHECKED);
}

TEST_F(CCoreSelectFieldTest, AClickOnASelectedFieldSendsNoCheckAndReportsTrueAgain) {
    P<CTestSelectField> field = makeField(true);
    click(field.get());
    EXPECT_EQ(checks->count, 0);
    EXPECT_EQ(field->log, std::vector<std::string>{"setSelected true"});
}

TEST_F(CCoreSelectFieldTest, AnUnchangedStateSendsNothing) {
    P<CTestSelectField> field = makeField(true);
    field->core()->setSelected(false);
    field->core()->setSelected(false);
    EXPECT_EQ(checks->count, 1);
    EXPECT_FALSE(field->core()->isSelected());
}

TEST_F(CCoreSelectFieldTest, TheSizeRequestMeasuresTheCaptionBesideTheMark) {
    P<CTestSelectField> field = makeField(false);
    field->core()->setText(String(u"Choice"));
    CSize text = field->core()->measureText(String(u"Choice"), nullptr);
    EXPECT_EQ(field->core()->computeSizeRequest(1),
              (SLayoutSize{text.width + GetSystemMetrics(SM_CXSMICON) + 4,
                           std::max(text.height, GetSystemMetrics(SM_CYSMICON)), true, true}));
}

}  // namespace
}  // namespace peru::gui::win32::testing
