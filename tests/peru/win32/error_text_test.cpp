// Texts of error codes and the errors of failed calls.
#include "peru/win32/error_text.h"

#include <cerrno>

#include <gtest/gtest.h>

#include "peru/file_error.h"
#include "peru/uri.h"
#include "peru/win32/utf8_text.h"

namespace peru::win32 {
namespace {

// Feeds errno values to getErrorText and raiseWin32Error and checks the text and the class that
// come out. ENOENT and ENOTDIR arrive as CFileNotFoundError, EACCES as a CError of another class,
// and %ERRORDESC% in a message gives way to the system's text. Expected texts are built with
// getErrorText itself, so they hold in whatever language the system answers.
TEST(ErrorTextTest, DescribesKnownCodesWithoutALineBreak) {
    std::string text = toUTF8Bytes(getErrorText(EACCES));
    EXPECT_FALSE(text.empty());
    EXPECT_NE('\n', text.back());
    // A number that is no error code gives an empty text.
    EXPECT_TRUE(getErrorText(987654)->isEmpty());
}

TEST(ErrorTextTest, NotFoundCodesRaiseTheFileErrorWithTheContextsURI) {
    P<IURI> uri = makeURI(String("file:///srv/missing/file.txt"));
    for (uint32_t code : {uint32_t(ENOENT), uint32_t(ENOTDIR)}) {
        try {
            raiseWin32Error(code, String(), uri.get());
        } catch (const CFileNotFoundError& error) {
            // ASSERT, because the next line uses the URI.
            ASSERT_TRUE(error.getURI()) << code;
            EXPECT_EQ(uri->getDescription(), error.getURI()->getDescription());
            EXPECT_EQ("The file '/srv/missing/file.txt' was not found.",
                      toUTF8Bytes(error.getText()));
        }
    }
    // Without a URI in the context the message is the text.
    try {
        raiseWin32Error(ENOENT, String("Opening failed: %ERRORDESC%"), nullptr);
    } catch (const CFileNotFoundError& error) {
        EXPECT_FALSE(error.getURI());
        EXPECT_EQ("Opening failed: " + toUTF8Bytes(getErrorText(ENOENT)),
                  toUTF8Bytes(error.getText()));
    }
}

TEST(ErrorTextTest, OtherCodesRaiseAnErrorWithTheSystemsText) {
    std::string description = toUTF8Bytes(getErrorText(EACCES));
    try {
        raiseWin32Error(EACCES, String("Cannot write (%ERRORDESC%)."), nullptr);
    } catch (const CFileNotFoundError&) {
        // Handlers are tried in order, so the narrower class stands before CError to be told
        // apart.
        ADD_FAILURE() << "wrong class";
    } catch (const CError& error) {
        EXPECT_EQ("Cannot write (" + description + ").", toUTF8Bytes(error.getText()));
    }
    try {
        // With a null message the system's description alone becomes the text.
        raiseWin32Error(EACCES, String(SNull()), nullptr);
    } catch (const CError& error) {
        EXPECT_EQ(description, toUTF8Bytes(error.getText()));
    }
}

}  // namespace
}  // namespace peru::win32
