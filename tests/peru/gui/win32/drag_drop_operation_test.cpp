// The drag source through the stand-in's drag loop over two windows with
// injected input: how a drag ends, the stored effect, the listeners.
#include "peru/gui/win32/drag_drop_operation.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "peru/const_array.h"
#include "peru/exception.h"
#include "peru/gui/i_drag_drop_listener.h"
#include "peru/gui/win32/drop_target.h"
#include "test_multi_format_data.h"
#include "win32ui_test.h"

namespace peru::gui::win32 {
namespace {

using namespace win32ui;

/// One "uri" of a file.
P<IMultiFormatData> draggedUri() {
    auto data = newObject<::peru::gui::win32::testing::CTestMultiFormatData>(String("uri"));
    data->add("string", String("file:///tmp/dragged.jpg").get());
    return P<IMultiFormatData>(data.get());
}

/// Runs one scripted input step per feedback round and records the calls.
class CScriptedSourceListener : public CObject, public virtual IDragDropSourceListener {
public:
    explicit CScriptedSourceListener(std::string name, std::vector<std::string>* calls)
        : m_name(std::move(name)), m_calls(calls) {}
    std::vector<std::function<void()>> steps;
    size_t round = 0;

    void onDragFeedback(IDragDropOperation*) override {
        // Feedback comes in as often as the loop turns, so repeats from the same listener are
        // folded into one entry. When several listeners alternate, each call is kept.
        if (m_calls && (m_calls->empty() || m_calls->back() != m_name + " feedback"))
            m_calls->push_back(m_name + " feedback");
        if (round < steps.size())
            steps[round++]();
    }
    void onDragFinished(IDragDropOperation* operation) override {
        if (m_calls)
            m_calls->push_back(m_name + " finished " + std::to_string(operation->getEffect()));
    }

private:
    std::string m_name;
    // Not owned: several listeners write to one vector, which is how their order relative to each
    // other is recorded. It must outlive their last call.
    std::vector<std::string>* m_calls;
};

/// Answers `answer` to every step, whatever the offer.
struct CFixedTarget : IDropTarget {
    DWORD answer = DROPEFFECT_COPY;
    HRESULT QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
    // The count is fixed, as the target is a member of the fixture and must not be deleted by a
    // release.
    ULONG AddRef() override { return 1; }
    ULONG Release() override { return 1; }
    HRESULT DragEnter(IDataObject*, DWORD, POINTL, DWORD* effect) override {
        *effect = answer;
        return S_OK;
    }
    HRESULT DragOver(DWORD, POINTL, DWORD* effect) override {
        *effect = answer;
        return S_OK;
    }
    HRESULT DragLeave() override { return S_OK; }
    HRESULT Drop(IDataObject*, DWORD, POINTL, DWORD* effect) override {
        *effect = answer;
        return S_OK;
    }
};

class CDragDropOperationTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::reset();
        WNDCLASSEXW windowClass;
        windowClass.lpfnWndProc = DefWindowProcW;
        windowClass.lpszClassName = L"dragSourceTest";
        RegisterClassExW(&windowClass);
        // The windows do not touch: x 0 to 100 is the source and 200 to 300 the target, so the
        // pointer starts over the source at (50, 50) and the scripts reach the target at (250,
        // 50).
        from = window({0, 0, 100, 100});
        to = window({200, 0, 300, 100});
        ASSERT_EQ(S_OK, RegisterDragDrop(to, &target));
        test::moveMouse({50, 50});
    }
    void TearDown() override {
        RevokeDragDrop(to);
        test::reset();
    }
    HWND window(RECT r) {
        return CreateWindowExW(0, L"dragSourceTest", L"", WS_POPUP | WS_VISIBLE, r.left, r.top,
                               r.right - r.left, r.bottom - r.top, nullptr, nullptr, nullptr,
                               nullptr);
    }
    // The button goes down before the drag starts, because a drag whose button is up counts as
    // dropped. The script must release the same button or end the drag another way.
    P<CDragDropOperation> operation(int32_t button, int32_t allowed) {
        test::pressButton(button == 1 ? test::EMouseButton::right : test::EMouseButton::left, true);
        return newObject<CDragDropOperation>(data.get(), button, allowed);
    }
    /// A listener that moves onto the target and then releases `button`.
    P<CScriptedSourceListener> dropOnTarget(test::EMouseButton button) {
        P<CScriptedSourceListener> script = newObject<CScriptedSourceListener>("script", &calls);
        // One step is used per feedback round: the move, an idle round that lets the loop turn
        // once more over the target, then the release. The lambda copies button, because it runs
        // after this function has returned.
        script->steps = {[] {
                             test::moveMouse({250, 50});
                         },
                         [] {}, [=] { test::pressButton(button, false); }};
        return script;
    }

    HWND from = nullptr;
    HWND to = nullptr;
    CFixedTarget target;
    P<IMultiFormatData> data = draggedUri();
    std::vector<std::string> calls;
};

TEST_F(CDragDropOperationTest, EscapeEndsWithNoEffectAndFinished) {
    P<CDragDropOperation> drag = operation(0, DROPEFFECT_COPY);
    P<CScriptedSourceListener> script = newObject<CScriptedSourceListener>("script", &calls);
    script->steps = {[] {
                         test::moveMouse({250, 50});
                     },
                     [] {
                         test::pressKey(VK_ESCAPE, true);
                         test::pressKey(VK_ESCAPE, false);
                     }};
    drag->addListener(script.get());
    drag->start();
    EXPECT_TRUE(drag->hasBegun());
    EXPECT_TRUE(drag->isFinished());
    EXPECT_EQ(0, drag->getEffect());
    EXPECT_EQ("script finished 0", calls.back());
    // Escape ended the drag with the button still down, so it is let go here.
    test::pressButton(test::EMouseButton::left, false);
}

TEST_F(CDragDropOperationTest, ARightButtonDragGoesOnWhileItIsHeldAndDropsOnRelease) {
    P<CDragDropOperation> drag = operation(1, DROPEFFECT_COPY | DROPEFFECT_MOVE);
    P<CScriptedSourceListener> script = dropOnTarget(test::EMouseButton::right);
    drag->addListener(script.get());
    drag->start();
    EXPECT_EQ(DROPEFFECT_COPY, drag->getEffect());
    // A drag that watched the left button would find it up and end before the third step.
    EXPECT_EQ(3u, script->round) << "every step ran before the release dropped";
}

TEST_F(CDragDropOperationTest, StoredEffectsAreSingleOrNone) {
    struct SCase {
        const char* what;
        int32_t allowed;
        DWORD targetAnswer;
        int32_t expected;
    };
    // The target's answer is cut to the allowed effects before it is stored: with nothing allowed,
    // copy becomes 0. Copy and move together (1 | 2 = 3) name no single effect, so 0 is stored
    // there too.
    const SCase cases[] = {
        {"copy", DROPEFFECT_COPY, DROPEFFECT_COPY, DROPEFFECT_COPY},
        {"nothing allowed", 0, DROPEFFECT_COPY, 0},
        {"copy and move reported", DROPEFFECT_COPY | DROPEFFECT_MOVE,
         DROPEFFECT_COPY | DROPEFFECT_MOVE, 0},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        target.answer = cases[i].targetAnswer;
        // The drag before this one left the pointer over the target; each case has to start from
        // the source window again.
        test::moveMouse({50, 50});
        P<CDragDropOperation> drag = operation(0, cases[i].allowed);
        P<CScriptedSourceListener> script = dropOnTarget(test::EMouseButton::left);
        drag->addListener(script.get());
        drag->start();
        EXPECT_EQ(cases[i].expected, drag->getEffect()) << i << ": " << cases[i].what;
        EXPECT_TRUE(drag->isFinished()) << i;
    }
}

TEST_F(CDragDropOperationTest, FeedbackWithoutListenersOnlyStoresTheEffect) {
    P<CDragDropOperation> drag = newObject<CDragDropOperation>(data.get(), 0, 7);
    // Called directly, without a loop or a listener. The return value asks OLE to show its
    // standard cursors.
    EXPECT_EQ(DRAGDROP_S_USEDEFAULTCURSORS, drag->GiveFeedback(DROPEFFECT_MOVE));
    EXPECT_EQ(DROPEFFECT_MOVE, drag->getEffect());
    drag->GiveFeedback(DROPEFFECT_COPY | DROPEFFECT_LINK);
    EXPECT_EQ(0, drag->getEffect());
    EXPECT_FALSE(drag->isFinished());
    // Button 0 is the left one, so the drag continues while MK_LBUTTON is set, and a state with
    // only the right button held means drop. Escape wins over a button that is still held.
    EXPECT_EQ(S_OK, drag->QueryContinueDrag(FALSE, MK_LBUTTON));
    EXPECT_EQ(DRAGDROP_S_DROP, drag->QueryContinueDrag(FALSE, MK_RBUTTON));
    EXPECT_EQ(DRAGDROP_S_CANCEL, drag->QueryContinueDrag(TRUE, MK_LBUTTON));
    // COM's counting does not own the object: both calls answer 1, and the test's P pointer keeps
    // it alive.
    EXPECT_EQ(1u, drag->AddRef());
    EXPECT_EQ(1u, drag->Release());
}

TEST_F(CDragDropOperationTest, ListenersAreToldLastFirstAndOnlyOwnedOnesAreKept) {
    P<CDragDropOperation> drag = operation(0, DROPEFFECT_COPY);
    P<CScriptedSourceListener> script = dropOnTarget(test::EMouseButton::left);
    P<CScriptedSourceListener> owned = newObject<CScriptedSourceListener>("owned", &calls);
    P<CScriptedSourceListener> borrowed = newObject<CScriptedSourceListener>("borrowed", &calls);
    // Later counts are compared with these values rather than with fixed numbers, since the test's
    // own pointers count too.
    int32_t ownedBefore = owned->getReferenceCountForTesting();
    int32_t borrowedBefore = borrowed->getReferenceCountForTesting();
    drag->addListener(script.get());
    drag->addOwningListener(owned.get());
    drag->addListener(borrowed.get());
    EXPECT_EQ(ownedBefore + 1, owned->getReferenceCountForTesting());
    EXPECT_EQ(borrowedBefore, borrowed->getReferenceCountForTesting());
    drag->start();
    // The listeners were added as script, owned, borrowed and are told in reverse. The guard keeps
    // calls.end() - 3 inside the vector; the 1 in each entry is DROPEFFECT_COPY.
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(
        (std::vector<std::string>{"borrowed finished 1", "owned finished 1", "script finished 1"}),
        std::vector<std::string>(calls.end() - 3, calls.end()));
    EXPECT_EQ("borrowed feedback", calls[0]);
    drag->removeListener(owned.get());
    EXPECT_EQ(ownedBefore, owned->getReferenceCountForTesting());
    drag->removeListener(borrowed.get());
}

TEST_F(CDragDropOperationTest, ASecondStartRaisesAndRunsNoLoop) {
    P<CDragDropOperation> drag = operation(0, DROPEFFECT_COPY);
    // The temporary pointer is gone at the end of this statement, so the listener lives on through
    // the reference addOwningListener takes. With addListener the drag would call a destroyed
    // object.
    drag->addOwningListener(dropOnTarget(test::EMouseButton::left).get());
    drag->start();
    size_t before = calls.size();
    try {
        drag->start();
        FAIL() << "a second start must raise";
    } catch (const CError& error) {
        EXPECT_STREQ("The drag & drop operation has already begun.", error.what());
    }
    // The first start has already filled calls, so an unchanged size shows that the refused start
    // reached no listener.
    EXPECT_EQ(before, calls.size());
}

/// The drop-target side: records the dragged data of the drop.
class CDropRecorder : public CObject, public virtual IDragDropListener {
public:
    P<IMultiFormatData> dropped;
    int32_t getAcceptedEffects(IDragDropTargetEvent*) override { return DROPEFFECT_COPY; }
    void dragEnter(IDragDropTargetEvent*) override {}
    void dragOver(IDragDropTargetEvent*) override {}
    void dragLeave(IDragDropTargetEvent*) override {}
    // Kept past the event, because the checks run after the loop has ended.
    void drop(IDragDropTargetEvent* event) override { dropped = event->getDraggedData(); }
};

TEST_F(CDragDropOperationTest, ADropOnAToolkitTargetReachesItsListenerWithTheUris) {
    // A window takes one registration at a time, so the fixture's fixed target has to be revoked
    // before RegisterDragDrop can succeed.
    RevokeDragDrop(to);
    P<CDropRecorder> recorder = newObject<CDropRecorder>();
    P<CConstArray> windowObject = CConstArray::create();
    P<CDropTarget> dropTarget =
        newObject<CDropTarget>(windowObject.get(), to, recorder.get(), false);
    ASSERT_EQ(S_OK, RegisterDragDrop(to, dropTarget.get()));
    P<CDragDropOperation> drag = operation(0, DROPEFFECT_COPY | DROPEFFECT_MOVE);
    P<CScriptedSourceListener> script = dropOnTarget(test::EMouseButton::left);
    drag->addListener(script.get());
    drag->start();
    EXPECT_EQ(DROPEFFECT_COPY, drag->getEffect());
    ASSERT_TRUE(recorder->dropped);
    // The source offers a single "uri", yet the target side presents it as "multipleURIs", with
    // the text still under "string".
    EXPECT_TRUE(recorder->dropped->getContentType() == String("multipleURIs"));
    P<IBase> only = recorder->dropped->getData("string");
    ASSERT_TRUE(only);
    EXPECT_TRUE(String(P<IString>(dynamic_cast<IString*>(only.get()))) ==
                String("file:///tmp/dragged.jpg"));
    // dropTarget and recorder are locals and go before TearDown runs, so the registration has to
    // end here.
    RevokeDragDrop(to);
}

}  // namespace
}  // namespace peru::gui::win32
