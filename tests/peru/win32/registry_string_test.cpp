// One text value read from the registry: found, missing at each level, of
// another type, and from a hive that cannot be read.
#include "peru/win32/registry_string.h"

#include <string>

#include <gtest/gtest.h>

#include "peru/win32/utf8_text.h"
#include "support/pinned_environment.h"
#include "support/temp_folder.h"

namespace peru::win32 {
namespace {

// Stores a text, a number and an empty text under one key, then reads them through
// readRegistryString and compares each answer with the stored text or the fallback. The
// environment has to be pinned before the store is created, because the hive is looked up below
// XDG_CONFIG_HOME. The broken-hive step overwrites that same hive file and so has to come last.
TEST(ReadRegistryStringTest, AnswersTheTextOrTheFallback) {
    lumi_test::CTempFolder folder;
    lumi_test::CPinnedEnvironment environment;
    environment.set("XDG_CONFIG_HOME", folder.path());
    const String key(u"Software\\Lumi\\Shell Folders");
    {
        // The inner scope releases the store, so no store of this test is still open when the
        // reads begin.
        P<CRegistryValueStore> store =
            newObject<CRegistryValueStore>(ERegistryBaseKey::currentUser, key, kValueStoreCreate);
        store->setString(u"Personal", u"/home/n\u00e9e/Docs");
        store->setInt(u"Count", 3);
        store->setString(u"Empty", u"");
    }
    const struct {
        const char16_t* key;
        const char16_t* value;
        std::string expected;
    } cases[] = {
        {u"Software\\Lumi\\Shell Folders", u"Personal", "/home/n\u00e9e/Docs"},
        {u"Software\\Lumi\\Shell Folders", u"Empty", ""},          // empty is a value
        {u"Software\\Lumi\\Shell Folders", u"Count", "fallback"},  // not a text
        {u"Software\\Lumi\\Shell Folders", u"Missing", "fallback"},
        {u"Software\\Nobody", u"Personal", "fallback"},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        // The fallback differs from the stored texts, so an empty answer for "Empty" can only be
        // the stored value.
        EXPECT_EQ(cases[i].expected, toUTF8Bytes(readRegistryString(
                                         ERegistryBaseKey::currentUser, String(cases[i].key),
                                         String(cases[i].value), String(u"fallback"))));
    }
    // The key was written below the current user only; mixing up the base keys would answer the
    // stored path here.
    EXPECT_EQ("fallback", toUTF8Bytes(readRegistryString(ERegistryBaseKey::localMachine, key,
                                                         u"Personal", u"fallback")));

    lumi_test::writeBytes(folder.path() + "/lumivista/registry/HKCU.xml", "not xml");
    EXPECT_EQ("fallback", toUTF8Bytes(readRegistryString(ERegistryBaseKey::currentUser, key,
                                                         u"Personal", u"fallback")));
}

}  // namespace
}  // namespace peru::win32
