// brm/structs/bdjo.h: `BDJO`, a BD-J object file ("BDMV/BDJO/nnnnn.bdjo"):
// which Xlet a BD-J title runs, from which JARs, with which terminal
// settings, playlists, keys and file access.
#pragma once

#include "brm/structs/application_management_table.h"
#include "brm/structs/bdjo_parts.h"
#include "brm/structs/i_bluray_struct.h"
#include "peru/object.h"
#include "peru/p.h"
#include "peru/string.h"

namespace brm::structs {

/// The file: type indicator and version, six start addresses, 16 reserved
/// bytes and the six blocks from offset 48. Reading raises "Struct error"
/// for a type indicator other than "BDJO" or a version other than "0200";
/// a failed write leaves exactly the 8 header bytes in the output.
class BRM_STRUCTS_EXPORT BDJO : public peru::CObject, public virtual IBlurayStruct {
public:
    BDJO();
    ~BDJO() override;
    void readBinary(peru::IInStream* in) override;
    void writeBinary(peru::IOutStream* out) const override;
    void writeXml(TiXmlNode* parent) const override;

    peru::String type_indicator = "BDJO";
    peru::String version_number = "0200";
    peru::P<structs::TerminalInfoBDJ> TerminalInfoBDJ;
    peru::P<structs::AppCacheInfo> AppCacheInfo;
    peru::P<structs::TableOfAccessiblePlayLists> TableOfAccessiblePlayLists;
    peru::P<structs::ApplicationManagementTable> ApplicationManagementTable;
    peru::P<structs::KeyInterestTable> KeyInterestTable;
    peru::P<structs::FileAccessInfo> FileAccessInfo;
};

}  // namespace brm::structs
