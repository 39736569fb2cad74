// The value-store manager asks its factories in order; the process-wide one
// serves "registry" URIs first, then XML files.
#include "peru/value_store_manager.h"

#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>

#include "peru/uri.h"
#include "peru/win32/registry_value_store.h"
#include "peru/xml_value_store.h"
#include "support/temp_folder.h"

namespace peru {
namespace value_store_manager_test {
namespace {

/// Serves one scheme with a store of its own and notes every request.
class CFakeFactory : public CObject, public virtual IValueStoreFactory {
public:
    // The factory keeps a reference to the caller's vector, so that vector must outlive it.
    // Sharing one vector between several factories is what makes their relative order visible.
    CFakeFactory(const char* scheme, int id, std::vector<int>& asked)
        : m_scheme(scheme), m_id(id), m_asked(asked) {}

    P<IValueStore> createValueStore(const IURI* uri, int32_t) override {
        // Noted before the scheme is checked, so a factory that declines still leaves its id in
        // the list.
        m_asked.push_back(m_id);
        if (!uri->isScheme(m_scheme))
            return nullptr;
        // The store gets a fixed URI, not the requested one; the test recognises it by pointer
        // alone.
        m_made = newObject<CXmlValueStore>(*makeURI(String("file:///nowhere/x.xml")));
        return m_made;
    }

    // The store made last, null until a request matches the scheme.
    P<IValueStore> m_made;

private:
    String m_scheme;
    int m_id;
    std::vector<int>& m_asked;
};

TEST(CValueStoreManagerTest, AsksFactoriesInOrderUntilOneServes) {
    std::vector<int> asked;
    P<CValueStoreManager> manager = newObject<CValueStoreManager>();
    P<CFakeFactory> first = newObject<CFakeFactory>("a", 1, asked);
    P<CFakeFactory> second = newObject<CFakeFactory>("b", 2, asked);
    P<CFakeFactory> third = newObject<CFakeFactory>("b", 3, asked);
    manager->addValueStoreFactory(first.get());
    manager->addValueStoreFactory(second.get());
    manager->addValueStoreFactory(third.get());

    // For "b:x" the first factory notes 1 and declines, the second notes 2 and serves. The third
    // would also match, but the search has ended, so 3 is absent.
    P<IValueStore> store = manager->createValueStore(makeURI(String("b:x")).get(), 0);
    EXPECT_EQ(second->m_made.get(), store.get());
    EXPECT_EQ((std::vector<int>{1, 2}), asked);

    asked.clear();
    // When every factory declines, the result is a null store, not an exception.
    EXPECT_FALSE(manager->createValueStore(makeURI(String("c:x")).get(), 0));
    EXPECT_EQ((std::vector<int>{1, 2, 3}), asked);

    asked.clear();
    // Removal closes the gap without reordering the rest: the third factory now serves "b:x",
    // giving 1, 3.
    manager->removeValueStoreFactory(second.get());
    manager->createValueStore(makeURI(String("b:x")).get(), 0);
    EXPECT_EQ((std::vector<int>{1, 3}), asked);
}

TEST(CValueStoreManagerTest, TheSystemsManagerServesRegistryThenXmlFiles) {
    lumi_test::CTempFolder folder;
    ASSERT_EQ(0, setenv("XDG_CONFIG_HOME", folder.path().c_str(), 1));
    P<IValueStoreManager> manager = createValueStoreManager();

    P<IValueStore> registry = manager->createValueStore(
        makeURI(String("registry:HKEY_CURRENT_USER/Software/Tolmerra/common")).get(), 3);
    EXPECT_TRUE(dynamic_cast<win32::CRegistryValueStore*>(registry.get()));

    std::string file = "file://" + folder.path() + "/a.xml";
    P<IValueStore> xml = manager->createValueStore(makeURI(String(file.c_str())).get(), 3);
    EXPECT_TRUE(dynamic_cast<CXmlValueStore*>(xml.get()));

    // Same scheme and folder as the XML request, so only the ending can make the difference.
    // Neither file is ever written here.
    std::string other = "file://" + folder.path() + "/a.ini";
    EXPECT_FALSE(manager->createValueStore(makeURI(String(other.c_str())).get(), 3));
    unsetenv("XDG_CONFIG_HOME");
}

}  // namespace
}  // namespace value_store_manager_test
}  // namespace peru
