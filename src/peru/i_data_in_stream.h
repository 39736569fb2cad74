// peru/i_data_in_stream.h: the reading side of the binary serialisation
// format. The resetable and seekable forms are in their own headers.
#pragma once

#include <cstdint>

#include "peru/i_in_stream.h"
#include "peru/i_serializable.h"
#include "peru/i_uri.h"
#include "peru/p.h"
#include "peru/string.h"

namespace peru {

/// Reads typed values in the format of `IDataOutStream`: little-endian
/// integers, IEEE floats, a byte per bool, strings as a 32-bit byte count
/// and UTF-8, wide strings as a 32-bit unit count and UTF-16, objects and
/// URIs behind a null flag. Too few bytes raise what the wrapped stream's
/// `readFully` raises (`CEndOfStreamError`).
class PERU_EXPORT IDataInStream : public virtual IInStream {
public:
    virtual int8_t readInt8() = 0;
    virtual int16_t readInt16() = 0;
    virtual int32_t readInt32() = 0;
    virtual int64_t readInt64() = 0;
    virtual uint8_t readUInt8() = 0;
    virtual uint16_t readUInt16() = 0;
    virtual uint32_t readUInt32() = 0;
    virtual uint64_t readUInt64() = 0;
    virtual double readDouble() = 0;
    virtual float readFloat() = 0;
    /// Any nonzero byte is true.
    virtual bool readBool() = 0;
    virtual int readInt() = 0;
    virtual unsigned int readUInt() = 0;
    /// An empty string for the count 0 (never the null string).
    virtual String readString() = 0;
    virtual String readWideString() = 0;
    /// The null string when fewer than the 4 bytes of a count are left.
    virtual String readStringOrNull() = 0;
    /// Reads into `object` and answers it; null (leaving `object` alone)
    /// when the stream holds no object. A wrong check value raises
    /// `CException` "Error in object serialization.. write/read differ?".
    virtual P<ISerializable> readObject(const P<ISerializable>& object) = 0;
    /// A new URI, or null.
    virtual P<IURI> readURI() = 0;
};

}  // namespace peru
