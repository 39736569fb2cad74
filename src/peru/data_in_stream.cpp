// peru/data_in_stream.cpp: typed reading of the binary serialisation format.
#include "peru/data_in_stream.h"

#include <cstring>
#include <memory>
#include <vector>

#include "peru/cast.h"
#include "peru/method_not_implemented_error.h"
#include "peru/object_check_value.h"
#include "peru/object_error.h"
#include "peru/stream_copy.h"
#include "peru/stream_error.h"
#include "peru/uri.h"

// Reads typed values, texts and objects from a wrapped source stream. Plain stream calls are
// forwarded, and since nothing is buffered here, typed and raw reads can be mixed freely on the
// one position of the source. Numbers are copied byte for byte, which is why the byte order is
// checked at build time. Texts carry a count in front and pass through `readCounted`, which checks
// that count before it allocates; objects and URIs start with a flag that tells whether they are
// null.
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__,
              "the serialisation format is little-endian and read as it lies in memory");

namespace peru {

namespace {

/// Pieces in which a text of unknown remaining length is read.
constexpr int32_t kPieceSize = 1 << 20;
// Keeps every accepted byte count within `int32_t`. For wide text the largest count is 1073741823
// units, or 2147483646 bytes; one unit more is refused.
constexpr uint64_t kMaxStringBytes = INT32_MAX - 1;

}  // namespace

// `m_seekable` and `m_resetable` are further views of the same source, null when it does not offer
// them; the methods below test them before use.
CDataInStream::CDataInStream(IInStream* source)
    : m_source(source), m_seekable(query<ISeekableInStream>(source)),
      m_resetable(query<IResetableInStream>(source)) {
    if (!source)
        throw CInvalidArgError("source", "CDataInStream");
}

CDataInStream::~CDataInStream() = default;

// The class has the seekable and resetable interfaces whatever its source can do. Refusing the
// cast here makes a query on the wrapper answer for the source instead.
bool CDataInStream::queryCast(const std::type_info& type, IBase*& delegate,
                              SCastCandidate*& candidates) {
    if (!m_seekable && (type == typeid(ISeekableInStream) || type == typeid(ISeekableDataInStream)))
        return false;
    if (!m_resetable &&
        (type == typeid(IResetableInStream) || type == typeid(IResetableDataInStream)))
        return false;
    return CObject::queryCast(type, delegate, candidates);
}

int64_t CDataInStream::getPosition() { return m_source->getPosition(); }
int64_t CDataInStream::getLength() { return m_source->getLength(); }
bool CDataInStream::isClosed() { return m_source->isClosed(); }
void CDataInStream::close() { m_source->close(); }
P<IURI> CDataInStream::getURI() { return m_source->getURI(); }

// Copies from this stream's current position by way of its own reading methods.
void CDataInStream::copyTo(IOutStream* out, void* buffer, int32_t bufferSize,
                           ICancellation* cancel) {
    if (!out)
        throw CInvalidArgError("out", "copyTo", this);
    copyStreamTo(*this, *out, buffer, bufferSize, cancel);
}

void CDataInStream::readFully(void* buffer, int32_t n) { m_source->readFully(buffer, n); }
int32_t CDataInStream::read(void* buffer, int32_t n) { return m_source->read(buffer, n); }
int32_t CDataInStream::readNonBlocking(void* buffer, int32_t n) {
    return m_source->readNonBlocking(buffer, n);
}
void CDataInStream::skipFully(int32_t n) { m_source->skipFully(n); }
int32_t CDataInStream::skip(int32_t n) { return m_source->skip(n); }
int32_t CDataInStream::skipNonBlocking(int32_t n) { return m_source->skipNonBlocking(n); }
bool CDataInStream::isAtEnd() { return m_source->isAtEnd(); }

// The cast is refused for such a source, but a caller holding the class itself can still get here,
// so the check is repeated in each of these methods.
P<IStreamMarker> CDataInStream::createMarker() {
    if (!m_resetable)
        throw CMethodNotImplementedError(String(), this);
    return m_resetable->createMarker();
}

void CDataInStream::reset(IStreamMarker* marker) {
    if (!m_resetable)
        throw CMethodNotImplementedError(String(), this);
    m_resetable->reset(marker);
}

void CDataInStream::seek(int64_t position) {
    if (!m_seekable)
        throw CMethodNotImplementedError(String(), this);
    m_seekable->seek(position);
}

void CDataInStream::seekFromEnd(int64_t offset) {
    if (!m_seekable)
        throw CMethodNotImplementedError(String(), this);
    m_seekable->seekFromEnd(offset);
}

void CDataInStream::seekFromCurrent(int64_t offset) {
    if (!m_seekable)
        throw CMethodNotImplementedError(String(), this);
    m_seekable->seekFromCurrent(offset);
}

// Fills the value with its raw bytes, so `T` must be a plain number type. The bytes 01 02 00 00
// read as `int32_t` give 513.
template <class T> T CDataInStream::readValue() {
    T value{};
    readFully(&value, sizeof(T));
    return value;
}

int8_t CDataInStream::readInt8() { return readValue<int8_t>(); }
int16_t CDataInStream::readInt16() { return readValue<int16_t>(); }
int32_t CDataInStream::readInt32() { return readValue<int32_t>(); }
int64_t CDataInStream::readInt64() { return readValue<int64_t>(); }
uint8_t CDataInStream::readUInt8() { return readValue<uint8_t>(); }
uint16_t CDataInStream::readUInt16() { return readValue<uint16_t>(); }
uint32_t CDataInStream::readUInt32() { return readValue<uint32_t>(); }
uint64_t CDataInStream::readUInt64() { return readValue<uint64_t>(); }
double CDataInStream::readDouble() { return readValue<double>(); }
float CDataInStream::readFloat() { return readValue<float>(); }
// Read as a byte first, because a `bool` may not hold a bit pattern other than true or false;
// every non-zero byte counts as true.
bool CDataInStream::readBool() { return readValue<uint8_t>() != 0; }
int CDataInStream::readInt() { return readInt32(); }
unsigned int CDataInStream::readUInt() { return readUInt32(); }

// On success `data` is a `new[]` block that the caller must take over, and `length` leaves out the
// two zero bytes behind the text. If anything raises, both outputs stay as they were. `limit` must
// fit in `int32_t`.
void CDataInStream::readCounted(uint64_t byteCount, uint64_t limit, char*& data, int32_t& length) {
    // Compared in 64 bits, before the narrowing below could turn a large count into a small or
    // negative one.
    if (byteCount > limit)
        throw CStreamError("The length of a text read from the stream is out of range.", nullptr);
    int32_t count = static_cast<int32_t>(byteCount);
    int64_t streamLength = m_source->getLength();
    int64_t position = m_source->getPosition();
    if (streamLength >= 0 && position >= 0 && position <= streamLength) {
        // Checked before allocating: with 100 bytes in the stream and the position at 90, a count
        // of 20 exceeds the 10 left and raises at once.
        if (static_cast<int64_t>(count) > streamLength - position)
            throw CEndOfStreamError();
        // The owner frees the block if reading raises. The two extra bytes are enough to end UTF-8
        // as well as UTF-16 text.
        std::unique_ptr<char[]> bytes(new char[static_cast<size_t>(count) + 2]);
        if (count > 0)
            readFully(bytes.get(), count);
        bytes[count] = bytes[count + 1] = 0;
        data = bytes.release();
        length = count;
        return;
    }
    // The stream cannot tell what is left (a pipe): grow with the data that
    // really comes, so a corrupt count cannot reserve memory up front.
    std::vector<char> bytes;
    while (static_cast<int32_t>(bytes.size()) < count) {
        // Takes full pieces and then the rest: 2500000 bytes arrive as 1048576, 1048576 and
        // 402848.
        int32_t piece = std::min(kPieceSize, count - static_cast<int32_t>(bytes.size()));
        size_t offset = bytes.size();
        bytes.resize(offset + static_cast<size_t>(piece));
        readFully(bytes.data() + offset, piece);
    }
    // A vector cannot give up its memory, so the text is copied into a block that the caller can
    // own.
    std::unique_ptr<char[]> result(new char[static_cast<size_t>(count) + 2]);
    if (count > 0)
        std::memcpy(result.get(), bytes.data(), static_cast<size_t>(count));
    result[count] = result[count + 1] = 0;
    data = result.release();
    length = count;
}

String CDataInStream::readUTF8Bytes(uint32_t byteCount) {
    char* data = nullptr;
    int32_t length = 0;
    readCounted(byteCount, kMaxStringBytes, data, length);
    return String::adoptUTF8(data, length);
}

String CDataInStream::readString() { return readUTF8Bytes(readUInt()); }

// The count in front is in UTF-16 units, not bytes: 3 means that 6 bytes follow.
String CDataInStream::readWideString() {
    uint32_t units = readUInt32();
    char* data = nullptr;
    int32_t length = 0;
    readCounted(static_cast<uint64_t>(units) * 2, kMaxStringBytes, data, length);
    std::unique_ptr<char[]> bytes(data);
    // The limit has been enforced by now, so `units + 1` cannot wrap. The copy puts the bytes into
    // real `char16_t` storage, and the extra element stays zero.
    std::vector<char16_t> text(units + 1);
    if (length > 0)
        std::memcpy(text.data(), bytes.get(), static_cast<size_t>(length));
    return String::fromUTF16(text.data(), static_cast<int>(units));
}

// Fewer than four bytes for the count give the null string, be it none or a part of it. A complete
// count of 0 gives an empty string instead.
String CDataInStream::readStringOrNull() {
    uint32_t count = 0;
    if (read(&count, sizeof(count)) < static_cast<int32_t>(sizeof(count)))
        return String(SNull());
    return readUTF8Bytes(count);
}

// A leading non-zero byte means null. Otherwise `object` must be supplied by the caller; it is
// filled in place and returned.
P<ISerializable> CDataInStream::readObject(const P<ISerializable>& object) {
    if (readBool())
        return nullptr;
    if (!object)
        throw CInvalidArgError("object", "readObject", this);
    object->read(this);
    // The check value directly follows the object's data, so a `read` that takes more or fewer
    // bytes than were written usually shows up here. By then `object` has already been changed.
    if (readInt() != kObjectCheckValue)
        throw CException("Error in object serialization.. write/read differ?", String(SNull()));
    return object;
}

// Uses the same null flag as `readObject`, followed by the URI as a counted UTF-8 text without a
// check value.
P<IURI> CDataInStream::readURI() {
    if (readBool())
        return nullptr;
    return makeURI(readString());
}

}  // namespace peru
