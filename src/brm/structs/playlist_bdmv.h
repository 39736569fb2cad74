// brm/structs/playlist_bdmv.h: the playlist file ".mpls" (`PlayListBdmv`)
// and its parts: `AppInfoPlayList`, `UO_mask_table`, `PlayList`,
// `PlayItem`, `PlayItemAngles`, `PlayListMark`, `PlayListMarkItem`. The
// stream tables and sub-paths are in stn_table.h and sub_path.h.
#pragma once

#include <cstdint>
#include <vector>

#include "brm/structs/extension_data.h"
#include "brm/structs/i_bluray_struct.h"
#include "brm/structs/stn_table.h"
#include "brm/structs/sub_path.h"
#include "peru/object.h"
#include "peru/p.h"
#include "peru/string.h"

namespace brm::structs {

/// The 64 user-operation mask bits as two words in file order; bit 31 of
/// `words[0]` is the table's first bit.
class BRM_STRUCTS_EXPORT UO_mask_table : public peru::CObject, public virtual IBlurayStruct {
public:
    UO_mask_table();
    ~UO_mask_table() override;
    void readBinary(peru::IInStream* in) override;
    void writeBinary(peru::IOutStream* out) const override;
    void writeXml(TiXmlNode* parent) const override;

    uint32_t words[2] = {0, 0};
};

/// Playback type, count and flags of the playlist; 18 bytes.
class BRM_STRUCTS_EXPORT AppInfoPlayList : public peru::CObject, public virtual IBlurayStruct {
public:
    AppInfoPlayList();
    ~AppInfoPlayList() override;
    void readBinary(peru::IInStream* in) override;
    void writeBinary(peru::IOutStream* out) const override;
    void writeXml(TiXmlNode* parent) const override;

    int32_t PlayList_playback_type = -1;
    uint16_t playback_count = 0;  // playback types 2 and 3 only
    peru::P<structs::UO_mask_table> UO_mask_table;
    bool PlayList_random_access_flag = false;
    bool audio_mix_app_flag = false;
    bool lossless_may_bypass_mixer_flag = false;
};

/// The angle block of a multi-angle play item. The count in the file
/// includes the play item's own clip, so it is `angles.size() + 1`.
class BRM_STRUCTS_EXPORT PlayItemAngles : public peru::CObject, public virtual IBlurayStruct {
public:
    PlayItemAngles();
    ~PlayItemAngles() override;
    void readBinary(peru::IInStream* in) override;
    void writeBinary(peru::IOutStream* out) const override;
    void writeXml(TiXmlNode* parent) const override;

    bool is_different_audios = false;
    bool is_seamless_angle_change = false;
    std::vector<peru::P<PlayItemAngle>> angles;
};

/// One clip played from `IN_time` to `OUT_time` (45 kHz), with its streams.
class BRM_STRUCTS_EXPORT PlayItem : public peru::CObject, public virtual IBlurayStruct {
public:
    PlayItem();
    ~PlayItem() override;
    void readBinary(peru::IInStream* in) override;
    void writeBinary(peru::IOutStream* out) const override;
    void writeXml(TiXmlNode* parent) const override;

    peru::String Clip_Information_file_name;
    peru::String Clip_codec_identifier;
    bool is_multi_angle = false;
    int32_t connection_condition = -1;
    uint8_t ref_to_STC_id = 0;
    uint32_t IN_time = 0;
    uint32_t OUT_time = 0;
    bool PlayItem_random_access_flag = false;
    uint8_t still_mode = 0;
    uint16_t still_time = 0;  // still mode 1 only
    peru::P<structs::UO_mask_table> UO_mask_table;
    peru::P<structs::PlayItemAngles> PlayItemAngles;  // written when multi-angle
    peru::P<structs::STN_table> STN_table;
};

/// The play items in play order and the sub-paths.
class BRM_STRUCTS_EXPORT PlayList : public peru::CObject, public virtual IBlurayStruct {
public:
    PlayList();
    ~PlayList() override;
    void readBinary(peru::IInStream* in) override;
    void writeBinary(peru::IOutStream* out) const override;
    void writeXml(TiXmlNode* parent) const override;

    std::vector<peru::P<PlayItem>> PlayItems;
    std::vector<peru::P<SubPath>> SubPaths;
};

/// A chapter (entry mark) or link point; 14 bytes.
class BRM_STRUCTS_EXPORT PlayListMarkItem : public peru::CObject, public virtual IBlurayStruct {
public:
    PlayListMarkItem();
    ~PlayListMarkItem() override;
    void readBinary(peru::IInStream* in) override;
    void writeBinary(peru::IOutStream* out) const override;
    void writeXml(TiXmlNode* parent) const override;

    int32_t mark_type = -1;
    uint16_t ref_to_PlayItem_id = 0;
    uint32_t mark_time_stamp = 0;
    uint16_t entry_ES_PID = 0;
    uint32_t duration = 0;
};

class BRM_STRUCTS_EXPORT PlayListMark : public peru::CObject, public virtual IBlurayStruct {
public:
    PlayListMark();
    ~PlayListMark() override;
    void readBinary(peru::IInStream* in) override;
    void writeBinary(peru::IOutStream* out) const override;
    void writeXml(TiXmlNode* parent) const override;

    std::vector<peru::P<PlayListMarkItem>> marks;
};

/// The whole file: "MPLS" "0200", a 40-byte header, then the app info, the
/// playlist and the marks. No extension data is written.
class BRM_STRUCTS_EXPORT PlayListBdmv : public peru::CObject, public virtual IBlurayStruct {
public:
    PlayListBdmv();
    ~PlayListBdmv() override;
    void readBinary(peru::IInStream* in) override;
    void writeBinary(peru::IOutStream* out) const override;
    void writeXml(TiXmlNode* parent) const override;

    peru::String type_indicator = "MPLS";
    peru::String version_number = "0200";
    peru::P<structs::AppInfoPlayList> AppInfoPlayList;
    peru::P<structs::PlayList> PlayList;
    peru::P<structs::PlayListMark> PlayListMark;
    peru::P<structs::ExtensionData> ExtensionData;
};

}  // namespace brm::structs
