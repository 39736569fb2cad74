// brm/structs/struct_bytes.h: a structure's bytes, its XML dump and reading
// it back from bytes, for the structure tests.
#pragma once

#include <tinyxml.h>

#include <cstdint>
#include <string>

#include "brm/structs/i_bluray_struct.h"
#include "peru/exception.h"
#include "peru/i_memory_block.h"
#include "peru/memory_block.h"
#include "peru/memory_io_stream.h"

namespace brm_test {

/// Everything `part` writes.
inline std::string bytesOf(const brm::structs::IBlurayStruct& part) {
    peru::P<peru::CMemoryIOStream> out = peru::newObject<peru::CMemoryIOStream>();
    part.writeBinary(out);
    peru::P<peru::IMemoryBlock> block = out->getMemoryBlock();
    return std::string(reinterpret_cast<const char*>(block->getData()), size_t(block->getSize()));
}

/// What `part` wrote before its writer raised; the error passes on.
inline std::string bytesBeforeError(const brm::structs::IBlurayStruct& part, std::string& text) {
    peru::P<peru::CMemoryIOStream> out = peru::newObject<peru::CMemoryIOStream>();
    try {
        part.writeBinary(out);
    } catch (const peru::CException& error) {
        text = std::string(error.what());
    }
    peru::P<peru::IMemoryBlock> block = out->getMemoryBlock();
    return std::string(reinterpret_cast<const char*>(block->getData()), size_t(block->getSize()));
}

/// A memory stream holding `bytes`, positioned at 0.
inline peru::P<peru::CMemoryIOStream> streamOf(const std::string& bytes) {
    peru::P<peru::CMemoryBlock> block =
        peru::newObject<peru::CMemoryBlock>(int32_t(bytes.size()), bytes.data());
    return peru::newObject<peru::CMemoryIOStream>(block.get());
}

/// Reads `part` from `bytes`; answers how many bytes it consumed.
inline int64_t readFrom(brm::structs::IBlurayStruct& part, const std::string& bytes) {
    peru::P<peru::CMemoryIOStream> in = streamOf(bytes);
    part.readBinary(in);
    return in->getPosition();
}

/// The XML dump of `part` as printed text.
inline std::string xmlOf(const brm::structs::IBlurayStruct& part) {
    TiXmlDocument document;
    part.writeXml(&document);
    TiXmlPrinter printer;
    document.Accept(&printer);
    return printer.CStr();
}

/// Bytes from a hex text; blanks are ignored.
inline std::string hexBytes(const std::string& hex) {
    std::string bytes, digits;
    for (char c : hex)
        if (c != ' ')
            digits += c;
    for (size_t i = 0; i + 1 < digits.size(); i += 2)
        bytes += char(std::stoi(digits.substr(i, 2), nullptr, 16));
    return bytes;
}

inline uint32_t wordAt(const std::string& bytes, size_t at) {
    return uint32_t(uint8_t(bytes[at])) << 24 | uint32_t(uint8_t(bytes[at + 1])) << 16 |
           uint32_t(uint8_t(bytes[at + 2])) << 8 | uint8_t(bytes[at + 3]);
}

}  // namespace brm_test
