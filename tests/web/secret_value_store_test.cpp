// web/secret_value_store_test.cpp: the keyring store where no keyring can be
// reached (a session bus address that leads nowhere): reads answer their
// defaults, writes are dropped, and the sign-in state is kept nowhere else.
#include "web/secret_value_store.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "peru/win32/utf8_text.h"
#include "support/temp_folder.h"

namespace {

using peru::String;

TEST(CSecretValueStoreTest, WithoutAKeyringReadsGiveDefaultsAndNothingIsKept) {
    lumi_test::CTempFolder home;
    setenv("HOME", home.path().c_str(), 1);
    setenv("XDG_DATA_HOME", home.path().c_str(), 1);
    setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + home.path() + "/no-bus").c_str(), 1);

    peru::P<oauth2::CSecretValueStore> store =
        peru::newObject<oauth2::CSecretValueStore>(String(u"HKEY_CURRENT_USER/Software/test/key"));
    store->setString(String(u"acctok"), String(u"c2VjcmV0"));
    store->setInt64(String(u"expire"), 42);
    bool found = true;
    EXPECT_EQ("none", peru::win32::toUTF8Bytes(
                          store->getString(String(u"acctok"), String(u"none"), &found)));
    EXPECT_FALSE(found);
    EXPECT_EQ(-1, store->getInt64(String(u"expire"), -1));
    EXPECT_FALSE(store->hasValue(String(u"acctok")));
    EXPECT_EQ(0, store->getValueNames()->getCount());
    EXPECT_TRUE(std::filesystem::is_empty(home.path())) << "state was kept in a file";
}

}  // namespace
