// brm/structs/clip_clpi.cpp
#include "brm/structs/clip_clpi.h"

#include "brm/structs/binary_io.h"
#include "brm/structs/bluray_struct_exception.h"
#include "brm/structs/counted_table.h"
#include "brm/structs/enumerations.h"
#include "brm/structs/struct_lists.h"
#include "brm/structs/xml_dump.h"
#include "peru/i_in_stream.h"
#include "peru/i_out_stream.h"

namespace brm::structs {

// ---- TS_type_info_block

TS_type_info_block::TS_type_info_block() = default;
TS_type_info_block::~TS_type_info_block() = default;

// Consumes 32 bytes: 2 of length, 1 of flags, 4 of format and 25 skipped. The length does not
// steer the reading, since the layout is fixed.
void TS_type_info_block::readBinary(peru::IInStream* in) {
    readUint16(*in);  // length
    if (readUint8(*in) != 0x80)
        raiseStructError("TS_type_info_block: invalid Validity_flags");
    if (!readAndCompare(*in, "HDMV", 4))
        raiseStructError("TS_type_info_block: invalid Format_identifier");
    skipBytes(*in, 9 + 16);
}

void TS_type_info_block::writeBinary(peru::IOutStream* out) const {
    // The length leaves out its own two bytes: 1 + 4 + 25 = 30.
    writeUint16(*out, 30);
    writeUint8(*out, 0x80);
    writeBytes(*out, "HDMV");
    writeZeros(*out, 9 + 16);
}

// The block holds no fields, so there is nothing to dump, and ClipInfo::writeXml does not call it.
void TS_type_info_block::writeXml(TiXmlNode*) const {}

// ---- ATC_delta_entry

ATC_delta_entry::ATC_delta_entry() = default;
ATC_delta_entry::~ATC_delta_entry() = default;

void ATC_delta_entry::readBinary(peru::IInStream* in) {
    ATC_delta = readUint32(*in);
    following_Clip_Information_file_name = readFixedText(*in, 5);
    // The codec is only compared, not stored; Clip_codec_identifier keeps the value it had.
    if (!readAndCompare(*in, "M2TS", 4))
        raiseStructError("ATC_delta_entry: unknown value in Clip_codec_identifier");
    skipBytes(*in, 1);
}

void ATC_delta_entry::writeBinary(peru::IOutStream* out) const {
    writeUint32(*out, ATC_delta);
    // An empty name gets its own message here; writeFixedText would report it as a wrong length.
    if (codePageBytes(following_Clip_Information_file_name).empty())
        raiseStructError(
            "ATC_delta_entry: following_Clip_Information_file_name is uninitialized");
    writeFixedText(*out, following_Clip_Information_file_name, 5, "ATC_delta_entry",
                   "following_Clip_Information_file_name");
    writeFixedText(*out, Clip_codec_identifier, 4, "ATC_delta_entry", "Clip_codec_identifier");
    writeUint8(*out, 0);
}

void ATC_delta_entry::writeXml(TiXmlNode* parent) const {
    TiXmlElement element("ATC_delta_entry");
    setNumberAttribute(element, "ATC_delta", ATC_delta);
    setTextAttribute(element, "following_Clip_Information_file_name",
                     following_Clip_Information_file_name);
    appendCopy(parent, element);
}

// ---- ClipInfo

ClipInfo::ClipInfo() : TS_type_info_block(peru::newObject<structs::TS_type_info_block>()) {}
ClipInfo::~ClipInfo() = default;

// Reads the fields in file order and lets them set the position; the leading length is read only
// to step over it. The two optional tables at the end depend on is_ATC_delta and application_type,
// so both must be set before those tables are reached.
void ClipInfo::readBinary(peru::IInStream* in) {
    readUint32(*in);  // length
    skipBytes(*in, 2);
    if (readUint8(*in) != cst_m2ts)
        raiseStructError("ClipInfo: undefined Clip_stream_Type");
    // Held in a local until it is validated, so an unknown code does not reach application_type.
    const uint8_t application = readUint8(*in);
    if (!isValidCode1to7(application))
        raiseStructError("ClipInfo: unknown value in application_type");
    application_type = application;
    skipBytes(*in, 3);
    // Only the lowest bit is the flag; the other seven are ignored.
    is_ATC_delta = readUint8(*in) & 1;
    TS_recording_rate = readUint32(*in);
    number_of_source_packets = readUint32(*in);
    skipBytes(*in, 128);
    TS_type_info_block->readBinary(in);
    if (is_ATC_delta) {
        skipBytes(*in, 1);
        readEntries<ATC_delta_entry>(in, readUint8(*in), ATC_delta_entries);
    }
    if (application_type == at_sub_text_subtitle) {
        skipBytes(*in, 1);
        // Each font takes 6 bytes, a 5-byte name and one skipped byte. A count of 0 skips the
        // loop.
        for (uint8_t count = readUint8(*in); count > 0; --count) {
            font_files.push_back(readFixedText(*in, 5));
            skipBytes(*in, 1);
        }
    }
}

// The length goes first but is known last, so everything is collected in a memory body and reaches
// the output in the final call. An error on the way therefore leaves the output untouched. Without
// optional tables the body is 2 + 1 + 1 + 3 + 1 + 4 + 4 + 128 + 32 = 176 bytes, 180 with the
// length.
void ClipInfo::writeBinary(peru::IOutStream* out) const {
    peru::P<peru::CMemoryIOStream> body = newBody();
    writeZeros(*body, 2);
    writeUint8(*body, uint8_t(Clip_stream_type));
    // Checked before the one-byte cast below, which would turn the default -1 into 255.
    if (application_type == kUndefined)
        raiseStructError("ClipInfo: application_type undefined");
    writeUint8(*body, uint8_t(application_type));
    writeZeros(*body, 3);
    writeUint8(*body, is_ATC_delta ? 1 : 0);
    writeUint32(*body, TS_recording_rate);
    writeUint32(*body, number_of_source_packets);
    writeZeros(*body, 128);
    TS_type_info_block->writeBinary(body);
    // The flag, not the list, decides whether the table is written: entries held while
    // is_ATC_delta is false are left out, and a true flag with an empty list gives a count of 0.
    if (is_ATC_delta) {
        writeUint8(*body, 0);
        writeUint8(*body, checkedCount8(ATC_delta_entries.size()));
        writeEntries(body, ATC_delta_entries);
    }
    if (application_type == at_sub_text_subtitle) {
        writeUint8(*body, 0);
        writeUint8(*body, checkedCount8(font_files.size()));
        for (const peru::String& font : font_files) {
            writeFixedText(*body, font, 5, "ClipInfo", "font_file_name");
            writeUint8(*body, 0);
        }
    }
    writeLengthAndBody(*out, *body);
}

void ClipInfo::writeXml(TiXmlNode* parent) const {
    TiXmlElement element("ClipInfo");
    element.SetAttribute("Clip_stream_typeA", clipStreamTypeName(Clip_stream_type));
    element.SetAttribute("application_type", clipApplicationTypeName(application_type));
    setFlagAttribute(element, "is_ATC_delta", is_ATC_delta);
    setNumberAttribute(element, "TS_recording_rate", TS_recording_rate);
    setNumberAttribute(element, "number_of_source_packets", number_of_source_packets);
    TiXmlElement deltas("ATC_delta");
    // The child is filled before it is inserted because InsertEndChild stores a copy; entries
    // added afterwards would be missing from the dump.
    dumpEntries(&deltas, ATC_delta_entries);
    element.InsertEndChild(deltas);
    appendCopy(parent, element);
}

// ---- SequenceInfoSTC, SequenceInfoATC, SequenceInfo

SequenceInfoSTC::SequenceInfoSTC() = default;
SequenceInfoSTC::~SequenceInfoSTC() = default;

// A fixed 14 bytes, 2 + 4 + 4 + 4, in the same order as writeBinary.
void SequenceInfoSTC::readBinary(peru::IInStream* in) {
    PCR_PID = readUint16(*in);
    SPN_STC_start = readUint32(*in);
    presentation_start_time = readUint32(*in);
    presentation_end_time = readUint32(*in);
}

void SequenceInfoSTC::writeBinary(peru::IOutStream* out) const {
    writeUint16(*out, PCR_PID);
    writeUint32(*out, SPN_STC_start);
    writeUint32(*out, presentation_start_time);
    writeUint32(*out, presentation_end_time);
}

void SequenceInfoSTC::writeXml(TiXmlNode* parent) const {
    TiXmlElement element("SequenceInfoSTC");
    setNumberAttribute(element, "PCR_PID", PCR_PID);
    setNumberAttribute(element, "SPN_STC_start", SPN_STC_start);
    setNumberAttribute(element, "presentation_start_time", presentation_start_time);
    setNumberAttribute(element, "presentation_end_time", presentation_end_time);
    appendCopy(parent, element);
}

SequenceInfoATC::SequenceInfoATC() = default;
SequenceInfoATC::~SequenceInfoATC() = default;

void SequenceInfoATC::readBinary(peru::IInStream* in) {
    SPN_ATC_start = readUint32(*in);
    // The count must be kept while the next byte is skipped, since the entries begin only after
    // that byte. With one STC sequence the whole record is 4 + 1 + 1 + 14 = 20 bytes.
    const uint8_t count = readUint8(*in);
    skipBytes(*in, 1);  // offset STC id
    readEntries<SequenceInfoSTC>(in, count, stc_sequences);
}

void SequenceInfoATC::writeBinary(peru::IOutStream* out) const {
    writeUint32(*out, SPN_ATC_start);
    writeUint8(*out, checkedCount8(stc_sequences.size()));
    // Fills the byte of the offset STC id that readBinary skips.
    writeUint8(*out, 0);
    writeEntries(out, stc_sequences);
}

void SequenceInfoATC::writeXml(TiXmlNode* parent) const {
    TiXmlElement element("SequenceInfoATC");
    setNumberAttribute(element, "SPN_ATC_start", SPN_ATC_start);
    dumpEntries(&element, stc_sequences);
    appendCopy(parent, element);
}

SequenceInfo::SequenceInfo() = default;
SequenceInfo::~SequenceInfo() = default;

void SequenceInfo::readBinary(peru::IInStream* in) { readCountedTable(in, atc_sequences); }

void SequenceInfo::writeBinary(peru::IOutStream* out) const {
    writeCountedTable(out, atc_sequences);
}

void SequenceInfo::writeXml(TiXmlNode* parent) const {
    TiXmlElement element("SequenceInfo");
    dumpEntries(&element, atc_sequences);
    appendCopy(parent, element);
}

// ---- ClipMark

ClipMark::ClipMark() = default;
ClipMark::~ClipMark() = default;

// Because only a zero length is accepted, the section is exactly four bytes and no body has to be
// skipped.
void ClipMark::readBinary(peru::IInStream* in) {
    if (readUint32(*in) != 0)
        raiseStructError("ClipMark: length field is not zero");
}

void ClipMark::writeBinary(peru::IOutStream* out) const { writeUint32(*out, 0); }

void ClipMark::writeXml(TiXmlNode* parent) const { appendCopy(parent, TiXmlElement("ClipMark")); }

// ---- ClipClpi

ClipClpi::ClipClpi()
    : ClipInfo(peru::newObject<structs::ClipInfo>()),
      SequenceInfo(peru::newObject<structs::SequenceInfo>()),
      ProgramInfo(peru::newObject<structs::ProgramInfo>()),
      CPI(peru::newObject<structs::CPI>()),
      ExtensionData(peru::newObject<structs::ExtensionData>()),
      ClipMark(peru::newObject<structs::ClipMark>()) {}
ClipClpi::~ClipClpi() = default;

// Reads the sections in the order they stand in the file and only moves forward, so the stream
// needs no seeking. The start addresses are compared with the stream's own position, so they fit
// only if the file begins at position 0 of the stream.
void ClipClpi::readBinary(peru::IInStream* in) {
    if (!readAndCompare(*in, "HDMV", 4))
        raiseStructError("ClipClpi: unknown type_indicator");
    if (!readAndCompare(*in, "0200", 4))
        raiseStructError("ClipClpi: unkown version_number");
    // ClipInfo has no address of its own: it follows the header directly, at byte 4 + 4 + 20 + 12
    // = 40.
    const uint32_t sequenceStart = readUint32(*in);
    const uint32_t programStart = readUint32(*in);
    const uint32_t cpiStart = readUint32(*in);
    const uint32_t clipMarkStart = readUint32(*in);
    const uint32_t extensionStart = readUint32(*in);
    skipBytes(*in, 12);
    ClipInfo->readBinary(in);
    // Steps over padding, or whatever the previous section left unread, before the next one. An
    // address behind the current position has no effect, and reading goes on from where the stream
    // stands.
    skipForwardTo(*in, sequenceStart);
    SequenceInfo->readBinary(in);
    skipForwardTo(*in, programStart);
    ProgramInfo->readBinary(in);
    skipForwardTo(*in, cpiStart);
    CPI->readBinary(in);
    skipForwardTo(*in, clipMarkStart);
    ClipMark->readBinary(in);
    // An address of 0 means the file has no extension data; ExtensionData then stays as it was.
    if (extensionStart != 0) {
        skipForwardTo(*in, extensionStart);
        ExtensionData->readBinary(in);
    }
}

// Works in two passes, because the header holds addresses that depend on the sizes of the sections
// after it. The first pass writes each part to its own memory body and adds up the starts; the
// second writes the header and then the bodies. An error inside a part is raised before the output
// receives a byte.
void ClipClpi::writeBinary(peru::IOutStream* out) const {
    // This order sets both the order of the addresses in the header and that of the sections, and
    // must match readBinary. The pointers are borrowed from the members, which keep ownership.
    const IBlurayStruct* parts[] = {ClipInfo.get(), SequenceInfo.get(), ProgramInfo.get(),
                                    CPI.get(), ClipMark.get()};
    peru::P<peru::CMemoryIOStream> bodies[5];
    uint32_t starts[5];
    // The header size: 4 + 4 for the two texts, 5 * 4 for the addresses and 12 zeros. With a
    // ClipInfo of 180 bytes, SequenceInfo starts at 40 + 180 = 220.
    int64_t next = 40;
    for (int i = 0; i < 5; ++i) {
        bodies[i] = newBody();
        parts[i]->writeBinary(bodies[i]);
        starts[i] = checkedUint32(next);
        // The sum is kept in 64 bits, so a start beyond 32 bits is refused by checkedUint32 in the
        // next round instead of wrapping.
        next = int64_t(starts[i]) + bodies[i]->getLength();
    }
    writeFixedText(*out, type_indicator, 4, "ClipClpi", "type_indicator");
    writeFixedText(*out, version_number, 4, "ClipClpi", "version_number");
    // Begins at 1 because the start of ClipInfo is the fixed 40 and is not stored.
    for (int i = 1; i < 5; ++i)
        writeUint32(*out, starts[i]);
    writeUint32(*out, 0);  // no extension data
    writeZeros(*out, 12);
    // The bodies follow each other without gaps, as the starts were computed; any padding added
    // here would have to be counted in the first pass too.
    for (const peru::P<peru::CMemoryIOStream>& body : bodies)
        writeBody(*out, *body);
}

void ClipClpi::writeXml(TiXmlNode* parent) const {
    TiXmlElement element("ClipClpi");
    ClipInfo->writeXml(&element);
    SequenceInfo->writeXml(&element);
    ProgramInfo->writeXml(&element);
    CPI->writeXml(&element);
    ClipMark->writeXml(&element);
    ExtensionData->writeXml(&element);
    // The element is a local, so all children must be in it before it is copied to the parent.
    appendCopy(parent, element);
}

}  // namespace brm::structs
