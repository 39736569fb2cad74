// brm/structs/index_entries.h: the three 12-byte entries of the index
// file's `Indexes` block: `FirstPlayback`, `TopMenu` and `Title`. Each names
// a movie object (by its position in MovieObject.bdmv) or a BD-J object (by
// its five-character file name).
#pragma once

#include <cstdint>

#include "brm/structs/enumerations.h"
#include "brm/structs/i_bluray_struct.h"
#include "peru/object.h"
#include "peru/string.h"

namespace brm::structs {

/// A title of the disc. Writing raises "Struct error" for an undefined
/// object, access or playback type and for an empty BD-J object name;
/// reading stores codes it does not accept as -1.
class BRM_STRUCTS_EXPORT Title : public peru::CObject, public virtual IBlurayStruct {
public:
    Title();
    ~Title() override;
    void readBinary(peru::IInStream* in) override;
    void writeBinary(peru::IOutStream* out) const override;
    void writeXml(TiXmlNode* parent) const override;

    int32_t Title_object_type = kUndefined;         ///< TitleObjectType
    int32_t HDMV_Title_playback_type = kUndefined;  ///< HdmvTitlePlaybackType
    uint16_t Title_mobj_id_ref = 0;
    int32_t BDJ_Title_playback_type = kUndefined;  ///< BdjTitlePlaybackType
    peru::String Title_bdjo_file_name;             ///< 5 characters
    int32_t Title_access_type = kUndefined;        ///< TitleAccessType
};

/// What the player runs when the disc is inserted; a title without an
/// access type.
class BRM_STRUCTS_EXPORT FirstPlayback : public peru::CObject, public virtual IBlurayStruct {
public:
    FirstPlayback();
    ~FirstPlayback() override;
    void readBinary(peru::IInStream* in) override;
    void writeBinary(peru::IOutStream* out) const override;
    void writeXml(TiXmlNode* parent) const override;

    int32_t FirstPlayback_object_type = kUndefined;
    int32_t HDMV_Title_playback_type = kUndefined;
    uint16_t FirstPlayback_mobj_id_ref = 0;
    int32_t BDJ_Title_playback_type = kUndefined;
    peru::String FirstPlayback_bdjo_file_name;
};

/// The top menu; always written as an interactive title of its kind.
class BRM_STRUCTS_EXPORT TopMenu : public peru::CObject, public virtual IBlurayStruct {
public:
    TopMenu();
    ~TopMenu() override;
    void readBinary(peru::IInStream* in) override;
    void writeBinary(peru::IOutStream* out) const override;
    void writeXml(TiXmlNode* parent) const override;

    int32_t TopMenu_object_type = kUndefined;
    uint16_t TopMenu_mobj_id_ref = 0;
    peru::String TopMenu_bdjo_file_name;
};

}  // namespace brm::structs
