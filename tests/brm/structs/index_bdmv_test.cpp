// The index file: round trips, what reading forgives and forgets, the
// writers' errors and the XML dump.
#include "brm/structs/index_bdmv.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "brm/structs/bluray_struct_exception.h"
#include "brm/structs/sample_discs.h"
#include "brm/structs/struct_bytes.h"
#include "peru/stream_error.h"

namespace index_bdmv_test {
namespace {

using namespace brm_test;

// Comparing the bytes of two writes shows any field that the reader drops or misplaces, as long as
// its value differs from what a fresh object would write. The samples cover BD-J and HDMV titles
// side by side, a single title and a longer list.
TEST(IndexBdmvTest, WriteReadWriteGivesTheSameBytes) {
    for (const peru::P<IndexBdmv>& index : {menuIndex(), noMenuIndex(1), noMenuIndex(5)}) {
        const std::string bytes = bytesOf(*index);
        peru::P<IndexBdmv> read = peru::newObject<IndexBdmv>();
        // The return value is the number of bytes consumed, so this checks that reading went on to
        // the last byte, which equal output alone would not show.
        EXPECT_EQ(int64_t(bytes.size()), readFrom(*read, bytes));
        EXPECT_EQ(bytes, bytesOf(*read));
    }
}

// A round trip also passes when reader and writer mix up two fields in the same way, so named
// values are checked here. The first title is the BD-J one and carries a file name; the third is
// HDMV and refers to movie object 3.
TEST(IndexBdmvTest, ReadsTheFieldsBack) {
    peru::P<IndexBdmv> read = peru::newObject<IndexBdmv>();
    readFrom(*read, bytesOf(*menuIndex()));
    const Indexes& indexes = *read->Indexes;
    EXPECT_EQ(tot_MovieObject, indexes.FirstPlayback->FirstPlayback_object_type);
    EXPECT_EQ(HDMV_Movie_Title, indexes.FirstPlayback->HDMV_Title_playback_type);
    EXPECT_EQ(1, indexes.TopMenu->TopMenu_mobj_id_ref);
    ASSERT_EQ(3u, indexes.titles.size());
    EXPECT_EQ(tot_BDJObject, indexes.titles[0]->Title_object_type);
    EXPECT_EQ(BDJ_Movie_Title, indexes.titles[0]->BDJ_Title_playback_type);
    EXPECT_EQ(peru::String("00000"), indexes.titles[0]->Title_bdjo_file_name);
    EXPECT_EQ(tat_TitleSearchPermitted, indexes.titles[0]->Title_access_type);
    EXPECT_EQ(3, indexes.titles[2]->Title_mobj_id_ref);
}

TEST(IndexBdmvTest, ReservedBitsAndBytesComeBackAsZeros) {
    const std::string clean = bytesOf(*menuIndex());
    std::string dirty = clean;
    // The header ends at byte 39, the AppInfoBDMV length fills 40 to 43 and its body 44 to 77. The
    // offsets are the two ends of each reserved stretch.
    for (size_t at : {16u, 39u, 44u, 77u})  // header and AppInfoBDMV reserved bytes
        dirty[at] = char(0xA5);
    // 78 is the start of Indexes, 4 its length field, 24 the first playback and top menu entries
    // at 12 bytes each, and 2 the title count. The first title therefore starts at byte 108 and
    // the second at 120; a change to any entry size shifts all the offsets built on this.
    const size_t firstTitle = 78 + 4 + 24 + 2;
    dirty[firstTitle + 3] = 0x0F;        // word 1 below the access type
    dirty[firstTitle + 5] = char(0xFF);  // playback word below the type
    dirty[firstTitle + 11] = 0x33;       // byte after the BD-J name
    dirty[firstTitle + 12 + 8] = 0x44;   // the 4 bytes after the HDMV reference
    // This is byte 98. 0x11 clears the top two bits, which hold the playback type, and sets lower
    // ones. The clean bytes must come back all the same, so the writer cannot be taking the top
    // menu's playback type from what was read.
    dirty[78 + 4 + 12 + 4] = 0x11;       // the top menu's playback word
    peru::P<IndexBdmv> read = peru::newObject<IndexBdmv>();
    readFrom(*read, dirty);
    EXPECT_EQ(clean, bytesOf(*read));
}

TEST(IndexBdmvTest, UnknownCodesReadAsUndefined) {
    // Object-type bits 00 and 11: only word 1 is consumed.
    for (const char* word : {"00 00 00 00", "C0 00 00 00"}) {
        peru::P<Title> title = peru::newObject<Title>();
        // An unknown object type gives no layout for the rest of the entry, so the reader stops
        // after 4 bytes and leaves the eight filler bytes in the stream.
        EXPECT_EQ(4, readFrom(*title, hexBytes(word) + std::string(8, 'x')));
        EXPECT_EQ(-1, title->Title_object_type);
        EXPECT_EQ(tat_TitleSearchPermitted, title->Title_access_type);
    }
    // Access-type bits 01 read as undefined and cannot be written back.
    peru::P<Title> title = peru::newObject<Title>();
    // 0x50 is 0101 0000: the top two bits, 01, select a movie object and the next two, also 01,
    // are the access type. Then 40 00 holds playback type 1, 00 02 the object reference, and the
    // last four bytes are reserved.
    readFrom(*title, hexBytes("50 00 00 00 40 00 00 02 00 00 00 00"));
    EXPECT_EQ(-1, title->Title_access_type);
    EXPECT_EQ(HDMV_Interactive_Title, title->HDMV_Title_playback_type);
    EXPECT_EQ(2, title->Title_mobj_id_ref);
    std::string text;
    // The empty output shows that the access type is checked before word 1 is written. This call
    // also fills text, so it has to come before the check of the message.
    EXPECT_EQ("", bytesBeforeError(*title, text));
    EXPECT_EQ("Title::write undefined access_type", text);
    // A BD-J playback type of 0 or 1 is not kept.
    readFrom(*title, hexBytes("80 00 00 00 40 00 30 30 30 30 31 00"));
    // 0x80 selects BD-J and the 0x40 of the playback word gives type 1, while BDJ_Movie_Title is
    // 2. The read succeeds and the member ends up undefined instead of holding the 1.
    EXPECT_EQ(-1, title->BDJ_Title_playback_type);
}

// One row of the table below: a way to spoil a valid entry and what its writer must then do.
struct SEntryError {
    const char* what;
    // Takes all three entries so that every row has the same signature; it changes the one that
    // `which` selects.
    std::function<void(Title&, FirstPlayback&, TopMenu&)> spoil;
    int which;  // 0 title, 1 first playback, 2 top menu
    const char* text;
    // Bytes that got out before the exception: 0 if the check comes ahead of word 1, 4 if it
    // follows word 1, 6 if the playback word is out too. Moving a check inside a writer changes
    // this number even when the message stays the same.
    size_t written;
};

TEST(IndexBdmvTest, EntryWritersNameWhatIsMissing) {
    const SEntryError cases[] = {
        {"title without object type",
         [](Title& t, FirstPlayback&, TopMenu&) { t.Title_object_type = -1; }, 0,
         "Title::write undefined object_Type", 0},
        {"title without access type",
         [](Title& t, FirstPlayback&, TopMenu&) { t.Title_access_type = -1; }, 0,
         "Title::write undefined access_type", 0},
        {"title of object type 3",
         [](Title& t, FirstPlayback&, TopMenu&) { t.Title_object_type = 3; }, 0,
         "Title: object_type was not defined", 4},
        {"title without playback type",
         [](Title& t, FirstPlayback&, TopMenu&) { t.HDMV_Title_playback_type = -1; }, 0,
         "Title::write undefined title_playback_type", 4},
        {"BD-J title without name",
         [](Title& t, FirstPlayback&, TopMenu&) {
             // The base title is HDMV, so the row first turns it into a BD-J title; the HDMV
             // members are then no longer what the writer looks at.
             t.Title_object_type = tot_BDJObject;
             t.BDJ_Title_playback_type = BDJ_Movie_Title;
         },
         0, "Title::write bdjo_file_name length is zero", 6},
        {"BD-J title with a short name",
         [](Title& t, FirstPlayback&, TopMenu&) {
             t.Title_object_type = tot_BDJObject;
             t.BDJ_Title_playback_type = BDJ_Movie_Title;
             // Four characters pass the check for an empty name and fail the one for exactly five,
             // so this row reaches a different message at the same 6 bytes.
             t.Title_bdjo_file_name = "0001";
         },
         0, "Title Title_bdjo_file_name length != 5", 6},
        {"first playback without object type",
         [](Title&, FirstPlayback& f, TopMenu&) { f.FirstPlayback_object_type = -1; }, 1,
         "FirstPlayback::write undefined object_Type", 0},
        {"first playback of object type 0",
         [](Title&, FirstPlayback& f, TopMenu&) { f.FirstPlayback_object_type = 0; }, 1,
         "FirstPlayback: object_type was not defined", 4},
        {"first playback without playback type",
         [](Title&, FirstPlayback& f, TopMenu&) { f.FirstPlayback_object_type = tot_BDJObject; }, 1,
         "FirstPlayback::write undefined title_playback_type", 4},
        {"first playback without name",
         [](Title&, FirstPlayback& f, TopMenu&) {
             // Both members are needed to reach the name check. With the object type alone, as in
             // the row above, the writer stops at the playback type after 4 bytes.
             f.FirstPlayback_object_type = tot_BDJObject;
             f.BDJ_Title_playback_type = BDJ_InteractiveTitle;
         },
         1, "FirstPlayback::write bdjo_file_name length is zero", 6},
        {"top menu without object type",
         [](Title&, FirstPlayback&, TopMenu& m) { m.TopMenu_object_type = -1; }, 2,
         "TopMenu::write undefined object_Type", 0},
        {"top menu of object type 3",
         [](Title&, FirstPlayback&, TopMenu& m) { m.TopMenu_object_type = 3; }, 2,
         "TopMenu: object_type was not defined", 4},
        {"top menu without name",
         [](Title&, FirstPlayback&, TopMenu& m) { m.TopMenu_object_type = tot_BDJObject; }, 2,
         "TopMenu::write bdjo_file_name length is zero", 6},
    };
    for (const SEntryError& error : cases) {
        // All rows fail on the same two lines, so the trace is what tells which row it was.
        SCOPED_TRACE(error.what);
        // Valid entries are built anew for each row, so that one row's damage does not carry over
        // into the next.
        peru::P<Title> title = hdmvTitle(1);
        peru::P<FirstPlayback> first = peru::newObject<FirstPlayback>();
        first->FirstPlayback_object_type = tot_MovieObject;
        first->HDMV_Title_playback_type = HDMV_Movie_Title;
        // No playback type is set here. The row without a name still gets 6 bytes far, so the top
        // menu writer does not ask for one.
        peru::P<TopMenu> menu = peru::newObject<TopMenu>();
        menu->TopMenu_object_type = tot_MovieObject;
        error.spoil(*title, *first, *menu);
        // The order must match the numbers in `which`. These are borrowed pointers; the three
        // owners above stay alive until the end of the loop body.
        const IBlurayStruct* parts[] = {title.get(), first.get(), menu.get()};
        std::string text;
        EXPECT_EQ(error.written, bytesBeforeError(*parts[error.which], text).size());
        EXPECT_EQ(error.text, text);
    }
}

TEST(IndexBdmvTest, TitleCountMustFitSixteenBits) {
    peru::P<IndexBdmv> index = noMenuIndex(0);
    // 65535 is the largest count that 16 bits hold. One title object is put into all the places,
    // which is enough because writing only needs to visit it again and again.
    index->Indexes->titles.assign(65535, hdmvTitle(0));
    // Behind the 78 bytes come the length (4), the two fixed entries and the count (26) and 12
    // bytes for each title, 786528 in all.
    EXPECT_EQ(78u + 4 + 26 + 12 * 65535, bytesOf(*index).size());
    index->Indexes->titles.push_back(hdmvTitle(0));
    // The exception is caught by hand because both its type and its text are checked. ADD_FAILURE
    // is needed, as otherwise a write that succeeds would pass unnoticed.
    try {
        bytesOf(*index);
        ADD_FAILURE() << "65536 titles were written";
    } catch (const CBlurayStructException& error) {
        EXPECT_EQ(peru::String("invalid cast"), error.getType());
        EXPECT_STREQ("invalid cast from uint32 to uint16", error.what());
    }
}

TEST(IndexBdmvTest, ATruncatedFileRaisesTheStreamsEndOfStream) {
    const std::string bytes = bytesOf(*menuIndex());
    // The cuts fall before the first byte, inside the header, inside AppInfoBDMV and just before
    // the final byte. That final byte is reserved space of an HDMV title, so running out while
    // skipping must raise the error as well.
    for (size_t length : {size_t(0), size_t(7), size_t(60), bytes.size() - 1}) {
        peru::P<IndexBdmv> read = peru::newObject<IndexBdmv>();
        EXPECT_THROW(readFrom(*read, bytes.substr(0, length)), peru::CEndOfStreamError) << length;
    }
}

TEST(IndexBdmvTest, SkipsToTheStartAddressesAndOverExtensionData) {
    std::string bytes = bytesOf(*noMenuIndex(2));
    // Indexes moved 6 bytes further, extension data of 8 bytes behind it.
    const uint32_t indexesStart = 84, extensionStart = uint32_t(bytes.size()) + 6;
    // The 132 bytes of the sample grow to 138, with the gap filled by 0x7F so that reading Indexes
    // from there would give wrong values. The extension start was computed from the size before
    // this insertion, hence its added 6.
    bytes.insert(78, 6, '\x7F');
    // Overwrites both big-endian start addresses at once: 0x54 is 84, and the extension address is
    // three zero bytes plus one byte. This holds only while that address is below 256; here it is
    // 138.
    bytes.replace(8, 8, hexBytes("00 00 00 54") + std::string(3, '\0') + char(extensionStart));
    bytes += hexBytes("00 00 00 08") + std::string(8, 'e');
    ASSERT_EQ(indexesStart, wordAt(bytes, 8));
    peru::P<IndexBdmv> read = peru::newObject<IndexBdmv>();
    EXPECT_EQ(int64_t(bytes.size()), readFrom(*read, bytes));
    EXPECT_EQ(2u, read->Indexes->titles.size());
    // Neither the gap nor the extension bytes are kept: writing lays the file out afresh, with
    // Indexes back at byte 78.
    EXPECT_EQ(bytesOf(*noMenuIndex(2)), bytesOf(*read));
}

TEST(IndexBdmvTest, XmlDumpNamesFieldsAndNumbersTitlesFromOne) {
    peru::P<IndexBdmv> index = menuIndex();
    // A fourth title with nothing set shows how the dump treats undefined values, which the writer
    // of the binary form refuses.
    index->Indexes->titles.push_back(peru::newObject<Title>());
    TiXmlDocument document;
    index->writeXml(&document);
    TiXmlElement* root = document.FirstChildElement("IndexBdmv");
    ASSERT_TRUE(root);
    ASSERT_TRUE(root->FirstChildElement("AppInfoBDMV"));
    ASSERT_TRUE(root->FirstChildElement("ExtensionData"));
    TiXmlElement* indexes = root->FirstChildElement("Indexes");
    TiXmlElement* first = indexes->FirstChildElement("FirstPlayback");
    EXPECT_STREQ("tot_MovieObject", first->Attribute("FirstPlayback_object_typeA"));
    EXPECT_STREQ("HDMV_Movie_Title",
                 first->FirstChildElement("data")->Attribute("HDMV_Title_playback_typeA"));
    EXPECT_STREQ("1", indexes->FirstChildElement("TopMenu")->FirstChildElement("data")->Attribute(
                          "TopMenu_mobj_id_ref"));
    TiXmlElement* title = indexes->FirstChildElement("titles")->FirstChildElement("Title");
    EXPECT_STREQ("1", title->Attribute("title_id"));
    EXPECT_STREQ("2", title->Attribute("Title_object_type"));
    EXPECT_STREQ("tot_BDJObject", title->Attribute("Title_object_typeA"));
    EXPECT_STREQ("0", title->Attribute("Title_access_type"));
    EXPECT_STREQ("tat_TitleSearchPermitted", title->Attribute("Title_access_TypeA"));
    TiXmlElement* data = title->FirstChildElement("data");
    // Attribute names are matched exactly, and this one has a hyphen that the member name lacks.
    EXPECT_STREQ("2", data->Attribute("BD-J_Title_playback_type"));
    EXPECT_STREQ("BDJ_Movie_Title", data->Attribute("BD-J_Title_playback_typeA"));
    EXPECT_STREQ("00000", data->Attribute("Title_bdjo_file_name"));
    title = title->NextSiblingElement("Title");
    EXPECT_STREQ("2", title->Attribute("title_id"));
    EXPECT_STREQ("2", title->FirstChildElement("data")->Attribute("Title_mobj_id_ref"));
    // Two steps, from the second title past the third to the added fourth.
    title = title->NextSiblingElement("Title")->NextSiblingElement("Title");
    EXPECT_STREQ("4", title->Attribute("title_id"));
    EXPECT_STREQ("-1", title->Attribute("Title_object_type"));
    EXPECT_STREQ("tot_Undefined", title->Attribute("Title_object_typeA"));
    // The data element is still there for an undefined title, but without attributes, since no
    // object type says which ones apply.
    EXPECT_EQ(nullptr, title->FirstChildElement("data")->FirstAttribute());
}

}  // namespace
}  // namespace index_bdmv_test
