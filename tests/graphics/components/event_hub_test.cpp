// Notification hubs: every observer gets every event, in the order added.
#include "graphics/components/event_hub.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "graphics/components/notify_event.h"

namespace graphics::components {
namespace {

// Checks how events travel through a hub to observers that log their name and the event id of each
// call and keep the payload pointer. An event reaches the hub either through dispatch() or from a
// wx event source the hub was built on. Observers in a test write to one log, so it shows the
// order across them and not just the count.
class CObserver : public wxEvtHandler {
public:
    explicit CObserver(std::vector<std::string>* log, std::string name)
        : m_log(log), m_name(std::move(name)) {}
    void onNotify(CNotifyEvent& event) {
        m_log->push_back(m_name + ":" + std::to_string(event.GetId()));
        payloads.push_back(event.getPayload());
    }
    std::vector<peru::IBase*> payloads;

private:
    std::vector<std::string>* m_log;
    std::string m_name;
};

TEST(CEventHubTest, EveryObserverGetsEveryEventInTheOrderAdded) {
    std::vector<std::string> log;
    CObserver first(&log, "a"), second(&log, "b");
    peru::P<CCustomEventHub> hub = createCustomEventHub();
    EXPECT_EQ(hub->getCurrentId(), -1);
    hub->add(&first, static_cast<NotifyHandler>(&CObserver::onNotify));
    hub->add(&second, static_cast<NotifyHandler>(&CObserver::onNotify));
    auto payload = createCustomEventHub();  // any object will do as payload
    CNotifyEvent control(5211, payload.get());
    hub->dispatch(control);
    // A default event has id 0 and no payload, hence "a:0" and the null pointer at the end.
    CNotifyEvent plain;
    hub->dispatch(plain);
    EXPECT_EQ(log, (std::vector<std::string>{"a:5211", "b:5211", "a:0", "b:0"}));
    EXPECT_EQ(first.payloads.front(), payload.get());
    EXPECT_EQ(first.payloads.back(), nullptr);
}

TEST(CEventHubTest, ARemovedObserverHearsNothingMore) {
    std::vector<std::string> log;
    CObserver first(&log, "a"), second(&log, "b");
    peru::P<CCustomEventHub> hub = createCustomEventHub();
    // first is entered twice; a single remove() has to drop both entries, which leaves 1 and not
    // 2.
    for (CObserver* observer : {&first, &second, &first})
        hub->add(observer, static_cast<NotifyHandler>(&CObserver::onNotify));
    hub->remove(&first);
    EXPECT_EQ(hub->getEntryCount(), 1);
    CNotifyEvent plain;
    hub->dispatch(plain);
    EXPECT_EQ(log, (std::vector<std::string>{"b:0"}));
}

TEST(CEventHubTest, CloneKeepsThePointersButNotTheId) {
    auto payload = createCustomEventHub();
    CNotifyEvent event(7, payload.get());
    // Clone() returns a new object that the caller owns. The copy shares the payload pointer and
    // starts with id 0 in place of 7.
    std::unique_ptr<wxEvent> copy(event.Clone());
    auto* notify = dynamic_cast<CNotifyEvent*>(copy.get());
    ASSERT_NE(notify, nullptr);
    EXPECT_EQ(notify->GetId(), 0);
    EXPECT_EQ(notify->GetEventType(), wxEVT_NULL);
    EXPECT_EQ(notify->getPayload(), payload.get());
}

TEST(CEventHubTest, TakesTheSourcesEventsWhenItHasOne) {
    std::vector<std::string> log;
    CObserver observer(&log, "o");
    wxEvtHandler source;
    auto hub = peru::newObject<CEventHub>(int(wxEVT_COMMAND_BUTTON_CLICKED), &source);
    hub->add(&observer, static_cast<NotifyHandler>(&CObserver::onNotify));
    wxCommandEvent click(wxEVT_COMMAND_BUTTON_CLICKED, 42);
    // dispatch() isn't called: the hub listens on the source and turns the click into a
    // notification with the id 42.
    source.ProcessEvent(click);
    EXPECT_EQ(log, (std::vector<std::string>{"o:42"}));
}

}  // namespace
}  // namespace graphics::components
