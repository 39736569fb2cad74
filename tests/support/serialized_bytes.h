// support/serialized_bytes.h: the bytes an object writes to a data stream,
// and a data stream over given bytes, for wire-form tests.
#pragma once

#include <cstring>
#include <string>

#include "peru/data_in_stream.h"
#include "peru/data_out_stream.h"
#include "peru/i_serializable.h"
#include "peru/memory_block.h"
#include "peru/memory_io_stream.h"

namespace lumi_test {

inline std::string serializedBytes(peru::ISerializable& object) {
    peru::P<peru::CMemoryBlock> block = peru::makeMemoryBlock(0);
    auto memory = peru::newObject<peru::CMemoryIOStream>(block.get());
    auto out = peru::newObject<peru::CDataOutStream>(memory.get());
    object.write(out.get());
    return std::string(reinterpret_cast<const char*>(block->getData()),
                       static_cast<size_t>(block->getSize()));
}

/// A data stream that reads `bytes` (and knows their length).
inline peru::P<peru::CDataInStream> dataStreamOver(const std::string& bytes) {
    peru::P<peru::CMemoryBlock> block = peru::makeMemoryBlock(static_cast<int32_t>(bytes.size()));
    if (!bytes.empty())
        std::memcpy(block->getData(), bytes.data(), bytes.size());
    auto memory = peru::newObject<peru::CMemoryIOStream>(block.get());
    return peru::newObject<peru::CDataInStream>(memory.get());
}

}  // namespace lumi_test
