// The XML value store: its file format judged by xmllint and python3's
// ElementTree, key encodings, number texts, nested stores across reloads,
// refused files and keys, and atomic rewrites under a killed writer.
#include "peru/xml_value_store.h"

#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "peru/method_not_implemented_error.h"
#include "peru/object_error.h"
#include "peru/parse_error.h"
#include "peru/uri.h"
#include "peru/win32/utf8_text.h"
#include "peru/xml_value_store_factory.h"
#include "support/string_printer.h"
#include "support/temp_folder.h"

namespace peru {
namespace xml_value_store_test {
namespace {

using lumi_test::readBytes;
using lumi_test::writeBytes;

// Drives a value store through its factory on a file in a temporary folder and checks both sides:
// the bytes on disk and the values read back. A typical test opens the store, changes it and reads
// the file straight away, as a change is written at once without a save call. Changes made to the
// file from outside are seen after reload(). Sub-stores are views onto the same file and survive
// reloads and deletion. Refused input must leave the file as it was.
std::vector<String> namesOf(const P<IConstArray>& names) {
    std::vector<String> result;
    for (int32_t i = 0; i < names->getCount(); ++i)
        result.push_back(String(const_cast<IString*>(dynamic_cast<const IString*>(names->get(i)))));
    return result;
}

class CXmlValueStoreTest : public ::testing::Test {
protected:
    P<IValueStore> open() {
        P<IURI> uri = makeURI(String(("file://" + m_file).c_str()));
        return newObject<CXmlValueStoreFactory>()->createValueStore(uri.get(), 3);
    }

    lumi_test::CTempFolder m_folder;
    // m_folder has to be declared first: members are initialised in declaration order and this
    // path is built from it.
    std::string m_file = m_folder.path() + "/settings.xml";
};

TEST_F(CXmlValueStoreTest, WritesTheFileFormatExactly) {
    P<IValueStore> store = open();
    EXPECT_EQ(-1, access(m_file.c_str(), F_OK)) << "nothing is written before a change";
    store->setInt("count", -12);
    P<IValueStore> sub = store->getSubStore("window", kValueStoreCreate);
    sub->setBool("shown", true);
    sub->getSubStore("pos", kValueStoreCreate)->setDouble("x", 0.1234567);
    // Attributes sit on the element of their own store, each nested store indents by one more tab,
    // and an element without children closes with " />". 0.1234567 is stored as 0.123457, so a
    // double keeps six significant digits.
    EXPECT_EQ("\xEF\xBB\xBF<valuestore count=\"-12\">\n"
              "\t<window shown=\"true\">\n"
              "\t\t<pos x=\"0.123457\" />\n"
              "\t</window>\n"
              "</valuestore>\n",
              readBytes(m_file));
}

TEST_F(CXmlValueStoreTest, OutsideToolsReadWhatItWritesAndItReadsWhatTheyWrite) {
    P<IValueStore> store = open();
    store->setString("text", u"<a & \"b\" 'c' \u00e9\u4e2d>");
    // A blank cannot stand in an XML name, so each of the two in this key becomes __32__, and the
    // script looks the value up under that name. Blanks in the value stay as they are.
    store->setString("two  blanks", "x  y");
    store->getSubStore("sub", kValueStoreCreate)->setInt64("big", INT64_C(-9000000000));
    ASSERT_EQ(0, lumi_test::run("xmllint --noout '" + m_file + "'"));

    // ElementTree reads the values back, then rewrites the file its own way
    // (a declaration, no byte-order mark, another value).
    std::string script =
        "import sys, xml.etree.ElementTree as ET\n"
        "t = ET.parse(sys.argv[1]); r = t.getroot()\n"
        "assert r.tag == 'valuestore', r.tag\n"
        "assert r.get('text') == '<a & \"b\" \\'c\\' \\u00e9\\u4e2d>', r.get('text')\n"
        "assert r.get('two__32____32__blanks') == 'x  y', r.attrib\n"
        "assert r.find('sub').get('big') == '-9000000000'\n"
        "r.find('sub').set('big', '42')\n"
        "t.write(sys.argv[1], encoding='utf-8', xml_declaration=True)\n";
    writeBytes(m_folder.path() + "/check.py", script);
    ASSERT_EQ(0, lumi_test::run("python3 '" + m_folder.path() + "/check.py' '" + m_file + "'"));

    store->reload();
    EXPECT_EQ(INT64_C(42), store->getSubStore("sub", 0)->getInt64("big", 0));
    EXPECT_EQ(String(u"<a & \"b\" 'c' \u00e9\u4e2d>"), store->getString("text", "", nullptr));
    EXPECT_EQ(String("x  y"), store->getString("two  blanks", "", nullptr));
}

TEST_F(CXmlValueStoreTest, EncodesKeysAndDecodesNames) {
    // A character that a name cannot hold becomes its decimal code between double underscores,
    // such as 123 and 125 for the braces. A digit or hyphen cannot start an XML name, so __L__
    // goes in front: "1st try" gives __L__1st__32__try. A key that itself holds __L__ does not
    // survive the round trip.
    struct SCase {
        const char* key;
        const char* written;
        const char* listed;
    } cases[] = {
        {"plain", "plain", "plain"},
        {"1st try", "__L__1st__32__try", "1st try"},
        {"-x", "__L__-x", "-x"},
        {"a__L__b", "a__L__b", "ab"},  // decoding removes every marker
        {"a b c", "a__32__b__32__c", "a b c"},
        {"{0A1B-2C}", "__123__0A1B-2C__125__", "{0A1B-2C}"},
    };
    P<IValueStore> store = open();
    for (const SCase& c : cases)
        store->setString(c.key, "v");
    std::string bytes = readBytes(m_file);
    std::vector<String> names = namesOf(store->getValueNames());
    ASSERT_EQ(std::size(cases), names.size());
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_NE(std::string::npos, bytes.find(std::string(" ") + cases[i].written + "=\"v\""))
            << i;
        EXPECT_EQ(String(cases[i].listed), names[i]) << i;
    }
    store->getSubStore("2 b", kValueStoreCreate);
    EXPECT_EQ(std::vector<String>{String("2 b")}, namesOf(store->getSubStoreNames()));
    EXPECT_NE(std::string::npos, readBytes(m_file).find("<__L__2__32__b />"));
}

TEST_F(CXmlValueStoreTest, RefusesKeysThatCannotBeXmlNames) {
    P<IValueStore> store = open();
    for (const char* key : {"", "a<b", "a/b", "a:b", "a\"b", "tab\there", "x=y"}) {
        EXPECT_THROW(store->setString(key, "v"), CInvalidArgError) << key;
        EXPECT_THROW(store->getSubStore(key, kValueStoreCreate), CInvalidArgError) << key;
    }
    EXPECT_EQ(-1, access(m_file.c_str(), F_OK));
}

TEST_F(CXmlValueStoreTest, ReadsNumbersAndFlagsAsSpecified) {
    P<IValueStore> store = open();
    store->setString("empty", "");
    store->setString("upper", "TRUE");
    store->setString("junk", "12ab");
    store->setDouble("d", 0.1234567);
    bool found = true;
    // An empty text is a present value: it reads as 0 with found set, and the default of 5 serves
    // only for a missing key.
    EXPECT_EQ(0, store->getInt("empty", 5, &found));
    EXPECT_TRUE(found);
    EXPECT_EQ(5, store->getInt("missing", 5, &found));
    EXPECT_FALSE(found);
    EXPECT_EQ(INT64_C(-7), store->getInt64("missing", -7, nullptr));
    // "TRUE" reads as false because flags are compared with case, and the default of true is not
    // used since the key exists.
    EXPECT_FALSE(store->getBool("upper", true, nullptr));
    EXPECT_TRUE(store->getBool("missing", true, nullptr));
    EXPECT_DOUBLE_EQ(0.123457, store->getDouble("d", 0, nullptr));
    // Even a default takes the six-digit route: 0.1234567 comes back as 0.123457, the same as if
    // it had been stored.
    EXPECT_DOUBLE_EQ(0.123457, store->getDouble("missing", 0.1234567, nullptr));
    EXPECT_DOUBLE_EQ(0.0, store->getDouble("empty", 3.5, nullptr));
    EXPECT_THROW(store->getInt("junk", 0, nullptr), CParseError);
    EXPECT_THROW(store->getDouble("junk", 0, nullptr), CParseError);
    EXPECT_THROW(store->setBinary("b", "x", 1), CMethodNotImplementedError);
    EXPECT_THROW(store->getBinary("b", nullptr, nullptr), CMethodNotImplementedError);
}

TEST_F(CXmlValueStoreTest, SubStoresAreMadeOnlyWhenAsked) {
    P<IValueStore> store = open();
    EXPECT_FALSE(store->getSubStore("missing", kValueStoreRead));
    EXPECT_FALSE(store->hasSubStore("missing"));
    EXPECT_EQ(-1, access(m_file.c_str(), F_OK)) << "a missing sub-store changes nothing";
    ASSERT_TRUE(store->getSubStore("made", kValueStoreCreate));
    EXPECT_TRUE(store->hasSubStore("made"));
    EXPECT_NE(std::string::npos, readBytes(m_file).find("<made />"));
    store->deleteSubStore("made");
    EXPECT_EQ("\xEF\xBB\xBF<valuestore />\n", readBytes(m_file));
}

TEST_F(CXmlValueStoreTest, SubStoresStayValidAfterReloadAndDeletion) {
    P<IValueStore> store = open();
    P<IValueStore> sub = store->getSubStore("s", kValueStoreCreate);
    sub->setString("a", "1");
    writeBytes(m_file, "<valuestore><s a=\"2\"/></valuestore>");
    store->reload();
    // sub was obtained before the reload and still finds its element in the newly parsed tree, so
    // it must not rest on a node of the old one.
    EXPECT_EQ(String("2"), sub->getString("a", "", nullptr));

    // Without a byte-order mark the file is still UTF-8.
    writeBytes(m_file, "<valuestore>\r\n<s a=\"\xC3\xA9\"/>\r\n</valuestore>");
    store->reload();
    EXPECT_EQ(String(u"\u00e9"), sub->getString("a", "", nullptr));

    store->deleteSubStore("s");
    // With its element gone the sub-store acts like an empty one and answers the default instead
    // of failing.
    EXPECT_EQ(String("gone"), sub->getString("a", "gone", nullptr));
    sub->setString("b", "3");  // makes the element again
    EXPECT_EQ(String("3"), store->getSubStore("s", 0)->getString("b", "", nullptr));
}

TEST_F(CXmlValueStoreTest, RefusesFilesThatAreNoValueStoresAndLeavesThemAlone) {
    struct SCase {
        const char* bytes;
        // Null where the reported line is left open; otherwise it is the line where the wrong root
        // or the cut-off sequence stands, counted from 1.
        const char* line;
    } cases[] = {
        {"this is not XML", nullptr},
        {"", nullptr},
        {"<valuestore a=\"1\">", nullptr},
        {"\n<settings a=\"1\"/>", "2"},
        // A UTF-8 sequence cut off at the end of the file.
        {"<valuestore>\n<a>gr\xC3", "2"},
        {"\n\n<valuestore a=\"\xE2\x82", "3"},
    };
    for (const SCase& c : cases) {
        writeBytes(m_file, c.bytes);
        try {
            open();
            ADD_FAILURE() << "no error for " << c.bytes;
        } catch (const CParseError& error) {
            std::string text = win32::toUTF8Bytes(error.getText());
            EXPECT_EQ(0u, text.find("XML Parse Error in file 'file://" + m_file + "', line "))
                << text;
            if (c.line) {
                EXPECT_EQ(std::string("line ") + c.line + ".", text.substr(text.rfind("line ")));
            }
        }
        EXPECT_EQ(c.bytes, readBytes(m_file));
    }
}

TEST_F(CXmlValueStoreTest, KeepsTheModeOfAnExistingFile) {
    writeBytes(m_file, "<valuestore/>");
    // An owner-only mode differs from what a newly created file usually gets, so a rewrite that
    // put a fresh file in place without carrying the mode over would be noticed.
    ASSERT_EQ(0, chmod(m_file.c_str(), 0600));
    open()->setInt("a", 1);
    struct stat status {};
    ASSERT_EQ(0, stat(m_file.c_str(), &status));
    EXPECT_EQ(0600u, status.st_mode & 0777);
}

// A writer killed at any moment leaves the old or the new file, never an
// empty or truncated one.
TEST_F(CXmlValueStoreTest, AKilledWriterNeverLeavesABrokenFile) {
    // The first write happens before any fork, so the file exists even when a child is killed
    // before its own first write, and the root has an attribute, which the check for "<valuestore
    // " with a blank depends on.
    open()->setString("seed", "0");
    for (int round = 0; round < 25; ++round) {
        pid_t child = fork();
        ASSERT_NE(-1, child);
        if (child == 0) {
            // The loop below has no exit, so the child does not fall back into the test runner;
            // SIGKILL is what ends it.
            P<IValueStore> store = open();
            // Fifty keys of 20000 characters grow the file to about a megabyte, which makes it
            // likely that a kill lands in the middle of a write.
            std::string filler(20000, 'x');
            for (int i = 0;; ++i)
                store->setString(("k" + std::to_string(i % 50)).c_str(), filler.c_str());
        }
        // The wait runs from 2000 to 11000 microseconds in steps of 1500, so the kills fall at
        // different points of the child's work.
        usleep(2000 + 1500 * (round % 7));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        std::string bytes = readBytes(m_file);
        ASSERT_EQ(0u, bytes.find("\xEF\xBB\xBF<valuestore ")) << round;
        ASSERT_EQ(">\n", bytes.substr(bytes.size() - 2)) << round;
        ASSERT_NO_THROW(open()) << round;
    }
    EXPECT_EQ(0, lumi_test::run("xmllint --noout '" + m_file + "'"));
}

TEST(CXmlValueStoreFactoryTest, ServesOnlyXmlFiles) {
    lumi_test::CTempFolder folder;
    P<CXmlValueStoreFactory> factory = newObject<CXmlValueStoreFactory>();
    // The file extension decides, without regard to case, and the scheme counts too: a file named
    // just "xml" has no extension, and the registry address is turned down although it ends in
    // .xml. Refusal is a null store, not an exception.
    struct SCase {
        std::string uri;
        bool served;
    } cases[] = {
        {"file://" + folder.path() + "/a.xml", true},  {"file://" + folder.path() + "/a.XML", true},
        {"file://" + folder.path() + "/a.txt", false}, {"file://" + folder.path() + "/xml", false},
        {"registry:HKEY_CURRENT_USER/a.xml", false},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(c.served,
                  bool(factory->createValueStore(makeURI(String(c.uri.c_str())).get(), 0)))
            << c.uri;
    EXPECT_FALSE(factory->createValueStore(nullptr, 0));
}

}  // namespace
}  // namespace xml_value_store_test
}  // namespace peru
