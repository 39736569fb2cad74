// The forwarder hands an event on once and refuses nested events that share
// its type or id.
#include "graphics/components/editor_event_forwarder.h"

#include <functional>
#include <stdexcept>

#include <gtest/gtest.h>
#include <wx/event.h>

namespace graphics::components {
namespace {

// Checks which events the forwarder passes to a target and when it refuses them. The target counts
// what arrives and can run a callback during delivery, which lets a test send further events while
// the first is still being forwarded.
class CTarget : public wxEvtHandler {
public:
    std::function<void(wxEvent&)> onEvent;
    int received = 0;
    bool ProcessEvent(wxEvent& event) override {
        ++received;
        if (onEvent)
            onEvent(event);
        return true;
    }
};

TEST(CEditorEventForwarderTest, ForwardsTheRegisteredTypesOnly) {
    CEditorEventForwarder forwarder;
    CTarget target;
    wxCommandEvent menu(wxEVT_COMMAND_MENU_SELECTED, 5209);
    EXPECT_TRUE(forwarder.forward(menu, &target, false));
    wxCommandEvent button(wxEVT_COMMAND_BUTTON_CLICKED, 5209);
    EXPECT_FALSE(forwarder.forward(button, &target, false));
    // The last argument lets a type through that is refused without it.
    EXPECT_TRUE(forwarder.forward(button, &target, true));
    EXPECT_FALSE(forwarder.forward(menu, nullptr, false));
    wxCommandEvent idZero(wxEVT_COMMAND_MENU_SELECTED, 0);
    EXPECT_FALSE(forwarder.forward(idZero, &target, false));
    // Only the menu event and the forced button arrived; the refused calls never reached the
    // target.
    EXPECT_EQ(target.received, 2);
}

TEST(CEditorEventForwarderTest, RefusesNestedEventsSharingTypeOrId) {
    CEditorEventForwarder forwarder;
    CTarget target;
    // Each starts as the opposite of the expected result, so a callback that never ran fails the
    // test.
    bool sameType = true, sameId = true, other = false;
    target.onEvent = [&](wxEvent& event) {
        // The key event is delivered to this same callback; its id of 77 ends the recursion here.
        if (event.GetId() != 5209)
            return;
        wxCommandEvent typeTwin(wxEVT_COMMAND_MENU_SELECTED, 5210);
        sameType = forwarder.forward(typeTwin, &target, false);
        wxUpdateUIEvent idTwin(5209);
        sameId = forwarder.forward(idTwin, &target, false);
        wxKeyEvent key(wxEVT_KEY_DOWN);
        // Differs in both type and id from the event under way, so it may pass.
        key.SetId(77);
        other = forwarder.forward(key, &target, false);
    };
    wxCommandEvent menu(wxEVT_COMMAND_MENU_SELECTED, 5209);
    EXPECT_TRUE(forwarder.forward(menu, &target, false));
    EXPECT_FALSE(sameType);
    EXPECT_FALSE(sameId);
    EXPECT_TRUE(other);
}

TEST(CEditorEventForwarderTest, AnExceptionDoesNotLeaveTheForwarderBusy) {
    CEditorEventForwarder forwarder;
    CTarget target;
    target.onEvent = [](wxEvent&) { throw std::runtime_error("handler failed"); };
    wxCommandEvent menu(wxEVT_COMMAND_MENU_SELECTED, 5209);
    EXPECT_THROW(forwarder.forward(menu, &target, false), std::runtime_error);
    target.onEvent = nullptr;
    // Repeats the same type and id, which would be refused if the throw had left them marked as in
    // progress.
    EXPECT_TRUE(forwarder.forward(menu, &target, false));
}

}  // namespace
}  // namespace graphics::components
