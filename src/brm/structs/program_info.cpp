// brm/structs/program_info.cpp
#include "brm/structs/program_info.h"

#include "brm/structs/binary_io.h"
#include "brm/structs/bluray_struct_exception.h"
#include "brm/structs/coding_fields.h"
#include "brm/structs/counted_table.h"
#include "brm/structs/enumerations.h"
#include "brm/structs/struct_lists.h"
#include "brm/structs/xml_dump.h"
#include "peru/i_in_stream.h"
#include "peru/i_out_stream.h"

namespace brm::structs {

// ---- ISRC

ISRC::ISRC() = default;
ISRC::~ISRC() = default;

// The four texts have fixed widths and neither separators nor a length: 2 + 3 + 2 + 5 makes 12
// bytes. The writer must use the same widths in the same order.
void ISRC::readBinary(peru::IInStream* in) {
    country_code = readFixedText(*in, 2);
    copyright_holder = readFixedText(*in, 3);
    recording_year = readFixedText(*in, 2);
    recording_number = readFixedText(*in, 5);
}

void ISRC::writeBinary(peru::IOutStream* out) const {
    writeFixedText(*out, country_code, 2, "ISRC", "country_code");
    writeFixedText(*out, copyright_holder, 3, "ISRC", "copyright_holder");
    writeFixedText(*out, recording_year, 2, "ISRC", "recording_year");
    writeFixedText(*out, recording_number, 5, "ISRC", "recording_number");
}

void ISRC::writeXml(TiXmlNode* parent) const {
    TiXmlElement element("ISRC");
    setTextAttribute(element, "country_code", country_code);
    setTextAttribute(element, "copyright_holder", copyright_holder);
    setTextAttribute(element, "recording_year", recording_year);
    setTextAttribute(element, "recording_number", recording_number);
    appendCopy(parent, element);
}

// ---- StreamCodingInfo

namespace {

// Tells whether the coding type belongs to one of the five families with fields of their own. The
// reader, the writer and the dump use it to decide whether an ISRC is present, so a new family
// must be added here as well as to their branches. A type outside all five is written as its type
// byte alone.
bool isOfAClass(int32_t coding) {
    return isVideoStreamCodingType(coding) || isAudioStreamCodingType(coding) ||
           isPresentationGraphicsCodingType(coding) || isInteractiveGraphicsCodingType(coding) ||
           isTextSubtitleCodingType(coding);
}

// Called before a field is packed into part of a byte, where an undefined value would no longer be
// recognisable: -1 masked with 0x0F is 15. The field name only completes the error text.
void refuseUndefined(int32_t code, const char* field) {
    if (code == kUndefined)
        raiseStructError(peru::String("StreamCodingInfo::write undefined ") + field);
}

}  // namespace

StreamCodingInfo::StreamCodingInfo() : ISRC(peru::newObject<structs::ISRC>()) {}
StreamCodingInfo::~StreamCodingInfo() = default;

// The layout depends on the coding type, so that byte is validated before anything else is
// interpreted. The length is consumed but does not limit the reading.
void StreamCodingInfo::readBinary(peru::IInStream* in) {
    readUint8(*in);  // length
    const uint8_t coding = readUint8(*in);
    if (!isValidStreamCodingType(coding))
        raiseStructError("StreamCodingInfo: unknown stream_coding_type");
    stream_coding_type = coding;
    // Fills the fields of this object that depend on the family. It has to run before the video
    // part below, because the aspect byte comes after the byte with format and frame rate.
    readCodingFields(*in, "StreamCodingInfo", coding, *this);
    if (isVideoStreamCodingType(coding)) {
        // The high four bits are the aspect ratio and bit 1 is the caption flag. A byte of 0x32
        // thus gives ratio 3 with cc_flag set, and the other low bits are ignored.
        const uint8_t aspect = readUint8(*in);
        if (!isValidAspectRatio(aspect >> 4))
            raiseStructError("StreamCodingInfo: unknown aspect_ratio");
        aspect_ratio = aspect >> 4;
        cc_flag = aspect & 0x02;
        skipBytes(*in, 2);
    }
    // The five families end with the same 16 bytes, 12 of ISRC and 4 that are skipped. Leaving
    // them unread would misplace the next stream of the sequence.
    if (isOfAClass(coding)) {
        ISRC->readBinary(in);
        skipBytes(*in, 4);
    }
}

// Each family branch produces four bytes after the type byte, or two packed bytes and two zeros
// for video. With the 16 closing bytes the body is 21 bytes long in all five cases, so the length
// byte is 21.
void StreamCodingInfo::writeBinary(peru::IOutStream* out) const {
    refuseUndefined(stream_coding_type, "stream_coding_type");
    peru::P<peru::CMemoryIOStream> body = newBody();
    writeUint8(*body, uint8_t(stream_coding_type));
    if (isVideoStreamCodingType(stream_coding_type)) {
        refuseUndefined(video_format, "video_format");
        refuseUndefined(frame_rate, "frame_rate");
        // Two four-bit codes share a byte, the format in the high half: format 4 with frame rate 1
        // gives 0x41. Both are checked first, because the packing cannot show that one was
        // undefined.
        writeUint8(*body, uint8_t((video_format << 4) | (frame_rate & 0x0F)));
        refuseUndefined(aspect_ratio, "aspect_ratio");
        // Adding works like a bitwise OR here, since the shifted ratio leaves the low four bits
        // zero.
        writeUint8(*body, uint8_t((aspect_ratio << 4) + (cc_flag ? 2 : 0)));
        writeZeros(*body, 2);
    } else if (isAudioStreamCodingType(stream_coding_type)) {
        refuseUndefined(audio_presentation_type, "audio_presentation_type");
        refuseUndefined(sampling_frequency, "sampling_frquency");
        writeUint8(*body, uint8_t((audio_presentation_type << 4) | (sampling_frequency & 0x0F)));
        writeFixedText(*body, audio_language_code, 3, "StreamCodingInfo", "audio_language_code");
    } else if (isPresentationGraphicsCodingType(stream_coding_type)) {
        writeFixedText(*body, PG_language_code, 3, "StreamCodingInfo", "PG_language_code");
        // The zero byte comes after the language code here, whereas for text subtitles the
        // character code stands before it. The padding keeps the ISRC at the same offset in every
        // family.
        writeUint8(*body, 0);
    } else if (isInteractiveGraphicsCodingType(stream_coding_type)) {
        writeFixedText(*body, IG_language_code, 3, "StreamCodingInfo", "IG_language_code");
        writeUint8(*body, 0);
    } else if (isTextSubtitleCodingType(stream_coding_type)) {
        writeUint8(*body, uint8_t(character_code));
        writeFixedText(*body, textST_language_code, 3, "StreamCodingInfo",
                       "textST_language_code");
    }
    if (isOfAClass(stream_coding_type)) {
        ISRC->writeBinary(body);
        writeZeros(*body, 4);
    }
    // The length is a single byte and does not count itself. It is known only once the body is
    // finished, which is why the body is built in memory.
    writeUint8(*out, checkedUint8(body->getLength()));
    writeBody(*out, *body);
}

// The coded fields appear here by name only, without their numbers. For a type outside the five
// families the data element is still added, but empty.
void StreamCodingInfo::writeXml(TiXmlNode* parent) const {
    TiXmlElement element("StreamCodingInfo");
    element.SetAttribute("stream_coding_typeA", streamCodingTypeName(stream_coding_type));
    TiXmlElement data("data");
    if (isVideoStreamCodingType(stream_coding_type)) {
        data.SetAttribute("video_formatA", videoFormatName(video_format));
        data.SetAttribute("frame_rateA", frameRateName(frame_rate));
        data.SetAttribute("aspect_ratioA", aspectRatioName(aspect_ratio));
        setFlagAttribute(data, "cc_flag", cc_flag);
    } else if (isAudioStreamCodingType(stream_coding_type)) {
        data.SetAttribute("audio_presentation_typeA",
                          audioPresentationTypeName(audio_presentation_type));
        data.SetAttribute("sampling_frequencyA", samplingFrequencyName(sampling_frequency));
        setTextAttribute(data, "audio_language_code", audio_language_code);
    } else if (isPresentationGraphicsCodingType(stream_coding_type)) {
        setTextAttribute(data, "PG_language_code", PG_language_code);
    } else if (isInteractiveGraphicsCodingType(stream_coding_type)) {
        setTextAttribute(data, "IG_language_code", IG_language_code);
    } else if (isTextSubtitleCodingType(stream_coding_type)) {
        data.SetAttribute("character_codeA", characterCodeName(character_code));
        setTextAttribute(data, "textST_language_code", textST_language_code);
    }
    if (isOfAClass(stream_coding_type))
        ISRC->writeXml(&data);
    // TinyXML stores a copy, so this has to come after the ISRC and all attributes have been added
    // to data.
    element.InsertEndChild(data);
    appendCopy(parent, element);
}

// ---- ProgramInfoSequenceStream

ProgramInfoSequenceStream::ProgramInfoSequenceStream()
    : StreamCodingInfo(peru::newObject<structs::StreamCodingInfo>()) {}
ProgramInfoSequenceStream::~ProgramInfoSequenceStream() = default;

// The PID stands in front of the coding info and is not counted in that block's length byte.
void ProgramInfoSequenceStream::readBinary(peru::IInStream* in) {
    stream_PID = readUint16(*in);
    StreamCodingInfo->readBinary(in);
}

void ProgramInfoSequenceStream::writeBinary(peru::IOutStream* out) const {
    writeUint16(*out, stream_PID);
    StreamCodingInfo->writeBinary(out);
}

void ProgramInfoSequenceStream::writeXml(TiXmlNode* parent) const {
    TiXmlElement element("ProgramInfoSequenceStream");
    setNumberAttribute(element, "stream_PID", stream_PID);
    StreamCodingInfo->writeXml(&element);
    appendCopy(parent, element);
}

// ---- ProgramInfoSequence

ProgramInfoSequence::ProgramInfoSequence() = default;
ProgramInfoSequence::~ProgramInfoSequence() = default;

void ProgramInfoSequence::readBinary(peru::IInStream* in) {
    SPN_program_sequence_start = readUint32(*in);
    program_map_PID = readUint16(*in);
    // The count is followed by one unused byte and only then by the streams; the writer puts a
    // zero there.
    const uint8_t count = readUint8(*in);
    skipBytes(*in, 1);
    readEntries<ProgramInfoSequenceStream>(in, count, streams);
}

void ProgramInfoSequence::writeBinary(peru::IOutStream* out) const {
    writeUint32(*out, SPN_program_sequence_start);
    writeUint16(*out, program_map_PID);
    // The count field is one byte wide, so a sequence can hold at most 255 streams; the conversion
    // is checked rather than cut off.
    writeUint8(*out, checkedCount8(streams.size()));
    writeUint8(*out, 0);
    writeEntries(out, streams);
}

void ProgramInfoSequence::writeXml(TiXmlNode* parent) const {
    TiXmlElement element("ProgramInfoSequence");
    setNumberAttribute(element, "SPN_program_sequence_start", SPN_program_sequence_start);
    setNumberAttribute(element, "program_map_PID", program_map_PID);
    dumpEntries(&element, streams);
    appendCopy(parent, element);
}

// ---- ProgramInfo

ProgramInfo::ProgramInfo() = default;
ProgramInfo::~ProgramInfo() = default;

// Reading and writing go through a matching pair of helpers that handle the framing around the
// sequences, so a change to the table layout has to be made in both.
void ProgramInfo::readBinary(peru::IInStream* in) { readCountedTable(in, sequences); }

void ProgramInfo::writeBinary(peru::IOutStream* out) const { writeCountedTable(out, sequences); }

void ProgramInfo::writeXml(TiXmlNode* parent) const {
    TiXmlElement element("ProgramInfo");
    dumpEntries(&element, sequences);
    appendCopy(parent, element);
}

}  // namespace brm::structs
