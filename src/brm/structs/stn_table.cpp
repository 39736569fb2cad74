// brm/structs/stn_table.cpp
#include "brm/structs/stn_table.h"

#include "brm/structs/binary_io.h"
#include "brm/structs/bluray_struct_exception.h"
#include "brm/structs/coding_fields.h"
#include "brm/structs/enumerations.h"
#include "brm/structs/struct_lists.h"
#include "brm/structs/xml_dump.h"
#include "peru/i_in_stream.h"
#include "peru/i_out_stream.h"

namespace brm::structs {

namespace {

// Packs two codes into one byte, the first in the upper four bits and the second in the lower
// four. Higher bits are dropped, so nibbles(6, 1) gives 0x61 and an undefined -1 becomes 0xF. The
// casts to unsigned keep the mask and the shift away from negative values.
uint8_t nibbles(int32_t high, int32_t low) {
    return uint8_t(((uint32_t(high) & 0x0F) << 4) | (uint32_t(low) & 0x0F));
}

/// A reference list: its count, a reserved byte, the references and an
/// alignment byte when the count is odd.
void writeReferences(peru::IOutStream& out, const std::vector<uint8_t>& references) {
    // A plain cast would turn 256 references into a count of 0, so the size goes through the
    // checked conversion.
    writeUint8(out, checkedCount8(references.size()));
    writeUint8(out, 0);
    for (uint8_t reference : references)
        writeUint8(out, reference);
    // The count and the reserved byte already take two bytes, so padding an odd list keeps the
    // total even: three references take 2 + 3 + 1 = 6 bytes, two take 4 and an empty list takes 2.
    if (references.size() % 2 != 0)
        writeUint8(out, 0);
}

// Mirrors writeReferences byte for byte; if the padding were left unread, whatever follows the
// list would start one byte early. References are appended, so earlier contents of the vector stay
// in front.
void readReferences(peru::IInStream& in, std::vector<uint8_t>& references) {
    const uint8_t count = readUint8(in);
    skipBytes(in, 1);
    // The counter cannot wrap before the loop ends: count is at most 255, and i stops the loop
    // when it gets there.
    for (uint8_t i = 0; i < count; ++i)
        references.push_back(readUint8(in));
    if (count % 2 != 0)
        skipBytes(in, 1);
}

void dumpReferences(TiXmlElement& stream, const char* name,
                    const std::vector<uint8_t>& references) {
    // An empty list still produces its element, just without ref children.
    TiXmlElement list(name);
    for (uint8_t reference : references) {
        TiXmlElement ref("ref");
        ref.SetAttribute("id", reference);
        // TinyXML stores a clone here, so the id has to be set before the insertion; a later
        // change to ref would not reach the list.
        list.InsertEndChild(ref);
    }
    stream.InsertEndChild(list);
}

/// The body of a one-byte-length structure, behind its checked length.
void writeLength8AndBody(peru::IOutStream& out, peru::CMemoryIOStream& body) {
    // The length counts the body alone and not its own byte: a body of 9 bytes is written as 9 and
    // takes 10 bytes in the stream.
    writeUint8(out, checkedUint8(body.getLength()));
    writeBody(out, body);
}

}  // namespace

// ---- Stream_entry

Stream_entry::Stream_entry() = default;
Stream_entry::~Stream_entry() = default;

// The stored length is only passed over; the type byte alone selects the layout and so how many
// bytes are consumed. Each of the three layouts takes eight bytes behind the type, padding
// included. Fields that the chosen layout does not use keep their earlier values.
void Stream_entry::readBinary(peru::IInStream* in) {
    readUint8(*in);  // length
    const uint8_t code = readUint8(*in);
    switch (code) {
    // Two bytes of PID and six of padding make the eight.
    case set_elementary:
        ref_to_stream_PID_of_mainClip = readUint16(*in);
        skipBytes(*in, 6);
        break;
    // Here 1 + 1 + 2 + 4 bytes make the eight.
    case set_elementary_subpath_23456:
        ref_to_SubPath_id = readUint8(*in);
        ref_to_subClip_entry_id = readUint8(*in);
        ref_to_stream_PID_of_subClip = readUint16(*in);
        skipBytes(*in, 4);
        break;
    // Shares the main clip PID field with the plain elementary layout, but behind a sub-path id,
    // hence 1 + 2 + 5 bytes.
    case set_elementary_subpath_7:
        ref_to_SubPath_id = readUint8(*in);
        ref_to_stream_PID_of_mainClip = readUint16(*in);
        skipBytes(*in, 5);
        break;
    default:
        raiseStructError("Stream_entry: unknown type");
    }
    // Set last, so an unknown code raises without changing the type the object had.
    type = code;
}

void Stream_entry::writeBinary(peru::IOutStream* out) const {
    if (type == kUndefined)
        raiseStructError("Stream_entry: type is undefined");
    // The entry is built in memory first because its length precedes it in the stream. An error
    // raised while it is being built leaves the output without a partial entry.
    peru::P<peru::CMemoryIOStream> body = newBody();
    writeUint8(*body, uint8_t(type));
    // The padding differs per layout so that the body comes to 1 + 8 = 9 bytes in each; a change
    // to one field's width has to be balanced in the zeros here and in the skip in readBinary.
    switch (type) {
    case set_elementary:
        writeUint16(*body, ref_to_stream_PID_of_mainClip);
        writeZeros(*body, 6);
        break;
    case set_elementary_subpath_23456:
        writeUint8(*body, ref_to_SubPath_id);
        writeUint8(*body, ref_to_subClip_entry_id);
        writeUint16(*body, ref_to_stream_PID_of_subClip);
        writeZeros(*body, 4);
        break;
    case set_elementary_subpath_7:
        writeUint8(*body, ref_to_SubPath_id);
        writeUint16(*body, ref_to_stream_PID_of_mainClip);
        writeZeros(*body, 5);
        break;
    default:
        raiseStructError("Stream_entry: unknown field in type");
    }
    writeLength8AndBody(*out, *body);
}

// Dumps just the references that the type gives a meaning to, in the same split as the binary
// form. Another type does not raise here, unlike in writeBinary; the element then carries its
// typeA attribute alone.
void Stream_entry::writeXml(TiXmlNode* parent) const {
    TiXmlElement element("Stream_entry");
    element.SetAttribute("typeA", streamEntryTypeName(type));
    if (type == set_elementary) {
        setNumberAttribute(element, "ref_to_stream_PID_of_mainClip", ref_to_stream_PID_of_mainClip);
    } else if (type == set_elementary_subpath_23456) {
        setNumberAttribute(element, "ref_to_SubPath_id", ref_to_SubPath_id);
        setNumberAttribute(element, "ref_to_subClip_entry_id", ref_to_subClip_entry_id);
        setNumberAttribute(element, "ref_to_stream_PID_of_subClip", ref_to_stream_PID_of_subClip);
    } else if (type == set_elementary_subpath_7) {
        setNumberAttribute(element, "ref_to_SubPath_id", ref_to_SubPath_id);
        setNumberAttribute(element, "ref_to_stream_PID_of_mainClip", ref_to_stream_PID_of_mainClip);
    }
    appendCopy(parent, element);
}

// ---- Stream_attributes

Stream_attributes::Stream_attributes() = default;
Stream_attributes::~Stream_attributes() = default;

// The coding type must be known before the rest can be read, as it selects the fields. It is
// validated before it is stored, so an unknown code leaves the old value in place.
void Stream_attributes::readBinary(peru::IInStream* in) {
    readUint8(*in);  // length
    const uint8_t coding = readUint8(*in);
    if (!isValidStreamCodingType(coding))
        raiseStructError("Stream_attributes: unknown stream_coding_type");
    stream_coding_type = coding;
    readCodingFields(*in, "Stream_Attributes", coding, *this);
    // Video has one byte of packed codes, so three padding bytes bring it to the five-byte body
    // that writeBinary produces.
    if (isVideoStreamCodingType(coding))
        skipBytes(*in, 3);
}

// Each class fills the body to five bytes, coding type included: video 1 + 1 + 3, audio 1 + 1 + 3,
// either graphics kind 1 + 3 + 1, text subtitles 1 + 1 + 3. With the length byte that makes six. A
// coding type that matches none of the classes leaves a body of one byte.
void Stream_attributes::writeBinary(peru::IOutStream* out) const {
    peru::P<peru::CMemoryIOStream> body = newBody();
    writeUint8(*body, uint8_t(stream_coding_type));
    if (isVideoStreamCodingType(stream_coding_type)) {
        writeUint8(*body, nibbles(video_format, frame_rate));
        writeZeros(*body, 3);
    } else if (isAudioStreamCodingType(stream_coding_type)) {
        // Presentation type in the upper half, sampling frequency in the lower; swapping the
        // arguments would still write a plausible byte.
        writeUint8(*body, nibbles(audio_presentation_type, sampling_frequency));
        writeFixedText(*body, audio_language_code, 3, "Stream_attributes", "audio_language_code");
    } else if (isPresentationGraphicsCodingType(stream_coding_type)) {
        // The language comes before the padding byte for graphics, whereas text subtitles put a
        // code byte before the language.
        writeFixedText(*body, PG_language_code, 3, "Stream_attributes", "PG_language_code");
        writeUint8(*body, 0);
    } else if (isInteractiveGraphicsCodingType(stream_coding_type)) {
        writeFixedText(*body, IG_language_code, 3, "Stream_attributes", "IG_language_code");
        writeUint8(*body, 0);
    } else if (isTextSubtitleCodingType(stream_coding_type)) {
        writeUint8(*body, uint8_t(character_code));
        writeFixedText(*body, textST_language_code, 3, "Stream_attributes",
                       "textST_language_code");
    }
    writeLength8AndBody(*out, *body);
}

// Selects attributes by the same class tests as writeBinary. Codes are printed as names, not as
// numbers.
void Stream_attributes::writeXml(TiXmlNode* parent) const {
    TiXmlElement element("Stream_attributes");
    element.SetAttribute("stream_coding_typeA", streamCodingTypeName(stream_coding_type));
    if (isVideoStreamCodingType(stream_coding_type)) {
        element.SetAttribute("frame_rateA", frameRateName(frame_rate));
        element.SetAttribute("video_formatA", videoFormatName(video_format));
    } else if (isAudioStreamCodingType(stream_coding_type)) {
        element.SetAttribute("audio_presentation_typeA",
                             audioPresentationTypeName(audio_presentation_type));
        element.SetAttribute("sampling_frequencyA", samplingFrequencyName(sampling_frequency));
        setTextAttribute(element, "audio_language_code", audio_language_code);
    } else if (isPresentationGraphicsCodingType(stream_coding_type)) {
        setTextAttribute(element, "PG_language_code", PG_language_code);
    } else if (isInteractiveGraphicsCodingType(stream_coding_type)) {
        // Printed under the graphics name, as the dumps always have.
        setTextAttribute(element, "PG_language_code", IG_language_code);
    } else if (isTextSubtitleCodingType(stream_coding_type)) {
        element.SetAttribute("character_codeA", characterCodeName(character_code));
    }
    appendCopy(parent, element);
}

// ---- STN_tableStream

STN_tableStream::STN_tableStream()
    : Stream_entry(peru::newObject<structs::Stream_entry>()),
      Stream_attributes(peru::newObject<structs::Stream_attributes>()) {}
STN_tableStream::~STN_tableStream() = default;

void STN_tableStream::readBinary(peru::IInStream* in) {
    // This is the member, which hides the type of the same name inside the class. The constructor
    // creates both parts, so a new stream can be read into or written at once. The entry has to
    // come first, since neither part carries a tag telling it from the other.
    Stream_entry->readBinary(in);
    Stream_attributes->readBinary(in);
}

void STN_tableStream::writeBinary(peru::IOutStream* out) const {
    Stream_entry->writeBinary(out);
    Stream_attributes->writeBinary(out);
}

// Returns the element by value, with both parts already inside, so that a derived stream can
// append its reference lists before the element is copied into the parent. Attaching it here would
// be too early for them.
TiXmlElement STN_tableStream::streamElement() const {
    TiXmlElement element("STN_tableStream");
    Stream_entry->writeXml(&element);
    Stream_attributes->writeXml(&element);
    return element;
}

void STN_tableStream::writeXml(TiXmlNode* parent) const { appendCopy(parent, streamElement()); }

// ---- The secondary streams

STN_tableStream_comb_info_secondary_audio::STN_tableStream_comb_info_secondary_audio() = default;
STN_tableStream_comb_info_secondary_audio::~STN_tableStream_comb_info_secondary_audio() = default;

// The references lie directly behind the common part, so the base has to run first and consume
// exactly its own bytes.
void STN_tableStream_comb_info_secondary_audio::readBinary(peru::IInStream* in) {
    STN_tableStream::readBinary(in);
    readReferences(*in, primary_audio_stream_id_ref);
}

void STN_tableStream_comb_info_secondary_audio::writeBinary(peru::IOutStream* out) const {
    STN_tableStream::writeBinary(out);
    writeReferences(*out, primary_audio_stream_id_ref);
}

// Starts from streamElement and not from the base writeXml, which would attach the element before
// the list is in it.
void STN_tableStream_comb_info_secondary_audio::writeXml(TiXmlNode* parent) const {
    TiXmlElement element = streamElement();
    dumpReferences(element, "primary_audio_stream_id_ref", primary_audio_stream_id_ref);
    appendCopy(parent, element);
}

STN_tableStream_comb_info_secondary_video::STN_tableStream_comb_info_secondary_video() = default;
STN_tableStream_comb_info_secondary_video::~STN_tableStream_comb_info_secondary_video() = default;

// Both lists have the same shape and nothing in the stream tells them apart; only this order does,
// and writeBinary has to keep it.
void STN_tableStream_comb_info_secondary_video::readBinary(peru::IInStream* in) {
    STN_tableStream::readBinary(in);
    readReferences(*in, secondary_audio_stream_id_ref);
    readReferences(*in, PiP_PG_textST_stream_id_ref);
}

void STN_tableStream_comb_info_secondary_video::writeBinary(peru::IOutStream* out) const {
    STN_tableStream::writeBinary(out);
    writeReferences(*out, secondary_audio_stream_id_ref);
    writeReferences(*out, PiP_PG_textST_stream_id_ref);
}

void STN_tableStream_comb_info_secondary_video::writeXml(TiXmlNode* parent) const {
    TiXmlElement element = streamElement();
    dumpReferences(element, "secondary_audio_stream_id_ref", secondary_audio_stream_id_ref);
    dumpReferences(element, "PiP_PG_textST_stream_id_ref", PiP_PG_textST_stream_id_ref);
    appendCopy(parent, element);
}

// ---- STN_table

namespace {
// Two one-byte counts of 255 each.
constexpr size_t kMaxPgTextStStreams = 510;
}

STN_table::STN_table() = default;
STN_table::~STN_table() = default;

// The head is a length, two reserved bytes, seven counts and five reserved bytes; the streams
// follow list by list. All counts have to be read before the first stream. Streams are appended,
// so a table that already holds some keeps them in front.
void STN_table::readBinary(peru::IInStream* in) {
    readUint16(*in);  // length
    skipBytes(*in, 2);
    const uint8_t videos = readUint8(*in);
    const uint8_t audios = readUint8(*in);
    const uint8_t pgTextSt = readUint8(*in);
    const uint8_t igs = readUint8(*in);
    const uint8_t secondaryAudios = readUint8(*in);
    const uint8_t secondaryVideos = readUint8(*in);
    const uint8_t pgTextStMore = readUint8(*in);
    skipBytes(*in, 5);
    readEntries<STN_tableStream>(in, videos, primary_video_streams);
    readEntries<STN_tableStream>(in, audios, primary_audio_streams);
    // The two counts describe one unbroken run of streams: 255 and 45 give 300. The second count
    // stands last in the head, yet its streams come here, ahead of the interactive graphics.
    readEntries<STN_tableStream>(in, uint32_t(pgTextSt) + pgTextStMore, PG_textST_streams);
    readEntries<STN_tableStream>(in, igs, IG_streams);
    readEntries<STN_tableStream_comb_info_secondary_audio>(in, secondaryAudios,
                                                           secondary_audio_streams);
    readEntries<STN_tableStream_comb_info_secondary_video>(in, secondaryVideos,
                                                           secondary_video_streams);
}

void STN_table::writeBinary(peru::IOutStream* out) const {
    // Counts are taken and checked before the body is started. Nothing reaches the output until
    // the whole table has been built, so an error in any nested stream leaves no partial table
    // there.
    const uint8_t videos = checkedCount8(primary_video_streams.size());
    const uint8_t audios = checkedCount8(primary_audio_streams.size());
    const uint8_t igs = checkedCount8(IG_streams.size());
    const uint8_t secondaryAudios = checkedCount8(secondary_audio_streams.size());
    const uint8_t secondaryVideos = checkedCount8(secondary_video_streams.size());
    const size_t pgTextSt = PG_textST_streams.size();
    if (pgTextSt > kMaxPgTextStStreams)
        raiseStructError("STN_table m_aPGTextSTStream-table contains to much entries");
    peru::P<peru::CMemoryIOStream> body = newBody();
    writeZeros(*body, 2);
    writeUint8(*body, videos);
    writeUint8(*body, audios);
    // The first byte is filled up before the second is used: 300 streams are written as 255 and
    // 45, 200 as 200 and 0. Beyond 510 the rest would no longer fit its byte, which the test above
    // rules out.
    writeUint8(*body, uint8_t(pgTextSt > 255 ? 255 : pgTextSt));
    writeUint8(*body, igs);
    writeUint8(*body, secondaryAudios);
    writeUint8(*body, secondaryVideos);
    writeUint8(*body, uint8_t(pgTextSt > 255 ? pgTextSt - 255 : 0));
    writeZeros(*body, 5);
    // The lists must follow in the order in which readBinary consumes them, since no marker
    // separates one from the next.
    writeEntries(body, primary_video_streams);
    writeEntries(body, primary_audio_streams);
    writeEntries(body, PG_textST_streams);
    writeEntries(body, IG_streams);
    writeEntries(body, secondary_audio_streams);
    writeEntries(body, secondary_video_streams);
    // The length excludes its own two bytes. An empty table has a body of 2 + 7 + 5 = 14 bytes.
    writeUint16(*out, checkedUint16(body->getLength()));
    writeBody(*out, *body);
}

// The lists go straight under one element without a wrapper for each, so the four plain kinds are
// told apart by their order and attributes alone.
void STN_table::writeXml(TiXmlNode* parent) const {
    TiXmlElement element("STN_table");
    dumpEntries(&element, primary_video_streams);
    dumpEntries(&element, primary_audio_streams);
    dumpEntries(&element, PG_textST_streams);
    dumpEntries(&element, IG_streams);
    dumpEntries(&element, secondary_audio_streams);
    dumpEntries(&element, secondary_video_streams);
    appendCopy(parent, element);
}

}  // namespace brm::structs
