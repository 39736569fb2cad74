// The process manager asks its factories in order; the raising form raises
// when none serves the URI.
#include "peru/process_manager.h"

#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "peru/uri.h"
#include "peru/uri_error.h"

namespace peru {
namespace {

/// A process that has ended with a code naming the factory that made it.
class CFakeProcess : public CObject, public virtual IProcess {
public:
    explicit CFakeProcess(int32_t code) : m_code(code) {}
    bool hasExited() override { return true; }
    int32_t getExitCode() override { return m_code; }
    bool setPriority(int32_t) override { return false; }
    int32_t getPriority() override { return 0; }

private:
    int32_t m_code;
};

/// Serves one scheme and notes every request it gets.
class CFakeFactory : public CObject, public virtual IProcessFactory {
public:
    CFakeFactory(const char* scheme, int32_t code, std::vector<int32_t>& asked)
        : m_scheme(scheme), m_code(code), m_asked(asked) {}

    P<IProcess> createProcess(const IURI* executable, const String& arguments,
                              const PFrail<IURI>&, const PFrail<IURI>&, int32_t) override {
        m_asked.push_back(m_code);
        if (!executable->isScheme(m_scheme))
            return nullptr;
        if (arguments == String("fail"))
            throw CError("the start failed");
        return newObject<CFakeProcess>(m_code);
    }
    P<IProcess> createProcessOrRaise(const IURI* executable, const String& arguments,
                                     const PFrail<IURI>& folder, const PFrail<IURI>& extra,
                                     int32_t priority) override {
        return createProcess(executable, arguments, folder, extra, priority);
    }

private:
    String m_scheme;
    int32_t m_code;
    std::vector<int32_t>& m_asked;
};

class CProcessManagerTest : public ::testing::Test {
protected:
    P<IProcess> start(IProcessFactory* factory, const char* uri, const char* arguments = "") {
        return factory->createProcess(makeURI(String(uri)).get(), String(arguments),
                                      PFrail<IURI>(), PFrail<IURI>(), 0);
    }

    std::vector<int32_t> m_asked;
    P<CProcessManager> m_manager = newObject<CProcessManager>();
};

TEST_F(CProcessManagerTest, WithoutFactoriesNothingStarts) {
    P<IURI> uri = makeURI(String("file:///bin/true"));
    EXPECT_FALSE(start(m_manager.get(), "file:///bin/true"));
    try {
        m_manager->createProcessOrRaise(uri.get(), String(), PFrail<IURI>(), PFrail<IURI>(), 0);
        ADD_FAILURE() << "no error";
    } catch (const CURITypeNotSupportedError& error) {
        EXPECT_EQ(String("This type of URI ('file:///bin/true') is not supported."),
                  error.getText());
        EXPECT_EQ(uri->getDescription(), error.getURI()->getDescription());
    }
}

TEST_F(CProcessManagerTest, AsksFactoriesInOrderUntilOneServes) {
    P<CFakeFactory> first = newObject<CFakeFactory>("a", 1, m_asked);
    P<CFakeFactory> second = newObject<CFakeFactory>("b", 2, m_asked);
    P<CFakeFactory> third = newObject<CFakeFactory>("b", 3, m_asked);
    m_manager->addProcessFactory(first.get());
    m_manager->addProcessFactory(second.get());
    m_manager->addProcessFactory(third.get());

    EXPECT_EQ(2, start(m_manager.get(), "b:x")->getExitCode());
    EXPECT_EQ((std::vector<int32_t>{1, 2}), m_asked);
    EXPECT_EQ(1, start(m_manager.get(), "a:x")->getExitCode());

    // A failing start passes to the caller; later factories are not asked.
    m_asked.clear();
    EXPECT_THROW(start(m_manager.get(), "b:x", "fail"), CError);
    EXPECT_EQ((std::vector<int32_t>{1, 2}), m_asked);

    m_manager->removeProcessFactory(second.get());
    EXPECT_EQ(3, start(m_manager.get(), "b:x")->getExitCode());
    m_manager->removeProcessFactory(second.get());  // absent: nothing happens
    EXPECT_FALSE(start(m_manager.get(), "c:x"));
}

TEST_F(CProcessManagerTest, ProcessWideManagerServesFileURIsOnly) {
    P<IURI> registry = makeURI(String("registry:HKEY_CURRENT_USER/x"));
    EXPECT_FALSE(getProcessManager()->createProcess(registry.get(), String(), PFrail<IURI>(),
                                                    PFrail<IURI>(), 0));
    EXPECT_THROW(startProcess(registry.get(), String(), PFrail<IURI>(), PFrail<IURI>(), 0),
                 CURITypeNotSupportedError);
    P<IProcess> process = startProcess(makeURI(String("file:///bin/true")).get(), String(),
                                       PFrail<IURI>(), PFrail<IURI>(), 0);
    ASSERT_TRUE(process);
    for (int i = 0; i < 5000 && !process->hasExited(); ++i)
        usleep(1000);
    EXPECT_EQ(0, process->getExitCode());
}

}  // namespace
}  // namespace peru
