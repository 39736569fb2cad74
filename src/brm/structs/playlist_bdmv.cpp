// brm/structs/playlist_bdmv.cpp
#include "brm/structs/playlist_bdmv.h"

#include "brm/structs/binary_io.h"
#include "brm/structs/bluray_struct_exception.h"
#include "brm/structs/enumerations.h"
#include "brm/structs/struct_lists.h"
#include "brm/structs/xml_dump.h"
#include "peru/i_in_stream.h"
#include "peru/i_out_stream.h"

namespace brm::structs {

namespace {

// Links one mask bit to the element name it gets in the dump. The word field is used directly as
// an index into UO_mask_table::words, so it must stay 0 or 1.
struct SMaskBit {
    int word;  // 0 or 1
    int bit;   // 31 is the word's most significant bit
    const char* name;
};

// The row order is the order of the elements in the dump, and each name is used verbatim as an
// element name. Bits 31, 30, 25, 22 and 9 of word 0, and all of word 1 except bit 30, have no row:
// they never show in the dump, though the binary form keeps them.
const SMaskBit kMaskBits[] = {
    {0, 29, "chapter_search_mask"},
    {0, 28, "time_search_mask"},
    {0, 27, "skip_to_next_point_mask"},
    {0, 26, "skip_back_to_previous_point_mask"},
    {0, 24, "stop_mask"},
    {0, 23, "pause_on_mask"},
    {0, 21, "still_off_mask"},
    {0, 20, "forward_play_mask"},
    {0, 19, "backward_play_mask"},
    {0, 18, "resume_mask"},
    {0, 17, "move_up_selected_button_mask"},
    {0, 16, "move_down_selected_button_mask"},
    {0, 15, "move_left_selected_button_mask"},
    {0, 14, "move_right_selected_button_mask"},
    {0, 13, "select_button_mask"},
    {0, 12, "activate_button_mask"},
    {0, 11, "select_button_and_activate_mask"},
    {0, 10, "primary_audio_stream_number_change_mask"},
    {0, 8, "angle_number_change_mask"},
    {0, 7, "popup_on_mask"},
    {0, 6, "popup_off_mask"},
    {0, 5, "PG_textST_enable_diable_mask"},
    {0, 4, "PG_textST_stream_number_change_mask"},
    {0, 3, "secondary_video_enable_disable_mask"},
    {0, 2, "secondary_video_stream_number_change_mask"},
    {0, 1, "secondary_audio_enable_disable_mask"},
    {0, 0, "secondary_audio_stream_number_change_mask"},
    {1, 30, "PIP_PG_textST_stream_number_change_mask"},
};

// The reader, the writer and the dump all ask this one test whether the count field has a meaning,
// so the three stay in step.
bool hasPlaybackCount(int32_t type) {
    return type == ppt_random_playback || type == ppt_shuffle_playback;
}

}  // namespace

// ---- UO_mask_table

UO_mask_table::UO_mask_table() = default;
UO_mask_table::~UO_mask_table() = default;

// Both words are stored whole, without testing any bit, so bits without a name in kMaskBits also
// survive a read followed by a write.
void UO_mask_table::readBinary(peru::IInStream* in) {
    words[0] = readUint32(*in);
    words[1] = readUint32(*in);
}

void UO_mask_table::writeBinary(peru::IOutStream* out) const {
    writeUint32(*out, words[0]);
    writeUint32(*out, words[1]);
}

void UO_mask_table::writeXml(TiXmlNode* parent) const {
    TiXmlElement element("UO_mask_table");
    // A set bit becomes an empty child element and a clear bit leaves no trace. With words[0]
    // equal to 0x20000000 and words[1] zero, only the row for bit 29 matches, giving a single
    // chapter_search_mask element.
    for (const SMaskBit& bit : kMaskBits)
        if (words[bit.word] & (1u << bit.bit))
            element.InsertEndChild(TiXmlElement(bit.name));
    appendCopy(parent, element);
}

// ---- AppInfoPlayList

AppInfoPlayList::AppInfoPlayList() : UO_mask_table(peru::newObject<structs::UO_mask_table>()) {}
AppInfoPlayList::~AppInfoPlayList() = default;

// The length is consumed but not used, as the layout has a fixed size. PlayListBdmv finds the next
// block by its start offset, not by this length.
void AppInfoPlayList::readBinary(peru::IInStream* in) {
    readUint32(*in);  // length
    skipBytes(*in, 1);
    const uint8_t type = readUint8(*in);
    // The range test accepts every value between the two enumerators. It runs before the type is
    // stored, so a refused value never reaches the field.
    if (type < ppt_sequential_playback || type > ppt_shuffle_playback)
        raiseStructError("AppInfoPlayList: Can't determine the PlayList playback type");
    PlayList_playback_type = type;
    // Both branches consume two bytes, which keeps the mask table at the same offset for every
    // type. For a type without a count, playback_count keeps whatever value it had before.
    if (hasPlaybackCount(type))
        playback_count = readUint16(*in);
    else
        skipBytes(*in, 2);
    UO_mask_table->readBinary(in);
    // Only the top three bits carry flags and the lower thirteen are dropped. For example, 0xA000
    // sets random access and lossless bypass but leaves audio mix clear.
    const uint16_t flags = readUint16(*in);
    PlayList_random_access_flag = flags & 0x8000;
    audio_mix_app_flag = flags & 0x4000;
    lossless_may_bypass_mixer_flag = flags & 0x2000;
}

void AppInfoPlayList::writeBinary(peru::IOutStream* out) const {
    // A new object starts with type -1, which the cast to a byte below would turn into 0xFF. The
    // caller has to set a playback type before writing.
    if (PlayList_playback_type == kUndefined)
        raiseStructError("AppInfoPlayList: PlayList_playback_type is undefined.");
    peru::P<peru::CMemoryIOStream> body = newBody();
    writeUint8(*body, 0);
    writeUint8(*body, uint8_t(PlayList_playback_type));
    // A count left over from another type is not written; the field is then zero, but still takes
    // its two bytes.
    writeUint16(*body, hasPlaybackCount(PlayList_playback_type) ? playback_count : 0);
    UO_mask_table->writeBinary(body);
    writeUint16(*body, uint16_t((PlayList_random_access_flag ? 0x8000 : 0) |
                                (audio_mix_app_flag ? 0x4000 : 0) |
                                (lossless_may_bypass_mixer_flag ? 0x2000 : 0)));
    // The body is built in memory first because its length goes in front of it. It holds 1 + 1 + 2
    // + 8 + 2 = 14 bytes, which with the four length bytes makes 18.
    writeLengthAndBody(*out, *body);
}

void AppInfoPlayList::writeXml(TiXmlNode* parent) const {
    TiXmlElement element("AppInfoPlayList");
    element.SetAttribute("PlayList_playback_type", PlayList_playback_type);
    // Attributes ending in "A" carry the readable name of the number in the attribute of the same
    // name without that letter.
    element.SetAttribute("PlayList_playback_typeA",
                         playlistPlaybackTypeName(PlayList_playback_type));
    if (hasPlaybackCount(PlayList_playback_type))
        setNumberAttribute(element, "playback_count", playback_count);
    setFlagAttribute(element, "PlayList_random_access_flag", PlayList_random_access_flag);
    setFlagAttribute(element, "audio_mix_app_flag", audio_mix_app_flag);
    setFlagAttribute(element, "lossless_may_bypass_mixer_flag", lossless_may_bypass_mixer_flag);
    UO_mask_table->writeXml(&element);
    appendCopy(parent, element);
}

// ---- PlayItemAngles

PlayItemAngles::PlayItemAngles() = default;
PlayItemAngles::~PlayItemAngles() = default;

void PlayItemAngles::readBinary(peru::IInStream* in) {
    // The count comes before the flag byte; the entries follow it.
    const uint8_t count = readUint8(*in);
    const uint8_t flags = readUint8(*in);
    is_different_audios = flags & 2;
    is_seamless_angle_change = flags & 1;
    // The play item's own clip is part of the count but has no entry here, so a count of 3 reads
    // two angles. The test for zero is needed because 0 - 1u would wrap to 4294967295 entries.
    readEntries<PlayItemAngle>(in, count > 0 ? count - 1u : 0u, angles);
}

void PlayItemAngles::writeBinary(peru::IOutStream* out) const {
    // This takes the number of stored angles, not the file's count, which is one higher: two
    // angles stand in the file as 3. Adding one here as well would count the play item's own clip
    // twice.
    writeClipEntryCount(*out, angles.size());
    writeUint8(*out, uint8_t((is_different_audios ? 2 : 0) | (is_seamless_angle_change ? 1 : 0)));
    writeEntries(out, angles);
}

void PlayItemAngles::writeXml(TiXmlNode* parent) const {
    TiXmlElement element("PlayItemAngles");
    setFlagAttribute(element, "is_different_audios", is_different_audios);
    setFlagAttribute(element, "is_seamless_angle_change", is_seamless_angle_change);
    dumpEntries(&element, angles);
    appendCopy(parent, element);
}

// ---- PlayItem

PlayItem::PlayItem()
    : UO_mask_table(peru::newObject<structs::UO_mask_table>()),
      PlayItemAngles(peru::newObject<structs::PlayItemAngles>()),
      STN_table(peru::newObject<structs::STN_table>()) {}
PlayItem::~PlayItem() = default;

// The length is read but not used to find the end of the item. PlayList reads its items back to
// back, so each field must consume exactly its width or all later items are misread.
void PlayItem::readBinary(peru::IInStream* in) {
    readUint16(*in);  // length
    Clip_Information_file_name = readFixedText(*in, 5);
    Clip_codec_identifier = readFixedText(*in, 4);
    if (codePageBytes(Clip_codec_identifier) != "M2TS")
        raiseStructError("PlayItem: unknown Clip_codec_identifier");
    skipBytes(*in, 1);
    const uint8_t flags = readUint8(*in);
    // One byte holds two values: bit 4 is the multi-angle flag and the low four bits are the
    // connection condition. Thus 0x15 splits into multi-angle and condition 5, and the condition
    // must pass the check before it is stored.
    is_multi_angle = flags & 0x10;
    if (!isValidConnectionCondition(flags & 0x0F))
        raiseStructError("PlayItem: unknown type in connection_condition");
    connection_condition = flags & 0x0F;
    ref_to_STC_id = readUint8(*in);
    IN_time = readUint32(*in);
    OUT_time = readUint32(*in);
    UO_mask_table->readBinary(in);
    PlayItem_random_access_flag = readUint8(*in) & 0x80;
    still_mode = readUint8(*in);
    // The two bytes are present in every still mode, so they are skipped when they carry no time;
    // otherwise the blocks after them would shift.
    if (still_mode == 1)
        still_time = readUint16(*in);
    else
        skipBytes(*in, 2);
    // The angle block exists only when the flag is set. Without it the stream table follows
    // directly, so reading it unconditionally would take stream table bytes for angles.
    if (is_multi_angle)
        PlayItemAngles->readBinary(in);
    STN_table->readBinary(in);
}

// Everything goes into a memory body first, so a field that is refused raises its error before the
// first byte of this item reaches the output.
void PlayItem::writeBinary(peru::IOutStream* out) const {
    peru::P<peru::CMemoryIOStream> body = newBody();
    writeFixedText(*body, Clip_Information_file_name, 5, "PlayItem", "Clip_Information_file_name");
    writeFixedText(*body, Clip_codec_identifier, 4, "PlayItem", "Clip_codec_identifier");
    writeUint8(*body, 0);
    // This must come before the packing below: a condition of -1 masked with 0x0F would become 15
    // and look like an ordinary value in the file.
    if (connection_condition == kUndefined)
        raiseStructError("PlayItem: connection_condition is undefined");
    writeUint8(*body, uint8_t((is_multi_angle ? 0x10 : 0) | (connection_condition & 0x0F)));
    writeUint8(*body, ref_to_STC_id);
    writeUint32(*body, IN_time);
    writeUint32(*body, OUT_time);
    UO_mask_table->writeBinary(body);
    writeUint8(*body, PlayItem_random_access_flag ? 0x80 : 0x00);
    writeUint8(*body, still_mode);
    writeUint16(*body, still_mode == 1 ? still_time : 0);
    if (is_multi_angle)
        PlayItemAngles->writeBinary(body);
    STN_table->writeBinary(body);
    // The length field of a play item has 16 bits, while the playlist's own has 32, hence the
    // separate write and its range check. It counts the body only, not its own two bytes.
    writeUint16(*out, checkedUint16(body->getLength()));
    writeBody(*out, *body);
}

void PlayItem::writeXml(TiXmlNode* parent) const {
    TiXmlElement element("PlayItem");
    setTextAttribute(element, "Clip_Information_file_name", Clip_Information_file_name);
    setTextAttribute(element, "Clip_codec_Identifier", Clip_codec_identifier);
    setFlagAttribute(element, "Is_multi_angle", is_multi_angle);
    element.SetAttribute("connection_condition", connection_condition);
    element.SetAttribute("connection_conditionA", connectionConditionName(connection_condition));
    setNumberAttribute(element, "ref_to_STC_id", ref_to_STC_id);
    setNumberAttribute(element, "IN_time", IN_time);
    setNumberAttribute(element, "OUT_time", OUT_time);
    // The attribute's spelling is what dump readers have always matched.
    setFlagAttribute(element, "PlayItem_random_addess_flag", PlayItem_random_access_flag);
    setNumberAttribute(element, "still_mode", still_mode);
    if (still_mode == 1)
        setNumberAttribute(element, "still_time", still_time);
    UO_mask_table->writeXml(&element);
    // Unlike the binary form, the dump includes the angle element for every item. A single-angle
    // item without stored angles shows it with its two flags and no entries.
    PlayItemAngles->writeXml(&element);
    STN_table->writeXml(&element);
    appendCopy(parent, element);
}

// ---- PlayList

PlayList::PlayList() = default;
PlayList::~PlayList() = default;

void PlayList::readBinary(peru::IInStream* in) {
    readUint32(*in);  // length
    skipBytes(*in, 2);
    // Both counts stand before the first entry, so they must be read together up front. The play
    // items then come first and the sub-paths follow without a gap.
    const uint16_t items = readUint16(*in);
    const uint16_t subPaths = readUint16(*in);
    readEntries<PlayItem>(in, items, PlayItems);
    readEntries<SubPath>(in, subPaths, SubPaths);
}

void PlayList::writeBinary(peru::IOutStream* out) const {
    // The counts are checked before anything is built, since each has only 16 bits in the file and
    // a larger number of entries cannot be represented.
    const uint16_t items = checkedCount16(PlayItems.size());
    const uint16_t subPaths = checkedCount16(SubPaths.size());
    peru::P<peru::CMemoryIOStream> body = newBody();
    writeZeros(*body, 2);
    writeUint16(*body, items);
    writeUint16(*body, subPaths);
    writeEntries(body, PlayItems);
    writeEntries(body, SubPaths);
    writeLengthAndBody(*out, *body);
}

void PlayList::writeXml(TiXmlNode* parent) const {
    TiXmlElement element("PlayList");
    TiXmlElement items("PlayItems");
    dumpEntries(&items, PlayItems);
    // TinyXML inserts a copy of the node, so the group has to be filled before this call; entries
    // added to it later would not appear. Both groups are present even when empty.
    element.InsertEndChild(items);
    TiXmlElement subPaths("SubPaths");
    dumpEntries(&subPaths, SubPaths);
    element.InsertEndChild(subPaths);
    appendCopy(parent, element);
}

// ---- PlayListMarkItem and PlayListMark

PlayListMarkItem::PlayListMarkItem() = default;
PlayListMarkItem::~PlayListMarkItem() = default;

// A mark has no length field of its own: 1 + 1 + 2 + 4 + 2 + 4 gives a fixed 14 bytes, and the
// next mark starts right after them.
void PlayListMarkItem::readBinary(peru::IInStream* in) {
    skipBytes(*in, 1);
    const uint8_t type = readUint8(*in);
    if (!isValidCode1or2(type))
        raiseStructError("PLayListMarkItem: unknwon mark type");
    mark_type = type;
    ref_to_PlayItem_id = readUint16(*in);
    mark_time_stamp = readUint32(*in);
    entry_ES_PID = readUint16(*in);
    duration = readUint32(*in);
}

void PlayListMarkItem::writeBinary(peru::IOutStream* out) const {
    // Marks are written straight to the given stream, so the type is checked before the first byte
    // goes out. The cast below would otherwise turn the initial -1 into 0xFF.
    if (mark_type == kUndefined)
        raiseStructError("PlayListMarkItem: mark_type is undefined");
    writeUint8(*out, 0);
    writeUint8(*out, uint8_t(mark_type));
    writeUint16(*out, ref_to_PlayItem_id);
    writeUint32(*out, mark_time_stamp);
    writeUint16(*out, entry_ES_PID);
    writeUint32(*out, duration);
}

void PlayListMarkItem::writeXml(TiXmlNode* parent) const {
    TiXmlElement element("PlayListMarkItem");
    element.SetAttribute("mark_type", mark_type);
    element.SetAttribute("mark_typeA", markTypeName(mark_type));
    setNumberAttribute(element, "ref_to_PlayItem_id", ref_to_PlayItem_id);
    setNumberAttribute(element, "mark_time_stamp", mark_time_stamp);
    setNumberAttribute(element, "entry_ES_PID", entry_ES_PID);
    setNumberAttribute(element, "duration", duration);
    appendCopy(parent, element);
}

PlayListMark::PlayListMark() = default;
PlayListMark::~PlayListMark() = default;

void PlayListMark::readBinary(peru::IInStream* in) {
    readUint32(*in);  // length
    // The count is read while the arguments are evaluated, hence before readEntries takes the
    // first mark from the same stream.
    readEntries<PlayListMarkItem>(in, readUint16(*in), marks);
}

void PlayListMark::writeBinary(peru::IOutStream* out) const {
    const uint16_t count = checkedCount16(marks.size());
    peru::P<peru::CMemoryIOStream> body = newBody();
    writeUint16(*body, count);
    writeEntries(body, marks);
    // The length covers the two count bytes and the marks: two marks give 2 + 2 * 14 = 30.
    writeLengthAndBody(*out, *body);
}

void PlayListMark::writeXml(TiXmlNode* parent) const {
    TiXmlElement element("PlayListMark");
    dumpEntries(&element, marks);
    appendCopy(parent, element);
}

// ---- PlayListBdmv

PlayListBdmv::PlayListBdmv()
    : AppInfoPlayList(peru::newObject<structs::AppInfoPlayList>()),
      PlayList(peru::newObject<structs::PlayList>()),
      PlayListMark(peru::newObject<structs::PlayListMark>()),
      ExtensionData(peru::newObject<structs::ExtensionData>()) {}
PlayListBdmv::~PlayListBdmv() = default;

// The blocks are read in file order, moving forward to each start offset, so gaps between them are
// tolerated. The indicator and version are only compared with the expected text; the member
// strings keep the values they had.
void PlayListBdmv::readBinary(peru::IInStream* in) {
    if (!readAndCompare(*in, "MPLS", 4))
        raiseStructError("PlayListBdmv unknown type_indicator");
    if (!readAndCompare(*in, "0200", 4))
        raiseStructError("PlayListBdmv unknown version_number");
    const uint32_t playListStart = readUint32(*in);
    const uint32_t markStart = readUint32(*in);
    const uint32_t extensionStart = readUint32(*in);
    // These bytes complete the 40-byte header: 4 + 4 for the texts, 12 for the offsets and 20
    // here. The app info follows directly and therefore has no offset of its own.
    skipBytes(*in, 20);
    AppInfoPlayList->readBinary(in);
    skipForwardTo(*in, playListStart);
    PlayList->readBinary(in);
    skipForwardTo(*in, markStart);
    PlayListMark->readBinary(in);
    // An offset of zero means that there is no extension data, so the object stays as it was.
    if (extensionStart != 0) {
        skipForwardTo(*in, extensionStart);
        ExtensionData->readBinary(in);
    }
}

// The header needs the offsets of blocks that come after it, so all three blocks are written to
// memory first and then copied out in the order the offsets assume.
void PlayListBdmv::writeBinary(peru::IOutStream* out) const {
    peru::P<peru::CMemoryIOStream> appInfo = newBody();
    AppInfoPlayList->writeBinary(appInfo);
    peru::P<peru::CMemoryIOStream> playList = newBody();
    PlayList->writeBinary(playList);
    peru::P<peru::CMemoryIOStream> marks = newBody();
    PlayListMark->writeBinary(marks);
    // Offsets count from the first byte of the file. With 18 bytes of app info the playlist starts
    // at 58, and if the playlist takes 100 bytes the marks start at 158.
    const uint32_t playListStart = checkedUint32(40 + appInfo->getLength());
    // The sum is formed in 64 bits, so a total too large for the field reaches the range check
    // instead of wrapping around first.
    const uint32_t markStart = checkedUint32(int64_t(playListStart) + playList->getLength());
    writeFixedText(*out, type_indicator, 4, "PlayListBdmv", "type_indicator");
    writeFixedText(*out, version_number, 4, "PlayListBdmv", "version_number");
    writeUint32(*out, playListStart);
    writeUint32(*out, markStart);
    writeUint32(*out, 0);  // no extension data
    writeZeros(*out, 20);
    writeBody(*out, *appInfo);
    writeBody(*out, *playList);
    writeBody(*out, *marks);
}

void PlayListBdmv::writeXml(TiXmlNode* parent) const {
    TiXmlElement element("PlayListBdmv");
    AppInfoPlayList->writeXml(&element);
    PlayList->writeXml(&element);
    PlayListMark->writeXml(&element);
    // Extension data that was read does appear in the dump, although writeBinary leaves it out of
    // the file.
    ExtensionData->writeXml(&element);
    appendCopy(parent, element);
}

}  // namespace brm::structs
