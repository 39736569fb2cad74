// peru/data_in_stream.h: `CDataInStream`, typed reading over any input
// stream. The format is described with `IDataInStream`.
#pragma once

#include <cstdint>

#include "peru/i_in_stream.h"
#include "peru/i_seekable_data_in_stream.h"
#include "peru/i_seekable_in_stream.h"
#include "peru/i_seekable_stream.h"
#include "peru/object.h"

namespace peru {

/// Reads typed values from a wrapped stream, one or two calls on it per
/// value; raw stream operations pass straight to it, so raw and typed reads
/// mix. It answers `query` for the seekable and resetable interfaces as the
/// wrapped stream does; the direction-free ones are always granted and their
/// operations raise `CMethodNotImplementedError` without the ability.
/// String counts are checked against what the stream can still deliver
/// before anything is allocated: a count beyond a known length raises
/// `CEndOfStreamError`, and without a known length the text is read in
/// pieces, so memory grows only with data that really came. Made with
/// `newObject`; one thread at a time.
class PERU_EXPORT CDataInStream : public CObject,
                                  public virtual ISeekableDataInStream,
                                  public virtual ISeekableStream {
public:
    explicit CDataInStream(IInStream* source);
    ~CDataInStream() override;

    bool queryCast(const std::type_info& type, IBase*& delegate,
                   SCastCandidate*& candidates) override;

    int64_t getPosition() override;
    int64_t getLength() override;
    bool isClosed() override;
    void close() override;
    P<IURI> getURI() override;

    void copyTo(IOutStream* out, void* buffer, int32_t bufferSize, ICancellation* cancel) override;
    void readFully(void* buffer, int32_t n) override;
    int32_t read(void* buffer, int32_t n) override;
    int32_t readNonBlocking(void* buffer, int32_t n) override;
    void skipFully(int32_t n) override;
    int32_t skip(int32_t n) override;
    int32_t skipNonBlocking(int32_t n) override;
    bool isAtEnd() override;

    P<IStreamMarker> createMarker() override;
    void reset(IStreamMarker* marker) override;
    void seek(int64_t position) override;
    void seekFromEnd(int64_t offset) override;
    void seekFromCurrent(int64_t offset) override;

    int8_t readInt8() override;
    int16_t readInt16() override;
    int32_t readInt32() override;
    int64_t readInt64() override;
    uint8_t readUInt8() override;
    uint16_t readUInt16() override;
    uint32_t readUInt32() override;
    uint64_t readUInt64() override;
    double readDouble() override;
    float readFloat() override;
    bool readBool() override;
    int readInt() override;
    unsigned int readUInt() override;
    String readString() override;
    String readWideString() override;
    String readStringOrNull() override;
    P<ISerializable> readObject(const P<ISerializable>& object) override;
    P<IURI> readURI() override;

private:
    template <class T>
    T readValue();
    String readUTF8Bytes(uint32_t byteCount);
    /// Checks `byteCount` against the data left and reads it; `limit` is
    /// the largest count a string can hold.
    void readCounted(uint64_t byteCount, uint64_t limit, char*& data, int32_t& length);

    P<IInStream> m_source;
    P<ISeekableInStream> m_seekable;
    P<IResetableInStream> m_resetable;
};

}  // namespace peru
