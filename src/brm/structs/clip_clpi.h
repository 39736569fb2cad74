// brm/structs/clip_clpi.h: the clip information file ".clpi" (`ClipClpi`)
// and its parts: `ClipInfo` with `TS_type_info_block` and
// `ATC_delta_entry`, `SequenceInfo` with its ATC and STC sequences, and
// `ClipMark`. Program information and the EP map are in program_info.h and
// cpi.h.
#pragma once

#include <cstdint>
#include <vector>

#include "brm/structs/cpi.h"
#include "brm/structs/extension_data.h"
#include "brm/structs/i_bluray_struct.h"
#include "brm/structs/program_info.h"
#include "peru/object.h"
#include "peru/p.h"
#include "peru/string.h"

namespace brm::structs {

/// 32 constant bytes: validity flags 0x80 and the format "HDMV".
class BRM_STRUCTS_EXPORT TS_type_info_block : public peru::CObject,
                                               public virtual IBlurayStruct {
public:
    TS_type_info_block();
    ~TS_type_info_block() override;
    void readBinary(peru::IInStream* in) override;
    void writeBinary(peru::IOutStream* out) const override;
    void writeXml(TiXmlNode* parent) const override;
};

/// An arrival-time jump to a following clip; 14 bytes.
class BRM_STRUCTS_EXPORT ATC_delta_entry : public peru::CObject, public virtual IBlurayStruct {
public:
    ATC_delta_entry();
    ~ATC_delta_entry() override;
    void readBinary(peru::IInStream* in) override;
    void writeBinary(peru::IOutStream* out) const override;
    void writeXml(TiXmlNode* parent) const override;

    uint32_t ATC_delta = 0;
    peru::String following_Clip_Information_file_name;
    peru::String Clip_codec_identifier = "M2TS";
};

/// Type, recording rate and packet count of the clip's stream; 180 bytes
/// without ATC deltas and font files.
class BRM_STRUCTS_EXPORT ClipInfo : public peru::CObject, public virtual IBlurayStruct {
public:
    ClipInfo();
    ~ClipInfo() override;
    void readBinary(peru::IInStream* in) override;
    void writeBinary(peru::IOutStream* out) const override;
    void writeXml(TiXmlNode* parent) const override;

    int32_t Clip_stream_type = 1;
    int32_t application_type = -1;
    bool is_ATC_delta = false;
    uint32_t TS_recording_rate = 0;
    uint32_t number_of_source_packets = 0;
    std::vector<peru::P<ATC_delta_entry>> ATC_delta_entries;  // when `is_ATC_delta`
    peru::P<structs::TS_type_info_block> TS_type_info_block;
    std::vector<peru::String> font_files;  // five characters each; text subtitle clips only
};

/// A system-time sequence: its PCR PID, first packet and presentation span.
class BRM_STRUCTS_EXPORT SequenceInfoSTC : public peru::CObject, public virtual IBlurayStruct {
public:
    SequenceInfoSTC();
    ~SequenceInfoSTC() override;
    void readBinary(peru::IInStream* in) override;
    void writeBinary(peru::IOutStream* out) const override;
    void writeXml(TiXmlNode* parent) const override;

    uint16_t PCR_PID = 0;
    uint32_t SPN_STC_start = 0;
    uint32_t presentation_start_time = 0;
    uint32_t presentation_end_time = 0;
};

/// An arrival-time sequence and its system-time sequences.
class BRM_STRUCTS_EXPORT SequenceInfoATC : public peru::CObject, public virtual IBlurayStruct {
public:
    SequenceInfoATC();
    ~SequenceInfoATC() override;
    void readBinary(peru::IInStream* in) override;
    void writeBinary(peru::IOutStream* out) const override;
    void writeXml(TiXmlNode* parent) const override;

    uint32_t SPN_ATC_start = 0;
    std::vector<peru::P<SequenceInfoSTC>> stc_sequences;
};

class BRM_STRUCTS_EXPORT SequenceInfo : public peru::CObject, public virtual IBlurayStruct {
public:
    SequenceInfo();
    ~SequenceInfo() override;
    void readBinary(peru::IInStream* in) override;
    void writeBinary(peru::IOutStream* out) const override;
    void writeXml(TiXmlNode* parent) const override;

    std::vector<peru::P<SequenceInfoATC>> atc_sequences;
};

/// Always empty: a zero length; a file with another length is refused.
class BRM_STRUCTS_EXPORT ClipMark : public peru::CObject, public virtual IBlurayStruct {
public:
    ClipMark();
    ~ClipMark() override;
    void readBinary(peru::IInStream* in) override;
    void writeBinary(peru::IOutStream* out) const override;
    void writeXml(TiXmlNode* parent) const override;
};

/// The whole file: "HDMV" "0200", a 40-byte header with five start
/// addresses, then the clip info, sequences, programs, CPI and clip marks.
class BRM_STRUCTS_EXPORT ClipClpi : public peru::CObject, public virtual IBlurayStruct {
public:
    ClipClpi();
    ~ClipClpi() override;
    void readBinary(peru::IInStream* in) override;
    void writeBinary(peru::IOutStream* out) const override;
    void writeXml(TiXmlNode* parent) const override;

    peru::String type_indicator = "HDMV";
    peru::String version_number = "0200";
    peru::P<structs::ClipInfo> ClipInfo;
    peru::P<structs::SequenceInfo> SequenceInfo;
    peru::P<structs::ProgramInfo> ProgramInfo;
    peru::P<structs::CPI> CPI;
    peru::P<structs::ExtensionData> ExtensionData;
    peru::P<structs::ClipMark> ClipMark;
};

}  // namespace brm::structs
