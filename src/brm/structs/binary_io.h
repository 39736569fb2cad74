// brm/structs/binary_io.h: the byte-level helpers every structure uses:
// big-endian numbers, fixed-width and counted texts, forward skips, bodies
// built in memory streams behind their lengths, and the narrowing checks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "brm_structs_export.h"
#include "peru/memory_io_stream.h"
#include "peru/p.h"
#include "peru/string.h"

namespace peru {
class IInStream;
class IOutStream;
}  // namespace peru

namespace brm::structs {

// ---- Reading: every read is exact; a short stream raises its own
// end-of-stream error.
BRM_STRUCTS_EXPORT uint8_t readUint8(peru::IInStream& in);
BRM_STRUCTS_EXPORT uint16_t readUint16(peru::IInStream& in);
BRM_STRUCTS_EXPORT uint32_t readUint32(peru::IInStream& in);
/// Exactly `width` bytes as a code-page text of that byte length.
BRM_STRUCTS_EXPORT peru::String readFixedText(peru::IInStream& in, int width);
/// True when the next `width` bytes equal `expected` (`width` characters).
BRM_STRUCTS_EXPORT bool readAndCompare(peru::IInStream& in, const char* expected, int width);
/// Skips `count` bytes, in steps that fit the stream's 32-bit counts.
BRM_STRUCTS_EXPORT void skipBytes(peru::IInStream& in, uint32_t count);
/// Skips forward to the absolute `address`; never moves backwards.
BRM_STRUCTS_EXPORT void skipForwardTo(peru::IInStream& in, uint32_t address);

// ---- Writing: stream errors pass through.
BRM_STRUCTS_EXPORT void writeUint8(peru::IOutStream& out, uint8_t value);
BRM_STRUCTS_EXPORT void writeUint16(peru::IOutStream& out, uint16_t value);
BRM_STRUCTS_EXPORT void writeUint32(peru::IOutStream& out, uint32_t value);
BRM_STRUCTS_EXPORT void writeZeros(peru::IOutStream& out, int count);
/// The text's code-page bytes.
BRM_STRUCTS_EXPORT std::string codePageBytes(const peru::String& text);
BRM_STRUCTS_EXPORT void writeBytes(peru::IOutStream& out, const std::string& bytes);
/// The first `width` code-page bytes of `text`. A shorter text raises
/// "Struct error" "<owner> <field> length != <width>": the field must hold
/// exactly its width.
BRM_STRUCTS_EXPORT void writeFixedText(peru::IOutStream& out, const peru::String& text, int width,
                                       const char* owner, const char* field);
/// An 8-bit byte length and the bytes; above 255 bytes "invalid cast from
/// uint32 to uint8".
BRM_STRUCTS_EXPORT void writeText8(peru::IOutStream& out, const std::string& bytes);

// ---- Bodies built in memory first.
/// A fresh growing memory stream for a body whose length goes before it.
BRM_STRUCTS_EXPORT peru::P<peru::CMemoryIOStream> newBody();
/// The body's length narrowed to 32 bits ("invalid cast from int64 to uint32").
BRM_STRUCTS_EXPORT uint32_t bodyLength(peru::CMemoryIOStream& body);
/// Copies the body's bytes to `out`.
BRM_STRUCTS_EXPORT void writeBody(peru::IOutStream& out, peru::CMemoryIOStream& body);
/// The checked 32-bit length of the body, then its bytes.
BRM_STRUCTS_EXPORT void writeLengthAndBody(peru::IOutStream& out, peru::CMemoryIOStream& body);

// ---- Narrowing: the value when it fits, else "invalid cast".
/// "invalid cast from int64 to uint32" when the upper word is set.
BRM_STRUCTS_EXPORT uint32_t checkedUint32(int64_t value);
/// "invalid cast from int64 to uint16" above 65535 or below 0.
BRM_STRUCTS_EXPORT uint16_t checkedUint16(int64_t value);
/// "invalid cast from int64 to uint8" above 255 or below 0.
BRM_STRUCTS_EXPORT uint8_t checkedUint8(int64_t value);
/// A list size for a 16-bit count: "invalid cast from uint32 to uint16".
BRM_STRUCTS_EXPORT uint16_t checkedCount16(size_t count);
/// A list size or text length for an 8-bit field: "invalid cast from uint32
/// to uint8".
BRM_STRUCTS_EXPORT uint8_t checkedCount8(size_t count);
/// A count for a field of `bits` bits (11, 4): "invalid cast from uint32 to
/// uint<bits>".
BRM_STRUCTS_EXPORT uint32_t checkedCountBits(size_t count, int bits);

}  // namespace brm::structs
