// brm/structs/program_info.h: the program information of a clip
// (`ProgramInfo`, `ProgramInfoSequence`, `ProgramInfoSequenceStream`) and
// the coding of each elementary stream (`StreamCodingInfo`, `ISRC`).
#pragma once

#include <cstdint>
#include <vector>

#include "brm/structs/enumerations.h"
#include "brm/structs/i_bluray_struct.h"
#include "peru/object.h"
#include "peru/p.h"
#include "peru/string.h"

namespace brm::structs {

/// The recording code of a stream, 12 bytes of text.
class BRM_STRUCTS_EXPORT ISRC : public peru::CObject, public virtual IBlurayStruct {
public:
    ISRC();
    ~ISRC() override;
    void readBinary(peru::IInStream* in) override;
    void writeBinary(peru::IOutStream* out) const override;
    void writeXml(TiXmlNode* parent) const override;

    peru::String country_code = "00";
    peru::String copyright_holder = "000";
    peru::String recording_year = "00";
    peru::String recording_number = "00000";
};

/// How a stream is coded; which fields count depends on the class of
/// `stream_coding_type`. 22 bytes for the five classes. The writer refuses
/// the undefined codes a player needs.
class BRM_STRUCTS_EXPORT StreamCodingInfo : public peru::CObject, public virtual IBlurayStruct {
public:
    StreamCodingInfo();
    ~StreamCodingInfo() override;
    void readBinary(peru::IInStream* in) override;
    void writeBinary(peru::IOutStream* out) const override;
    void writeXml(TiXmlNode* parent) const override;

    peru::P<structs::ISRC> ISRC;
    int32_t stream_coding_type = -1;
    int32_t video_format = -1;
    int32_t frame_rate = -1;
    int32_t aspect_ratio = -1;
    bool cc_flag = false;
    int32_t audio_presentation_type = -1;
    int32_t sampling_frequency = -1;
    peru::String audio_language_code = "und";
    peru::String PG_language_code = "und";
    peru::String IG_language_code = "und";
    int32_t character_code = -1;
    peru::String textST_language_code = "und";
};

class BRM_STRUCTS_EXPORT ProgramInfoSequenceStream : public peru::CObject,
                                                      public virtual IBlurayStruct {
public:
    ProgramInfoSequenceStream();
    ~ProgramInfoSequenceStream() override;
    void readBinary(peru::IInStream* in) override;
    void writeBinary(peru::IOutStream* out) const override;
    void writeXml(TiXmlNode* parent) const override;

    uint16_t stream_PID = 0;
    peru::P<structs::StreamCodingInfo> StreamCodingInfo;
};

/// One program of the transport stream: where it starts, its PMT and its
/// elementary streams.
class BRM_STRUCTS_EXPORT ProgramInfoSequence : public peru::CObject,
                                                public virtual IBlurayStruct {
public:
    ProgramInfoSequence();
    ~ProgramInfoSequence() override;
    void readBinary(peru::IInStream* in) override;
    void writeBinary(peru::IOutStream* out) const override;
    void writeXml(TiXmlNode* parent) const override;

    uint32_t SPN_program_sequence_start = 0;
    uint16_t program_map_PID = 0;
    std::vector<peru::P<ProgramInfoSequenceStream>> streams;
};

class BRM_STRUCTS_EXPORT ProgramInfo : public peru::CObject, public virtual IBlurayStruct {
public:
    ProgramInfo();
    ~ProgramInfo() override;
    void readBinary(peru::IInStream* in) override;
    void writeBinary(peru::IOutStream* out) const override;
    void writeXml(TiXmlNode* parent) const override;

    std::vector<peru::P<ProgramInfoSequence>> sequences;
};

}  // namespace brm::structs
