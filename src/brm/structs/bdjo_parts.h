// brm/structs/bdjo_parts.h: the blocks of a BD-J object file other than the
// application management table: terminal info, application cache, accessible
// playlists, key interest table and file access info.
#pragma once

#include <cstdint>
#include <vector>

#include "brm/structs/enumerations.h"
#include "brm/structs/i_bluray_struct.h"
#include "peru/object.h"
#include "peru/p.h"
#include "peru/string.h"

namespace brm::structs {

/// Font, HAVi configuration and four flags (14 bytes). Dumps as
/// `TerminalInfo`. Writing an undefined configuration raises "Struct error".
class BRM_STRUCTS_EXPORT TerminalInfoBDJ : public peru::CObject, public virtual IBlurayStruct {
public:
    TerminalInfoBDJ();
    ~TerminalInfoBDJ() override;
    void readBinary(peru::IInStream* in) override;
    void writeBinary(peru::IOutStream* out) const override;
    void writeXml(TiXmlNode* parent) const override;

    peru::String default_font_file_name = "*****";       ///< 5 characters
    int32_t initial_HAVI_configuration_id = kUndefined;  ///< HaviConfiguration
    bool menu_call_mask = false;
    bool title_search_mask = false;
    bool mouse_supported = false;
    bool mouse_interest = false;
};

/// One JAR file or directory the player caches (12 bytes).
class BRM_STRUCTS_EXPORT AppCacheInfoEntry : public peru::CObject, public virtual IBlurayStruct {
public:
    AppCacheInfoEntry();
    ~AppCacheInfoEntry() override;
    void readBinary(peru::IInStream* in) override;
    void writeBinary(peru::IOutStream* out) const override;
    void writeXml(TiXmlNode* parent) const override;

    int32_t entry_type = kUndefined;     ///< AppCacheEntryType
    peru::String ref_to_name;            ///< 5 characters
    peru::String language_code = "und";  ///< 3 characters
};

/// The cache entries; writing raises "invalid cast" above 255.
class BRM_STRUCTS_EXPORT AppCacheInfo : public peru::CObject, public virtual IBlurayStruct {
public:
    AppCacheInfo();
    ~AppCacheInfo() override;
    void readBinary(peru::IInStream* in) override;
    void writeBinary(peru::IOutStream* out) const override;
    void writeXml(TiXmlNode* parent) const override;

    std::vector<peru::P<AppCacheInfoEntry>> entries;
};

/// The playlists the title may play, each by its 5-character name; at most
/// 2047 (an 11-bit count), else "invalid cast".
class BRM_STRUCTS_EXPORT TableOfAccessiblePlayLists : public peru::CObject,
                                                      public virtual IBlurayStruct {
public:
    TableOfAccessiblePlayLists();
    ~TableOfAccessiblePlayLists() override;
    void readBinary(peru::IInStream* in) override;
    void writeBinary(peru::IOutStream* out) const override;
    void writeXml(TiXmlNode* parent) const override;

    bool access_to_all_flag = false;
    bool autostart_first_playlist_flag = false;
    std::vector<peru::String> playlists;
};

/// The keys the application wants, bits 31 to 21 of the mask (see
/// `keyInterestName`); the word is written as held.
class BRM_STRUCTS_EXPORT KeyInterestTable : public peru::CObject, public virtual IBlurayStruct {
public:
    KeyInterestTable();
    ~KeyInterestTable() override;
    void readBinary(peru::IInStream* in) override;
    void writeBinary(peru::IOutStream* out) const override;
    void writeXml(TiXmlNode* parent) const override;

    uint32_t key_mask = 0;
};

/// The key name of bit `bit` (31 to 21) of the key mask, "" for others.
BRM_STRUCTS_EXPORT const char* keyInterestName(int bit);

/// The directories the application may access, as one text.
class BRM_STRUCTS_EXPORT FileAccessInfo : public peru::CObject, public virtual IBlurayStruct {
public:
    FileAccessInfo();
    ~FileAccessInfo() override;
    void readBinary(peru::IInStream* in) override;
    void writeBinary(peru::IOutStream* out) const override;
    void writeXml(TiXmlNode* parent) const override;

    peru::String directory_paths;
};

}  // namespace brm::structs
