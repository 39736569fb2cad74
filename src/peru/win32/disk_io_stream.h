// peru/win32/disk_io_stream.h: `CDiskIOStream`, the unbuffered read/write
// stream over a disk file, with its markers. The read-only and write-only
// forms wrap it (disk_in_stream.h, disk_out_stream.h).
#pragma once

#include <cstdint>
#include <optional>

#include "peru/i_mutex.h"
#include "peru/i_seekable_in_stream.h"
#include "peru/i_seekable_io_stream.h"
#include "peru/i_seekable_out_stream.h"
#include "peru/i_seekable_stream.h"
#include "peru/i_stream_marker.h"
#include "peru/i_uri.h"
#include "peru/object.h"
#include "peru/win32/os/disk_file.h"

namespace peru::win32 {

/// A disk file as a seekable, resetable stream. Every `read`, `write` and
/// `flush` is one call on the file with the caller's buffer; positions are
/// the file's own (64-bit). Open from construction until `close` or
/// destruction; closed, every operation but `isClosed`, `getURI` and
/// `close` raises `CStreamClosedError`.
///
/// Opening: the URI must be a "file" URI (or have no scheme) with a path,
/// else `CFileNotFoundError`. `shareMode` 0 locks the file exclusively, 1
/// shared (others may read), 2 not at all; `creationMode` 1 opens an
/// existing file, 2 creates or empties it, 3 opens or creates it; other
/// values raise `CInvalidArgError` (share mode first) before any file is
/// touched. `accessMode` bit 0 reads, bit 1 writes. A lock that another
/// opener holds raises `CError` with the system's text; a missing file
/// `CFileNotFoundError`, a refused one `CFileAccessDeniedError`.
///
/// Any thread: one recursive mutex makes each call atomic; sequences such as
/// seek-then-read need the caller's own lock. Markers carry only a position
/// and any disk stream accepts them.
class PERU_EXPORT CDiskIOStream : public CObject,
                                  public virtual ISeekableIOStream,
                                  public virtual ISeekableInStream,
                                  public virtual ISeekableOutStream,
                                  public virtual ISeekableStream {
public:
    class PERU_EXPORT IMarker : public virtual IStreamMarker {
    public:
        virtual int64_t getPosition() = 0;
    };

    class PERU_EXPORT CMarker : public CObject, public virtual IMarker {
    public:
        explicit CMarker(int64_t position) : m_position(position) {}
        int64_t getPosition() override { return m_position; }
        void detach() override {}

    private:
        int64_t m_position;
    };

    CDiskIOStream(const IURI* uri, int32_t shareMode, int32_t creationMode, int32_t accessMode,
                  bool deleteOnClose);
    ~CDiskIOStream() override;

    int64_t getPosition() override;
    int64_t getLength() override;
    bool isClosed() override;
    void close() override;
    P<IURI> getURI() override;

    void copyTo(IOutStream* out, void* buffer, int32_t bufferSize, ICancellation* cancel) override;
    /// Raises `CEndOfStreamError` when the file ends first; the position is
    /// then at the end.
    void readFully(void* buffer, int32_t n) override;
    /// Fewer than n bytes only at the end of the file, 0 there.
    int32_t read(void* buffer, int32_t n) override;
    int32_t readNonBlocking(void* buffer, int32_t n) override;
    /// Moves by n without looking at the length, also past the end.
    void skipFully(int32_t n) override;
    /// Moves by n, at most to the end; the count moved.
    int32_t skip(int32_t n) override;
    int32_t skipNonBlocking(int32_t n) override;
    bool isAtEnd() override;

    void copyFrom(IInStream* in, void* buffer, int32_t bufferSize, ICancellation* cancel) override;
    void write(const void* buffer, int32_t n) override;
    int32_t writeNonBlocking(const void* buffer, int32_t n) override;
    /// Hands the written data to the disk (fsync).
    void flush() override;

    P<IStreamMarker> createMarker() override;
    void reset(IStreamMarker* marker) override;
    /// A negative resulting position raises `CError` with the system's text.
    void seek(int64_t position) override;
    void seekFromEnd(int64_t offset) override;
    void seekFromCurrent(int64_t offset) override;

private:
    os::CDiskFile& openFile();  // raises CStreamClosedError when closed

    P<IMutex> m_lock;  // guards m_file
    P<IURI> m_uri;
    std::optional<os::CDiskFile> m_file;
};

/// Makes a `CDiskIOStream`.
PERU_EXPORT P<CDiskIOStream> makeDiskIOStream(const IURI* uri, int32_t shareMode,
                                              int32_t creationMode, int32_t accessMode,
                                              bool deleteOnClose);

/// The disk marker of `marker`; `CCastError` for a marker of another kind.
PERU_EXPORT CDiskIOStream::IMarker* castToDiskMarker(IStreamMarker* marker);

}  // namespace peru::win32
