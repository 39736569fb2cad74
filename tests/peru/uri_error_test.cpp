// Tests of the URI errors: texts with and without a URI, types, and the URI
// copy that clones share.
#include "peru/uri_error.h"

#include <gtest/gtest.h>

#include "peru/uri.h"
#include "support/string_printer.h"

namespace peru {
namespace {

TEST(CURIErrorTest, ReplacesTheURIPlaceholder) {
    CURI file(String("file:///tmp/a%20b.txt"));
    CURIError withFile("Cannot read %URI% now.", &file);
    EXPECT_EQ(withFile.getText(), String("Cannot read /tmp/a b.txt now."));
    EXPECT_EQ(withFile.getType(), String("Error"));

    // A null URI is allowed: the placeholder turns into a fixed phrase and getURI() answers null.
    CURIError without("Cannot read %URI%.", nullptr);
    EXPECT_EQ(without.getText(), String("Cannot read <uri unknown>."));
    EXPECT_FALSE(without.getURI());

    // A null text wins over a given URI: the result is the general wording, with no path in it.
    CURIError noText(String(SNull()), &file);
    EXPECT_EQ(noText.getText(), String("Unspecified error"));
}

TEST(CURIErrorTest, KeepsAPrivateCopySharedByClones) {
    CURI uri(String("file:///a.txt"));
    CURIError error("x", &uri);
    P<IURI> kept = error.getURI();
    ASSERT_TRUE(kept);
    EXPECT_NE(static_cast<IURI*>(&uri), kept.get());
    // A change to the caller's object after construction must not reach the error; the added query
    // would show up in a shared one.
    uri.setQuery("changed");
    EXPECT_FALSE(kept->hasQuery());

    P<CException> clone = error.clone();
    auto* clonedError = dynamic_cast<CURIError*>(clone.get());
    ASSERT_NE(clonedError, nullptr);
    // The clone keeps the derived type and points at the same URI copy. Its own reference count
    // starts fresh, with this test's pointer as the single holder.
    EXPECT_EQ(clonedError->getURI().get(), kept.get());
    EXPECT_EQ(clone->getText(), String("x"));
    EXPECT_EQ(clone->getReferenceCountForTesting(), 1);
}

TEST(CURITypeNotSupportedErrorTest, NamesTheURIText) {
    CURI uri(String("ftp://h/a%20b"));
    CURITypeNotSupportedError error(&uri);
    // In contrast to the %URI% placeholder, this text quotes the whole URI with its scheme and its
    // escapes.
    EXPECT_EQ(error.getText(), String("This type of URI ('ftp://h/a%20b') is not supported."));
    EXPECT_EQ(error.getType(), String("Error"));
    EXPECT_EQ(CURITypeNotSupportedError(nullptr).getText(),
              String("This type URI is not supported."));
    P<CException> clone = error.clone();
    EXPECT_NE(dynamic_cast<CURITypeNotSupportedError*>(clone.get()), nullptr);
}

TEST(CInvalidVolumeIDErrorTest, NamesTheId) {
    CInvalidVolumeIDError error("osfs:Q:");
    EXPECT_EQ(error.getText(), String("Invalid volume id: osfs:Q:"));
    EXPECT_EQ(error.getType(), String("Invalid Volume ID Error"));
}

}  // namespace
}  // namespace peru
