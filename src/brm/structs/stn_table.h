// brm/structs/stn_table.h: the stream number table of a play item
// (`STN_table`): its streams, each a `Stream_entry` (where the stream is)
// and `Stream_attributes` (how it is coded), and the two secondary stream
// kinds with their reference lists.
#pragma once

#include <cstdint>
#include <vector>

#include <tinyxml.h>

#include "brm/structs/enumerations.h"
#include "brm/structs/i_bluray_struct.h"
#include "peru/object.h"
#include "peru/p.h"
#include "peru/string.h"

namespace brm::structs {

/// Where a stream is: `type` 1 in the main clip, 2 in a sub-clip of a
/// sub-path, 3 in the main clip through a sub-path. 10 bytes.
class BRM_STRUCTS_EXPORT Stream_entry : public peru::CObject, public virtual IBlurayStruct {
public:
    Stream_entry();
    ~Stream_entry() override;
    void readBinary(peru::IInStream* in) override;
    void writeBinary(peru::IOutStream* out) const override;
    void writeXml(TiXmlNode* parent) const override;

    int32_t type = -1;
    uint16_t ref_to_stream_PID_of_mainClip = 0;
    uint8_t ref_to_SubPath_id = 0;
    uint8_t ref_to_subClip_entry_id = 0;
    uint16_t ref_to_stream_PID_of_subClip = 0;
};

/// The coding of a stream; which fields count depends on the class of
/// `stream_coding_type`. 6 bytes for the five classes. The writer tests
/// nothing: undefined codes go out as their low bits.
class BRM_STRUCTS_EXPORT Stream_attributes : public peru::CObject, public virtual IBlurayStruct {
public:
    Stream_attributes();
    ~Stream_attributes() override;
    void readBinary(peru::IInStream* in) override;
    void writeBinary(peru::IOutStream* out) const override;
    void writeXml(TiXmlNode* parent) const override;

    int32_t stream_coding_type = -1;
    int32_t video_format = -1;
    int32_t frame_rate = -1;
    int32_t audio_presentation_type = -1;
    int32_t sampling_frequency = -1;
    peru::String audio_language_code;
    peru::String PG_language_code;
    peru::String IG_language_code;
    int32_t character_code = -1;
    peru::String textST_language_code;
};

/// One stream of the table: its entry, then its attributes.
class BRM_STRUCTS_EXPORT STN_tableStream : public peru::CObject, public virtual IBlurayStruct {
public:
    STN_tableStream();
    ~STN_tableStream() override;
    void readBinary(peru::IInStream* in) override;
    void writeBinary(peru::IOutStream* out) const override;
    void writeXml(TiXmlNode* parent) const override;

    peru::P<structs::Stream_entry> Stream_entry;
    peru::P<structs::Stream_attributes> Stream_attributes;

protected:
    /// The element the stream dumps; the derived streams add their lists.
    TiXmlElement streamElement() const;
};

/// A secondary audio stream and the primary audio streams it mixes with.
class BRM_STRUCTS_EXPORT STN_tableStream_comb_info_secondary_audio : public STN_tableStream {
public:
    STN_tableStream_comb_info_secondary_audio();
    ~STN_tableStream_comb_info_secondary_audio() override;
    void readBinary(peru::IInStream* in) override;
    void writeBinary(peru::IOutStream* out) const override;
    void writeXml(TiXmlNode* parent) const override;

    std::vector<uint8_t> primary_audio_stream_id_ref;
};

/// A secondary video stream with its secondary audio and picture-in-picture
/// subtitle references.
class BRM_STRUCTS_EXPORT STN_tableStream_comb_info_secondary_video : public STN_tableStream {
public:
    STN_tableStream_comb_info_secondary_video();
    ~STN_tableStream_comb_info_secondary_video() override;
    void readBinary(peru::IInStream* in) override;
    void writeBinary(peru::IOutStream* out) const override;
    void writeXml(TiXmlNode* parent) const override;

    std::vector<uint8_t> secondary_audio_stream_id_ref;
    std::vector<uint8_t> PiP_PG_textST_stream_id_ref;
};

/// The six stream lists of a play item. The presentation graphics and text
/// subtitle list holds up to 510 streams, counted in two bytes (255 + rest).
class BRM_STRUCTS_EXPORT STN_table : public peru::CObject, public virtual IBlurayStruct {
public:
    STN_table();
    ~STN_table() override;
    void readBinary(peru::IInStream* in) override;
    void writeBinary(peru::IOutStream* out) const override;
    void writeXml(TiXmlNode* parent) const override;

    std::vector<peru::P<STN_tableStream>> primary_video_streams;
    std::vector<peru::P<STN_tableStream>> primary_audio_streams;
    std::vector<peru::P<STN_tableStream>> PG_textST_streams;
    std::vector<peru::P<STN_tableStream>> IG_streams;
    std::vector<peru::P<STN_tableStream_comb_info_secondary_audio>> secondary_audio_streams;
    std::vector<peru::P<STN_tableStream_comb_info_secondary_video>> secondary_video_streams;
};

}  // namespace brm::structs
