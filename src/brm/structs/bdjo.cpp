// brm/structs/bdjo.cpp
#include "brm/structs/bdjo.h"

#include "brm/structs/binary_io.h"
#include "brm/structs/bluray_struct_exception.h"
#include "brm/structs/xml_dump.h"
#include "peru/i_in_stream.h"
#include "peru/i_out_stream.h"

namespace brm::structs {

namespace {
// Offset of the first block: 4 + 4 bytes of type and version, 6 * 4 of start addresses and 16
// reserved.
constexpr uint32_t kHeaderSize = 48;
}  // namespace

// The blocks exist from construction on, so reading and writing use them without a null check.
// `structs::` is needed because each member hides the type of the same name.
BDJO::BDJO()
    : TerminalInfoBDJ(peru::newObject<structs::TerminalInfoBDJ>()),
      AppCacheInfo(peru::newObject<structs::AppCacheInfo>()),
      TableOfAccessiblePlayLists(peru::newObject<structs::TableOfAccessiblePlayLists>()),
      ApplicationManagementTable(peru::newObject<structs::ApplicationManagementTable>()),
      KeyInterestTable(peru::newObject<structs::KeyInterestTable>()),
      FileAccessInfo(peru::newObject<structs::FileAccessInfo>()) {}
BDJO::~BDJO() = default;

void BDJO::readBinary(peru::IInStream* in) {
    if (!readAndCompare(*in, "BDJO", 4))
        raiseStructError("BDJO: unknown type_indicator");
    if (!readAndCompare(*in, "0200", 4))
        raiseStructError("BDJO: unknown version_number");
    skipBytes(*in, 6 * 4 + 16);  // the start addresses: the blocks follow each other
    // This order is the file's block order and must match `parts` in writeBinary, since the stream
    // is simply read on from offset 48.
    TerminalInfoBDJ->readBinary(in);
    AppCacheInfo->readBinary(in);
    TableOfAccessiblePlayLists->readBinary(in);
    ApplicationManagementTable->readBinary(in);
    KeyInterestTable->readBinary(in);
    FileAccessInfo->readBinary(in);
}

void BDJO::writeBinary(peru::IOutStream* out) const {
    writeFixedText(*out, type_indicator, 4, "BDJO", "type_indicator");
    writeFixedText(*out, version_number, 4, "BDJO", "version_number");

    const IBlurayStruct* parts[] = {TerminalInfoBDJ.get(),
                                    AppCacheInfo.get(),
                                    TableOfAccessiblePlayLists.get(),
                                    ApplicationManagementTable.get(),
                                    KeyInterestTable.get(),
                                    FileAccessInfo.get()};
    // The blocks are completed in memory before the first address is written: an address depends
    // on the lengths of the blocks before it, and a block that raises leaves the address table
    // unstarted.
    peru::P<peru::CMemoryIOStream> blocks[6];
    for (int i = 0; i < 6; ++i) {
        blocks[i] = newBody();
        parts[i]->writeBinary(blocks[i]);
    }
    // The first address is 48. The terminal block takes 4 + 10 bytes, so the second is 62.
    int64_t address = kHeaderSize;
    for (const peru::P<peru::CMemoryIOStream>& block : blocks) {
        writeUint32(*out, checkedUint32(address));
        address += block->getLength();
    }
    writeZeros(*out, 16);
    // Must run in the same order as the address loop, or the addresses would point at the wrong
    // blocks.
    for (const peru::P<peru::CMemoryIOStream>& block : blocks)
        writeBody(*out, *block);
}

void BDJO::writeXml(TiXmlNode* parent) const {
    TiXmlElement element("BDJO");
    TerminalInfoBDJ->writeXml(&element);
    AppCacheInfo->writeXml(&element);
    TableOfAccessiblePlayLists->writeXml(&element);
    ApplicationManagementTable->writeXml(&element);
    KeyInterestTable->writeXml(&element);
    FileAccessInfo->writeXml(&element);
    appendCopy(parent, element);
}

}  // namespace brm::structs
