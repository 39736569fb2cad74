// The drop target: effects from keys, offer and acceptance; the listener
// calls with one event per drag, in client coordinates; calls out of order.
#include "peru/gui/win32/drop_target.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "peru/const_array.h"
#include "peru/gui/win32/multi_format_data_to_data_object.h"
#include "test_multi_format_data.h"
#include "win32ui_test.h"

namespace peru::gui::win32 {
namespace {

using namespace win32ui;

/// Records each call with the event's point and flags; accepts `accepted`.
class CRecordingDropListener : public CObject, public virtual IDragDropListener {
public:
    int32_t accepted = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    std::vector<std::string> calls;
    std::vector<P<IDragDropTargetEvent>> events;  // kept, so that identities stay apart
    std::vector<CPoint> points;
    std::vector<int32_t> flags;
    P<IMultiFormatData> lastData;

    int32_t getAcceptedEffects(IDragDropTargetEvent*) override { return accepted; }
    void dragEnter(IDragDropTargetEvent* event) override { record("enter", event); }
    void dragOver(IDragDropTargetEvent* event) override { record("over", event); }
    void dragLeave(IDragDropTargetEvent* event) override { record("leave", event); }
    void drop(IDragDropTargetEvent* event) override { record("drop", event); }

private:
    void record(const char* what, IDragDropTargetEvent* event) {
        calls.push_back(what);
        events.push_back(P<IDragDropTargetEvent>(event));
        points.push_back(event->getPosition());
        flags.push_back(event->getFlags());
        lastData = event->getDraggedData();
    }
};

class CDropTargetTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::reset();
        WNDCLASSEXW windowClass;
        windowClass.lpfnWndProc = DefWindowProcW;
        windowClass.lpszClassName = L"dropTargetTest";
        RegisterClassExW(&windowClass);
        hwnd = CreateWindowExW(0, L"dropTargetTest", L"", WS_POPUP | WS_VISIBLE, 100, 50, 200, 100,
                               nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(nullptr, hwnd);
        P<CConstArray> uris = CConstArray::create();
        uris->add(String("file:///tmp/a.jpg").get());
        source =
            newObject<::peru::gui::win32::testing::CTestMultiFormatData>(String("multipleURIs"));
        source->add("stringEnum", uris->createConstEnum().get());
        data = newObject<CMultiFormatDataToDataObject>(source.get());
        listener = newObject<CRecordingDropListener>();
        target = newObject<CDropTarget>(window.get(), hwnd, listener.get(), false);
    }
    void TearDown() override { test::reset(); }

    HWND hwnd = nullptr;
    P<CConstArray> window = CConstArray::create();  // any object stands for the source window
    P<::peru::gui::win32::testing::CTestMultiFormatData> source;
    P<CMultiFormatDataToDataObject> data;
    P<CRecordingDropListener> listener;
    P<CDropTarget> target;
};

TEST_F(CDropTargetTest, EffectsFollowKeysOfferAndAcceptance) {
    const DWORD copyMove = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    const DWORD all = copyMove | DROPEFFECT_LINK;
    struct SCase {
        DWORD keys, offered, accepted, expected;
    };
    const SCase cases[] = {
        {0, copyMove, copyMove, DROPEFFECT_MOVE},
        {MK_CONTROL, copyMove, copyMove, DROPEFFECT_COPY},
        {MK_CONTROL | MK_SHIFT, copyMove, copyMove, DROPEFFECT_COPY},
        {MK_CONTROL | MK_SHIFT, all, all, DROPEFFECT_LINK},
        {0, DROPEFFECT_LINK, DROPEFFECT_LINK, DROPEFFECT_LINK},
        {MK_CONTROL, DROPEFFECT_MOVE, all, DROPEFFECT_MOVE},
        {0, copyMove, DROPEFFECT_COPY, DROPEFFECT_COPY},
        {0, all, 0, DROPEFFECT_NONE},
        {MK_CONTROL | MK_SHIFT, all, 0, DROPEFFECT_NONE},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const SCase& c = cases[i];
        listener->accepted = int32_t(c.accepted);
        listener->calls.clear();
        DWORD effect = c.offered;
        ASSERT_EQ(S_OK, target->DragEnter(data.get(), c.keys, {150, 80}, &effect));
        EXPECT_EQ(c.expected, effect) << i << ": enter";
        effect = c.offered;
        ASSERT_EQ(S_OK, target->DragOver(c.keys, {151, 80}, &effect));
        EXPECT_EQ(c.expected, effect) << i << ": over";
        effect = c.offered;
        ASSERT_EQ(S_OK, target->Drop(data.get(), c.keys, {152, 80}, &effect));
        EXPECT_EQ(c.expected, effect) << i << ": drop";
        EXPECT_EQ((std::vector<std::string>{"enter", "over", "drop"}), listener->calls)
            << i << ": the listener is called even when it accepts nothing";
        EXPECT_EQ(int32_t(c.expected), listener->flags.back()) << i;
    }
}

TEST_F(CDropTargetTest, OneEventPerDragInClientCoordinatesHoldingTheData) {
    DWORD effect = DROPEFFECT_COPY;
    target->DragEnter(data.get(), 0, {150, 80}, &effect);
    target->DragOver(0, {160, 90}, &effect);
    target->DragLeave();
    ASSERT_EQ((std::vector<std::string>{"enter", "over", "leave"}), listener->calls);
    EXPECT_EQ(listener->events[0].get(), listener->events[2].get()) << "one event for the drag";
    EXPECT_EQ((CPoint{50, 30}), listener->points[0]);
    EXPECT_EQ((CPoint{60, 40}), listener->points[1]);
    ASSERT_TRUE(listener->lastData);
    EXPECT_TRUE(listener->lastData->getContentType() == String("multipleURIs"));
    EXPECT_TRUE(listener->lastData->hasFormat("string"));

    target->DragEnter(data.get(), 0, {150, 80}, &effect);
    EXPECT_NE(listener->events[0].get(), listener->events[3].get()) << "a new drag, a new event";
    target->DragLeave();
}

TEST_F(CDropTargetTest, CallsWithoutEnterAreUnexpectedAndCallNothing) {
    DWORD effect = DROPEFFECT_COPY;
    EXPECT_EQ(E_UNEXPECTED, target->Drop(data.get(), 0, {150, 80}, &effect));
    EXPECT_EQ(E_UNEXPECTED, target->DragOver(0, {150, 80}, &effect));
    EXPECT_EQ(E_UNEXPECTED, target->DragLeave());
    target->DragEnter(data.get(), 0, {150, 80}, &effect);
    target->Drop(data.get(), 0, {150, 80}, &effect);
    EXPECT_EQ(E_UNEXPECTED, target->DragLeave()) << "the drop ended the drag";
    EXPECT_EQ((std::vector<std::string>{"enter", "drop"}), listener->calls);
}

TEST_F(CDropTargetTest, ComCountsAnswerOneAndOwnedListenersAreKept) {
    EXPECT_EQ(1u, target->AddRef());
    EXPECT_EQ(1u, target->AddRef());
    EXPECT_EQ(3, target->getReferenceCountForTesting());
    EXPECT_EQ(1u, target->Release());
    EXPECT_EQ(1u, target->Release());
    void* face = nullptr;
    EXPECT_EQ(S_OK, target->QueryInterface(IID_IDropTarget, &face));
    EXPECT_EQ(static_cast<IDropTarget*>(target.get()), face);
    target->Release();
    EXPECT_EQ(E_NOINTERFACE, target->QueryInterface(IID_IDataObject, &face));

    int32_t before = listener->getReferenceCountForTesting();
    {
        P<CDropTarget> owning = newObject<CDropTarget>(window.get(), hwnd, listener.get(), true);
        EXPECT_EQ(before + 1, listener->getReferenceCountForTesting());
    }
    EXPECT_EQ(before, listener->getReferenceCountForTesting());
}

TEST_F(CDropTargetTest, ARegisteredTargetHearsADragOfTheStandIn) {
    ASSERT_EQ(S_OK, RegisterDragDrop(hwnd, target.get()));
    struct CReleasingSource : IDropSource {
        int round = 0;
        HRESULT QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
        ULONG AddRef() override { return 1; }
        ULONG Release() override { return 1; }
        HRESULT QueryContinueDrag(BOOL, DWORD keys) override {
            if (!(keys & MK_LBUTTON))
                return DRAGDROP_S_DROP;
            if (++round == 2)
                test::moveMouse({170, 90});
            if (round == 4)
                test::pressButton(test::EMouseButton::left, false);
            return S_OK;
        }
        HRESULT GiveFeedback(DWORD) override { return DRAGDROP_S_USEDEFAULTCURSORS; }
    } dragSource;
    test::moveMouse({10, 10});
    test::pressButton(test::EMouseButton::left, true);
    DWORD effect = 0;
    EXPECT_EQ(DRAGDROP_S_DROP, DoDragDrop(data.get(), &dragSource, DROPEFFECT_COPY, &effect));
    EXPECT_EQ(DROPEFFECT_COPY, effect);
    EXPECT_EQ("drop", listener->calls.back());
    EXPECT_EQ((CPoint{70, 40}), listener->points.back());
    RevokeDragDrop(hwnd);
}

}  // namespace
}  // namespace peru::gui::win32
