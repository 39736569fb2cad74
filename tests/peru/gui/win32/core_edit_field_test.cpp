// Edit field and edit area: masking, text-change listeners, size requests,
// line-break conversion, read-only and paste.
#include "peru/gui/win32/core_edit_field.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "control_fixture.h"
#include "peru/gui/win32/core_edit_area.h"
#include "peru/gui/win32/wide_text.h"
#include "peru/system.h"
#include "peru/win32/os/message_queue.h"
#include "win32ui_controls.h"
#include "win32ui_test.h"

namespace peru::gui::win32 {
namespace {

using namespace win32ui;
using testing::CTestEditField;

std::vector<std::string>& changeLog() {
    static std::vector<std::string> log;
    return log;
}

class CChangeListener : public CObject, public virtual IEditFieldTextChangeListener {
public:
    explicit CChangeListener(std::string name) : m_name(std::move(name)) {}
    void onTextChanged(IEditField* field) override {
        std::wstring text = toWide(field->getText());  // ASCII here
        changeLog().push_back(m_name + ":" + std::string(text.begin(), text.end()));
    }

private:
    std::string m_name;
};

class CCoreEditFieldTest : public testing::CControlFixture {
protected:
    void SetUp() override {
        CControlFixture::SetUp();
        changeLog().clear();
    }
    P<CTestEditField> makeField(bool area, bool password = false, const char* text = "") {
        P<CTestEditField> field = newObject<CTestEditField>();
        field->area = area;
        field->setText(String(text));
        if (password) {
            field->creation = newObject<CValueList>(false);
            field->creation->setBool(String("password"), true);
        }
        return field;
    }
    static LRESULT maskOf(CCoreEditField* core) {
        return SendMessageW(core->getHWND(), EM_GETPASSWORDCHAR, 0, 0);
    }
};

TEST_F(CCoreEditFieldTest, PasswordFlagMasksAndZeroKeepsTheCharacter) {
    P<CTestEditField> secret = makeField(false, true);
    secret->passwordChar = u'#';
    add(secret);
    P<CTestEditField> plain = add(makeField(false));
    EXPECT_EQ(L'#', maskOf(secret->core()));
    secret->core()->setPasswordChar(0);
    EXPECT_EQ(L'#', maskOf(secret->core()));
    secret->core()->setPasswordChar(u'x');
    EXPECT_EQ(L'x', maskOf(secret->core()));
    plain->core()->setPasswordChar(u'x');
    EXPECT_EQ(0, maskOf(plain->core()));
    // Without an owner's character the control's own one masks.
    P<CTestEditField> starred = add(makeField(false, true));
    EXPECT_EQ(L'*', maskOf(starred->core()));
}

TEST_F(CCoreEditFieldTest, EveryChangeTellsEachListenerOnceNewestFirst) {
    P<CTestEditField> field = makeField(false);
    P<CChangeListener> owned = newObject<CChangeListener>("A");
    P<CChangeListener> borrowed = newObject<CChangeListener>("B");
    field->listeners.add(owned.get(), true);
    field->listeners.add(borrowed.get(), false);
    add(field);
    field->core()->addTextChangeListener(
        P<IEditFieldTextChangeListener>(newObject<CChangeListener>("C").get()));
    field->setFocus();
    for (int key : {'H', 'I'}) {
        test::pressKey(key, true);
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        test::pressKey(key, false);
        pump();
    }
    std::vector<std::string> expected{"C:h", "B:h", "A:h", "C:hi", "B:hi", "A:hi"};
    EXPECT_EQ(expected, changeLog());
    EXPECT_TRUE(field->core()->removeTextChangeListener(borrowed.get()));
    EXPECT_FALSE(field->core()->removeTextChangeListener(borrowed.get()));
}

// The modal loop pumps through the system object, which makes the typed
// character of a key as the window system's loop does; a key of the host's
// own keyboard events brings its character itself and makes none.
TEST_F(CCoreEditFieldTest, TheSystemLoopMakesTheCharactersOfTypedKeysOnce) {
    P<CTestEditField> field = add(makeField(false));
    field->setFocus();
    pump();
    auto typeThroughTheSystemLoop = [](int key, bool host) {
        auto drain = [] {
            // The key, then the character it made.
            peru::win32::MSG waiting;
            while (peru::win32::os::peekMessage(waiting, nullptr, 0, 0, false))
                getSystem()->processNextMessage();
        };
        host ? test::pressHostKey(key, true) : test::pressKey(key, true);
        drain();
        host ? test::pressHostKey(key, false) : test::pressKey(key, false);
        drain();
    };
    typeThroughTheSystemLoop('O', false);
    typeThroughTheSystemLoop('K', false);
    EXPECT_EQ(String("ok"), field->getText());
    typeThroughTheSystemLoop('X', true);
    EXPECT_EQ(String("ok"), field->getText());
}

TEST_F(CCoreEditFieldTest, SizeRequestsStartAtThreeEmsPlusTheEdges) {
    P<CTestEditField> field = add(makeField(false));
    CCoreEditField* core = field->core();
    CSize ems = core->measureText(String("MMM"), nullptr);
    SLayoutSize minimum{ems.width + 6, ems.height + 6, true, true};
    EXPECT_EQ(minimum, core->computeSizeRequest(0));
    EXPECT_EQ(minimum, core->computeSizeRequest(1));
    EXPECT_EQ((SLayoutSize{-1, -1, true, true}), core->computeSizeRequest(2));
    core->setText(String("a rather longer text"));
    SLayoutSize preferred = core->computeSizeRequest(1);
    EXPECT_GT(preferred.width, minimum.width);
    EXPECT_EQ(minimum.height, preferred.height);
    EXPECT_EQ(minimum, core->computeSizeRequest(0));
}

TEST_F(CCoreEditFieldTest, EditAreaConvertsLineBreaks) {
    struct SCase {
        const char* text;
        const wchar_t* native;
        const char* readBack;
    };
    const SCase cases[] = {
        {"a\nb", L"a\r\nb", "a\nb"},
        {"a\r\nb", L"a\r\nb", "a\nb"},
        {"a\n", L"a\r\n", "a\n"},
        {"\n\n", L"\r\n\r\n", "\n\n"},
        {"a\rb", L"a\rb", "a\rb"},  // a lone CR stays
        {"\r\r\n\n", L"\r\r\n\r\n", "\r\n\n"},
    };
    // The owner's text is converted at creation too.
    P<CTestEditField> area = add(makeField(true, false, "x\ny"));
    CCoreEditField* core = area->core();
    EXPECT_EQ(L"x\r\ny", nativeText(core->getHWND()));
    for (size_t i = 0; i < std::size(cases); ++i) {
        core->setText(String(cases[i].text));
        EXPECT_EQ(cases[i].native, nativeText(core->getHWND())) << i;
        EXPECT_EQ(String(cases[i].readBack), core->getText()) << i;
    }
    std::string longLine(64 * 1024, 'w');
    core->setText(String(longLine.c_str()));
    EXPECT_EQ(String(longLine.c_str()), core->getText());
}

TEST_F(CCoreEditFieldTest, ReadOnlyAndPasteReachTheControl) {
    P<CTestEditField> field = makeField(false);
    field->readOnly = true;
    add(field);
    CCoreEditField* core = field->core();
    EXPECT_TRUE(GetWindowLongW(core->getHWND(), GWL_STYLE) & ES_READONLY);
    test::setClipboardText(L"pasted\r\nsecond line");
    core->paste();
    EXPECT_EQ(String(""), core->getText());
    core->setReadOnly(false);
    EXPECT_FALSE(GetWindowLongW(core->getHWND(), GWL_STYLE) & ES_READONLY);
    core->paste();
    EXPECT_EQ(String("pasted"), core->getText());
}

}  // namespace
}  // namespace peru::gui::win32
