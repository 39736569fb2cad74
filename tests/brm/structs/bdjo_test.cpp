// The BD-J object file and its application management table: round trips,
// the header checks, the writers' errors and limits, and the XML dump.
#include "brm/structs/bdjo.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "brm/structs/bluray_struct_exception.h"
#include "brm/structs/sample_discs.h"
#include "brm/structs/struct_bytes.h"
#include "peru/stream_error.h"

namespace {

using namespace brm_test;

// Builds on the plain menu object and fills in the parts where reading, writing and the XML dump
// need something to show: lists with several members, optional texts and set flags. Each call
// makes its own object, so tests can change it freely.
peru::P<BDJO> richBdjo() {
    peru::P<BDJO> bdjo = menuBdjo();
    bdjo->TerminalInfoBDJ->mouse_supported = true;
    bdjo->TableOfAccessiblePlayLists->playlists = {"00000", "00002"};
    bdjo->TableOfAccessiblePlayLists->autostart_first_playlist_flag = true;
    // Sets the top eleven bits, 31 down to 21, which become the eleven key elements expected in
    // the XML test.
    bdjo->KeyInterestTable->key_mask = 0xFFE00000;
    ApplicationDescriptor& descriptor =
        *bdjo->ApplicationManagementTable->entries[0]->ApplicationDescriptor;
    descriptor.descriptor_tag = 0x7E;
    descriptor.visibility = 3;
    peru::P<ApplicationDescriptorName> name = peru::newObject<ApplicationDescriptorName>();
    name->application_language_code = "eng";
    name->application_name = "Menu";
    // The second name keeps its default fields, so a freshly made name has to pass the writer's
    // check of the language code length.
    descriptor.Names = {name, peru::newObject<ApplicationDescriptorName>()};
    descriptor.application_icon_locator = "icon";
    // Appears in the XML as decimal 4660.
    descriptor.application_icon_flags = 0x1234;
    descriptor.classpath_extension = "lib.jar";
    // Lengths 1, 2 and 0: the empty text makes sure a parameter without bytes keeps its place in
    // the list.
    descriptor.parameters = {"a", "bc", ""};
    peru::P<AppCacheInfoEntry> folder = peru::newObject<AppCacheInfoEntry>();
    // Added behind the menu object's own jar entry, so both entry types are present, the folder at
    // index 1.
    folder->entry_type = aci_ref_to_dir;
    folder->ref_to_name = "00001";
    bdjo->AppCacheInfo->entries.push_back(folder);
    return bdjo;
}

// Comparing bytes alone would miss a field that neither the writer nor the reader handles, so the
// second half checks single fields of the rich object after reading.
TEST(BdjoTest, WriteReadWriteGivesTheSameBytes) {
    for (const peru::P<BDJO>& bdjo : {menuBdjo(), richBdjo()}) {
        const std::string bytes = bytesOf(*bdjo);
        peru::P<BDJO> read = peru::newObject<BDJO>();
        // The read must also report the full length, so bytes left over at the end would fail
        // here.
        EXPECT_EQ(int64_t(bytes.size()), readFrom(*read, bytes));
        EXPECT_EQ(bytes, bytesOf(*read));
    }
    peru::P<BDJO> read = peru::newObject<BDJO>();
    readFrom(*read, bytesOf(*richBdjo()));
    const ApplicationManagementTableEntry& entry = *read->ApplicationManagementTable->entries[0];
    EXPECT_EQ(0x7FFF0001u, entry.xlet_organization_id);
    const ApplicationDescriptor& descriptor = *entry.ApplicationDescriptor;
    EXPECT_EQ(0x7E, descriptor.descriptor_tag);
    EXPECT_EQ(3u, descriptor.Profiles.size());
    EXPECT_EQ(1, descriptor.Profiles[1]->version_minor);
    EXPECT_EQ(3, descriptor.visibility);
    // An assertion rather than an expectation, because the next lines index into the list.
    ASSERT_EQ(2u, descriptor.Names.size());
    EXPECT_EQ(peru::String("Menu"), descriptor.Names[0]->application_name);
    EXPECT_EQ(peru::String("tolmerra.bdj.MasterXlet"), descriptor.initial_class_name);
    ASSERT_EQ(3u, descriptor.parameters.size());
    EXPECT_EQ(peru::String("bc"), descriptor.parameters[1]);
    EXPECT_EQ(peru::String("00002"), read->TableOfAccessiblePlayLists->playlists[1]);
    // Index 1 is the folder entry that richBdjo appended after the jar entry.
    EXPECT_EQ(aci_ref_to_dir, read->AppCacheInfo->entries[1]->entry_type);
    EXPECT_EQ(peru::String("."), read->FileAccessInfo->directory_paths);
}

// Spoils reserved bytes in four areas and expects the read to accept them and the next write to
// give the unspoilt bytes. The offsets fit the layout of menuBdjo: terminal info from 48, app
// cache from 62, playlists from 80. A change to that sample moves them.
TEST(BdjoTest, ReservedBitsComeBackAsZeros) {
    const std::string clean = bytesOf(*menuBdjo());
    std::string dirty = clean;
    dirty[32] = dirty[47] = char(0x99);  // reserved header bytes
    // 48 + 13 = 61, the last byte before the app cache block at 62.
    dirty[48 + 13] = 0x42;               // after the terminal info flags
    dirty[62 + 5] = 0x01;                // app cache reserved byte
    // 62 + 6 + 11 = 79: the entry starts 6 bytes into the block, and this is the last byte before
    // the playlists at 80.
    dirty[62 + 6 + 11] = 0x07;           // app cache entry reserved bytes
    // Byte 87, the last one before the application table at 88. 0x3F touches just its low six
    // bits.
    dirty[80 + 7] = 0x3F;                // accessible playlists word below the flags
    peru::P<BDJO> read = peru::newObject<BDJO>();
    readFrom(*read, dirty);
    EXPECT_EQ(clean, bytesOf(*read));
}

TEST(BdjoTest, HeaderChecksGiveTheirMessages) {
    const std::string bytes = bytesOf(*menuBdjo());
    // The first four bytes are the type and the next four the version. The last case consists of
    // four bytes and still expects the type message, so the type must be checked before the
    // version is missed.
    const struct {
        std::string bytes;
        const char* text;
    } cases[] = {
        {"BDJX" + bytes.substr(4), "BDJO: unknown type_indicator"},
        {"BDJO0100" + bytes.substr(8), "BDJO: unknown version_number"},
        {"XDJO", "BDJO: unknown type_indicator"},
    };
    for (const auto& bad : cases) {
        peru::P<BDJO> read = peru::newObject<BDJO>();
        try {
            readFrom(*read, bad.bytes);
            ADD_FAILURE() << bad.text;
        } catch (const CBlurayStructException& error) {
            // The type text is part of what callers see, so it is checked along with the message.
            EXPECT_EQ(peru::String("Struct error"), error.getType());
            EXPECT_STREQ(bad.text, error.what());
        }
    }
    peru::P<BDJO> read = peru::newObject<BDJO>();
    // Two bytes short is a different kind of failure: the stream's end-of-data error, not a
    // structure error.
    EXPECT_THROW(readFrom(*read, bytes.substr(0, bytes.size() - 2)), peru::CEndOfStreamError);
}

// One spoilt byte: its offset in the written menu object, the value put there and the message the
// read must give.
struct SReadError {
    size_t at;
    char value;
    const char* text;
};

TEST(BdjoTest, UnknownCodesFailTheRead) {
    const std::string bytes = bytesOf(*menuBdjo());
    // Block offsets: terminal info 48, app cache 62, playlists 80, AMT 88.
    const size_t descriptor = 88 + 6 + 8;
    // The offsets add up from the block starts. The application table's first entry is at 88 + 6,
    // with its control code there, its type one byte on and its descriptor at 88 + 6 + 8 = 102;
    // the binding byte is then 102 + 31 = 133. Messages are compared exactly, so their spelling
    // here must stay the reader's.
    const SReadError cases[] = {
        {48 + 9, char(0x70), "TeminalInfoBDJ: unknown initial_HAVI_configuration_id"},
        {48 + 9, char(0x00), "TeminalInfoBDJ: unknown initial_HAVI_configuration_id"},
        {62 + 6, 3, "unknown entry type"},
        {88 + 6, 0, "ApplicationManagementTableEntry: unknown application_control_code"},
        {88 + 7, 0x20, "ApplicationManagementTableEntry: unknown application_type"},
        {descriptor + 6 + 4 + 2 + 18 + 1, char(0x80),
         "ApplicationDescriptor: unknown application_binding"},
    };
    for (const SReadError& bad : cases) {
        // Works on a copy, so each case has exactly one wrong byte.
        std::string spoilt = bytes;
        spoilt[bad.at] = bad.value;
        peru::P<BDJO> read = peru::newObject<BDJO>();
        try {
            readFrom(*read, spoilt);
            ADD_FAILURE() << bad.text;
        } catch (const CBlurayStructException& error) {
            EXPECT_STREQ(bad.text, error.what());
        }
    }
}

// One way to make the object unwritable. The change is held in a std::function because some of the
// lambdas capture the descriptor helper, which a plain function pointer couldn't hold.
struct SWriteError {
    const char* what;
    std::function<void(BDJO&)> spoil;
    const char* type;
    const char* text;
};

TEST(BdjoTest, WriterErrorsLeaveOnlyTheTypeAndVersion) {
    // Returns a reference into the object, so the cases can change the descriptor in place. The
    // table's lambdas capture this helper by reference, so it must be declared before the table
    // and outlive it.
    auto descriptorOf = [](BDJO& bdjo) -> ApplicationDescriptor& {
        return *bdjo.ApplicationManagementTable->entries[0]->ApplicationDescriptor;
    };
    // Two kinds of error: an undefined code or wrong text length gives "Struct error", and a count
    // or length one past its field gives "invalid cast". For playlists two checks apply in turn:
    // 65536 fails the 16-bit one, while 2048 passes that and fails the 11-bit one, whose maximum
    // is 2047.
    const SWriteError cases[] = {
        {"configuration", [](BDJO& b) { b.TerminalInfoBDJ->initial_HAVI_configuration_id = -1; },
         "Struct error", "TerminalInfoBDJ: initial_HAVI_configuration_id is undefined"},
        {"font", [](BDJO& b) { b.TerminalInfoBDJ->default_font_file_name = "***"; }, "Struct error",
         "TerminalInfoBDJ default_font_file_name length != 5"},
        {"entry type", [](BDJO& b) { b.AppCacheInfo->entries[0]->entry_type = -1; }, "Struct error",
         "entry_type is undefined"},
        {"jar name", [](BDJO& b) { b.AppCacheInfo->entries[0]->ref_to_name = "000"; },
         "Struct error", "AppCacheInfoEntry ref_to_name length != 5"},
        {"256 cache entries",
         [](BDJO& b) { b.AppCacheInfo->entries.assign(256, b.AppCacheInfo->entries[0]); },
         "invalid cast", "invalid cast from uint32 to uint8"},
        {"playlist name", [](BDJO& b) { b.TableOfAccessiblePlayLists->playlists = {"0000"}; },
         "Struct error", "TableOfAccessiblePlaylists length of entry != 5"},
        {"2048 playlists",
         [](BDJO& b) { b.TableOfAccessiblePlayLists->playlists.assign(2048, "00000"); },
         "invalid cast", "invalid cast from uint32 to uint11"},
        {"65536 playlists",
         [](BDJO& b) { b.TableOfAccessiblePlayLists->playlists.assign(65536, "00000"); },
         "invalid cast", "invalid cast from uint32 to uint16"},
        {"control code",
         [](BDJO& b) { b.ApplicationManagementTable->entries[0]->application_control_code = -1; },
         "Struct error", "ApplicationManagementTableEntry: application_control_code is undefined"},
        {"application type",
         [](BDJO& b) { b.ApplicationManagementTable->entries[0]->application_type = -1; },
         "Struct error", "ApplicationManagementTableEntry: application_type is undefined"},
        {"256 applications",
         [](BDJO& b) {
             auto& entries = b.ApplicationManagementTable->entries;
             entries.assign(256, entries[0]);
         },
         "invalid cast", "invalid cast from uint32 to uint8"},
        {"binding", [&](BDJO& b) { descriptorOf(b).application_binding = -1; }, "Struct error",
         "ApplicationDescriptor: application_binding is undefined"},
        {"16 profiles",
         [&](BDJO& b) { descriptorOf(b).Profiles.assign(16, descriptorOf(b).Profiles[0]); },
         "invalid cast", "invalid cast from uint32 to uint4"},
        {"65536 names",
         [&](BDJO& b) {
             // The new object is made once and shared by all 65536 places, which is enough because
             // the count is what fails.
             descriptorOf(b).Names.assign(65536, peru::newObject<ApplicationDescriptorName>());
         },
         "invalid cast", "invalid cast from uint32 to uint16"},
        {"256 parameters", [&](BDJO& b) { descriptorOf(b).parameters.assign(256, "p"); },
         "invalid cast", "invalid cast from uint32 to uint8"},
        {"parameter of 256 bytes",
         [&](BDJO& b) { descriptorOf(b).parameters = {std::string(256, 'p').c_str()}; },
         "invalid cast", "invalid cast from uint32 to uint8"},
        {"class name of 256 bytes",
         [&](BDJO& b) { descriptorOf(b).initial_class_name = std::string(256, 'c').c_str(); },
         "invalid cast", "invalid cast from uint32 to uint8"},
        {"base directory of 256 bytes",
         [&](BDJO& b) { descriptorOf(b).base_directory = std::string(256, 'b').c_str(); },
         "invalid cast", "invalid cast from uint32 to uint8"},
        {"icon locator of 256 bytes",
         [&](BDJO& b) { descriptorOf(b).application_icon_locator = std::string(256, 'i').c_str(); },
         "invalid cast", "invalid cast from uint32 to uint8"},
        {"class path of 256 bytes",
         [&](BDJO& b) { descriptorOf(b).classpath_extension = std::string(256, 'x').c_str(); },
         "invalid cast", "invalid cast from uint32 to uint8"},
        {"name of 256 bytes",
         [&](BDJO& b) {
             // A single name keeps the count valid, so the length of its text is what fails.
             peru::P<ApplicationDescriptorName> name = peru::newObject<ApplicationDescriptorName>();
             name->application_name = std::string(256, 'n').c_str();
             descriptorOf(b).Names = {name};
         },
         "invalid cast", "invalid cast from uint32 to uint8"},
        {"language code",
         [&](BDJO& b) {
             peru::P<ApplicationDescriptorName> name = peru::newObject<ApplicationDescriptorName>();
             // Two letters where the writer wants exactly three.
             name->application_language_code = "en";
             descriptorOf(b).Names = {name};
         },
         "Struct error", "ApplicationDescriptorName application_language_code length != 3"},
        {"directory paths of 65536 bytes",
         [](BDJO& b) { b.FileAccessInfo->directory_paths = std::string(65536, 'd').c_str(); },
         "invalid cast", "invalid cast from int32 to uint16"},
    };
    for (const SWriteError& bad : cases) {
        // Names the case in any failure reported inside the loop, which the shared expectations
        // below wouldn't show by themselves.
        SCOPED_TRACE(bad.what);
        peru::P<BDJO> bdjo = menuBdjo();
        bad.spoil(*bdjo);
        // A new stream for each case, so the length checked at the end belongs to this write
        // alone.
        peru::P<peru::CMemoryIOStream> out = peru::newObject<peru::CMemoryIOStream>();
        try {
            bdjo->writeBinary(out);
            ADD_FAILURE() << "written";
        } catch (const CBlurayStructException& error) {
            EXPECT_EQ(peru::String(bad.type), error.getType());
            EXPECT_STREQ(bad.text, error.what());
        }
        // Eight bytes are the four of the type and the four of the version. Even an error deep in
        // the descriptor must leave nothing of the body in the stream, so the length is the same
        // for all the cases.
        EXPECT_EQ(8, out->getLength());
    }
}

// The counterpart of the writer errors: the largest values that still fit, such as 15 profiles in
// 4 bits, 255 in a byte, 2047 playlists in 11 bits and 65535 in 16 bits. They are all set in one
// object, so the sizes of the enclosing blocks have to cope with them together.
TEST(BdjoTest, LimitsThemselvesAreWritten) {
    peru::P<BDJO> bdjo = menuBdjo();
    ApplicationDescriptor& descriptor =
        *bdjo->ApplicationManagementTable->entries[0]->ApplicationDescriptor;
    descriptor.Profiles.assign(15, descriptor.Profiles[0]);
    descriptor.parameters.assign(255, std::string(255, 'p').c_str());
    descriptor.initial_class_name = std::string(255, 'c').c_str();
    descriptor.Names.assign(65535, peru::newObject<ApplicationDescriptorName>());
    // The assign above put the same object in every place. The first is replaced before its text
    // is set; otherwise all 65535 names would get the 255-byte text.
    descriptor.Names[0] = peru::newObject<ApplicationDescriptorName>();
    descriptor.Names[0]->application_name = std::string(255, 'n').c_str();
    bdjo->AppCacheInfo->entries.assign(255, bdjo->AppCacheInfo->entries[0]);
    bdjo->TableOfAccessiblePlayLists->playlists.assign(2047, "00000");
    bdjo->FileAccessInfo->directory_paths = std::string(65535, 'd').c_str();
    const std::string bytes = bytesOf(*bdjo);
    peru::P<BDJO> read = peru::newObject<BDJO>();
    EXPECT_EQ(int64_t(bytes.size()), readFrom(*read, bytes));
    EXPECT_EQ(bytes, bytesOf(*read));
    // Checks the count itself, as the highest value of its 11-bit field.
    EXPECT_EQ(2047u, read->TableOfAccessiblePlayLists->playlists.size());
}

// Follows the sections from sibling to sibling without naming them, so their order in the dump is
// tested as well as their content.
TEST(BdjoTest, XmlDumpUsesTheFieldNames) {
    TiXmlDocument document;
    richBdjo()->writeXml(&document);
    TiXmlElement* root = document.FirstChildElement("BDJO");
    // Ends the test if the root is missing, because everything below is reached through it.
    ASSERT_TRUE(root);
    TiXmlElement* info = root->FirstChildElement();
    EXPECT_STREQ("TerminalInfo", info->Value());
    EXPECT_STREQ("*****", info->Attribute("default_font_file_name"));
    // Attributes ending in A carry the readable name of a code, here and for the entry,
    // application and binding types below.
    EXPECT_STREQ("havi_hd_1920_1080", info->Attribute("initial_HAVI_configuration_idA"));
    EXPECT_STREQ("false", info->Attribute("Title_search_mask"));
    EXPECT_STREQ("true", info->Attribute("mouse_supported"));
    TiXmlElement* cache = info->NextSiblingElement();
    EXPECT_STREQ("AppCacheInfo", cache->Value());
    TiXmlElement* jar = cache->FirstChildElement("AppCacheInfoEntry");
    // The first entry is the menu object's jar; the folder added by richBdjo comes after it.
    EXPECT_STREQ("aci_ref_to_jar", jar->Attribute("entry_typeA"));
    EXPECT_STREQ("00000", jar->Attribute("ref_to_name"));
    EXPECT_STREQ("*.*", jar->Attribute("language_code"));
    TiXmlElement* playlists = cache->NextSiblingElement();
    EXPECT_STREQ("TableOfAccessiblePlayLists", playlists->Value());
    EXPECT_STREQ("true", playlists->Attribute("access_to_all_flag"));
    EXPECT_STREQ("true", playlists->Attribute("autostart_first_playlist_flag"));
    // The last of the two playlists set in richBdjo, so the list keeps its order.
    EXPECT_STREQ("00002", playlists->LastChild("PlayList")->ToElement()->Attribute("name"));
    TiXmlElement* table = playlists->NextSiblingElement();
    EXPECT_STREQ("ApplicationManagementTable", table->Value());
    TiXmlElement* entry = table->FirstChildElement("ApplicationManagementTableEntry");
    EXPECT_STREQ("acc_autostart", entry->Attribute("application_control_codeA"));
    EXPECT_STREQ("atbdj_application", entry->Attribute("application_typeA"));
    // Numbers are dumped in decimal: 2147418113 is 0x7FFF0001, the value the round-trip test
    // checks in hexadecimal.
    EXPECT_STREQ("2147418113", entry->Attribute("xlet_organization_id"));
    EXPECT_STREQ("16384", entry->Attribute("application_id"));
    TiXmlElement* descriptor = entry->FirstChildElement("ApplicationDescriptor");
    // 0x7E from richBdjo in decimal.
    EXPECT_STREQ("126", descriptor->Attribute("descriptor_tag"));
    EXPECT_STREQ("ab_bound_to_title", descriptor->Attribute("application_bindingA"));
    EXPECT_STREQ("3", descriptor->Attribute("visibility"));
    EXPECT_STREQ("icon", descriptor->Attribute("application_icon_locator"));
    EXPECT_STREQ("4660", descriptor->Attribute("application_icon_flags"));
    EXPECT_STREQ("00000", descriptor->Attribute("base_directory"));
    EXPECT_STREQ("lib.jar", descriptor->Attribute("classpath_extension"));
    EXPECT_STREQ("tolmerra.bdj.MasterXlet", descriptor->Attribute("initial_class_name"));
    // Asks for the first child without a name, so the profiles must come before the names and the
    // parameters.
    TiXmlElement* profiles = descriptor->FirstChildElement();
    EXPECT_STREQ("Profiles", profiles->Value());
    TiXmlElement* profile = profiles->FirstChildElement("ApplicationDescriptorProfile");
    EXPECT_STREQ("1", profile->Attribute("application_profile"));
    EXPECT_STREQ("1", profile->Attribute("version_major"));
    EXPECT_STREQ("0", profile->Attribute("version_minor"));
    EXPECT_STREQ("0", profile->Attribute("version_micro"));
    TiXmlElement* names = profiles->NextSiblingElement();
    EXPECT_STREQ("Names", names->Value());
    TiXmlElement* name = names->FirstChildElement("ApplicationDescriptorName");
    EXPECT_STREQ("eng", name->Attribute("application_language_code"));
    EXPECT_STREQ("Menu", name->Attribute("application_name"));
    TiXmlElement* parameters = names->NextSiblingElement();
    EXPECT_STREQ("parameters", parameters->Value());
    // The first of the three parameters set in richBdjo.
    EXPECT_STREQ("a", parameters->FirstChildElement("param")->Attribute("value"));
    TiXmlElement* keys = table->NextSiblingElement();
    EXPECT_STREQ("KeyInterestTable", keys->Value());
    // One entry for each set bit of 0xFFE00000, from bit 31 (VK_PLAY) down to bit 21.
    const char* expectedKeys[] = {"VK_PLAY",
                                  "VK_STOP",
                                  "VK_FAST_FWD",
                                  "VK_REWIND",
                                  "VK_TRACK_NEXT",
                                  "VK_TRACK_PREV",
                                  "VK_PAUSE",
                                  "VK_STILL_OFF",
                                  "VK_SECONDARY_AUDIO_ENABLE_DISABLE",
                                  "VK_SECONDARY_VIDEO_ENABLE_DISABLE",
                                  "VK_PG_TESTST_ENABLE_DISABLE"};
    TiXmlElement* key = keys->FirstChildElement("key");
    for (const char* expected : expectedKeys) {
        // Ends the test when there are fewer elements than expected, before the null pointer is
        // used.
        ASSERT_TRUE(key);
        EXPECT_STREQ(expected, key->Attribute("value"));
        key = key->NextSiblingElement("key");
    }
    // After the last expected key nothing may follow, so surplus elements fail too.
    EXPECT_EQ(nullptr, key);
    TiXmlElement* access = keys->NextSiblingElement();
    EXPECT_STREQ("FileAccessInfo", access->Value());
    EXPECT_STREQ(".", access->Attribute("directory_paths"));
}

// Writes the key table alone, without the object around it, so its element is the document's first
// child.
TEST(BdjoTest, KeyElementsFollowBitOrder) {
    peru::P<KeyInterestTable> keys = peru::newObject<KeyInterestTable>();
    // The bits are named out of order on purpose of the check: the output must still run from the
    // highest bit down, VK_PLAY for 31 and then VK_PAUSE for 25.
    keys->key_mask = 1u << 25 | 1u << 31 | 1u << 3;  // bit 3 is reserved: no element
    TiXmlDocument document;
    keys->writeXml(&document);
    TiXmlElement* key = document.FirstChildElement()->FirstChildElement("key");
    EXPECT_STREQ("VK_PLAY", key->Attribute("value"));
    EXPECT_STREQ("VK_PAUSE", key->NextSiblingElement("key")->Attribute("value"));
    // A third element would mean that bit 3 had produced one.
    EXPECT_EQ(nullptr, key->NextSiblingElement("key")->NextSiblingElement("key"));
}

}  // namespace
