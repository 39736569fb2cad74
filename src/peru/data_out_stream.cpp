// peru/data_out_stream.cpp: typed writing of the binary serialisation format.
#include "peru/data_out_stream.h"

#include "peru/cast.h"
#include "peru/i_in_stream.h"
#include "peru/method_not_implemented_error.h"
#include "peru/object_check_value.h"
#include "peru/object_error.h"
#include "peru/stream_copy.h"

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__,
              "the serialisation format is little-endian and written as it lies in memory");

namespace peru {

CDataOutStream::CDataOutStream(IOutStream* target)
    : m_target(target), m_seekable(query<ISeekableOutStream>(target)),
      m_resetable(query<IResetableOutStream>(target)) {
    if (!target)
        throw CInvalidArgError("target", "CDataOutStream");
}

CDataOutStream::~CDataOutStream() = default;

bool CDataOutStream::queryCast(const std::type_info& type, IBase*& delegate,
                               SCastCandidate*& candidates) {
    if (!m_seekable &&
        (type == typeid(ISeekableOutStream) || type == typeid(ISeekableDataOutStream)))
        return false;
    if (!m_resetable &&
        (type == typeid(IResetableOutStream) || type == typeid(IResetableDataOutStream)))
        return false;
    return CObject::queryCast(type, delegate, candidates);
}

int64_t CDataOutStream::getPosition() { return m_target->getPosition(); }
int64_t CDataOutStream::getLength() { return m_target->getLength(); }
bool CDataOutStream::isClosed() { return m_target->isClosed(); }
void CDataOutStream::close() { m_target->close(); }
P<IURI> CDataOutStream::getURI() { return m_target->getURI(); }

void CDataOutStream::copyFrom(IInStream* in, void* buffer, int32_t bufferSize,
                              ICancellation* cancel) {
    if (!in)
        throw CInvalidArgError("in", "copyFrom", this);
    copyStreamFrom(*this, *in, buffer, bufferSize, cancel);
}

void CDataOutStream::write(const void* buffer, int32_t n) { m_target->write(buffer, n); }
int32_t CDataOutStream::writeNonBlocking(const void* buffer, int32_t n) {
    return m_target->writeNonBlocking(buffer, n);
}
void CDataOutStream::flush() { m_target->flush(); }

P<IStreamMarker> CDataOutStream::createMarker() {
    if (!m_resetable)
        throw CMethodNotImplementedError(String(), this);
    return m_resetable->createMarker();
}

void CDataOutStream::reset(IStreamMarker* marker) {
    if (!m_resetable)
        throw CMethodNotImplementedError(String(), this);
    m_resetable->reset(marker);
}

void CDataOutStream::seek(int64_t position) {
    if (!m_seekable)
        throw CMethodNotImplementedError(String(), this);
    m_seekable->seek(position);
}

void CDataOutStream::seekFromEnd(int64_t offset) {
    if (!m_seekable)
        throw CMethodNotImplementedError(String(), this);
    m_seekable->seekFromEnd(offset);
}

void CDataOutStream::seekFromCurrent(int64_t offset) {
    if (!m_seekable)
        throw CMethodNotImplementedError(String(), this);
    m_seekable->seekFromCurrent(offset);
}

void CDataOutStream::writeInt8(int8_t value) { writeValue(value); }
void CDataOutStream::writeInt16(int16_t value) { writeValue(value); }
void CDataOutStream::writeInt32(int32_t value) { writeValue(value); }
void CDataOutStream::writeInt64(int64_t value) { writeValue(value); }
void CDataOutStream::writeUInt8(uint8_t value) { writeValue(value); }
void CDataOutStream::writeUInt16(uint16_t value) { writeValue(value); }
void CDataOutStream::writeUInt32(uint32_t value) { writeValue(value); }
void CDataOutStream::writeUInt64(uint64_t value) { writeValue(value); }
void CDataOutStream::writeInt(int value) { writeInt32(value); }
void CDataOutStream::writeUInt(unsigned int value) { writeUInt32(value); }
void CDataOutStream::writeFloat(float value) { writeValue(value); }
void CDataOutStream::writeDouble(double value) { writeValue(value); }
void CDataOutStream::writeBool(bool value) { writeValue<uint8_t>(value ? 1 : 0); }

void CDataOutStream::writeString(const String& text) {
    String utf8 = text.toUTF8();
    int32_t count = utf8->isNull() ? 0 : utf8->getByteLength();
    writeUInt(static_cast<unsigned int>(count));
    if (count > 0)
        write(utf8->getData(), count);
}

void CDataOutStream::writeWideString(const String& text) {
    String utf16 = text.toUTF16();
    int32_t bytes = utf16->isNull() ? 0 : utf16->getByteLength();
    writeUInt(static_cast<unsigned int>(bytes / 2));
    if (bytes > 0)
        write(utf16->getData(), bytes);
}

void CDataOutStream::writeObject(ISerializable* object) {
    writeBool(object == nullptr);
    if (object) {
        object->write(this);
        writeInt(kObjectCheckValue);
    }
}

void CDataOutStream::writeURI(const IURI* uri) {
    writeBool(uri == nullptr);
    if (uri)
        writeString(uri->toEscapedString());
}

}  // namespace peru
