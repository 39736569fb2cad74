// brm/structs/index_bdmv.h: the index file "index.bdmv" (`IndexBdmv`) and
// its blocks `AppInfoBDMV` and `Indexes`; the entries are in
// index_entries.h.
#pragma once

#include <vector>

#include "brm/structs/extension_data.h"
#include "brm/structs/i_bluray_struct.h"
#include "brm/structs/index_entries.h"
#include "peru/object.h"
#include "peru/p.h"

namespace brm::structs {

/// The application info block: 34 zero bytes behind their length.
class BRM_STRUCTS_EXPORT AppInfoBDMV : public peru::CObject, public virtual IBlurayStruct {
public:
    AppInfoBDMV();
    ~AppInfoBDMV() override;
    void readBinary(peru::IInStream* in) override;
    void writeBinary(peru::IOutStream* out) const override;
    void writeXml(TiXmlNode* parent) const override;
};

/// First playback, top menu and the titles (title number = position + 1).
/// Writing raises "invalid cast" above 65535 titles.
class BRM_STRUCTS_EXPORT Indexes : public peru::CObject, public virtual IBlurayStruct {
public:
    Indexes();
    ~Indexes() override;
    void readBinary(peru::IInStream* in) override;
    void writeBinary(peru::IOutStream* out) const override;
    void writeXml(TiXmlNode* parent) const override;

    std::vector<peru::P<Title>> titles;
    peru::P<structs::FirstPlayback> FirstPlayback;
    peru::P<structs::TopMenu> TopMenu;
};

/// The whole file: "INDX" "0200", the start addresses, `AppInfoBDMV` at 40
/// and `Indexes` behind it. No extension data is written; one that a read
/// file announces is skipped.
class BRM_STRUCTS_EXPORT IndexBdmv : public peru::CObject, public virtual IBlurayStruct {
public:
    IndexBdmv();
    ~IndexBdmv() override;
    void readBinary(peru::IInStream* in) override;
    void writeBinary(peru::IOutStream* out) const override;
    void writeXml(TiXmlNode* parent) const override;

    peru::P<structs::Indexes> Indexes;
    peru::P<structs::AppInfoBDMV> AppInfoBDMV;
    peru::P<structs::ExtensionData> ExtensionData;
};

}  // namespace brm::structs
