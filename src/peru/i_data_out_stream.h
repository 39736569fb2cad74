// peru/i_data_out_stream.h: the writing side of the binary serialisation
// format shared with the plug-in host process and the swap files. The
// resetable and seekable forms are in their own headers.
#pragma once

#include <cstdint>

#include "peru/i_out_stream.h"
#include "peru/i_serializable.h"
#include "peru/i_uri.h"
#include "peru/string.h"

namespace peru {

/// Writes typed values without tags or alignment; `IDataInStream` reads
/// them back in the same order. Errors of the wrapped stream pass through.
class PERU_EXPORT IDataOutStream : public virtual IOutStream {
public:
    virtual void writeInt8(int8_t value) = 0;
    virtual void writeInt16(int16_t value) = 0;
    virtual void writeInt32(int32_t value) = 0;
    virtual void writeInt64(int64_t value) = 0;
    virtual void writeUInt8(uint8_t value) = 0;
    virtual void writeUInt16(uint16_t value) = 0;
    virtual void writeUInt32(uint32_t value) = 0;
    virtual void writeUInt64(uint64_t value) = 0;
    virtual void writeInt(int value) = 0;
    virtual void writeUInt(unsigned int value) = 0;
    /// The UTF-8 byte count, then the bytes; null travels as empty.
    virtual void writeString(const String& text) = 0;
    /// The UTF-16 unit count, then the units.
    virtual void writeWideString(const String& text) = 0;
    virtual void writeFloat(float value) = 0;
    virtual void writeDouble(double value) = 0;
    virtual void writeBool(bool value) = 0;
    /// The null flag, the object's own bytes and the check value 123456.
    virtual void writeObject(ISerializable* object) = 0;
    /// The null flag, then the escaped text form as a string.
    virtual void writeURI(const IURI* uri) = 0;
};

}  // namespace peru
