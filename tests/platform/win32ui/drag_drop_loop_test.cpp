// The modal drag loop over two windows with injected input: which target
// hears what, what the source is asked and told, and what the drag answers.
#include <functional>
#include <string>
#include <vector>

#include "recording_window.h"
#include "win32ui_ole.h"

namespace win32ui::testing {
namespace {

/// A target that records its calls and answers a fixed effect.
struct CRecordingTarget : IDropTarget {
    std::string name;
    DWORD answer = DROPEFFECT_COPY;
    std::vector<std::string>* calls = nullptr;
    std::vector<POINTL> points;
    int references = 0;
    HRESULT QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
    ULONG AddRef() override { return ULONG(++references); }
    ULONG Release() override { return ULONG(--references); }
    HRESULT DragEnter(IDataObject*, DWORD, POINTL at, DWORD* effect) override {
        return record("enter", at, effect);
    }
    HRESULT DragOver(DWORD, POINTL at, DWORD* effect) override {
        return record("over", at, effect);
    }
    HRESULT DragLeave() override {
        calls->push_back(name + " leave");
        return S_OK;
    }
    HRESULT Drop(IDataObject*, DWORD, POINTL at, DWORD* effect) override {
        return record("drop", at, effect);
    }
    HRESULT record(const char* what, POINTL at, DWORD* effect) {
        calls->push_back(name + " " + what);
        points.push_back(at);
        *effect = answer;
        return S_OK;
    }
};

/// A source that runs one scripted step of input per round, then answers as
/// OLE's default source does: cancel on Escape, drop when no button is held.
struct CScriptedSource : IDropSource {
    std::vector<std::function<void()>> steps;
    size_t round = 0;
    DWORD heldButtons = MK_LBUTTON;
    std::vector<DWORD> feedback;
    std::vector<DWORD> keyStates;
    HRESULT QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
    ULONG AddRef() override { return 1; }
    ULONG Release() override { return 1; }
    HRESULT QueryContinueDrag(BOOL escape, DWORD keyState) override {
        keyStates.push_back(keyState);
        if (escape)
            return DRAGDROP_S_CANCEL;
        if (!(keyState & heldButtons))
            return DRAGDROP_S_DROP;
        if (round < steps.size())
            steps[round++]();
        return S_OK;
    }
    HRESULT GiveFeedback(DWORD effect) override {
        feedback.push_back(effect);
        return DRAGDROP_S_USEDEFAULTCURSORS;
    }
};

/// The loop never calls the data object here: targets only pass it on.
struct CEmptyData : IDataObject {
    HRESULT QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
    ULONG AddRef() override { return 1; }
    ULONG Release() override { return 1; }
    HRESULT GetData(FORMATETC*, STGMEDIUM*) override { return DV_E_FORMATETC; }
    HRESULT GetDataHere(FORMATETC*, STGMEDIUM*) override { return DV_E_FORMATETC; }
    HRESULT QueryGetData(FORMATETC*) override { return DV_E_FORMATETC; }
    HRESULT GetCanonicalFormatEtc(FORMATETC*, FORMATETC*) override { return E_NOTIMPL; }
    HRESULT SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
    HRESULT EnumFormatEtc(DWORD, IEnumFORMATETC**) override { return E_NOTIMPL; }
    HRESULT DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override { return E_NOTIMPL; }
    HRESULT DUnadvise(DWORD) override { return E_NOTIMPL; }
    HRESULT EnumDAdvise(IEnumSTATDATA**) override { return E_NOTIMPL; }
};

class CDragDropLoopTest : public CWin32uiTest {
protected:
    void SetUp() override {
        CWin32uiTest::SetUp();
        from = createTopLevel(WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
        to = createTopLevel(WS_POPUP | WS_VISIBLE, {200, 0, 300, 100});
        target.name = "to";
        target.calls = &calls;
        ASSERT_EQ(S_OK, RegisterDragDrop(to, &target));
        test::moveMouse({50, 50});
        test::pressButton(test::EMouseButton::left, true);
    }
    void TearDown() override {
        RevokeDragDrop(to);
        EXPECT_EQ(0, target.references) << "every reference given back";
        CWin32uiTest::TearDown();
    }
    HRESULT drag(DWORD allowed = DROPEFFECT_COPY | DROPEFFECT_MOVE) {
        return DoDragDrop(&data, &source, allowed, &effect);
    }

    HWND from = nullptr;
    HWND to = nullptr;
    std::vector<std::string> calls;
    CRecordingTarget target;
    CScriptedSource source;
    CEmptyData data;
    DWORD effect = 0xFF;
};

TEST_F(CDragDropLoopTest, ADropOnATargetGivesItsEffectAfterEnterAndOver) {
    source.steps = {[] {
                        test::moveMouse({250, 40});
                    },
                    [] {}, [] { test::pressButton(test::EMouseButton::left, false); }};
    EXPECT_EQ(DRAGDROP_S_DROP, drag());
    EXPECT_EQ(DROPEFFECT_COPY, effect);
    EXPECT_EQ((std::vector<std::string>{"to enter", "to over", "to drop"}), calls);
    ASSERT_FALSE(target.points.empty());
    EXPECT_EQ(250, target.points[0].x) << "screen coordinates";
    EXPECT_EQ(40, target.points[0].y);
    EXPECT_EQ(DROPEFFECT_NONE, source.feedback.front()) << "over the source: no target";
    EXPECT_EQ(DROPEFFECT_COPY, source.feedback.back());
}

TEST_F(CDragDropLoopTest, EscapeCancelsAndTheTargetHearsLeave) {
    source.steps = {[] {
                        test::moveMouse({250, 40});
                    },
                    [] {
                        test::pressKey(VK_ESCAPE, true);
                        test::pressKey(VK_ESCAPE, false);
                    }};
    EXPECT_EQ(DRAGDROP_S_CANCEL, drag());
    EXPECT_EQ(DROPEFFECT_NONE, effect);
    EXPECT_EQ((std::vector<std::string>{"to enter", "to leave"}), calls);
}

TEST_F(CDragDropLoopTest, ADropWhereNothingWasAcceptedIsACancel) {
    target.answer = DROPEFFECT_LINK;  // not among the allowed effects
    source.steps = {[] {
                        test::moveMouse({250, 40});
                    },
                    [] { test::pressButton(test::EMouseButton::left, false); }};
    EXPECT_EQ(DRAGDROP_S_CANCEL, drag());
    EXPECT_EQ(DROPEFFECT_NONE, effect);
    EXPECT_EQ((std::vector<std::string>{"to enter", "to leave"}), calls);
    EXPECT_EQ(DROPEFFECT_NONE, source.feedback.back());
}

TEST_F(CDragDropLoopTest, KeyStateHoldsButtonsAndModifiersAndLeavingATargetTellsIt) {
    test::pressButton(test::EMouseButton::left, false);
    test::pressButton(test::EMouseButton::right, true);
    source.heldButtons = MK_RBUTTON;
    source.steps = {[] {
                        test::moveMouse({250, 40});
                    },
                    [] {
                        test::pressKey(VK_CONTROL, true);
                        test::pressKey(VK_MENU, true);
                    },
                    [] {
                        test::moveMouse({50, 40});
                    },
                    [] { test::pressButton(test::EMouseButton::right, false); }};
    EXPECT_EQ(DRAGDROP_S_CANCEL, drag()) << "released over no target";
    EXPECT_EQ((std::vector<std::string>{"to enter", "to over", "to leave"}), calls);
    ASSERT_GE(source.keyStates.size(), 3u);
    EXPECT_EQ(DWORD(MK_RBUTTON), source.keyStates[0]);
    EXPECT_EQ(DWORD(MK_RBUTTON | MK_CONTROL | MK_ALT), source.keyStates[2]);
    test::pressKey(VK_CONTROL, false);
    test::pressKey(VK_MENU, false);
}

TEST_F(CDragDropLoopTest, InputDuringTheDragIsNotDispatchedToTheWindows) {
    source.steps = {[] {
                        test::moveMouse({60, 60});
                    },
                    [] { test::pressButton(test::EMouseButton::left, false); }};
    dispatchPending();
    messageLog().clear();
    drag();
    EXPECT_TRUE(loggedMessages({WM_MOUSEMOVE, WM_LBUTTONUP}).empty());
}

}  // namespace
}  // namespace win32ui::testing
