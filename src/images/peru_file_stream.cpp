// images/peru_file_stream.cpp: the chunk file stream operations on a base library stream.
#include "images/peru_file_stream.h"

#include <memory>

#include "peru/cast.h"
#include "peru/exception.h"
#include "peru/i_io_stream.h"
#include "peru/i_out_stream.h"
#include "peru/i_seekable_in_stream.h"
#include "peru/i_seekable_io_stream.h"
#include "peru/i_seekable_out_stream.h"
#include "peru/i_seekable_stream.h"
#include "peru/object_error.h"
#include "peru/stream_manager.h"
#include "peru/string.h"
#include "peru/uri.h"

namespace chf {

using peru::query;

// Carries out the chunk file stream's operations on one held stream, `m_stream`. Each call queries
// that stream for the interface it needs and raises when there is none, so a missing ability shows
// at first use and not at construction. Only `IStreamBase` is demanded here, since `getPosition`
// and `getLength` use it without a null test. Growing is built from the other operations: seek to
// the end, write zeros, seek back.
CPeruFileStream::CPeruFileStream(peru::IBase* stream) : m_stream(stream) {
    if (!query<peru::IStreamBase>(stream))
        throw peru::CInvalidArgError(peru::String("stream"), peru::String("CPeruFileStream"));
}

CPeruFileStream::CPeruFileStream(const peru::String& uriText, int32_t shareMode) {
    peru::P<peru::IURI> uri = peru::makeURI(uriText);
    m_stream = peru::getStreamManager()->createSeekableInStreamOrRaise(uri.get(), shareMode);
}

CPeruFileStream::~CPeruFileStream() = default;

int64_t CPeruFileStream::getPosition() {
    return query<peru::IStreamBase>(m_stream.get())->getPosition();
}

int64_t CPeruFileStream::getLength() {
    return query<peru::IStreamBase>(m_stream.get())->getLength();
}

void CPeruFileStream::setPosition(int64_t position) {
    peru::IBase* s = m_stream.get();
    // The interfaces are tried in turn and the first one the stream has does the seek; the error
    // comes only when all four are missing.
    if (auto* io = query<peru::ISeekableIOStream>(s))
        io->seek(position);
    else if (auto* in = query<peru::ISeekableInStream>(s))
        in->seek(position);
    else if (auto* out = query<peru::ISeekableOutStream>(s))
        out->seek(position);
    else if (auto* any = query<peru::ISeekableStream>(s))
        any->seek(position);
    else
        throw peru::CError(peru::String("The stream cannot seek."));
}

void CPeruFileStream::read(void* buffer, int32_t count) {
    auto* in = query<peru::IInStream>(m_stream.get());
    if (!in)
        throw peru::CError(peru::String("The stream cannot be read."));
    // This method returns no count, so a short read could not be reported to the caller;
    // `readFully` is used instead of a plain read.
    in->readFully(buffer, count);
}

void CPeruFileStream::write(const void* buffer, int32_t count) {
    if (auto* io = query<peru::IIOStream>(m_stream.get()))
        io->write(buffer, count);
    else if (auto* out = query<peru::IOutStream>(m_stream.get()))
        out->write(buffer, count);
    else
        throw peru::CError(peru::String("The stream cannot be written."));
}

// Refuses every length, in step with `canTruncate`, which answers false.
void CPeruFileStream::truncate(int64_t) {
    throw peru::CError(peru::String("The stream cannot be shortened."));
}

// Lengthens the stream to `length` by appending zeros and leaves the position where it was. A
// length at or below the present one changes nothing.
void CPeruFileStream::extend(int64_t length) {
    int64_t position = getPosition();
    int64_t oldLength = getLength();
    int64_t growth = length - oldLength;
    if (growth <= 0)
        return;
    if (growth >= (int64_t(1) << 32))
        throw peru::CError(peru::String("The stream cannot grow by 4 GiB or more at once."));
    // Writes land at the current position, so without this seek the zeros would overwrite existing
    // bytes.
    setPosition(oldLength);
    const int64_t blockSize = kBufferSize;
    std::unique_ptr<uint8_t[]> zeros(new uint8_t[size_t(blockSize)]());
    // The last block is cut to what is left: a growth of two blocks and 10 bytes writes a block, a
    // block and 10 bytes. `left` then falls below zero, which ends the loop.
    for (int64_t left = growth; left > 0; left -= blockSize)
        write(zeros.get(), int32_t(left < blockSize ? left : blockSize));
    if (getLength() != length)
        throw peru::CError(peru::String("The stream did not grow to the length asked."));
    setPosition(position);
}

}  // namespace chf
