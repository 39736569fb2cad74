// Tests of the production error: the one table of code names, and an error
// without a graph.
#include "mge/moviedisc/error.h"

#include <gtest/gtest.h>

#include "mge/error_codes.h"

namespace {

// Checks that an error hands back its code, name and message, and that the error and the free
// function agree on each name. Codes without a name, such as 7 and -2, give an empty string. The
// second test throws an error built without a graph and reads it through the interface.
TEST(CErrorTest, NamesComeFromOneTable) {
    struct Case {
        int32_t code;
        const char* name;
    };
    const Case cases[] = {
        {-1, "NoError"},
        {0, "CantCreateContext"},
        {1, "CouldNotBuildGraph"},
        {2, "MoviediscDllError"},
        {3, "SlaveError"},
        {4, "UnknownFormat"},
        {5, "KVRGraphError"},
        {7, ""},
        {-2, ""},
    };
    for (const Case& c : cases) {
        mge::moviedisc::CError error(c.code, "message");
        EXPECT_STREQ(c.name, error.getErrorString()) << c.code;
        EXPECT_STREQ(c.name, mge::getErrorName(c.code)) << c.code;
        EXPECT_EQ(c.code, error.getErrorCode());
    }
}

TEST(CErrorTest, ErrorWithoutGraphHasNoXmlAndNoLog) {
    try {
        throw mge::moviedisc::CError(mge::ERROR_UNKNOWN_FORMAT,
                                     "Could not get video codec for format: x");
    } catch (const mge::IError& error) {
        EXPECT_STREQ("UnknownFormat", error.getErrorString());
        EXPECT_STREQ("Could not get video codec for format: x", error.getAdditionalErrorString());
        // EXPECT_STREQ tells null from an empty string, so both getters must return a real, empty
        // text here.
        EXPECT_STREQ("", error.getGraphXml());
        EXPECT_STREQ("", error.getKvrLog());
    }
}

}  // namespace
