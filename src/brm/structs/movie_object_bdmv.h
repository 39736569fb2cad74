// brm/structs/movie_object_bdmv.h: the movie-object file "MovieObject.bdmv"
// (`MovieObjectBdmv`), its table `MovieObjects`, each `MovieObject` and its
// `TerminalInfo`. The commands are in navigation_command.h.
#pragma once

#include <vector>

#include "brm/structs/extension_data.h"
#include "brm/structs/i_bluray_struct.h"
#include "brm/structs/navigation_command.h"
#include "peru/object.h"
#include "peru/p.h"

namespace brm::structs {

/// Three flags in one 16-bit word; the other 13 bits are written as zero.
class BRM_STRUCTS_EXPORT TerminalInfo : public peru::CObject, public virtual IBlurayStruct {
public:
    TerminalInfo();
    ~TerminalInfo() override;
    void readBinary(peru::IInStream* in) override;
    void writeBinary(peru::IOutStream* out) const override;
    void writeXml(TiXmlNode* parent) const override;

    bool resume_intention_flag = false;
    bool menu_call_mask = false;
    bool title_search_mask = false;
};

/// A small program: its terminal info and its commands in execution order.
/// Writing raises "invalid cast" above 65535 commands.
class BRM_STRUCTS_EXPORT MovieObject : public peru::CObject, public virtual IBlurayStruct {
public:
    MovieObject();
    ~MovieObject() override;
    void readBinary(peru::IInStream* in) override;
    void writeBinary(peru::IOutStream* out) const override;
    void writeXml(TiXmlNode* parent) const override;

    peru::P<structs::TerminalInfo> TerminalInfo;
    std::vector<peru::P<NavigationCommand>> NavigationCommands;
};

/// The movie objects; a position in the list is the movie-object id the
/// index file refers to. Writing raises "invalid cast" above 65535 objects.
class BRM_STRUCTS_EXPORT MovieObjects : public peru::CObject, public virtual IBlurayStruct {
public:
    MovieObjects();
    ~MovieObjects() override;
    void readBinary(peru::IInStream* in) override;
    void writeBinary(peru::IOutStream* out) const override;
    void writeXml(TiXmlNode* parent) const override;

    std::vector<peru::P<MovieObject>> movie_objects;
};

/// The whole file: "MOBJ" "0200", a 40-byte header and `MovieObjects`. No
/// extension data is written; one that a read file announces is skipped.
class BRM_STRUCTS_EXPORT MovieObjectBdmv : public peru::CObject, public virtual IBlurayStruct {
public:
    MovieObjectBdmv();
    ~MovieObjectBdmv() override;
    void readBinary(peru::IInStream* in) override;
    void writeBinary(peru::IOutStream* out) const override;
    void writeXml(TiXmlNode* parent) const override;

    peru::P<structs::MovieObjects> MovieObjects;
    peru::P<structs::ExtensionData> ExtensionData;
};

}  // namespace brm::structs
