// brm/structs/navigation_command.h: `NavigationCommand`, one 12-byte HDMV
// navigation command of a movie object.
#pragma once

#include <cstdint>

#include "brm/structs/enumerations.h"
#include "brm/structs/i_bluray_struct.h"
#include "peru/object.h"

namespace brm::structs {

/// The command word (one of the words `navigationCommandName` knows, -1
/// when undefined) and its two operands, written as held. Reading a word
/// that is not a command raises "Struct error".
class BRM_STRUCTS_EXPORT NavigationCommand : public peru::CObject, public virtual IBlurayStruct {
public:
    NavigationCommand();
    NavigationCommand(int32_t command, uint32_t parameter1, uint32_t parameter2);
    ~NavigationCommand() override;
    void readBinary(peru::IInStream* in) override;
    void writeBinary(peru::IOutStream* out) const override;
    void writeXml(TiXmlNode* parent) const override;

    int32_t command = kUndefined;
    uint32_t parameter1 = 0;
    uint32_t parameter2 = 0;
};

}  // namespace brm::structs
