// The movie-object file: round trips, reserved bits, unknown commands,
// count limits, truncation and the XML dump.
#include "brm/structs/movie_object_bdmv.h"

#include <gtest/gtest.h>

#include <string>

#include "brm/structs/bluray_struct_exception.h"
#include "brm/structs/sample_discs.h"
#include "brm/structs/struct_bytes.h"
#include "peru/stream_error.h"

namespace movie_object_bdmv_test {
namespace {

using namespace brm_test;

TEST(MovieObjectBdmvTest, WriteReadWriteGivesTheSameBytes) {
    // The default-constructed file checks that a table without any objects can be written and read
    // too.
    for (const peru::P<MovieObjectBdmv>& file :
         {menuMovieObjects({0, 2}), noMenuMovieObjects({0, 1, 2}),
          peru::newObject<MovieObjectBdmv>()}) {
        const std::string bytes = bytesOf(*file);
        peru::P<MovieObjectBdmv> read = peru::newObject<MovieObjectBdmv>();
        EXPECT_EQ(int64_t(bytes.size()), readFrom(*read, bytes));
        EXPECT_EQ(bytes, bytesOf(*read));
    }
    peru::P<MovieObjectBdmv> read = peru::newObject<MovieObjectBdmv>();
    readFrom(*read, bytesOf(*menuMovieObjects({7})));
    ASSERT_EQ(4u, read->MovieObjects->movie_objects.size());
    // Index 3 is the last of the four objects. Its first command is checked with both operands, so
    // a swap of the two parameters would show.
    const MovieObject& playOne = *read->MovieObjects->movie_objects[3];
    EXPECT_FALSE(playOne.TerminalInfo->resume_intention_flag);
    ASSERT_EQ(2u, playOne.NavigationCommands.size());
    EXPECT_EQ(kPlayPlaylistAtMarkFromRegisters, playOne.NavigationCommands[0]->command);
    EXPECT_EQ(1983u, playOne.NavigationCommands[0]->parameter1);
    EXPECT_EQ(1602u, playOne.NavigationCommands[0]->parameter2);
}

TEST(MovieObjectBdmvTest, ReservedBitsComeBackAsZeros) {
    const std::string clean = bytesOf(*menuMovieObjects({0}));
    std::string dirty = clean;
    // Bytes 12 and 39 are the ends of the header's reserved stretch; the extension start address
    // comes right before it, at 8 to 11.
    dirty[12] = dirty[39] = char(0xEE);  // header
    // The table starts at byte 40 with a 4-byte length, so its reserved word covers 44 to 47. The
    // object count follows at 48, and the first object's terminal info at 50.
    dirty[44] = dirty[47] = 0x01;        // reserved word of the table
    // 0x80 is the resume flag, which this object has set anyway, and 0x1F are the five low bits.
    // The two mask bits, 0x40 and 0x20, must stay clear here, or the output would rightly differ
    // from the clean bytes.
    dirty[50] = char(0x80 | 0x1F);       // terminal info: flag plus reserved bits
    dirty[51] = char(0xFF);
    peru::P<MovieObjectBdmv> read = peru::newObject<MovieObjectBdmv>();
    readFrom(*read, dirty);
    EXPECT_TRUE(read->MovieObjects->movie_objects[0]->TerminalInfo->resume_intention_flag);
    EXPECT_EQ(clean, bytesOf(*read));
}

TEST(MovieObjectBdmvTest, TerminalInfoFlagsHaveTheirOwnBits) {
    peru::P<TerminalInfo> info = peru::newObject<TerminalInfo>();
    // 0x60 is 0110 0000: the resume bit 0x80 is clear, 0x40 is the menu call mask and 0x20 the
    // title search mask. Clearing the menu call mask must leave 0x20.
    readFrom(*info, hexBytes("60 00"));
    EXPECT_FALSE(info->resume_intention_flag);
    EXPECT_TRUE(info->menu_call_mask);
    EXPECT_TRUE(info->title_search_mask);
    info->menu_call_mask = false;
    EXPECT_EQ(hexBytes("20 00"), bytesOf(*info));
}

TEST(MovieObjectBdmvTest, AnUnknownCommandWordFailsTheRead) {
    // The last word differs from the known 21 81 00 00 in its lowest bit alone, so the whole
    // 32-bit word has to match, not just its leading bytes.
    for (const char* word : {"50 40 00 02", "51 00 00 04", "21 81 00 01"}) {
        peru::P<NavigationCommand> command = peru::newObject<NavigationCommand>();
        try {
            readFrom(*command, hexBytes(word) + std::string(8, '\0'));
            ADD_FAILURE() << word << " was read";
        } catch (const CBlurayStructException& error) {
            EXPECT_EQ(peru::String("Struct error"), error.getType());
            EXPECT_STREQ("NavigationCommand: unknown command", error.what());
        }
    }
    peru::P<NavigationCommand> command = peru::newObject<NavigationCommand>();
    // All bits set is the one pattern here that stands for the undefined command, -1. It is
    // accepted, and the parameters behind it are still read.
    readFrom(*command, hexBytes("FF FF FF FF 00 00 00 01 00 00 00 02"));
    EXPECT_EQ(-1, command->command);
    EXPECT_EQ(1u, command->parameter1);
}

TEST(MovieObjectBdmvTest, CountsMustFitSixteenBits) {
    peru::P<MovieObject> object = peru::newObject<MovieObject>();
    // All places share one command object. The size is 2 bytes of terminal info, 2 of count and 12
    // for each command: 786424 bytes.
    object->NavigationCommands.assign(65535, peru::newObject<NavigationCommand>());
    EXPECT_EQ(4u + 12 * 65535, bytesOf(*object).size());
    object->NavigationCommands.push_back(peru::newObject<NavigationCommand>());
    std::string text;
    // The count is converted when its turn comes, after the terminal info is already out. A failed
    // write therefore leaves a partial object behind.
    EXPECT_EQ(2u, bytesBeforeError(*object, text).size());  // the terminal info
    EXPECT_EQ("invalid cast from uint32 to uint16", text);

    peru::P<MovieObjects> objects = peru::newObject<MovieObjects>();
    objects->movie_objects.assign(65535, peru::newObject<MovieObject>());
    // The 10 bytes are the length (4), the reserved word (4) and the count (2). An object without
    // commands takes 4 bytes, its terminal info and a zero count.
    EXPECT_EQ(10u + 4 * 65535, bytesOf(*objects).size());
    objects->movie_objects.push_back(peru::newObject<MovieObject>());
    EXPECT_EQ(8u, bytesBeforeError(*objects, text).size());  // length and reserved word
    EXPECT_EQ("invalid cast from uint32 to uint16", text);
}

TEST(MovieObjectBdmvTest, ATruncatedFileRaisesTheStreamsEndOfStream) {
    const std::string bytes = bytesOf(*menuMovieObjects({0}));
    // The cuts fall inside the first header word, inside the table's length, between the first
    // object's terminal info and its command count, and before the last byte of the last command.
    for (size_t length : {size_t(3), size_t(41), size_t(52), bytes.size() - 1}) {
        peru::P<MovieObjectBdmv> read = peru::newObject<MovieObjectBdmv>();
        EXPECT_THROW(readFrom(*read, bytes.substr(0, length)), peru::CEndOfStreamError) << length;
    }
}

TEST(MovieObjectBdmvTest, SkipsAnnouncedExtensionData) {
    std::string bytes = bytesOf(*noMenuMovieObjects({0}));
    const size_t end = bytes.size();
    // Patches the lowest byte of the big-endian extension address at 8 to 11. The address must
    // stay below 256 for this, which the two short objects of the sample allow.
    bytes[11] = char(end + 2);
    // Two bytes of gap, then a length of 3 and three bytes of content. The reader has to go to the
    // announced address, since reading a length right at the end of the table would start with the
    // gap bytes.
    bytes += "xx" + hexBytes("00 00 00 03") + "abc";
    peru::P<MovieObjectBdmv> read = peru::newObject<MovieObjectBdmv>();
    EXPECT_EQ(int64_t(bytes.size()), readFrom(*read, bytes));
    EXPECT_EQ(2u, read->MovieObjects->movie_objects.size());
}

TEST(MovieObjectBdmvTest, XmlDumpNumbersObjectsFromZero) {
    peru::P<MovieObjectBdmv> file = menuMovieObjects({5});
    // A command with nothing set goes to the end of the last object, to see the name given to the
    // undefined command. It has to be added before the dump is made.
    file->MovieObjects->movie_objects[3]->NavigationCommands.push_back(
        peru::newObject<NavigationCommand>());
    TiXmlDocument document;
    file->writeXml(&document);
    TiXmlElement* root = document.FirstChildElement("MovieObjectBdmv");
    ASSERT_TRUE(root && root->FirstChildElement("ExtensionData"));
    TiXmlElement* object = root->FirstChildElement("MovieObjects")->FirstChildElement();
    EXPECT_STREQ("MovieObject", object->Value());
    // Numbering starts at zero because the index file's mobj_id_ref values count objects that way,
    // unlike title_id, which starts at one.
    EXPECT_STREQ("0", object->Attribute("mobj_id"));
    TiXmlElement* info = object->FirstChildElement("TerminalInfo");
    EXPECT_STREQ("true", info->Attribute("resume_intention_flag"));
    EXPECT_STREQ("false", info->Attribute("menu_call_mask"));
    EXPECT_STREQ("false", info->Attribute("title_search_mask"));
    TiXmlElement* command =
        object->FirstChildElement("NavigationCommands")->FirstChildElement("NavigationCommand");
    EXPECT_STREQ("nc_jump_title_op1i", command->Attribute("commandA"));
    EXPECT_STREQ("1", command->Attribute("parameter1"));
    EXPECT_STREQ("0", command->Attribute("parameter2"));
    // Three steps lead from object 0 to object 3, the one that got the extra command.
    object = object->NextSiblingElement()->NextSiblingElement()->NextSiblingElement();
    EXPECT_STREQ("3", object->Attribute("mobj_id"));
    command = object->FirstChildElement("NavigationCommands")->FirstChildElement();
    EXPECT_STREQ("nc_play_platmk_op1r_op2r", command->Attribute("commandA"));
    // LastChild returns a plain node, so it is converted to an element before its attribute can be
    // read.
    EXPECT_STREQ("nc_undefined", object->FirstChildElement("NavigationCommands")
                                     ->LastChild()
                                     ->ToElement()
                                     ->Attribute("commandA"));
}

}  // namespace
}  // namespace movie_object_bdmv_test
