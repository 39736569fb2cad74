// The service object against a scripted service manager with its own clock.
#include "peru/win32/service.h"

#include <deque>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "peru/win32/utf8_text.h"

namespace peru::win32 {
namespace {

// Lets CService start, stop and wait for services that exist only as scripted entries in a map.
// Each query takes the next state from the service's script, and a start or stop request swaps in
// the script that follows it. Time is simulated: sleeping only advances a counter that the service
// reads back as its clock, so long time-outs pass at once. Requests, sleeps and debug lines are
// recorded in order, and the tests compare them with what the service should have asked for.
class CFakeBackend : public IServiceBackend {
public:
    struct SService {
        // States answered by successive queries; the last one repeats.
        std::deque<uint32_t> states;
        // Reported with every status of this service; the service derives its sleep between two
        // queries from it.
        uint32_t waitHint = 0;
        std::vector<std::string> dependants;
        // When not zero, a start request is refused with this code and the states stay as they
        // are.
        uint32_t startError = 0;
        // States after a start or stop request.
        std::deque<uint32_t> afterStart, afterStop;
    };

    // Only a connection that asks for control can be refused, with code 5. Plain state queries go
    // on working, so a test can block starting and stopping alone.
    uint32_t connect(bool control) override {
        return control && !controlAllowed ? 5u : 0u;
    }
    // A service is known once a test has touched its entry in the map. Other names get 1060.
    uint32_t openService(const String& name, bool) override {
        return services.count(toUTF8Bytes(name)) ? 0u : 1060u;
    }
    // The script must hold at least one state, since front() is read unchecked, and at() throws
    // for an unknown name. With the states {A, B} successive queries answer A, B, B and so on.
    uint32_t queryStatus(const String& name, SServiceStatus& status) override {
        SService& service = services.at(toUTF8Bytes(name));
        status.state = service.states.front();
        status.waitHint = service.waitHint;
        if (service.states.size() > 1)
            service.states.pop_front();
        return 0;
    }
    uint32_t startService(const String& name) override {
        SService& service = services.at(toUTF8Bytes(name));
        // Recorded before the error is looked at, so refused starts appear in calls too.
        calls.push_back("start " + toUTF8Bytes(name));
        if (service.startError)
            return service.startError;
        // The old script is replaced as a whole. A test that starts a service has to fill
        // afterStart, or the next query finds no state.
        service.states = service.afterStart;
        return 0;
    }
    uint32_t stopService(const String& name) override {
        SService& service = services.at(toUTF8Bytes(name));
        calls.push_back("stop " + toUTF8Bytes(name));
        service.states = service.afterStop;
        return 0;
    }
    uint32_t listActiveDependants(const String& name, std::vector<String>& names) override {
        // The names are fixed by the test and listed whatever state the dependants are in.
        for (const std::string& dependant : services.at(toUTF8Bytes(name)).dependants)
            names.push_back(fromUTF8Bytes(dependant));
        return 0;
    }
    void sleep(uint32_t milliseconds) override {
        sleeps.push_back(milliseconds);
        // Moving the clock here is what ends a wait; without it a service that stays pending would
        // be polled for ever.
        now += milliseconds;
    }
    uint64_t ticks() override { return now; }
    void debugOutput(const std::string& line) override { lines.push_back(line); }

    std::map<std::string, SService> services;
    bool controlAllowed = true;
    uint64_t now = 0;
    std::vector<uint32_t> sleeps;
    std::vector<std::string> calls;
    std::vector<std::string> lines;
};

struct SFixture {
    // Shared with the service, so a test can change the script and read the records while the
    // service is in use.
    std::shared_ptr<CFakeBackend> backend = std::make_shared<CFakeBackend>();
    P<CService> service(const char* name) {
        return newObject<CService>(fromUTF8Bytes(name), backend);
    }
};

TEST(CServiceTest, StartsAStoppedServiceAndWaitsForIt) {
    SFixture f;
    f.backend->services["db"].states = {kServiceStopped};
    // Two pending answers make the service poll more than once before it sees the running state,
    // which then repeats for the later checks.
    f.backend->services["db"].afterStart = {kServiceStartPending, kServiceStartPending,
                                            kServiceRunning};
    P<CService> db = f.service("db");
    EXPECT_TRUE(db->Start());
    EXPECT_EQ(std::vector<std::string>{"start db"}, f.backend->calls);
    EXPECT_EQ("CService::Start (db) -> success\n", f.backend->lines.back());
    EXPECT_EQ(1, db->isRunning());
    // 1 means yes and 2 means no; 0 is kept for a state that could not be read, as for the unknown
    // service below.
    EXPECT_EQ(2, db->isStopped());

    // Already running: nothing is asked of the manager.
    f.backend->calls.clear();
    // With control refused, success shows that Start answers from the state alone and never asks
    // for a controlling connection.
    f.backend->controlAllowed = false;
    EXPECT_TRUE(db->Start());
    EXPECT_TRUE(f.backend->calls.empty());
}

TEST(CServiceTest, StartFailuresRecordTheirError) {
    SFixture f;
    // The service is pending before anybody asked for a start, and Start reports that as already
    // running.
    f.backend->services["busy"].states = {kServiceStartPending};
    f.backend->services["bad"].states = {kServiceStopped};
    f.backend->services["bad"].startError = 1058;
    f.backend->services["slow"].states = {kServiceStopped};
    // This script never gets beyond pending, so only the time-out can end the wait.
    f.backend->services["slow"].afterStart = {kServiceStartPending};

    P<CService> busy = f.service("busy");
    EXPECT_FALSE(busy->Start());
    EXPECT_EQ(kErrorServiceAlreadyRunning, busy->getLastError());

    P<CService> bad = f.service("bad");
    EXPECT_FALSE(bad->Start());
    EXPECT_EQ(1058u, bad->getLastError());
    EXPECT_EQ("CService::Start (bad) -> can not start (1058)\n", f.backend->lines.back());

    P<CService> slow = f.service("slow");
    EXPECT_FALSE(slow->Start());
    EXPECT_EQ(kErrorServiceRequestTimeout, slow->getLastError());

    f.backend->controlAllowed = false;
    // The start error is cleared so that the refused connection is the only cause left. The state
    // is still stopped, because the earlier refused start did not replace the script.
    f.backend->services["bad"].startError = 0;
    EXPECT_FALSE(bad->Start());
    EXPECT_EQ(5u, bad->getLastError());
}

TEST(CServiceTest, UnknownServiceAnswersZero) {
    SFixture f;
    P<CService> missing = f.service("missing");
    EXPECT_EQ(0, missing->isRunning());
    EXPECT_EQ(0, missing->isStopped());
    EXPECT_EQ(1060u, missing->getLastError());
    EXPECT_FALSE(missing->Stop());
}

TEST(CServiceTest, StopsTheDependantsFirst) {
    SFixture f;
    f.backend->services["web"].states = {kServiceRunning};
    f.backend->services["web"].dependants = {"cache", "queue"};
    f.backend->services["web"].afterStop = {kServiceStopPending, kServiceStopped};
    for (const char* name : {"cache", "queue"}) {
        f.backend->services[name].states = {kServiceRunning};
        f.backend->services[name].afterStop = {kServiceStopPending, kServiceStopped};
        // A tenth of 200 ms is 20 ms, below the shortest sleep, so these waits use the lower
        // limit.
        f.backend->services[name].waitHint = 200;
    }
    P<CService> web = f.service("web");
    EXPECT_TRUE(web->Stop());
    // The dependants come in listed order and the service itself last; their own stops go through
    // the same backend.
    EXPECT_EQ((std::vector<std::string>{"stop cache", "stop queue", "stop web"}),
              f.backend->calls);
    EXPECT_EQ(1, web->isStopped());

    f.backend->calls.clear();
    EXPECT_TRUE(web->Stop());  // already stopped
    EXPECT_TRUE(f.backend->calls.empty());
}

// Sleeps are a tenth of the wait hint within 1 to 10 s; after the time-out
// the state seen before the last query is the answer.
TEST(CServiceTest, WaitsWithinItsTimeOut) {
    SFixture f;
    f.backend->services["s"].states = {kServiceStartPending, kServiceStartPending,
                                       kServiceStartPending, kServiceStopPending};
    f.backend->services["s"].waitHint = 50000;
    P<CService> s = f.service("s");
    // A tenth of 50000 is 5000 ms. The clock reads 5000, 10000 and 15000 after the three sleeps,
    // and only the last is beyond 12000. The fourth query then sees the stop pending state, but
    // the answer is the start pending state seen before it.
    EXPECT_EQ(kServiceStartPending, s->getState(true, 12000));
    EXPECT_EQ(kErrorServiceRequestTimeout, s->getLastError());
    EXPECT_EQ((std::vector<uint32_t>{5000, 5000, 5000}), f.backend->sleeps);

    // Only the list of sleeps is cleared; the clock stays at 15000, so the next wait must measure
    // from its own beginning.
    f.backend->sleeps.clear();
    f.backend->services["s"].states = {kServiceStartPending};
    f.backend->services["s"].waitHint = 0;
    EXPECT_EQ(kServiceStartPending, s->getState(true, 10));  // 10 ms count as 1000
    // After the first sleep exactly 1000 ms have passed, which is not yet beyond the time-out, so
    // a second sleep follows.
    EXPECT_EQ((std::vector<uint32_t>{1000, 1000}), f.backend->sleeps);
}

TEST(CServiceTest, PlatformHasNoServiceManager) {
    // Without a backend argument the service uses the platform's own, which reports that the call
    // is not implemented.
    P<CService> service = newObject<CService>(fromUTF8Bytes("cron"));
    EXPECT_EQ(0, service->isRunning());
    EXPECT_EQ(kErrorCallNotImplemented, service->getLastError());
    EXPECT_FALSE(service->Start());
    EXPECT_FALSE(service->Stop());
}

}  // namespace
}  // namespace peru::win32
