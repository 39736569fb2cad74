// The byte layouts worked out by hand for each file type, in one table:
// total sizes, length fields, start addresses and whole entries.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "brm/structs/sample_discs.h"
#include "brm/structs/struct_bytes.h"

namespace {

using namespace brm_test;

peru::P<IndexBdmv> indexWithOneTitle() {
    peru::P<IndexBdmv> index = peru::newObject<IndexBdmv>();
    index->Indexes->FirstPlayback->FirstPlayback_object_type = tot_MovieObject;
    index->Indexes->FirstPlayback->HDMV_Title_playback_type = HDMV_Movie_Title;
    index->Indexes->TopMenu->TopMenu_object_type = tot_MovieObject;
    index->Indexes->titles.push_back(hdmvTitle(1));
    return index;
}

peru::P<BDJO> bdjoWithDefaults() {
    peru::P<BDJO> bdjo = peru::newObject<BDJO>();
    bdjo->TerminalInfoBDJ->initial_HAVI_configuration_id = havi_hd_1920_1080;
    return bdjo;
}

peru::P<ApplicationDescriptor> descriptorWithClass() {
    peru::P<ApplicationDescriptor> descriptor = peru::newObject<ApplicationDescriptor>();
    descriptor->application_binding = ab_bound_to_title;
    descriptor->initial_class_name = "tolmerra.bdj.Master1";  // 20 characters
    return descriptor;
}

struct SGoldenCase {
    const char* what;
    std::function<peru::P<IBlurayStruct>()> make;
    int size;    // -1: not checked
    int offset;  // -1: the expected bytes end the output
    const char* hex;
};

const SGoldenCase kCases[] = {
    {"index: header", indexWithOneTitle, 120, 0, "49 4E 44 58 30 32 30 30 00 00 00 4E 00 00 00 00"},
    {"index: AppInfoBDMV length", indexWithOneTitle, 120, 40, "00 00 00 22"},
    {"index: Indexes length", indexWithOneTitle, 120, 78, "00 00 00 26"},
    {"index: title count and entry", indexWithOneTitle, 120, 106,
     "00 01 40 00 00 00 00 00 00 01 00 00 00 00"},
    {"index: top menu as an interactive movie object", indexWithOneTitle, 120, 94,
     "40 00 00 00 40 00 00 00 00 00 00 00"},
    {"index: BD-J title entry",
     [] {
         peru::P<IndexBdmv> index = menuIndex();
         return peru::P<IBlurayStruct>(index->Indexes->titles[0]);
     },
     12, 0, "80 00 00 00 80 00 30 30 30 30 30 00"},
    {"index: a longer BD-J name gives its first five bytes",
     [] {
         peru::P<IndexBdmv> index = menuIndex();
         index->Indexes->titles[0]->Title_bdjo_file_name = "000012";
         return peru::P<IBlurayStruct>(index->Indexes->titles[0]);
     },
     12, 0, "80 00 00 00 80 00 30 30 30 30 31 00"},
    {"movie objects: one object, two commands",
     [] {
         peru::P<MovieObjectBdmv> file = peru::newObject<MovieObjectBdmv>();
         file->MovieObjects->movie_objects.push_back(
             movieObject(true, {{kJumpTitle, 1, 0}, {kJumpTitle, 2, 0}}));
         return peru::P<IBlurayStruct>(file);
     },
     78, 36, "00 00 00 00 00 00 00 22 00 00 00 00 00 01 80 00 00 02 21 81 00 00"},
    {"movie objects: a fresh command",
     [] { return peru::P<IBlurayStruct>(peru::newObject<NavigationCommand>()); }, 12, 0,
     "FF FF FF FF 00 00 00 00 00 00 00 00"},
    {"movie objects: an object without commands",
     [] { return peru::P<IBlurayStruct>(peru::newObject<MovieObject>()); }, 4, 0, "00 00 00 00"},
    {"BD-J: start addresses", bdjoWithDefaults, 48 + 14 + 6 + 8 + 6 + 4 + 2, 0,
     "42 44 4A 4F 30 32 30 30 00 00 00 30 00 00 00 3E 00 00 00 44 00 00 00 4C 00 00 00 52 "
     "00 00 00 56"},
    {"BD-J: terminal info with configuration 1 and all flags",
     [] {
         peru::P<TerminalInfoBDJ> info = peru::newObject<TerminalInfoBDJ>();
         info->initial_HAVI_configuration_id = havi_hd_1920_1080;
         info->menu_call_mask = info->title_search_mask = true;
         info->mouse_supported = info->mouse_interest = true;
         return peru::P<IBlurayStruct>(info);
     },
     14, 0, "00 00 00 0A 2A 2A 2A 2A 2A 1F 00 00 00 00"},
    {"BD-J: empty app cache",
     [] { return peru::P<IBlurayStruct>(peru::newObject<AppCacheInfo>()); }, 6, 0,
     "00 00 00 02 00 00"},
    {"BD-J: directory paths of odd length",
     [] {
         peru::P<FileAccessInfo> info = peru::newObject<FileAccessInfo>();
         info->directory_paths = "abc";
         return peru::P<IBlurayStruct>(info);
     },
     6, 0, "00 03 61 62 63 00"},
    {"BD-J: key mask of VK_PLAY and VK_PAUSE",
     [] {
         peru::P<KeyInterestTable> keys = peru::newObject<KeyInterestTable>();
         keys->key_mask = 1u << 31 | 1u << 25;
         return peru::P<IBlurayStruct>(keys);
     },
     4, 0, "82 00 00 00"},
    {"BD-J: accessible playlists with access to all",
     [] {
         peru::P<TableOfAccessiblePlayLists> table = peru::newObject<TableOfAccessiblePlayLists>();
         table->access_to_all_flag = true;
         table->playlists = {"00001"};
         return peru::P<IBlurayStruct>(table);
     },
     14, 0, "00 00 00 0A 00 30 00 00 30 30 30 30 31 00"},
    {"AMT: entry start",
     [] {
         peru::P<ApplicationManagementTableEntry> entry =
             peru::newObject<ApplicationManagementTableEntry>();
         entry->application_control_code = acc_autostart;
         entry->application_type = atbdj_application;
         entry->application_id = 0x4000;
         entry->ApplicationDescriptor = descriptorWithClass();
         return peru::P<IBlurayStruct>(entry);
     },
     8 + 48, 0, "01 10 00 00 00 00 40 00 00 00 00 00 00 2A"},
    {"AMT: descriptor with a 20-character class and nothing else", descriptorWithClass, 48, 0,
     "00 00 00 00 00 2A 00 00 00 00 00 00 00 D0 00 00 00 00 00 00 00 00 00 00 14"},
    {"AMT: descriptor without parameters ends with count and padding", descriptorWithClass, 48, -1,
     "00 00"},
    {"AMT: two parameters of four characters",
     [] {
         peru::P<ApplicationDescriptor> descriptor = descriptorWithClass();
         descriptor->parameters = {"abcd", "efgh"};
         return peru::P<IBlurayStruct>(descriptor);
     },
     48 + 10, -1, "02 04 61 62 63 64 04 65 66 67 68 00"},
    {"AMT: profile",
     [] {
         peru::P<ApplicationDescriptorProfile> profile = brm_test::profile(1, 1, 1);
         profile->version_micro = 2;
         return peru::P<IBlurayStruct>(profile);
     },
     6, 0, "00 01 01 01 02 00"},
    {"AMT: name",
     [] {
         peru::P<ApplicationDescriptorName> name = peru::newObject<ApplicationDescriptorName>();
         name->application_name = "Menu";
         return peru::P<IBlurayStruct>(name);
     },
     8, 0, "75 6E 64 04 4D 65 6E 75"},
    {"AMT: a name's length counts its UTF-8 bytes",
     [] {
         peru::P<ApplicationDescriptorName> name = peru::newObject<ApplicationDescriptorName>();
         name->application_name = peru::String::fromUTF8("Men\xC3\xBC", 5);
         return peru::P<IBlurayStruct>(name);
     },
     9, 0, "75 6E 64 05 4D 65 6E C3 BC"},
};

TEST(GoldenBytesTest, LayoutsMatchTheHandWorkedBytes) {
    for (const SGoldenCase& golden : kCases) {
        SCOPED_TRACE(golden.what);
        const std::string bytes = bytesOf(*golden.make());
        const std::string expected = hexBytes(golden.hex);
        if (golden.size >= 0) {
            EXPECT_EQ(size_t(golden.size), bytes.size());
        }
        const size_t offset =
            golden.offset >= 0 ? size_t(golden.offset) : bytes.size() - expected.size();
        ASSERT_LE(offset + expected.size(), bytes.size());
        EXPECT_EQ(expected, bytes.substr(offset, expected.size()));
    }
}

}  // namespace
