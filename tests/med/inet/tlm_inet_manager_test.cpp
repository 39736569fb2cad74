// The internet-services manager against a fake library: the calls at start,
// answer handling, links and their refusal, shut-down and the listener.
#include "med/inet/tlm_inet_manager.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "med/inet/fake_zunet.h"
#include "peru/pathes.h"

namespace tlm_manager2 {
namespace {

using med_test::fakeZunet;

// Drives the manager through a table of fake functions and checks both what reaches the library
// and what the manager makes of the answers. The fixture empties the shared fake state before each
// test, and makeManager builds a manager on the table with a launcher that only notes addresses.
// Constructing the manager already makes library calls, so tests that compare the whole list later
// clear it first. Answers, addresses and texts are set in the fake state just before the manager
// method that reads them.
class CTlmInetManagerTest : public ::testing::Test {
protected:
    // Assigning a new state also drops the Destroy() that the previous test's manager recorded
    // when it went away.
    void SetUp() override { fakeZunet() = med_test::SFakeZunet(); }

    // The caller holds the manager, which must not outlive the fixture because its launcher
    // captures this.
    peru::P<CTlmInetManager> makeManager(bool configureRegistry = true) {
        auto manager = peru::newObject<CTlmInetManager>(
            nullptr, u"Tolmerra Lumivista 3", u"0866", u"3.0.6", u"",
            u"Software\\Tolmerra\\Tolmerra Lumivista 3", u"de-DE", u"/opt/lumivista",
            configureRegistry, table);
        // Replaces the real opening of an address, so no browser starts; returning true reports
        // the launch as successful.
        manager->setLauncherForTesting([this](const std::string& uri) {
            launched.push_back(uri);
            return true;
        });
        return manager;
    }

    const SZunetEntryPoints table = med_test::fakeZunetEntryPoints();
    std::vector<std::string> launched;
};

TEST_F(CTlmInetManagerTest, InitialisesTheLibraryInOrder) {
    peru::P<CTlmInetManager> manager = makeManager();
    // The manager appends its own subkey to the registry path given to the constructor, and both
    // registry calls get the same result.
    const std::string key = "Software\\Tolmerra\\Tolmerra Lumivista 3\\tlm_inet";
    // The comparison covers order and completeness: an extra, missing or moved call at start fails
    // it.
    EXPECT_EQ(fakeZunet().calls,
              (std::vector<std::string>{
                  "Init(2)", "SetBaseFolder(/opt/lumivista)",
                  "SetRegistryKey(" + std::to_string(0x80000002u) + "," + key + ")",
                  "SetUserRegistryKey(" + std::to_string(0x80000001u) + "," + key + ")",
                  "SetProductFile(/opt/lumivista/product.xml)", "SetProductID(0866)",
                  "SetProductName(Tolmerra Lumivista 3)", "SetProductEdition()",
                  "SetProductVersion(3.0.6)", "SetProductLang(de-DE)"}));
    fakeZunet().calls.clear();
    // Dropping the last reference destroys the manager. The exact list shows that this calls
    // Destroy() alone, with no Shutdown unless someone asked for it.
    manager = nullptr;
    EXPECT_EQ(fakeZunet().calls, std::vector<std::string>{"Destroy()"});

    fakeZunet().calls.clear();
    // The returned manager is a temporary that dies at the end of this statement, so its Destroy()
    // is recorded as well: 10 start calls minus 3, plus 1, gives 8.
    makeManager(false);
    EXPECT_EQ(fakeZunet().calls.size(), 8u);  // without the three registry and product calls
}

TEST_F(CTlmInetManagerTest, ShutdownReachesTheLibraryOnce) {
    peru::P<CTlmInetManager> manager = makeManager();
    fakeZunet().calls.clear();
    manager->shutdown(0);
    // The repeated call must stop inside the manager. Destroy() is absent from the list because
    // the manager is still alive when it is compared.
    manager->shutdown(0);
    EXPECT_EQ(fakeZunet().calls, std::vector<std::string>{"Shutdown(0)"});
}

TEST_F(CTlmInetManagerTest, AnswersOneAndSevenAreRefusals) {
    peru::P<CTlmInetManager> manager = makeManager();
    const struct {
        int32_t answer;
        // Being nonzero is not what makes a refusal: 2 and 8 count as done, just like 0, and only
        // the rows with 1 and 7 expect false.
        bool done;
    } cases[] = {{0, true}, {1, false}, {2, true}, {7, false}, {8, true}};
    for (const auto& c : cases) {
        fakeZunet().answer = c.answer;
        EXPECT_EQ(manager->processMenuItem(100), c.done) << c.answer;
        EXPECT_EQ(manager->processInAppMessage(0), c.done) << c.answer;
        EXPECT_EQ(manager->sendProblemReport(), c.done) << c.answer;
    }
}

TEST_F(CTlmInetManagerTest, CanContactSupport) {
    peru::P<CTlmInetManager> manager = makeManager();
    const struct {
        int32_t answer;
        bool result;
        // The result and the out parameter vary separately: 1 gives false but reachable, 8 gives
        // true but not reachable, and 0 gives neither. The mapping differs from the one above,
        // where 0 means done.
        bool reachable;
    } cases[] = {{1, false, true}, {8, true, false}, {0, false, false}};
    for (const auto& c : cases) {
        fakeZunet().answer = c.answer;
        bool reachable = false;
        EXPECT_EQ(manager->canContactSupport(reachable), c.result) << c.answer;
        EXPECT_EQ(reachable, c.reachable) << c.answer;
    }
}

TEST_F(CTlmInetManagerTest, OpensOnlyWebAddresses) {
    peru::P<CTlmInetManager> manager = makeManager();
    fakeZunet().calls.clear();
    fakeZunet().address = "https://example.invalid/support?p=0866";
    EXPECT_TRUE(manager->openLink(8, u"x"));
    // The link number 8 becomes the key "support"; id, version and language come from the
    // constructor, and the last argument is passed through.
    EXPECT_EQ(fakeZunet().calls.back(), "MakeLinkTargetURL(support,0866,3.0.6,,de-DE,x)");
    EXPECT_EQ(launched, std::vector<std::string>{"https://example.invalid/support?p=0866"});

    // Link 11 has an empty key and still opens, since the decision rests on the address returned,
    // which is still the one set above. This makes the second launch.
    EXPECT_TRUE(manager->openLink(11));
    EXPECT_EQ(fakeZunet().calls.back(), "MakeLinkTargetURL(,0866,3.0.6,,de-DE,)");

    // Plain http is refused along with the other schemes, and so is text that is no address at
    // all. hasLink must agree with openLink, so that a link is not offered and then refused.
    for (const char* refused :
         {"http://example.invalid/", "file:///etc/passwd", "javascript:alert(1)", "", "x y:z"}) {
        fakeZunet().address = refused;
        EXPECT_FALSE(manager->openLink(6)) << refused;
        EXPECT_FALSE(manager->hasLink(6)) << refused;
    }
    // Still the two launches from above; none of the refused addresses got as far as the launcher.
    EXPECT_EQ(launched.size(), 2u);
    fakeZunet().address = "https://example.invalid/languages";
    EXPECT_TRUE(manager->hasLink(13));
    EXPECT_EQ(launched.size(), 2u) << "asking opens nothing";
}

TEST_F(CTlmInetManagerTest, TextsAreCopiedAndFreedAndNullReadsEmpty) {
    peru::P<CTlmInetManager> manager = makeManager();
    EXPECT_TRUE(manager->getMenuItemTextById(100) == peru::String(u"Tutorials"));
    // One text was handed out and one freed: the manager copies it into its own string and then
    // returns the library's memory exactly once.
    EXPECT_EQ(fakeZunet().freedTexts, 1);
    // The fake answers null here and for the display version below, and both must read as an empty
    // string.
    EXPECT_TRUE(manager->getMenuItemText(0, 0) == peru::String(u""));
    EXPECT_TRUE(manager->getProductDisplayVersion(u"3.0.6") == peru::String(u""));
    // Unlike the null cases above, the fake now returns an allocated text of length zero.
    fakeZunet().address.clear();
    EXPECT_TRUE(manager->makeLinkTargetUrl(u"support", u"") == peru::String(u""));
}

TEST_F(CTlmInetManagerTest, ProblemReportFilesGoAsLocalPaths) {
    peru::P<CTlmInetManager> manager = makeManager();
    fakeZunet().calls.clear();
    // The manager takes a URI but the library expects a plain path. The space in the folder name
    // shows that the conversion back restores the original characters.
    manager->addProblemReportFile(peru::pathToURI(u"/tmp/a b/med.log").get());
    EXPECT_EQ(fakeZunet().calls, std::vector<std::string>{"ProblemReportAddFile(/tmp/a b/med.log)"});
}

// Counts the close requests passed on, so a test can tell one delivery from none or several.
class CCountingListener : public peru::CObject, public CTlmInetManager::IListener {
public:
    void onCloseApplication() override { ++calls; }
    int calls = 0;
};

TEST_F(CTlmInetManagerTest, CloseRequestsReachTheListener) {
    peru::P<CTlmInetManager> manager = makeManager();
    auto listener = peru::newObject<CCountingListener>();
    manager->setListener(listener.get());
    // Registration is not among the calls checked at start, so it belongs to setting a listener.
    // The assertion stops the test here, as calling a null pointer next would crash.
    ASSERT_TRUE(fakeZunet().callback);
    fakeZunet().callback(fakeZunet().context);
    EXPECT_EQ(listener->calls, 1);
    manager->setListener(nullptr);
    // The callback stays registered and callable after the listener is removed; the manager has to
    // ignore the request, which leaves the count at 1.
    fakeZunet().callback(fakeZunet().context);
    EXPECT_EQ(listener->calls, 1);
}

}  // namespace
}  // namespace tlm_manager2
