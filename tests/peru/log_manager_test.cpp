// Tests of the log manager: levels, which logs receive a message and in which
// order, removal, and the global manager.
#include "peru/log_manager.h"

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "peru/exception.h"
#include "peru/object_error.h"
#include "peru/win32/utf8_text.h"

namespace peru {
namespace log_manager_test {
namespace {

// Writes "name:level:component:text" (or "name:format:...") into a shared list.
class CRecordingLog : public CObject, public virtual ILog {
public:
    CRecordingLog(const char* name, std::vector<std::string>& record)
        : m_name(name), m_record(record) {}
    void setFormat(const String& component, const String& format) override {
        m_record.push_back(m_name + ":format:" + win32::toUTF8Bytes(component) + ":" +
                           win32::toUTF8Bytes(format));
    }
    void setMinimumLevel(int32_t) override {}
    int32_t getMinimumLevel() override { return 0; }
    void log(int32_t level, const String& component, const String& text, int64_t time) override {
        m_record.push_back(m_name + ":" + std::to_string(level) + ":" +
                           win32::toUTF8Bytes(component) + ":" + win32::toUTF8Bytes(text) +
                           (time == -1 ? "" : ":t"));
    }
    void logDebug(const String& c, const String& t) override { log(0, c, t, -1); }
    void logInfo(const String& c, const String& t) override { log(1, c, t, -1); }
    void logWarning(const String& c, const String& t) override { log(2, c, t, -1); }
    void logError(const String& c, const String& t) override { log(3, c, t, -1); }
    void logErrorObject(const String& c, const CException& e) override {
        log(3, c, e.getText(), -1);
    }

private:
    std::string m_name;
    std::vector<std::string>& m_record;
};

class CLogManagerTest : public ::testing::Test {
protected:
    P<CRecordingLog> make(const char* name) { return newObject<CRecordingLog>(name, m_record); }
    std::vector<std::string> take() { return std::exchange(m_record, {}); }

    std::vector<std::string> m_record;
    P<CLogManager> m_manager = newObject<CLogManager>();
};

using Lines = std::vector<std::string>;

TEST_F(CLogManagerTest, FreshManagerDropsDebugUntilTheMinimumIsLowered) {
    P<CRecordingLog> all = make("A");
    m_manager->addLog(String(), all);
    EXPECT_EQ(m_manager->getMinimumLevel(), 1);
    m_manager->logDebug("c", "d");
    m_manager->logInfo("c", "i");
    m_manager->logWarning("c", "w");
    m_manager->logError("c", "e");
    m_manager->log(5, "c", "x", 1234);
    EXPECT_EQ(take(), (Lines{"A:1:c:i", "A:2:c:w", "A:3:c:e", "A:5:c:x:t"}));
    m_manager->setMinimumLevel(0);
    m_manager->logDebug("c", "d");
    EXPECT_EQ(take(), (Lines{"A:0:c:d"}));
}

TEST_F(CLogManagerTest, ComponentLogsComeFirstAndKeepTheirFirstLogFirst) {
    P<CRecordingLog> l1 = make("L1"), l2 = make("L2"), l3 = make("L3");
    P<CRecordingLog> a1 = make("A1"), a2 = make("A2"), other = make("O");
    m_manager->addLog("a", l1);
    m_manager->addLog("a", l2);
    m_manager->addLog("a", l3);
    m_manager->addLog(String(), a1);
    m_manager->addLog(String(SNull()), a2);
    m_manager->addLog("b", other);

    m_manager->logInfo("a", "t");
    EXPECT_EQ(take(), (Lines{"L1:1:a:t", "L3:1:a:t", "L2:1:a:t", "A2:1:a:t", "A1:1:a:t"}));
    // Matching is exact: "A" is another component than "a".
    m_manager->logInfo("A", "t");
    EXPECT_EQ(take(), (Lines{"A2:1:A:t", "A1:1:A:t"}));

    m_manager->setFormat("b", "F");
    EXPECT_EQ(take(), (Lines{"O:format:b:F", "A2:format:b:F", "A1:format:b:F"}));
}

TEST_F(CLogManagerTest, RemovesOneRegistrationAndTheEmptyComponent) {
    P<CRecordingLog> l1 = make("L1"), l2 = make("L2"), a = make("A"), stranger = make("S");
    m_manager->addLog("a", l1);
    m_manager->addLog("a", l2);
    m_manager->addLog("a", l1);  // twice: L1 L1 L2
    m_manager->addLog(String(), a);

    m_manager->removeLog("a", stranger);
    m_manager->removeLog("zz", l1);
    m_manager->removeLog("b", a);  // registered, but for all components
    m_manager->logInfo("a", "t");
    EXPECT_EQ(take(), (Lines{"L1:1:a:t", "L1:1:a:t", "L2:1:a:t", "A:1:a:t"}));

    m_manager->removeLog("a", l1);  // the head: the rest stays reachable
    m_manager->logInfo("a", "t");
    EXPECT_EQ(take(), (Lines{"L1:1:a:t", "L2:1:a:t", "A:1:a:t"}));

    m_manager->removeLog("a", l2);
    m_manager->removeLog("a", l1);
    m_manager->removeLog(String(), a);
    m_manager->logInfo("a", "t");
    EXPECT_TRUE(take().empty());

    // The component can be registered again after its list was emptied.
    m_manager->addLog("a", l2);
    m_manager->logInfo("a", "t");
    EXPECT_EQ(take(), (Lines{"L2:1:a:t"}));
}

TEST_F(CLogManagerTest, ReleasesItsLogsWhenRemovedOrDestroyed) {
    P<CRecordingLog> kept = make("K"), removed = make("R");
    int32_t base = kept->getReferenceCountForTesting();
    m_manager->addLog("a", kept);
    m_manager->addLog(String(), removed);
    EXPECT_EQ(kept->getReferenceCountForTesting(), base + 1);
    m_manager->removeLog(String(), removed);
    EXPECT_EQ(removed->getReferenceCountForTesting(), base);
    m_manager = nullptr;
    EXPECT_EQ(kept->getReferenceCountForTesting(), base);
}

TEST_F(CLogManagerTest, LogsAnErrorsTextAsAnError) {
    P<CRecordingLog> all = make("A");
    m_manager->addLog(String(), all);
    m_manager->logErrorObject("c", CError(String("bad value")));
    Lines lines = take();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("A:3:c:", 0), 0u);
    EXPECT_NE(lines[0].find("bad value"), std::string::npos);
}

TEST_F(CLogManagerTest, RefusesANullLog) {
    EXPECT_THROW(m_manager->addLog("a", nullptr), CInvalidArgError);
}

TEST(CLogManagerGlobalTest, IsOneObject) {
    EXPECT_TRUE(getLogManager());
    EXPECT_EQ(getLogManager().get(), getLogManager().get());
}

TEST(CLogManagerGlobalTest, FreeFunctionsLogErrorsThroughTheGlobalManager) {
    std::vector<std::string> record;
    P<CRecordingLog> log = newObject<CRecordingLog>("G", record);
    getLogManager()->addLog("free", log.get());
    logError(u"free", u"disk full");
    logException(u"free", CException(u"bad pack", String(SNull())));
    getLogManager()->removeLog("free", log.get());
    ASSERT_EQ(record.size(), 2u);
    EXPECT_EQ(record[0], "G:3:free:disk full");
    EXPECT_EQ(record[1].rfind("G:3:free:", 0), 0u);
    EXPECT_NE(record[1].find("bad pack"), std::string::npos);
}

}  // namespace
}  // namespace log_manager_test
}  // namespace peru
