// peru/data_out_stream.h: `CDataOutStream`, typed writing over any output
// stream. The format is described with `IDataOutStream`.
#pragma once

#include <cstdint>

#include "peru/i_out_stream.h"
#include "peru/i_seekable_data_out_stream.h"
#include "peru/i_seekable_out_stream.h"
#include "peru/i_seekable_stream.h"
#include "peru/object.h"

namespace peru {

/// Writes typed values to a wrapped stream, one or two calls on it per
/// value (wrap a memory stream when writing many small values to a pipe or
/// a file); raw stream operations pass straight to it. It answers `query`
/// for the seekable and resetable interfaces as the wrapped stream does;
/// the direction-free ones are always granted and their operations raise
/// `CMethodNotImplementedError` without the ability. It never flushes on its
/// own. Made with `newObject`; one thread at a time.
class PERU_EXPORT CDataOutStream : public CObject,
                                   public virtual ISeekableDataOutStream,
                                   public virtual ISeekableStream {
public:
    explicit CDataOutStream(IOutStream* target);
    ~CDataOutStream() override;

    bool queryCast(const std::type_info& type, IBase*& delegate,
                   SCastCandidate*& candidates) override;

    int64_t getPosition() override;
    int64_t getLength() override;
    bool isClosed() override;
    void close() override;
    P<IURI> getURI() override;

    void copyFrom(IInStream* in, void* buffer, int32_t bufferSize,
                  ICancellation* cancel) override;
    void write(const void* buffer, int32_t n) override;
    int32_t writeNonBlocking(const void* buffer, int32_t n) override;
    void flush() override;

    P<IStreamMarker> createMarker() override;
    void reset(IStreamMarker* marker) override;
    void seek(int64_t position) override;
    void seekFromEnd(int64_t offset) override;
    void seekFromCurrent(int64_t offset) override;

    void writeInt8(int8_t value) override;
    void writeInt16(int16_t value) override;
    void writeInt32(int32_t value) override;
    void writeInt64(int64_t value) override;
    void writeUInt8(uint8_t value) override;
    void writeUInt16(uint16_t value) override;
    void writeUInt32(uint32_t value) override;
    void writeUInt64(uint64_t value) override;
    void writeInt(int value) override;
    void writeUInt(unsigned int value) override;
    void writeString(const String& text) override;
    void writeWideString(const String& text) override;
    void writeFloat(float value) override;
    void writeDouble(double value) override;
    void writeBool(bool value) override;
    void writeObject(ISerializable* object) override;
    void writeURI(const IURI* uri) override;

private:
    template <class T>
    void writeValue(T value) {
        write(&value, sizeof(T));
    }

    P<IOutStream> m_target;
    P<ISeekableOutStream> m_seekable;
    P<IResetableOutStream> m_resetable;
};

}  // namespace peru
