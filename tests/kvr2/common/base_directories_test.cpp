// Tests of the base folders: the system temp folder first, clones kept.
#include "kvr2/common/base_directories.h"

#include <gtest/gtest.h>

#include "peru/i_system.h"
#include "peru/system.h"
#include "peru/uri.h"
#include "support/string_printer.h"

namespace kvr2::common {
namespace {

// Checks that fresh base directories hold the system's temporary folder and no other, and that
// folders can be set and cleared with null. A folder that was set comes back as a different object
// with the same URI, so the caller's own object is not the one handed out.
TEST(CBaseDirectoriesTest, StartsWithTheTempFolderAndKeepsClones) {
    auto folders = peru::newObject<CBaseDirectories>();
    EXPECT_EQ(folders->getTempFolder()->toEscapedString(),
              peru::getSystem()->getTempFolder()->toEscapedString());
    EXPECT_FALSE(folders->getFolder2());
    EXPECT_FALSE(folders->getFolder3());
    peru::P<peru::IURI> folder = peru::makeURI("file:///srv/plugins/");
    folders->setFolder2(folder);
    EXPECT_NE(folders->getFolder2().get(), folder.get());
    EXPECT_EQ(folders->getFolder2()->toEscapedString(), peru::String("file:///srv/plugins/"));
    folders->setTempFolder(nullptr);
    EXPECT_FALSE(folders->getTempFolder());
}

}  // namespace
}  // namespace kvr2::common
