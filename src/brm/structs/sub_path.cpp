// brm/structs/sub_path.cpp
#include "brm/structs/sub_path.h"

#include "brm/structs/binary_io.h"
#include "brm/structs/bluray_struct_exception.h"
#include "brm/structs/enumerations.h"
#include "brm/structs/struct_lists.h"
#include "brm/structs/xml_dump.h"
#include "peru/i_in_stream.h"
#include "peru/i_out_stream.h"

namespace brm::structs {

// ---- PlayItemAngle

PlayItemAngle::PlayItemAngle() = default;
PlayItemAngle::~PlayItemAngle() = default;

// An entry has a fixed size of 5 + 4 + 1 = 10 bytes and no length of its own, so the reader has to
// consume exactly that much for the next entry to line up.
void PlayItemAngle::readBinary(peru::IInStream* in) {
    Clip_Information_file_name = readFixedText(*in, 5);
    Clip_codec_identifier = readFixedText(*in, 4);
    ref_to_STC_id = readUint8(*in);
}

void PlayItemAngle::writeBinary(peru::IOutStream* out) const {
    writeFixedText(*out, Clip_Information_file_name, 5, "PlayItemAngle",
                   "Clip_Information_file_name");
    writeFixedText(*out, Clip_codec_identifier, 4, "PlayItemAngle", "Clip_codec_identifier");
    writeUint8(*out, ref_to_STC_id);
}

void PlayItemAngle::writeXml(TiXmlNode* parent) const {
    TiXmlElement element("PlayItemAngle");
    setTextAttribute(element, "Clip_Information_file_name", Clip_Information_file_name);
    setTextAttribute(element, "Clip_codec_identifier", Clip_codec_identifier);
    setNumberAttribute(element, "ref_to_STC_id", ref_to_STC_id);
    appendCopy(parent, element);
}

// The stored count includes the clip held by the owning item itself, so two further entries are
// written as 3. The check sees the count after the addition, which leaves room for one entry fewer
// than the byte could otherwise count.
void writeClipEntryCount(peru::IOutStream& out, size_t entries) {
    writeUint8(out, checkedCount8(entries + 1));
}

// Reverses writeClipEntryCount and appends the entries. The caller gives the number of bytes lying
// between the count and the first entry.
void readClipEntries(peru::IInStream* in, std::vector<peru::P<PlayItemAngle>>& entries,
                     uint32_t skip) {
    const uint8_t count = readUint8(*in);
    skipBytes(*in, skip);
    // A stored 3 yields two entries and a stored 1 none. The test for zero keeps the subtraction
    // from wrapping to a huge unsigned count.
    readEntries<PlayItemAngle>(in, count > 0 ? count - 1u : 0u, entries);
}

// ---- SubPlayItem

SubPlayItem::SubPlayItem() = default;
SubPlayItem::~SubPlayItem() = default;

void SubPlayItem::readBinary(peru::IInStream* in) {
    readUint16(*in);  // length
    Clip_Information_file_name = readFixedText(*in, 5);
    // The identifier is compared but not stored, so Clip_codec_identifier keeps the value it had.
    if (!readAndCompare(*in, "M2TS", 4))
        raiseStructError("SubPlayItem: unknown Clip_codec_identifier");
    skipBytes(*in, 3);
    const uint8_t flags = readUint8(*in);
    // Bit 0 is the multi-clip flag and bits 1 to 4 hold the condition; the top three bits are
    // ignored. A byte of 0x0B gives condition 5 with the flag set.
    const int32_t condition = (flags >> 1) & 0x0F;
    if (!isValidConnectionCondition(condition))
        raiseStructError("SubPlayItem: unknown sp_connection_condition");
    sp_connection_condition = condition;
    is_multi_Clip_entries = flags & 1;
    ref_to_STC_id = readUint8(*in);
    SubPlayItem_IN_time = readUint32(*in);
    SubPlayItem_OUT_time = readUint32(*in);
    sync_PlayItem_id = readUint16(*in);
    sync_start_PTS_of_PlayItem = readUint32(*in);
    // The clip list exists in the stream only when the flag is set; otherwise the item ends with
    // the start PTS. The one skipped byte is the zero that writeBinary puts behind the count.
    if (is_multi_Clip_entries)
        readClipEntries(in, angles, 1);
}

// The body is buffered because its length goes out first. Without further clips it has 28 bytes;
// two more clips add a count, a zero and 2 * 10 bytes, which gives 50.
void SubPlayItem::writeBinary(peru::IOutStream* out) const {
    peru::P<peru::CMemoryIOStream> body = newBody();
    writeFixedText(*body, Clip_Information_file_name, 5, "SubPlayItem",
                   "Clip_Information_file_name");
    writeFixedText(*body, Clip_codec_identifier, 4, "SubPlayItem", "Clip_codec_identifier");
    writeZeros(*body, 3);
    // The condition is not tested: an undefined one goes out as its low bits.
    writeUint8(*body, uint8_t((sp_connection_condition << 1) + (is_multi_Clip_entries ? 1 : 0)));
    writeUint8(*body, ref_to_STC_id);
    writeUint32(*body, SubPlayItem_IN_time);
    writeUint32(*body, SubPlayItem_OUT_time);
    writeUint16(*body, sync_PlayItem_id);
    writeUint32(*body, sync_start_PTS_of_PlayItem);
    // The flag decides, not the vector: angles are left out while it is false, and an empty vector
    // with the flag set writes a count of 1, which reads back as no entries.
    if (is_multi_Clip_entries) {
        writeClipEntryCount(*body, angles.size());
        writeUint8(*body, 0);
        writeEntries(body, angles);
    }
    writeUint16(*out, checkedUint16(body->getLength()));
    writeBody(*out, *body);
}

// The condition appears both as a number and as a name. The MultiClip element depends on the flag,
// as in the binary form.
void SubPlayItem::writeXml(TiXmlNode* parent) const {
    TiXmlElement element("SubPlayItem");
    setTextAttribute(element, "Clip_Information_file_name", Clip_Information_file_name);
    element.SetAttribute("sp_connection_condition", sp_connection_condition);
    element.SetAttribute("sp_connection_conditionA",
                         connectionConditionName(sp_connection_condition));
    setFlagAttribute(element, "is_multi_Clip_entries", is_multi_Clip_entries);
    setNumberAttribute(element, "ref_to_STC_id", ref_to_STC_id);
    setNumberAttribute(element, "SubPlayItem_IN_time", SubPlayItem_IN_time);
    setNumberAttribute(element, "SubPlayItem_OUT_time", SubPlayItem_OUT_time);
    setNumberAttribute(element, "sync_PlayItem_id", sync_PlayItem_id);
    setNumberAttribute(element, "sync_start_PTS_of_PlayItem", sync_start_PTS_of_PlayItem);
    if (is_multi_Clip_entries) {
        TiXmlElement clips("MultiClip");
        dumpEntries(&clips, angles);
        element.InsertEndChild(clips);
    }
    appendCopy(parent, element);
}

// ---- SubPath

SubPath::SubPath() = default;
SubPath::~SubPath() = default;

namespace {

// The number identifies the broken rule in the message. It is a fixed label passed by the caller,
// not tied to where the check stands, so moving code does not change it.
[[noreturn]] void raiseValidation(int rule) {
    raiseStructError(peru::String("SubPath validationerror in line ") +
                     peru::String::fromInt(rule));
}

void require(bool holds, int rule) {
    if (!holds)
        raiseValidation(rule);
}

// An empty list counts as having no multi-clip item.
bool anyMultiClip(const std::vector<peru::P<SubPlayItem>>& items) {
    for (const peru::P<SubPlayItem>& item : items)
        if (item->is_multi_Clip_entries)
            return true;
    return false;
}

}  // namespace

// Checks the rules that depend on the sub-path type and raises at the first one broken. Only
// writeBinary calls it here, so a sub-path that breaks them can still be read and dumped, but not
// written.
void SubPath::validate() const {
    const size_t items = SubPlayItems.size();
    // Valid only once the list is known to hold an item, as front on an empty vector is undefined.
    // Each case that uses it therefore requires a single item first.
    auto first = [&]() -> const SubPlayItem& { return *SubPlayItems.front(); };
    switch (SubPath_type) {
    case kUndefined:
        // Does not fall into the next case, because raiseValidation never returns.
        raiseValidation(151);
    case spt_primary_audio:
        require(items == 1, 158);
        require(!first().is_multi_Clip_entries, 162);
        require(first().sync_PlayItem_id == 0, 165);
        require(first().sync_start_PTS_of_PlayItem == 0, 167);
        break;
    case spt_interactive_graphics:
        require(!is_repeat_SubPath, 175);
        require(items == 1, 178);
        require(first().sync_PlayItem_id == 0, 181);
        require(first().sync_start_PTS_of_PlayItem == 0, 183);
        break;
    case spt_text_subtitle:
        require(!is_repeat_SubPath, 191);
        require(items == 1, 194);
        break;
    case spt_out_of_mux_synchronous:
        require(!is_repeat_SubPath, 200);
        // The item count is left open for this type, so the test covers the whole list and an
        // empty one passes.
        require(!anyMultiClip(SubPlayItems), 204);
        break;
    case spt_out_of_mux_asynchronous:
        require(!is_repeat_SubPath, 210);
        require(items == 1, 213);
        require(!first().is_multi_Clip_entries, 216);
        require(first().sync_PlayItem_id == 0, 219);
        require(first().sync_start_PTS_of_PlayItem == 0, 221);
        break;
    case spt_in_mux_synchronous:
        require(!is_repeat_SubPath, 227);
        require(!anyMultiClip(SubPlayItems), 231);
        break;
    // Types without a case of their own have no extra rules.
    default:
        break;
    }
}

void SubPath::readBinary(peru::IInStream* in) {
    readUint32(*in);  // length
    skipBytes(*in, 1);
    const uint8_t type = readUint8(*in);
    if (!isValidSubPathType(type))
        raiseStructError("SubPath: unknown SubPath_Type");
    SubPath_type = type;
    skipBytes(*in, 1);
    // Only the lowest bit counts; the other seven are ignored.
    is_repeat_SubPath = readUint8(*in) & 1;
    skipBytes(*in, 1);
    // The count byte is consumed while the arguments are evaluated, before the first item is read.
    // Items are appended to those already present.
    readEntries<SubPlayItem>(in, readUint8(*in), SubPlayItems);
}

void SubPath::writeBinary(peru::IOutStream* out) const {
    // Runs before anything is built, so a broken rule leaves the output untouched.
    validate();
    peru::P<peru::CMemoryIOStream> body = newBody();
    // Six bytes precede the items, with a zero ahead of the type, the repeat flag and the count.
    // readBinary skips those zeros at the same places.
    writeUint8(*body, 0);
    writeUint8(*body, uint8_t(SubPath_type));
    writeUint8(*body, 0);
    writeUint8(*body, is_repeat_SubPath ? 1 : 0);
    writeUint8(*body, 0);
    writeUint8(*body, checkedCount8(SubPlayItems.size()));
    writeEntries(body, SubPlayItems);
    writeLengthAndBody(*out, *body);
}

void SubPath::writeXml(TiXmlNode* parent) const {
    TiXmlElement element("SubPath");
    element.SetAttribute("SubPath_type", SubPath_type);
    element.SetAttribute("SubPath_typeA", subPathTypeName(SubPath_type));
    setFlagAttribute(element, "is_repeat_SubPath", is_repeat_SubPath);
    TiXmlElement items("SubPlayItems");
    dumpEntries(&items, SubPlayItems);
    element.InsertEndChild(items);
    appendCopy(parent, element);
}

}  // namespace brm::structs
