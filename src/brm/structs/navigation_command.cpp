// brm/structs/navigation_command.cpp
#include "brm/structs/navigation_command.h"

#include "brm/structs/binary_io.h"
#include "brm/structs/bluray_struct_exception.h"
#include "brm/structs/xml_dump.h"

namespace brm::structs {

NavigationCommand::NavigationCommand() = default;

NavigationCommand::NavigationCommand(int32_t command, uint32_t parameter1, uint32_t parameter2)
    : command(command), parameter1(parameter1), parameter2(parameter2) {}

NavigationCommand::~NavigationCommand() = default;

void NavigationCommand::readBinary(peru::IInStream* in) {
    const int32_t word = int32_t(readUint32(*in));
    if (!isValidNavigationCommand(word))
        raiseStructError("NavigationCommand: unknown command");
    command = word;
    parameter1 = readUint32(*in);
    parameter2 = readUint32(*in);
}

void NavigationCommand::writeBinary(peru::IOutStream* out) const {
    writeUint32(*out, uint32_t(command));
    writeUint32(*out, parameter1);
    writeUint32(*out, parameter2);
}

void NavigationCommand::writeXml(TiXmlNode* parent) const {
    TiXmlElement element("NavigationCommand");
    element.SetAttribute("commandA", navigationCommandName(command));
    setNumberAttribute(element, "parameter1", parameter1);
    setNumberAttribute(element, "parameter2", parameter2);
    appendCopy(parent, element);
}

}  // namespace brm::structs
