// The window-system base: the factory registry by exact key, the worker
// tick, and workers that wait for threads using the registry.
#include "peru/gui/window_system_base.h"

#include <chrono>
#include <functional>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "peru/gui/core_window_factory_keys.h"
#include "peru/localize.h"
#include "peru/no_such_object_error.h"
#include "support/string_printer.h"

namespace {

using peru::IBase;
using peru::newObject;
using peru::P;
using peru::String;
using peru::gui::CWindowSystemBase;

// Tests the two halves of CWindowSystemBase: a registry that keeps factories in order under exact
// string keys, and a worker manager that derives a tick from its workers' intervals and runs them.
// The factories are bare objects told apart by address, and their reference counts show whether
// the registry holds them. CStepWorker serves the tick tests with its interval and the run tests
// with its step. The last test joins both halves: a worker waits inside doWork() for another
// thread that registers a factory.
class CFactory : public peru::CObject {};

/// A worker with a fixed interval that runs a given step.
class CStepWorker : public peru::CObject, public virtual peru::IWorker {
public:
    CStepWorker(int32_t interval, std::function<void()> step)
        : m_interval(interval), m_step(std::move(step)) {}

    void doWork() override { m_step(); }
    int64_t getLastWorkTime() override { return 0; }
    int32_t getWorkInterval() override { return m_interval; }
    void addManager(peru::IWorkerManager*) override {}
    void removeManager(peru::IWorkerManager*) override {}

private:
    int32_t m_interval;
    std::function<void()> m_step;
};

// Collects the factories in the order of the enumeration. The pointers are raw and each reference
// is dropped at once, so they are good only while the registry or the caller still holds the
// objects.
std::vector<IBase*> factoriesOf(CWindowSystemBase& system, const String& key) {
    std::vector<IBase*> all;
    P<peru::IEnum> factories = system.getCoreWindowFactories(key);
    while (factories->hasNext()) {
        P<IBase> factory;
        factories->next(factory);
        all.push_back(factory.get());
    }
    return all;
}

TEST(CWindowSystemBaseTest, TheFirstRegisteredFactoryOfAKeyAnswers) {
    P<CWindowSystemBase> system = newObject<CWindowSystemBase>();
    P<CFactory> first = newObject<CFactory>();
    P<CFactory> second = newObject<CFactory>();
    const String key(peru::gui::kCoreFrameWindowFactory);
    system->registerCoreWindowFactory(key, first);
    system->registerCoreWindowFactory(key, second);
    // One reference is the test's own and the other belongs to the registry.
    EXPECT_EQ(first->getReferenceCountForTesting(), 2);

    EXPECT_EQ(system->getCoreWindowFactory(key).get(), first.get());
    EXPECT_EQ(system->findCoreWindowFactory(key).get(), first.get());
    EXPECT_EQ(factoriesOf(*system, key), (std::vector<IBase*>{first.get(), second.get()}));

    EXPECT_TRUE(system->unregisterCoreWindowFactory(key, first));
    // The entry is already gone, so a second removal reports false. The next line does the same
    // for a factory that is registered, but under another key.
    EXPECT_FALSE(system->unregisterCoreWindowFactory(key, first));
    EXPECT_FALSE(system->unregisterCoreWindowFactory(u"peru.gui.CoreButtonFactory", second));
    // With the first factory gone, the next one in order of registration answers for the key.
    EXPECT_EQ(system->getCoreWindowFactory(key).get(), second.get());
    EXPECT_EQ(system->findCoreWindowFactory(key).get(), second.get());
    EXPECT_EQ(first->getReferenceCountForTesting(), 1);

    // Destroying the system releases the factories still registered, which leaves only the test's
    // own reference.
    system = nullptr;
    EXPECT_EQ(second->getReferenceCountForTesting(), 1);
}

TEST(CWindowSystemBaseTest, KeysThatHoldNothingAreNamedInTheError) {
    P<CWindowSystemBase> system = newObject<CWindowSystemBase>();
    system->registerCoreWindowFactory(u"peru.gui.CoreButtonFactory", newObject<CFactory>());
    // Near misses of the registered key, such as other letter case, a trailing space or a mere
    // prefix, and a null string. None may match, as keys are compared exactly.
    const String missing[] = {u"peru.gui.corebuttonfactory", u"peru.gui.CoreButtonFactory ",
                              u"peru.gui.Core", u"", String(peru::SNull())};
    for (const String& key : missing) {
        SCOPED_TRACE(peru::utf8Of(key));
        try {
            // The three lookups differ on a key without factories: this one throws,
            // findCoreWindowFactory() gives null, and the enumeration is empty.
            system->getCoreWindowFactory(key);
            ADD_FAILURE() << "no error";
        } catch (const peru::CNoSuchObjectError& error) {
            EXPECT_EQ(error.getText(),
                      String(u"No core window factory of type ") + key + String(u" was found."));
        }
        EXPECT_EQ(system->findCoreWindowFactory(key).get(), nullptr);
        EXPECT_TRUE(factoriesOf(*system, key).empty());
    }
    EXPECT_FALSE(system->unregisterCoreWindowFactory(String(peru::SNull()), nullptr));
    // The failed lookups and the failed removal must leave the existing entry in place.
    EXPECT_NE(system->findCoreWindowFactory(u"peru.gui.CoreButtonFactory").get(), nullptr);
}

TEST(CWindowSystemBaseTest, TheErrorTextIsLocalised) {
    const peru::P<peru::IStringLocalizer>& texts = peru::getStringLocalizer();
    // The text replaces the built-in English one, and the key asked for takes the place of %TYPE%.
    texts->setText(u"peru.gui.CWindowSystemBase.noCoreWindowFactoryOfThisType",
                   u"Keine Fabrik für %TYPE%.");
    P<CWindowSystemBase> system = newObject<CWindowSystemBase>();
    try {
        system->getCoreWindowFactory(u"x.y");
        ADD_FAILURE() << "no error";
    } catch (const peru::CNoSuchObjectError& error) {
        EXPECT_EQ(error.getText(), String(u"Keine Fabrik für x.y."));
    }
    // The localizer is shared by the whole program, so the German text would otherwise reach later
    // tests that expect the English one.
    texts->clear();
}

TEST(CWindowSystemBaseTest, TickIsTheCommonDivisorOfTheWorkersIntervals) {
    const struct {
        std::vector<int32_t> intervals;
        int32_t tick;
    } cases[] = {{{}, 0}, {{30, 45}, 15}, {{0, 40}, 40}, {{0}, 0}, {{7, 5}, 1}};
    for (const auto& c : cases) {
        P<CWindowSystemBase> system = newObject<CWindowSystemBase>();
        std::vector<P<CStepWorker>> workers;
        for (int32_t interval : c.intervals) {
            workers.push_back(newObject<CStepWorker>(interval, [] {}));
            system->addWorker(workers.back());
        }
        EXPECT_EQ(system->getWorkInterval(), c.tick) << c.intervals.size() << " workers";
        // The vector is declared after the system and is released first, so the workers are taken
        // out here. With the last one gone the tick must be back at 0.
        for (auto& worker : workers)
            system->removeWorker(worker);
        EXPECT_EQ(system->getWorkInterval(), 0);
    }
}

TEST(CWindowSystemBaseTest, RunsTheWorkersLastAttachedFirst) {
    P<CWindowSystemBase> system = newObject<CWindowSystemBase>();
    std::vector<std::string> ran;
    system->addOwnedWorker(newObject<CStepWorker>(10, [&] { ran.push_back("first"); }));
    system->addOwnedWorker(newObject<CStepWorker>(20, [&] { ran.push_back("second"); }));
    // A single call runs both workers although their intervals differ, 10 and 20, and starts with
    // the one added last.
    system->doWork();
    EXPECT_EQ(ran, (std::vector<std::string>{"second", "first"}));
    EXPECT_GT(system->getLastWorkTime(), 0);
}

TEST(CWindowSystemBaseTest, AWorkerMayWaitForAThreadThatRegistersAFactory) {
    P<CWindowSystemBase> system = newObject<CWindowSystemBase>();
    P<CFactory> factory = newObject<CFactory>();
    bool finished = false;
    // If doWork() ran its workers while holding a lock that registration needs, the other thread
    // would wait for doWork() and doWork() for the other thread.
    system->addOwnedWorker(newObject<CStepWorker>(20, [&] {
        // The future of a packaged task does not block when it is destroyed, so the test can give
        // up after the time limit instead of hanging.
        std::packaged_task<void()> registering([&] {
            system->registerCoreWindowFactory(u"peru.gui.CoreCanvasWindowFactory", factory);
        });
        std::future<void> done = registering.get_future();
        std::thread other(std::move(registering));
        finished = done.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
        if (finished) {
            other.join();
        } else {
            other.detach();  // stays blocked: the run is lost anyway
        }
    }));
    system->doWork();
    // The step runs on this thread inside doWork(), so the flag can be read here without a lock.
    ASSERT_TRUE(finished) << "the worker's thread could not reach the registry";
    EXPECT_EQ(system->findCoreWindowFactory(u"peru.gui.CoreCanvasWindowFactory").get(),
              static_cast<IBase*>(factory.get()));
}

}  // namespace
