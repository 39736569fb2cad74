// Tests of the stream manager: the order in which it asks its factories, the
// "OrRaise" forms, errors ending the search, and the global manager with the
// disk stream factory.
#include "peru/stream_manager.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "peru/exception.h"
#include "peru/file_error.h"
#include "peru/memory_io_stream.h"
#include "peru/uri.h"
#include "peru/win32/disk_stream_factory.h"
#include "support/temp_folder.h"

namespace peru {
namespace {

// Answers input streams as told and writes its name into a shared log.
class CScriptedFactory : public win32::CDiskStreamFactory {
public:
    enum EAnswer { kNull, kStream, kRaise };
    CScriptedFactory(const char* name, EAnswer answer, std::vector<std::string>& log)
        : m_name(name), m_answer(answer), m_log(log) {}

    P<IInStream> createInStream(const IURI*, int32_t) override {
        m_log.push_back(m_name);
        if (m_answer == kRaise)
            throw CError(String("factory failed"));
        if (m_answer == kNull)
            return nullptr;
        m_made = newObject<CMemoryIOStream>();
        return m_made;
    }
    P<IInStream> m_made;

private:
    std::string m_name;
    EAnswer m_answer;
    std::vector<std::string>& m_log;
};

class CStreamManagerTest : public ::testing::Test {
protected:
    P<CScriptedFactory> factory(const char* name, CScriptedFactory::EAnswer answer) {
        return newObject<CScriptedFactory>(name, answer, m_log);
    }
    P<IURI> m_uri = makeURI(String("memory:x"));
    P<CStreamManager> m_manager = newObject<CStreamManager>();
    std::vector<std::string> m_log;
};

TEST_F(CStreamManagerTest, EmptyManagerAnswersNullOrRaisesNotFound) {
    EXPECT_EQ(nullptr, m_manager->createInStream(m_uri.get(), 1));
    EXPECT_EQ(nullptr, m_manager->createSeekableIOStream(m_uri.get(), 0, 2, false));
    EXPECT_THROW(m_manager->createInStreamOrRaise(m_uri.get(), 1), CFileNotFoundError);
    EXPECT_THROW(m_manager->createOutStreamOrRaise(m_uri.get(), 0, 2, false), CFileNotFoundError);
}

TEST_F(CStreamManagerTest, AsksInOrderOfAddingUntilOneAnswers) {
    P<CScriptedFactory> none = factory("none", CScriptedFactory::kNull);
    P<CScriptedFactory> first = factory("first", CScriptedFactory::kStream);
    P<CScriptedFactory> second = factory("second", CScriptedFactory::kStream);
    m_manager->addStreamFactory(none.get());
    m_manager->addStreamFactory(first.get());
    m_manager->addStreamFactory(second.get());
    P<IInStream> stream = m_manager->createInStreamOrRaise(m_uri.get(), 1);
    EXPECT_EQ(first->m_made.get(), stream.get());
    EXPECT_EQ((std::vector<std::string>{"none", "first"}), m_log);
}

TEST_F(CStreamManagerTest, RaisingFactoryEndsTheSearch) {
    P<CScriptedFactory> raising = factory("raising", CScriptedFactory::kRaise);
    P<CScriptedFactory> later = factory("later", CScriptedFactory::kStream);
    m_manager->addStreamFactory(raising.get());
    m_manager->addStreamFactory(later.get());
    EXPECT_THROW(m_manager->createInStream(m_uri.get(), 1), CError);
    EXPECT_EQ((std::vector<std::string>{"raising"}), m_log);
}

TEST_F(CStreamManagerTest, RemovesOnlyTheFirstEntryOfAFactory) {
    P<CScriptedFactory> twice = factory("twice", CScriptedFactory::kNull);
    P<CScriptedFactory> never = factory("never", CScriptedFactory::kNull);
    m_manager->addStreamFactory(twice.get());
    m_manager->addStreamFactory(twice.get());
    m_manager->removeStreamFactory(never.get());
    m_manager->removeStreamFactory(twice.get());
    m_manager->createInStream(m_uri.get(), 1);
    EXPECT_EQ((std::vector<std::string>{"twice"}), m_log);
}

TEST(CStreamManagerGlobalTest, OpensFilesThroughTheDiskFactory) {
    lumi_test::CTempFolder folder;
    P<IOutStream> out = openOutStream(folder.uri("f").get(), 0, 2, false);
    out->write("abc", 3);
    out->close();
    P<IInStream> in = openInStream(folder.uri("f").get(), 1);
    char bytes[3];
    in->readFully(bytes, 3);
    EXPECT_EQ("abc", std::string(bytes, 3));
    EXPECT_THROW(openInStream(folder.uri("missing").get(), 1), CFileNotFoundError);
    // No factory serves the registry: a missing file, not an unsupported URI.
    EXPECT_THROW(openInStream(makeURI(String("registry:HKEY_CURRENT_USER/x")).get(), 1),
                 CFileNotFoundError);
    EXPECT_EQ(nullptr, getStreamManager()->createInStream(
                           makeURI(String("registry:HKEY_CURRENT_USER/x")).get(), 1));
}

}  // namespace
}  // namespace peru
