// brm/structs/movie_object_bdmv.cpp
#include "brm/structs/movie_object_bdmv.h"

#include "brm/structs/binary_io.h"
#include "brm/structs/xml_dump.h"
#include "peru/i_in_stream.h"
#include "peru/i_out_stream.h"

namespace brm::structs {

// ---- TerminalInfo

TerminalInfo::TerminalInfo() = default;
TerminalInfo::~TerminalInfo() = default;

void TerminalInfo::readBinary(peru::IInStream* in) {
    const uint16_t word = readUint16(*in);
    resume_intention_flag = word & 0x8000;
    menu_call_mask = word & 0x4000;
    title_search_mask = word & 0x2000;
}

void TerminalInfo::writeBinary(peru::IOutStream* out) const {
    writeUint16(*out, uint16_t((resume_intention_flag ? 0x8000 : 0) |
                               (menu_call_mask ? 0x4000 : 0) | (title_search_mask ? 0x2000 : 0)));
}

void TerminalInfo::writeXml(TiXmlNode* parent) const {
    TiXmlElement element("TerminalInfo");
    setFlagAttribute(element, "resume_intention_flag", resume_intention_flag);
    setFlagAttribute(element, "menu_call_mask", menu_call_mask);
    setFlagAttribute(element, "title_search_mask", title_search_mask);
    appendCopy(parent, element);
}

// ---- MovieObject

MovieObject::MovieObject() : TerminalInfo(peru::newObject<structs::TerminalInfo>()) {}
MovieObject::~MovieObject() = default;

void MovieObject::readBinary(peru::IInStream* in) {
    TerminalInfo->readBinary(in);
    for (uint16_t count = readUint16(*in); count > 0; --count) {
        peru::P<NavigationCommand> command = peru::newObject<NavigationCommand>();
        command->readBinary(in);
        NavigationCommands.push_back(command);
    }
}

void MovieObject::writeBinary(peru::IOutStream* out) const {
    TerminalInfo->writeBinary(out);
    writeUint16(*out, checkedCount16(NavigationCommands.size()));
    for (const peru::P<NavigationCommand>& command : NavigationCommands)
        command->writeBinary(out);
}

void MovieObject::writeXml(TiXmlNode* parent) const {
    TiXmlElement element("MovieObject");
    TerminalInfo->writeXml(&element);
    TiXmlElement commands("NavigationCommands");
    for (const peru::P<NavigationCommand>& command : NavigationCommands)
        command->writeXml(&commands);
    element.InsertEndChild(commands);
    appendCopy(parent, element);
}

// ---- MovieObjects

MovieObjects::MovieObjects() = default;
MovieObjects::~MovieObjects() = default;

void MovieObjects::readBinary(peru::IInStream* in) {
    readUint32(*in);  // length, not needed
    skipBytes(*in, 4);
    for (uint16_t count = readUint16(*in); count > 0; --count) {
        peru::P<MovieObject> object = peru::newObject<MovieObject>();
        object->readBinary(in);
        movie_objects.push_back(object);
    }
}

void MovieObjects::writeBinary(peru::IOutStream* out) const {
    peru::P<peru::CMemoryIOStream> entries = newBody();
    for (const peru::P<MovieObject>& object : movie_objects)
        object->writeBinary(entries);
    // The length counts the reserved word and the count before the entries.
    writeUint32(*out, checkedUint32(6 + entries->getLength()));
    writeUint32(*out, 0);
    writeUint16(*out, checkedCount16(movie_objects.size()));
    writeBody(*out, *entries);
}

void MovieObjects::writeXml(TiXmlNode* parent) const {
    TiXmlElement element("MovieObjects");
    int mobjId = 0;
    for (const peru::P<MovieObject>& object : movie_objects)
        appendPart(&element, *object)->SetAttribute("mobj_id", mobjId++);
    appendCopy(parent, element);
}

// ---- MovieObjectBdmv

MovieObjectBdmv::MovieObjectBdmv()
    : MovieObjects(peru::newObject<structs::MovieObjects>()),
      ExtensionData(peru::newObject<structs::ExtensionData>()) {}
MovieObjectBdmv::~MovieObjectBdmv() = default;

void MovieObjectBdmv::readBinary(peru::IInStream* in) {
    skipBytes(*in, 8);  // type indicator and version, not tested
    const uint32_t extensionStart = readUint32(*in);
    skipBytes(*in, 28);
    MovieObjects->readBinary(in);
    if (extensionStart != 0) {
        skipForwardTo(*in, extensionStart);
        ExtensionData->readBinary(in);
    }
}

void MovieObjectBdmv::writeBinary(peru::IOutStream* out) const {
    peru::P<peru::CMemoryIOStream> objects = newBody();
    MovieObjects->writeBinary(objects);
    writeBytes(*out, "MOBJ0200");
    writeUint32(*out, 0);  // no extension data
    writeZeros(*out, 28);
    writeBody(*out, *objects);
}

void MovieObjectBdmv::writeXml(TiXmlNode* parent) const {
    TiXmlElement element("MovieObjectBdmv");
    MovieObjects->writeXml(&element);
    ExtensionData->writeXml(&element);
    appendCopy(parent, element);
}

}  // namespace brm::structs
