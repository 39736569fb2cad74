// brm/structs/binary_io.cpp
#include "brm/structs/binary_io.h"

#include <algorithm>
#include <climits>

#include "brm/structs/bluray_struct_exception.h"
#include "peru/i_in_stream.h"
#include "peru/i_memory_block.h"
#include "peru/i_out_stream.h"

namespace brm::structs {

// Converts numbers and texts to big-endian or fixed-width stream bytes and back. The readers take
// the full width of a field from the stream, so each call leaves it at the next field. A section
// whose length goes before it is first written to a stream from newBody, then measured and copied
// to the real output. The checked functions guard lengths, counts and addresses on the way out:
// they raise an invalid cast instead of dropping high bits.
uint8_t readUint8(peru::IInStream& in) {
    uint8_t byte = 0;
    in.readFully(&byte, 1);
    return byte;
}

uint16_t readUint16(peru::IInStream& in) {
    uint8_t bytes[2];
    in.readFully(bytes, 2);
    return uint16_t(bytes[0] << 8 | bytes[1]);
}

uint32_t readUint32(peru::IInStream& in) {
    uint8_t bytes[4];
    in.readFully(bytes, 4);
    // The casts come before the shifts because a uint8_t is promoted to signed int, where a first
    // byte of 0x80 or more would reach the sign bit.
    return uint32_t(bytes[0]) << 24 | uint32_t(bytes[1]) << 16 | uint32_t(bytes[2]) << 8 | bytes[3];
}

peru::String readFixedText(peru::IInStream& in, int width) {
    std::string bytes(size_t(width), '\0');
    in.readFully(bytes.data(), width);
    return peru::String::fromCodePage(bytes.data(), width);
}

// The bytes are consumed whether or not they match, so a caller cannot try a second value on the
// same field.
bool readAndCompare(peru::IInStream& in, const char* expected, int width) {
    std::string bytes(size_t(width), '\0');
    in.readFully(bytes.data(), width);
    return bytes.compare(0, size_t(width), expected, size_t(width)) == 0;
}

void skipBytes(peru::IInStream& in, uint32_t count) {
    while (count > 0) {
        // A count of 0xFFFFFFFF takes three steps: 2147483647, 2147483647 and 1.
        const uint32_t step = std::min<uint32_t>(count, INT32_MAX);
        in.skipFully(int32_t(step));
        count -= step;
    }
}

// When the stream already stands at or past the address nothing happens. The subtraction is done
// in 64 bits and only for a positive distance, so it cannot wrap.
void skipForwardTo(peru::IInStream& in, uint32_t address) {
    const int64_t position = in.getPosition();
    if (position < int64_t(address))
        skipBytes(in, uint32_t(int64_t(address) - position));
}

void writeUint8(peru::IOutStream& out, uint8_t value) { out.write(&value, 1); }

void writeUint16(peru::IOutStream& out, uint16_t value) {
    const uint8_t bytes[2] = {uint8_t(value >> 8), uint8_t(value)};
    out.write(bytes, 2);
}

void writeUint32(peru::IOutStream& out, uint32_t value) {
    const uint8_t bytes[4] = {uint8_t(value >> 24), uint8_t(value >> 16), uint8_t(value >> 8),
                              uint8_t(value)};
    out.write(bytes, 4);
}

// Writes blocks of up to 32 bytes, so 128 zeros take four writes; a zero or negative count writes
// nothing.
void writeZeros(peru::IOutStream& out, int count) {
    static const uint8_t zeros[32] = {};
    while (count > 0) {
        const int step = std::min(count, int(sizeof(zeros)));
        out.write(zeros, step);
        count -= step;
    }
}

std::string codePageBytes(const peru::String& text) {
    peru::String narrow = text.toCodePage();
    // The bytes are copied into the result, which therefore outlives the local converted text.
    return std::string(static_cast<const char*>(narrow->getData()),
                       size_t(narrow->getByteLength()));
}

void writeBytes(peru::IOutStream& out, const std::string& bytes) {
    if (!bytes.empty())
        out.write(bytes.data(), int32_t(bytes.size()));
}

void writeFixedText(peru::IOutStream& out, const peru::String& text, int width, const char* owner,
                    const char* field) {
    // The width counts code-page bytes, not characters, so the text is converted before it is
    // measured. The check precedes the write, so a text that is too short puts nothing in the
    // stream.
    const std::string bytes = codePageBytes(text);
    if (bytes.size() < size_t(width))
        raiseStructError(peru::String(owner) + " " + field +
                         " length != " + peru::String::fromInt(width));
    out.write(bytes.data(), width);
}

void writeText8(peru::IOutStream& out, const std::string& bytes) {
    writeUint8(out, checkedCount8(bytes.size()));
    writeBytes(out, bytes);
}

peru::P<peru::CMemoryIOStream> newBody() { return peru::newObject<peru::CMemoryIOStream>(); }

uint32_t bodyLength(peru::CMemoryIOStream& body) { return checkedUint32(body.getLength()); }

void writeBody(peru::IOutStream& out, peru::CMemoryIOStream& body) {
    peru::P<peru::IMemoryBlock> block = body.getMemoryBlock();
    if (block->getSize() > 0)
        out.write(block->getData(), block->getSize());
}

// The length does not count its own four bytes. It is checked before anything is written, so a
// body that is too long leaves the output unchanged.
void writeLengthAndBody(peru::IOutStream& out, peru::CMemoryIOStream& body) {
    writeUint32(out, bodyLength(body));
    writeBody(out, body);
}

uint32_t checkedUint32(int64_t value) {
    // A negative value becomes a huge unsigned one with its upper word set, so this single test
    // refuses it too.
    if (uint64_t(value) >> 32 != 0)
        raiseInvalidCast("invalid cast from int64 to uint32");
    return uint32_t(value);
}

uint16_t checkedUint16(int64_t value) {
    if (value < 0 || value > 0xFFFF)
        raiseInvalidCast("invalid cast from int64 to uint16");
    return uint16_t(value);
}

uint8_t checkedUint8(int64_t value) {
    if (value < 0 || value > 0xFF)
        raiseInvalidCast("invalid cast from int64 to uint8");
    return uint8_t(value);
}

uint16_t checkedCount16(size_t count) {
    if (count > 0xFFFF)
        raiseInvalidCast("invalid cast from uint32 to uint16");
    return uint16_t(count);
}

uint8_t checkedCount8(size_t count) {
    if (count > 0xFF)
        raiseInvalidCast("invalid cast from uint32 to uint8");
    return uint8_t(count);
}

uint32_t checkedCountBits(size_t count, int bits) {
    // With 11 bits, 2047 >> 11 is 0 and passes, while 2048 >> 11 is 1 and raises.
    if (count >> bits != 0)
        raiseInvalidCast("invalid cast from uint32 to uint" + peru::String::fromInt(bits));
    return uint32_t(count);
}

}  // namespace brm::structs
