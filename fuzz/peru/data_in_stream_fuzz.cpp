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
#include "peru/stream_copy.h"
#include "peru/stream_error.h"

namespace {

using namespace peru;

/// Passes reads to a memory stream but cannot tell its length, as a pipe.
class CPipeLike : public CObject, public virtual IInStream {
public:
    explicit CPipeLike(IInStream* inner) : m_inner(inner) {}
    int64_t getPosition() override { return m_inner->getPosition(); }
    int64_t getLength() override { return -1; }
    bool isClosed() override { return false; }
    void close() override {}
    P<IURI> getURI() override { return nullptr; }
    void copyTo(IOutStream* out, void* buffer, int32_t size, ICancellation* cancel) override {
        copyStreamTo(*this, *out, buffer, size, cancel);
    }
    void readFully(void* buffer, int32_t n) override { m_inner->readFully(buffer, n); }
    int32_t read(void* buffer, int32_t n) override { return m_inner->read(buffer, n); }
    int32_t readNonBlocking(void* buffer, int32_t n) override { return read(buffer, n); }
    void skipFully(int32_t n) override { m_inner->skipFully(n); }
    int32_t skip(int32_t n) override { return m_inner->skip(n); }
    int32_t skipNonBlocking(int32_t n) override { return skip(n); }
    bool isAtEnd() override { return m_inner->isAtEnd(); }

private:
    P<IInStream> m_inner;
};

void readValues(IDataInStream& in) {
    uint8_t operation = 0;
    while (in.read(&operation, 1) == 1) {
        switch (operation % 12) {
        case 0: in.readInt8(); break;
        case 1: in.readInt16(); break;
        case 2: in.readInt64(); break;
        case 3: in.readDouble(); break;
        case 4: in.readFloat(); break;
        case 5: in.readBool(); break;
        case 6: in.readString(); break;
        case 7: in.readWideString(); break;
        case 8: in.readStringOrNull(); break;
        case 9: in.readURI(); break;
        case 10: in.readObject(makeMemoryBlock(0)); break;
        default: in.readUInt32(); break;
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
            source = newObject<CPipeLike>(memory.get());
        P<CDataInStream> in = newObject<CDataInStream>(source.get());
        readValues(*in);
    } catch (const CException&) {
        // The refusal of bad data is the expected outcome.
    }
    return 0;
}
