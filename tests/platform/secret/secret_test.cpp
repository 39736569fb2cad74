// The credential store over a private gnome-keyring: store, look up,
// enumerate and clear items through the C interface only.
#include "lumi_secret.h"

#include <map>
#include <string>

#include <gtest/gtest.h>

#include "support/keyring_session.h"

namespace {

// Stores, finds, lists and clears items in a keyring and checks both the result codes and the
// secrets that come back. All valid calls share this one schema name, and collect gathers search
// hits into a map so that their order does not matter. The first test skips itself when no keyring
// is available, while the second only passes arguments that must be refused.
const char* const kSchema = "org.lumivista.Test";

using Items = std::map<std::string, std::string>;  // "portal/user" -> secret

// Called once for each item found, with user pointing at the Items map. Attributes are matched by
// name, so their order is free, and a missing one leaves its half of the key empty.
void collect(const lumi_secret_attribute* attributes, int count, const char* secret, void* user) {
    std::string portal, name;
    for (int i = 0; i < count; ++i) {
        if (std::string(attributes[i].name) == "portal")
            portal = attributes[i].value;
        if (std::string(attributes[i].name) == "user")
            name = attributes[i].value;
    }
    (*static_cast<Items*>(user))[portal + "/" + name] = secret;
}

TEST(LumiSecretTest, StoreLookUpSearchAndClear) {
    LUMI_SKIP_WITHOUT_KEYRING();
    const lumi_secret_attribute youtube[] = {{"portal", "youtube"}, {"user", "anna"}};
    const lumi_secret_attribute vimeo[] = {{"portal", "vimeo"}, {"user", "bernd"}};
    // The secret ends in a two-byte UTF-8 character, which must come back unchanged.
    ASSERT_EQ(lumi_secret_store(kSchema, youtube, 2, "YouTube", "s3cret \xC3\xA4"), LUMI_SECRET_OK);
    ASSERT_EQ(lumi_secret_store(kSchema, vimeo, 2, nullptr, "other"), LUMI_SECRET_OK);
    // Storing the same attributes again replaces the secret.
    ASSERT_EQ(lumi_secret_store(kSchema, vimeo, 2, nullptr, "newer"), LUMI_SECRET_OK);

    char* secret = nullptr;
    // Only the first attribute is passed, so a part of the stored attributes is enough to find the
    // item.
    ASSERT_EQ(lumi_secret_lookup(kSchema, youtube, 1, &secret), LUMI_SECRET_OK);
    EXPECT_STREQ(secret, "s3cret \xC3\xA4");
    lumi_secret_free(secret);

    Items items;
    ASSERT_EQ(lumi_secret_search(kSchema, nullptr, 0, &collect, &items), LUMI_SECRET_OK);
    EXPECT_EQ(items, (Items{{"youtube/anna", "s3cret \xC3\xA4"}, {"vimeo/bernd", "newer"}}));

    ASSERT_EQ(lumi_secret_clear(kSchema, vimeo, 1), LUMI_SECRET_OK);
    // The pointer still holds the address freed above, so the null check that follows proves that
    // a failed lookup resets it.
    EXPECT_EQ(lumi_secret_lookup(kSchema, vimeo, 1, &secret), LUMI_SECRET_E_NOT_FOUND);
    EXPECT_EQ(secret, nullptr);
    EXPECT_EQ(lumi_secret_clear(kSchema, youtube, 1), LUMI_SECRET_OK);
}

TEST(LumiSecretTest, RefusesBadArguments) {
    const lumi_secret_attribute unnamed[] = {{"", "x"}};
    char* secret = nullptr;
    EXPECT_EQ(lumi_secret_store(nullptr, nullptr, 0, nullptr, "x"), LUMI_SECRET_E_INVALID_ARG);
    EXPECT_EQ(lumi_secret_store(kSchema, unnamed, 1, nullptr, "x"), LUMI_SECRET_E_INVALID_ARG);
    // A null list is accepted with count 0, as in the search above, but not with a count that
    // promises entries.
    EXPECT_EQ(lumi_secret_lookup(kSchema, nullptr, 9, &secret), LUMI_SECRET_E_INVALID_ARG);
    EXPECT_STREQ(lumi_secret_strerror(LUMI_SECRET_E_NOT_FOUND), "no such item in the keyring");
}

}  // namespace
