// Reads arbitrary bytes as the binary serialisation format: every kind of
// value, memory blocks and URIs, over a stream that knows its length and over
// one that does not. Errors of our own classes are the expected outcome;
// crashes, sanitizer reports and huge allocations are faults.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "peru/data_in_stream.h"
#include "peru/exception.h"
#include "peru/memory_block.h"
#include "peru/memory_io_stream.h"
#include "peru/stream_error.h"
#include "support/fuzz_input.h"

namespace {

using namespace peru;

void readValues(IDataInStream& in) {
    uint8_t operation = 0;
    while (in.read(&operation, 1) == 1) {
        switch (operation % 12) {
        case 0:
            in.readInt8();
            break;
        case 1:
            in.readInt16();
            break;
        case 2:
            in.readInt64();
            break;
        case 3:
            in.readDouble();
            break;
        case 4:
            in.readFloat();
            break;
        case 5:
            in.readBool();
            break;
        case 6:
            in.readString();
            break;
        case 7:
            in.readWideString();
            break;
        case 8:
            in.readStringOrNull();
            break;
        case 9:
            in.readURI();
            break;
        case 10:
            in.readObject(makeMemoryBlock(0));
            break;
        default:
            in.readUInt32();
            break;
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0 || size > (1u << 20))
        return 0;
    try {
        P<CMemoryBlock> block = makeMemoryBlock(static_cast<int32_t>(size - 1));
        std::memcpy(block->getData(), data + 1, size - 1);
        P<CMemoryIOStream> memory = newObject<CMemoryIOStream>(block.get(), nullptr);
        P<IInStream> source = memory;
        if (data[0] & 1)
            source = newObject<lumi_fuzz::CUnknownLengthStream>(memory.get());
        P<CDataInStream> in = newObject<CDataInStream>(source.get());
        readValues(*in);
    } catch (const CException&) {
        // The refusal of bad data is the expected outcome.
    }
    return 0;
}
