// brm/structs/index_bdmv.cpp
#include "brm/structs/index_bdmv.h"

#include "brm/structs/binary_io.h"
#include "brm/structs/xml_dump.h"
#include "peru/i_in_stream.h"
#include "peru/i_out_stream.h"

namespace brm::structs {

namespace {
constexpr uint32_t kHeaderSize = 40;
constexpr uint32_t kAppInfoLength = 34;
}  // namespace

// ---- AppInfoBDMV

AppInfoBDMV::AppInfoBDMV() = default;
AppInfoBDMV::~AppInfoBDMV() = default;

void AppInfoBDMV::readBinary(peru::IInStream* in) { skipBytes(*in, 4 + kAppInfoLength); }

void AppInfoBDMV::writeBinary(peru::IOutStream* out) const {
    writeUint32(*out, kAppInfoLength);
    writeZeros(*out, kAppInfoLength);
}

void AppInfoBDMV::writeXml(TiXmlNode* parent) const {
    appendCopy(parent, TiXmlElement("AppInfoBDMV"));
}

// ---- Indexes

Indexes::Indexes()
    : FirstPlayback(peru::newObject<structs::FirstPlayback>()),
      TopMenu(peru::newObject<structs::TopMenu>()) {}
Indexes::~Indexes() = default;

void Indexes::readBinary(peru::IInStream* in) {
    readUint32(*in);  // length, not needed
    FirstPlayback->readBinary(in);
    TopMenu->readBinary(in);
    for (uint16_t count = readUint16(*in); count > 0; --count) {
        peru::P<Title> title = peru::newObject<Title>();
        title->readBinary(in);
        titles.push_back(title);
    }
}

void Indexes::writeBinary(peru::IOutStream* out) const {
    peru::P<peru::CMemoryIOStream> body = newBody();
    FirstPlayback->writeBinary(body);
    TopMenu->writeBinary(body);
    writeUint16(*body, checkedCount16(titles.size()));
    for (const peru::P<Title>& title : titles)
        title->writeBinary(body);
    writeLengthAndBody(*out, *body);
}

void Indexes::writeXml(TiXmlNode* parent) const {
    TiXmlElement element("Indexes");
    FirstPlayback->writeXml(&element);
    TopMenu->writeXml(&element);
    TiXmlElement list("titles");
    int titleId = 1;
    for (const peru::P<Title>& title : titles)
        appendPart(&list, *title)->SetAttribute("title_id", titleId++);
    element.InsertEndChild(list);
    appendCopy(parent, element);
}

// ---- IndexBdmv

IndexBdmv::IndexBdmv()
    : Indexes(peru::newObject<structs::Indexes>()),
      AppInfoBDMV(peru::newObject<structs::AppInfoBDMV>()),
      ExtensionData(peru::newObject<structs::ExtensionData>()) {}
IndexBdmv::~IndexBdmv() = default;

void IndexBdmv::readBinary(peru::IInStream* in) {
    skipBytes(*in, 8);  // type indicator and version, not tested
    const uint32_t indexesStart = readUint32(*in);
    const uint32_t extensionStart = readUint32(*in);
    skipBytes(*in, 24);
    AppInfoBDMV->readBinary(in);
    skipForwardTo(*in, indexesStart);
    Indexes->readBinary(in);
    if (extensionStart != 0) {
        skipForwardTo(*in, extensionStart);
        ExtensionData->readBinary(in);
    }
}

void IndexBdmv::writeBinary(peru::IOutStream* out) const {
    peru::P<peru::CMemoryIOStream> appInfo = newBody();
    AppInfoBDMV->writeBinary(appInfo);
    peru::P<peru::CMemoryIOStream> indexes = newBody();
    Indexes->writeBinary(indexes);
    const uint32_t indexesStart = checkedUint32(kHeaderSize + appInfo->getLength());

    writeBytes(*out, "INDX0200");
    writeUint32(*out, indexesStart);
    writeUint32(*out, 0);  // no extension data
    writeZeros(*out, 24);
    writeBody(*out, *appInfo);
    writeBody(*out, *indexes);
}

void IndexBdmv::writeXml(TiXmlNode* parent) const {
    TiXmlElement element("IndexBdmv");
    AppInfoBDMV->writeXml(&element);
    Indexes->writeXml(&element);
    ExtensionData->writeXml(&element);
    appendCopy(parent, element);
}

}  // namespace brm::structs
