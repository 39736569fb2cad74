// Reads arbitrary bytes as an index, movie-object or BD-J object file (the
// first byte chooses), then writes and dumps what was read. Errors of our
// own classes are the expected outcome; crashes, sanitizer reports and huge
// allocations are faults.
#include <cstddef>
#include <cstdint>

#include <tinyxml.h>

#include "brm/structs/bdjo.h"
#include "brm/structs/index_bdmv.h"
#include "brm/structs/movie_object_bdmv.h"
#include "peru/exception.h"
#include "peru/memory_block.h"
#include "peru/memory_io_stream.h"

namespace {

using namespace brm::structs;

peru::P<IBlurayStruct> readerFor(uint8_t selector) {
    switch (selector % 3) {
    case 0:
        return peru::newObject<IndexBdmv>();
    case 1:
        return peru::newObject<MovieObjectBdmv>();
    default:
        return peru::newObject<BDJO>();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0 || size > (1u << 20))
        return 0;
    peru::P<IBlurayStruct> file = readerFor(data[0]);
    try {
        peru::P<peru::CMemoryBlock> block =
            peru::newObject<peru::CMemoryBlock>(int32_t(size - 1), data + 1);
        peru::P<peru::CMemoryIOStream> in = peru::newObject<peru::CMemoryIOStream>(block.get());
        file->readBinary(in);
    } catch (const peru::CException&) {
        // The refusal of bad data is the expected outcome.
        return 0;
    }
    try {
        TiXmlDocument dump;
        file->writeXml(&dump);
        peru::P<peru::CMemoryIOStream> out = peru::newObject<peru::CMemoryIOStream>();
        file->writeBinary(out);
    } catch (const peru::CException&) {
        // A tree read from a file may hold undefined codes the writers refuse.
    }
    return 0;
}
