// Input events: the fill rules from window messages, one table per event
// class, and what every event holds.
#include "peru/gui/input_event_builders.h"

#include <vector>

#include <gtest/gtest.h>

#include "peru/gui/drag_drop_target_event.h"
#include "peru/gui/file_drop_event.h"
#include "peru/gui/mouse_drag_event.h"
#include "peru/gui/mouse_move_event.h"
#include "peru/i_uri.h"
#include "peru/uri.h"
#include "support/counted_object.h"
#include "support/string_printer.h"

namespace {

using peru::CPoint;
using peru::newObject;
using peru::P;
using peru::String;
using namespace peru::gui;
namespace w = peru::win32;

// Packs x into the low word and y into the high word. Going through uint16_t first stops a
// negative x from spreading its sign bits over y: -3,17 becomes 0x0011FFFD.
w::LPARAM mouseLParam(int16_t x, int16_t y) {
    return static_cast<w::LPARAM>((static_cast<uint32_t>(static_cast<uint16_t>(y)) << 16) |
                                  static_cast<uint16_t>(x));
}

// Puts a signed value into the high word and leaves the low word free for key bits. For example,
// -120 becomes 0xFF880000.
w::WPARAM highWordParam(int32_t high) {
    return static_cast<w::WPARAM>(static_cast<uint32_t>(static_cast<uint16_t>(high)) << 16);
}

TEST(CMouseButtonEventTest, ButtonMessagesGiveTheirActionsInOrder) {
    struct SCase {
        uint32_t message;
        int32_t extraButton;  // high word of wParam for the X-button messages
        std::vector<int32_t> actions;
        int32_t button;
    };
    // A click is reported with the release and a double click with the second press, so the order
    // within each list matters. An X-button message whose high word names neither button gives no
    // events, and neither does a mouse move.
    const SCase cases[] = {
        {w::WM_LBUTTONDOWN, 0, {kButtonPressed}, kLeftButton},
        {w::WM_LBUTTONUP, 0, {kButtonReleased, kButtonClicked}, kLeftButton},
        {w::WM_LBUTTONDBLCLK, 0, {kButtonPressed, kButtonDoubleClicked}, kLeftButton},
        {w::WM_RBUTTONUP, 0, {kButtonReleased, kButtonClicked}, kRightButton},
        {w::WM_MBUTTONDOWN, 0, {kButtonPressed}, kMiddleButton},
        {w::WM_MBUTTONDBLCLK, 0, {kButtonPressed, kButtonDoubleClicked}, kMiddleButton},
        {w::WM_XBUTTONDOWN, w::XBUTTON1, {kButtonPressed}, kExtraButton1},
        {w::WM_XBUTTONUP, w::XBUTTON2, {kButtonReleased, kButtonClicked}, kExtraButton2},
        {w::WM_XBUTTONDBLCLK, w::XBUTTON2, {kButtonPressed, kButtonDoubleClicked}, kExtraButton2},
        {w::WM_XBUTTONDOWN, 0, {}, 0},
        {w::WM_XBUTTONUP, 3, {}, 0},
        {w::WM_MOUSEMOVE, 0, {}, 0},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const SCase& c = cases[i];
        // The low word carries a key bit, which must not disturb the button read from the high
        // word. The position has a negative x, as on a monitor left of the main one; read as
        // unsigned, -3 would come out as 65533.
        auto events = buildMouseButtonEvents(nullptr, c.message, highWordParam(c.extraButton) | 1,
                                             mouseLParam(-3, 17));
        std::vector<int32_t> actions;
        for (const auto& event : events) {
            actions.push_back(event->getAction());
            EXPECT_EQ(event->getButton(), c.button) << "case " << i;
            EXPECT_EQ(event->getPosition(), (CPoint{-3, 17})) << "case " << i;
        }
        // Compares the whole list, because the checks in the loop above do not run when no event
        // was built.
        EXPECT_EQ(actions, c.actions) << "case " << i;
    }
}

/// Maps the virtual keys 0x41.. to key codes 'a'.., Tab to 9, others to 0.
class CFakeKeyboard : public peru::CObject, public virtual w::IWin32KeyboardManager {
public:
    // Only the mapping from virtual keys does real work in this fake; the other methods return
    // fixed answers to complete the interface.
    bool isKeyDown(int32_t) override { return false; }
    bool isAvailable() override { return true; }
    bool isKeyDownAsync(int32_t) override { return false; }
    String getKeyName(int32_t) override { return String(); }
    int32_t getKeyByName(const String&) override { return 0; }
    int32_t getKeyFromVirtualKey(int32_t virtualKey) override {
        if (virtualKey == 0x09)
            return 9;
        // The letters keep their order, so 0x43 gives 'a' + 2, which is 'c'. A result of 0 means
        // there is no key code, and the builder then makes no event.
        return virtualKey >= 0x41 && virtualKey <= 0x5A ? 'a' + (virtualKey - 0x41) : 0;
    }
    int32_t getVirtualKeyFromKey(int32_t) override { return 0; }
};

TEST(CKeyEventTest, OnlySingleRepeatsOfMappedKeysGiveEvents) {
    struct SCase {
        uint32_t message;
        w::WPARAM virtualKey;
        w::LPARAM lParam;  // repeat count in the low word, 1 << 30: the key was down already
        bool expected;
        bool released;
        int32_t keyCode;
    };
    // Marks a key that was already down. It must not block the event as long as the repeat count
    // in the low word is still 1.
    const w::LPARAM autoRepeat = w::LPARAM(1) << 30;
    // A repeat count of 2 or 0 drops the message altogether; it is not turned into several events.
    // The last two rows fail for other reasons: an unmapped key and a message that is not a key
    // message.
    const SCase cases[] = {
        {w::WM_KEYDOWN, 0x41, 1, true, false, 'a'},
        {w::WM_KEYDOWN, 0x41, autoRepeat | 1, true, false, 'a'},
        {w::WM_KEYDOWN, 0x41, 2, false, false, 0},
        {w::WM_KEYDOWN, 0x41, 0, false, false, 0},
        {w::WM_KEYUP, 0x09, 1, true, true, 9},
        {w::WM_KEYDOWN, 0xE8, 1, false, false, 0},  // no key code
        {w::WM_MOUSEMOVE, 0x41, 1, false, false, 0},
    };
    P<CFakeKeyboard> keyboard = newObject<CFakeKeyboard>();
    for (size_t i = 0; i < std::size(cases); ++i) {
        const SCase& c = cases[i];
        P<CKeyEvent> event = buildKeyEvent(nullptr, c.message, c.virtualKey, c.lParam, *keyboard);
        ASSERT_EQ(static_cast<bool>(event), c.expected) << "case " << i;
        // Still needed after the assertion, which also passes when no event was expected and the
        // pointer is null.
        if (event) {
            EXPECT_EQ(event->isReleased(), c.released) << "case " << i;
            EXPECT_EQ(event->getKeyCode(), c.keyCode) << "case " << i;
        }
    }
}

TEST(CMouseWheelEventTest, DeltaCountsNotchesAwayFromTheUser) {
    // A notch is 120 units, so 60 gives 0.5. Negative rotations arrive as large unsigned high
    // words, such as 0xFF88 for -120, and must be read as signed 16-bit values.
    const struct {
        int32_t rotation;
        double delta;
    } cases[] = {{-120, -1.0}, {120, 1.0}, {240, 2.0}, {60, 0.5}, {-30, -0.25}};
    for (const auto& c : cases) {
        P<CMouseWheelEvent> event =
            buildMouseWheelEvent(nullptr, highWordParam(c.rotation) | 0x8, CPoint{4, 5});
        EXPECT_DOUBLE_EQ(event->getDelta(), c.delta) << c.rotation;
        // The message had 0x8 in its low word; that key bit must not turn up in the event's flags.
        EXPECT_EQ(event->getFlags(), 0);
        EXPECT_EQ(event->getPosition(), (CPoint{4, 5}));
    }
}

// Turns the event's files into plain strings, in order, so that tests can compare whole lists. The
// elements come back as general objects, and every one must be a URI for the cast to succeed.
std::vector<String> filesOf(IFileDropEvent& event) {
    std::vector<String> texts;
    P<peru::IConstArray> files = event.getFiles();
    for (int32_t i = 0; i < files->getCount(); ++i)
        texts.push_back(dynamic_cast<const peru::IURI*>(files->get(i))->toEscapedString());
    return texts;
}

TEST(CFileDropEventTest, ListsEveryFileAndMarksDropsOutsideTheClientArea) {
    const std::vector<String> paths{u"/tmp/b.jpg", u"/tmp/a b.png"};
    // Paths become file URIs in escaped form, so the space in "a b.png" is expected as %20.
    const std::vector<String> uris{u"file:///tmp/b.jpg", u"file:///tmp/a%20b.png"};
    const struct {
        bool inside;
        CPoint expected;
    } cases[] = {{true, {12, 34}}, {false, {-1, -1}}};
    // A drop outside the client area replaces the real point 12,34 by -1,-1 but still delivers the
    // full file list.
    for (const auto& c : cases) {
        P<CFileDropEvent> event = buildFileDropEvent(nullptr, CPoint{12, 34}, c.inside, paths);
        EXPECT_EQ(event->getPosition(), c.expected);
        EXPECT_EQ(filesOf(*event), uris);
    }
}

TEST(CFileDropEventTest, FilesAreCopiedInOrderAndTheViewCannotChangeTheEvent) {
    CFileDropEvent empty(nullptr, CPoint{});
    // An event made without files answers an empty array rather than null, so callers can loop
    // over it without a check.
    EXPECT_EQ(empty.getFiles()->getCount(), 0);

    P<CFileDropEvent> first = newObject<CFileDropEvent>(nullptr, CPoint{});
    first->addFile(peru::makeURI(u"file:///x"));
    first->addFile(peru::makeURI(u"file:///y"));
    P<peru::IConstArray> view = first->getFiles();
    P<CFileDropEvent> second = newObject<CFileDropEvent>(nullptr, CPoint{}, view.get());
    // Clearing the view must affect neither event: `first` handed out a separate array, and
    // `second` took over the entries when it was made instead of keeping the view.
    view->clear();
    EXPECT_EQ(filesOf(*second), (std::vector<String>{u"file:///x", u"file:///y"}));
    EXPECT_EQ(filesOf(*first), filesOf(*second));
}

TEST(CMouseCrossEventTest, OnlyChangesOfTheInsideStateAreSent) {
    // A new tracker counts as outside, so the first step, going inside, already gives an event.
    // Repeating a state gives none.
    CMouseCrossTracker tracker;
    const struct {
        bool inside;
        int expectedLeft;  // -1: no event
    } steps[] = {{true, 0}, {true, -1}, {false, 1}, {false, -1}, {true, 0}};
    for (size_t i = 0; i < std::size(steps); ++i) {
        P<CMouseCrossEvent> event = tracker.update(nullptr, steps[i].inside);
        if (steps[i].expectedLeft < 0) {
            EXPECT_FALSE(event) << "step " << i;
        } else {
            // A fatal check, because the next line dereferences the event.
            ASSERT_TRUE(event) << "step " << i;
            EXPECT_EQ(event->hasLeft(), steps[i].expectedLeft == 1) << "step " << i;
        }
    }
}

TEST(CEventBaseTest, EveryEventHoldsItsSourceUntilItDies) {
    // Declared before `source`, so the counters outlive the object that reports to them.
    lumi_test::SLifeCounts counts;
    P<lumi_test::CCountedObject> source = newObject<lumi_test::CCountedObject>(counts);
    P<peru::IEvent> events[] = {
        newObject<CKeyEvent>(source, true, 9),
        newObject<CMouseMoveEvent>(source, CPoint{1, 2}),
        newObject<CMouseButtonEvent>(source, kButtonPressed, kLeftButton, CPoint{}),
        newObject<CMouseWheelEvent>(source, 1.0, 0, CPoint{}),
        newObject<CMouseCrossEvent>(source, false),
        newObject<CMouseDragEvent>(source, CPoint{1, 1}, CPoint{2, 2}, kRightButton),
        newObject<CFileDropEvent>(source, CPoint{}),
        newObject<CDragDropTargetEvent>(source, nullptr, CPoint{}, 0),
    };
    // One reference from the local handle and one from each of the eight events makes 9. A larger
    // number would mean that an event takes the source twice and a smaller one that it does not
    // hold it.
    EXPECT_EQ(source->getCount(), 1 + static_cast<int32_t>(std::size(events)));
    for (auto& event : events)
        EXPECT_EQ(event->getSource().get(), static_cast<peru::IBase*>(source.get()));
    // Dropping the events must bring the count back to the local handle alone; otherwise the
    // source would outlive the last line of the test.
    for (auto& event : events)
        event = nullptr;
    EXPECT_EQ(source->getCount(), 1);
    source = nullptr;
    EXPECT_EQ(counts.alive(), 0);
}

TEST(CDragDropTargetEventTest, FollowsTheDragsPointAndEffect) {
    P<CDragDropTargetEvent> event =
        newObject<CDragDropTargetEvent>(nullptr, nullptr, CPoint{1, 2}, 0);
    EXPECT_EQ(event->getDraggedData().get(), nullptr);
    // The same event object is updated in place, and a negative coordinate must be kept as it is.
    event->setPosition(CPoint{30, -4});
    event->setFlags(1);
    EXPECT_EQ(event->getPosition(), (CPoint{30, -4}));
    EXPECT_EQ(event->getFlags(), 1);
}

}  // namespace
