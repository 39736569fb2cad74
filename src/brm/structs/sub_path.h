// brm/structs/sub_path.h: the sub-paths of a playlist (`SubPath`, each with
// its `SubPlayItem`s) and `PlayItemAngle`, the clip entry of an angle block
// and of a multi-clip sub-play item.
#pragma once

#include <cstdint>
#include <vector>

#include "brm/structs/enumerations.h"
#include "brm/structs/i_bluray_struct.h"
#include "peru/object.h"
#include "peru/p.h"
#include "peru/string.h"

namespace brm::structs {

/// One further clip: name, codec identifier (read and kept whatever it
/// holds), STC id. 10 bytes.
class BRM_STRUCTS_EXPORT PlayItemAngle : public peru::CObject, public virtual IBlurayStruct {
public:
    PlayItemAngle();
    ~PlayItemAngle() override;
    void readBinary(peru::IInStream* in) override;
    void writeBinary(peru::IOutStream* out) const override;
    void writeXml(TiXmlNode* parent) const override;

    peru::String Clip_Information_file_name;
    peru::String Clip_codec_identifier = "M2TS";
    uint8_t ref_to_STC_id = 0;
};

/// Writes a clip-entry count that includes the main clip (entries + 1), as
/// players read it; "invalid cast" when that does not fit a byte.
void writeClipEntryCount(peru::IOutStream& out, size_t entries);
/// Reads such a count and appends the entries after the main clip: a count
/// of n gives n - 1 entries, 0 gives none. `skip` bytes lie between the
/// count and the entries.
void readClipEntries(peru::IInStream* in, std::vector<peru::P<PlayItemAngle>>& entries,
                     uint32_t skip);

/// A clip played beside the main path. Multi-clip items list their further
/// clips in `angles`.
class BRM_STRUCTS_EXPORT SubPlayItem : public peru::CObject, public virtual IBlurayStruct {
public:
    SubPlayItem();
    ~SubPlayItem() override;
    void readBinary(peru::IInStream* in) override;
    void writeBinary(peru::IOutStream* out) const override;
    void writeXml(TiXmlNode* parent) const override;

    peru::String Clip_Information_file_name;
    peru::String Clip_codec_identifier = "M2TS";
    int32_t sp_connection_condition = -1;
    bool is_multi_Clip_entries = false;
    uint8_t ref_to_STC_id = 0;
    uint32_t SubPlayItem_IN_time = 0;
    uint32_t SubPlayItem_OUT_time = 0;
    uint16_t sync_PlayItem_id = 0;
    uint32_t sync_start_PTS_of_PlayItem = 0;
    std::vector<peru::P<PlayItemAngle>> angles;
};

/// A sub-path of one of the types 2 to 7. Writing first checks the rules of
/// its type ("SubPath validationerror in line <n>").
class BRM_STRUCTS_EXPORT SubPath : public peru::CObject, public virtual IBlurayStruct {
public:
    SubPath();
    ~SubPath() override;
    void readBinary(peru::IInStream* in) override;
    void writeBinary(peru::IOutStream* out) const override;
    void writeXml(TiXmlNode* parent) const override;

    int32_t SubPath_type = -1;
    bool is_repeat_SubPath = false;
    std::vector<peru::P<SubPlayItem>> SubPlayItems;

private:
    void validate() const;
};

}  // namespace brm::structs
