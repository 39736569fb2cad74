// The registry store over XML hive files: URIs and base keys, typed values
// that never change type, missing keys, sub-keys, the hive file's mode and
// format, writes shared between processes, and the read-only machine hive.
#include "peru/win32/registry_value_store.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "peru/file_error.h"
#include "peru/memory_block.h"
#include "peru/parse_error.h"
#include "peru/uri.h"
#include "peru/win32/error_text.h"
#include "peru/win32/registry_value_store_factory.h"
#include "peru/win32/utf8_text.h"
#include "support/string_printer.h"
#include "support/temp_folder.h"

namespace peru::win32 {
namespace {

// Drives the registry store through its URI factory and checks both the answers and the XML hive
// file left on disk. The fixture points XDG_CONFIG_HOME at a temporary folder, so the stores a
// test opens on the current user's key share one hive below it. Tests write through one store and
// often read through a second one, which shows that values travel through the hive and not just
// through one object. Some tests also go around the store: they plant files beside the hive,
// overwrite it or fork a second writer. Failures are told apart by exception type or by the system
// error text.
std::vector<String> namesOf(const P<IConstArray>& names) {
    std::vector<String> result;
    // Elements come out as const objects of a base type, so each is cast down to IString and freed
    // of const for the String constructor. The order of the array is kept, which lets a test
    // compare it with the order of writing.
    for (int32_t i = 0; i < names->getCount(); ++i)
        result.push_back(String(const_cast<IString*>(dynamic_cast<const IString*>(names->get(i)))));
    return result;
}

class CRegistryValueStoreTest : public ::testing::Test {
protected:
    // setenv changes the whole process, so the variable has to be set before a test opens its
    // first store.
    void SetUp() override { ASSERT_EQ(0, setenv("XDG_CONFIG_HOME", m_folder.path().c_str(), 1)); }
    void TearDown() override { unsetenv("XDG_CONFIG_HOME"); }

    // The tests pass flags 1 to read and 3 to write and create. The result can be null, for a URI
    // the factory does not serve, so callers check it before use where that matters.
    P<IValueStore> open(const char* uri, int32_t flags) {
        return newObject<CRegistryValueStoreFactory>()->createValueStore(makeURI(String(uri)).get(),
                                                                         flags);
    }

    // Path at which the current user's hive is expected; tests use it to inspect, damage or
    // surround the file.
    std::string hive() const { return m_folder.path() + "/lumivista/registry/HKCU.xml"; }

    lumi_test::CTempFolder m_folder;
};

TEST_F(CRegistryValueStoreTest, ServesRegistryUrisOnBaseKeys) {
    // A foreign scheme is answered with null and not with an exception, unlike an unknown base key
    // within the registry scheme below.
    EXPECT_FALSE(open("file:///tmp/a.xml", 3));
    P<IValueStore> base = open("registry:HKEY_CURRENT_USER", 3);
    ASSERT_TRUE(base);
    base->setInt("top", 7);
    // The second store is an object of its own, opened for reading while the first is still alive,
    // and must already see the 7.
    EXPECT_EQ(7, open("registry:HKEY_CURRENT_USER", 1)->getInt("top", 0, nullptr));

    for (const char* uri : {"registry:hkey_current_user/Software", "registry:HKCU", "registry:"}) {
        try {
            open(uri, 1);
            ADD_FAILURE() << uri;
        } catch (const CError& error) {
            // "registry:" has nine characters, so substr(9) leaves the path, and the cut at the
            // slash leaves the base key. The first URI gives "hkey_current_user", the second
            // "HKCU" and the third an empty name. Base key names are therefore matched by case and
            // in full.
            std::string name = std::string(uri).substr(9);
            name = name.substr(0, name.find('/'));
            EXPECT_EQ(String(("Unknown registry base key: " + name).c_str()), error.getText());
        }
    }
}

TEST_F(CRegistryValueStoreTest, AMissingKeyOpenedForReadingAnswersDefaultsAndRefusesChanges) {
    P<IValueStore> store = open("registry:HKEY_CURRENT_USER/Software/Missing", 1);
    ASSERT_TRUE(store);
    bool found = true;
    EXPECT_EQ(5, store->getInt("a", 5, &found));
    EXPECT_FALSE(found);
    EXPECT_TRUE(namesOf(store->getValueNames()).empty());
    // Asking for write access does not help below a missing key that was opened for reading: the
    // sub-store is null and nothing is created.
    EXPECT_FALSE(store->getSubStore("x", 3));
    try {
        store->setInt("a", 1);
        ADD_FAILURE() << "no error";
    } catch (const CError& error) {
        EXPECT_EQ(getErrorText(EACCES), error.getText());
    }
    // Deleting reports the missing value and not the refused access, so this error differs from
    // the one setInt raises above.
    EXPECT_THROW(store->deleteValue("a"), CFileNotFoundError);
    EXPECT_NO_THROW(store->flush());
    EXPECT_NO_THROW(store->reload());
}

TEST_F(CRegistryValueStoreTest, CreatesAllMissingLevelsInAPrivateValidHive) {
    P<IValueStore> store = open("registry:HKEY_CURRENT_USER/Software/Tolmerra/common/deep", 3);
    store->setString("name", "v");
    EXPECT_TRUE(open("registry:HKEY_CURRENT_USER/Software/Tolmerra", 1)->hasSubStore("common"));
    // Only the next level down is listed: "Tolmerra" appears, but neither "common" nor "deep".
    EXPECT_EQ(std::vector<String>{String("Tolmerra")},
              namesOf(open("registry:HKEY_CURRENT_USER/Software", 1)->getSubStoreNames()));

    struct stat status {};
    ASSERT_EQ(0, stat(hive().c_str(), &status));
    // The mask 0777 drops the file type bits from st_mode, leaving the permissions: the owner
    // alone may read and write the hive, and below, enter its folder.
    EXPECT_EQ(0600u, status.st_mode & 0777);
    ASSERT_EQ(0, stat((m_folder.path() + "/lumivista/registry").c_str(), &status));
    EXPECT_EQ(0700u, status.st_mode & 0777);
    // An independent parser has to accept the file. This needs xmllint on the machine; the single
    // quotes keep a path with blanks in one piece.
    EXPECT_EQ(0, lumi_test::run("xmllint --noout '" + hive() + "'"));
}

TEST_F(CRegistryValueStoreTest, ValuesKeepTheirTypes) {
    P<IValueStore> store = open("registry:HKEY_CURRENT_USER/Software/T", 3);
    store->setBool("flag", true);
    store->setString("empty", "");
    store->setString("text", u"ten chars\u00e9");
    store->setString("blanks", "  a  ");
    // This number does not fit in 32 bits, so a store that cut it to an int would show here.
    store->setInt64("big", INT64_C(-9000000000));
    store->setDouble("d", 0.1234567);
    store->setBinary("four", "abcd", 4);

    bool found = false;
    // A bool can be read as a number, yet not as a text: the next read answers the default and
    // clears found.
    EXPECT_EQ(1, store->getInt("flag", 0, nullptr));
    EXPECT_EQ(String("def"), store->getString("flag", "def", &found));
    EXPECT_FALSE(found);
    // An empty text counts as found, so the default "def" must not replace it.
    EXPECT_EQ(String(""), store->getString("empty", "def", &found));
    EXPECT_TRUE(found);
    EXPECT_EQ(String(u"ten chars\u00e9"), store->getString("text", "", nullptr));
    EXPECT_EQ(String("  a  "), store->getString("blanks", "", nullptr));
    EXPECT_EQ(INT64_C(-9000000000), store->getInt64("big", 0, nullptr));
    EXPECT_EQ(0.1234567, store->getDouble("d", 0, nullptr));  // all eight bytes kept
    EXPECT_EQ(3, store->getInt("four", 3, &found)) << "binary is not a number";
    EXPECT_FALSE(found);
    P<IMemoryBlock> block = store->getBinary("four", nullptr, nullptr);
    ASSERT_TRUE(block);
    EXPECT_EQ("abcd", std::string(reinterpret_cast<char*>(block->getData()), 4));
    try {
        // The ten characters of "text" need more than four bytes, which raises an error. The
        // four-byte binary value above would fit, and is turned down by its type with the default
        // instead.
        store->getInt("text", 0, nullptr);  // larger than the four bytes asked for
        ADD_FAILURE() << "no error";
    } catch (const CError& error) {
        EXPECT_EQ(getErrorText(EOVERFLOW), error.getText());
    }
    // Names come back in the order they were first written, not sorted.
    EXPECT_EQ((std::vector<String>{"flag", "empty", "text", "blanks", "big", "d", "four"}),
              namesOf(store->getValueNames()));
}

TEST_F(CRegistryValueStoreTest, DeletesValuesAndWholeSubtrees) {
    P<IValueStore> store = open("registry:HKEY_CURRENT_USER/Software/T", 3);
    // The backslash separates levels, so this one call creates "a" and "b" inside it.
    store->getSubStore("a\\b", 3)->setInt("x", 1);
    store->setInt("v", 1);
    store->deleteValue("v");
    EXPECT_FALSE(store->hasValue("v"));
    EXPECT_THROW(store->deleteValue("v"), CFileNotFoundError);
    // "a" is deleted together with its child "b", and nobody has to empty it first. The lookup of
    // "a\b" below then answers null.
    store->deleteSubStore("a");
    EXPECT_FALSE(store->hasSubStore("a"));
    EXPECT_FALSE(store->getSubStore("a\\b", 1));
    EXPECT_THROW(store->deleteSubStore("a"), CFileNotFoundError);
}

// Each of two processes writes its own values at the same time; neither
// write is lost, and each sees the other's.
TEST_F(CRegistryValueStoreTest, TwoProcessesShareTheHive) {
    P<IValueStore> store = open("registry:HKEY_CURRENT_USER/Software/Shared", 3);
    pid_t child = fork();
    ASSERT_NE(-1, child);
    if (child == 0) {
        // The child opens a store of its own after the fork and does not use the one it inherited
        // from the parent.
        P<IValueStore> own = open("registry:HKEY_CURRENT_USER/Software/Shared", 3);
        for (int i = 0; i < 40; ++i)
            own->setInt(("child" + std::to_string(i)).c_str(), i);
        // _exit leaves without running destructors or exit handlers, so the child neither tears
        // down its copy of the fixture nor goes on with the remaining tests. Code 0 means the
        // parent's last value was already visible, 3 that it was not there yet.
        _exit(own->getInt("parent39", -1, nullptr) == 39 ? 0 : 3);
    }
    for (int i = 0; i < 40; ++i)
        store->setInt(("parent" + std::to_string(i)).c_str(), i);
    int status = 0;
    // Waiting comes before the reads, because only an ended child has surely finished its 40
    // writes.
    ASSERT_EQ(child, waitpid(child, &status, 0));
    for (int i = 0; i < 40; ++i) {
        EXPECT_EQ(i, store->getInt(("child" + std::to_string(i)).c_str(), -1, nullptr)) << i;
        EXPECT_EQ(i, store->getInt(("parent" + std::to_string(i)).c_str(), -1, nullptr)) << i;
    }
    // The child may finish before the parent's last write: only a broken
    // hive (exit code other than 0 or 3) is a fault.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_TRUE(WEXITSTATUS(status) == 0 || WEXITSTATUS(status) == 3);
}

TEST_F(CRegistryValueStoreTest, TheNextWriterRemovesWhatAKilledWriterLeft) {
    P<IValueStore> store = open("registry:HKEY_CURRENT_USER/Software", 3);
    std::string leftover = hive() + ".Ab12Cd";
    // The leftover is the hive's name with a dot and six more characters, and holds a cut-off
    // document as if its writer had stopped midway.
    lumi_test::writeBytes(leftover, "<registry");
    store->setInt("a", 1);
    EXPECT_EQ(-1, access(leftover.c_str(), F_OK));
    EXPECT_EQ(0, access(hive().c_str(), F_OK));
    // The lock file also starts with the hive's name and a dot, so clean-up by name has to spare
    // it.
    EXPECT_EQ(0, access((hive() + ".lock").c_str(), F_OK));
}

TEST_F(CRegistryValueStoreTest, TheMachineHiveIsReadOnly) {
    for (const char* uri : {"registry:HKEY_LOCAL_MACHINE/SYSTEM/CurrentControlSet/Control/Class/"
                            "{4D36E972-E325-11CE-BFC1-08002BE10318}",
                            "registry:HKEY_USERS/x", "registry:HKEY_CLASSES_ROOT/.txt"}) {
        try {
            open(uri, 3);
            ADD_FAILURE() << uri;
        } catch (const CError& error) {
            EXPECT_EQ(getErrorText(EACCES), error.getText()) << uri;
        }
        // Reading is still allowed on these base keys: the store exists and answers the default 4.
        P<IValueStore> store = open(uri, 1);
        EXPECT_EQ(4, store->getInt("defaultLangID", 4, nullptr));
    }
}

TEST_F(CRegistryValueStoreTest, ABrokenHiveRaisesAParseErrorAndStaysUntouched) {
    open("registry:HKEY_CURRENT_USER/Software", 3);
    // Another document, and one that ends in a cut-off UTF-8 sequence.
    for (const char* bytes : {"<other/>", "<registry>\n<key name=\"Gr\xC3\xBC\xC3"}) {
        lumi_test::writeBytes(hive(), bytes);
        // Both ways of opening have to fail alike. Opening for writing must not treat an
        // unreadable hive as a missing one.
        for (int32_t flags : {1, 3}) {
            try {
                open("registry:HKEY_CURRENT_USER/Software", flags);
                ADD_FAILURE() << "no error for " << bytes;
            } catch (const CParseError& error) {
                EXPECT_TRUE(error.getText()->startsWith("XML Parse Error in file '"))
                    << toUTF8Bytes(error.getText());
            }
        }
        // Compared after both attempts: starting afresh over a broken hive would destroy whatever
        // could still be rescued from it.
        EXPECT_EQ(bytes, lumi_test::readBytes(hive()));
    }
}

}  // namespace
}  // namespace peru::win32
