// peru/win32/disk_stream_factory.cpp: the disk stream factory.
#include "peru/win32/disk_stream_factory.h"

#include "peru/file_error.h"
#include "peru/object_error.h"
#include "peru/win32/disk_in_stream.h"
#include "peru/win32/disk_io_stream.h"
#include "peru/win32/disk_out_stream.h"

namespace peru::win32 {

namespace {

template <class R> P<R> orRaise(P<R> stream, const IURI* uri) {
    if (!stream)
        throw CFileNotFoundError(uri);
    return stream;
}

}  // namespace

bool CDiskStreamFactory::servesURI(const IURI* uri) {
    if (!uri)
        throw CInvalidArgError("uri", "createStream");
    return uri->isScheme("file") || !uri->hasScheme();
}

P<IInStream> CDiskStreamFactory::createInStream(const IURI* uri, int32_t shareMode) {
    if (!servesURI(uri))
        return nullptr;
    return makeDiskInStream(uri, shareMode);
}

P<IInStream> CDiskStreamFactory::createInStreamOrRaise(const IURI* uri, int32_t shareMode) {
    return orRaise(createInStream(uri, shareMode), uri);
}

P<IResetableInStream> CDiskStreamFactory::createResetableInStream(const IURI* uri,
                                                                  int32_t shareMode) {
    if (!servesURI(uri))
        return nullptr;
    return makeDiskInStream(uri, shareMode);
}

P<IResetableInStream> CDiskStreamFactory::createResetableInStreamOrRaise(const IURI* uri,
                                                                         int32_t shareMode) {
    return orRaise(createResetableInStream(uri, shareMode), uri);
}

P<ISeekableInStream> CDiskStreamFactory::createSeekableInStream(const IURI* uri,
                                                                int32_t shareMode) {
    if (!servesURI(uri))
        return nullptr;
    return makeDiskInStream(uri, shareMode);
}

P<ISeekableInStream> CDiskStreamFactory::createSeekableInStreamOrRaise(const IURI* uri,
                                                                       int32_t shareMode) {
    return orRaise(createSeekableInStream(uri, shareMode), uri);
}

P<IOutStream> CDiskStreamFactory::createOutStream(const IURI* uri, int32_t shareMode,
                                                  int32_t openMode, bool deleteOnClose) {
    if (!servesURI(uri))
        return nullptr;
    return makeDiskOutStream(uri, shareMode, openMode, deleteOnClose);
}

P<IOutStream> CDiskStreamFactory::createOutStreamOrRaise(const IURI* uri, int32_t shareMode,
                                                         int32_t openMode, bool deleteOnClose) {
    return orRaise(createOutStream(uri, shareMode, openMode, deleteOnClose), uri);
}

P<IResetableOutStream> CDiskStreamFactory::createResetableOutStream(const IURI* uri,
                                                                    int32_t shareMode,
                                                                    int32_t openMode,
                                                                    bool deleteOnClose) {
    if (!servesURI(uri))
        return nullptr;
    return makeDiskOutStream(uri, shareMode, openMode, deleteOnClose);
}

P<IResetableOutStream> CDiskStreamFactory::createResetableOutStreamOrRaise(const IURI* uri,
                                                                           int32_t shareMode,
                                                                           int32_t openMode,
                                                                           bool deleteOnClose) {
    return orRaise(createResetableOutStream(uri, shareMode, openMode, deleteOnClose), uri);
}

P<ISeekableOutStream> CDiskStreamFactory::createSeekableOutStream(const IURI* uri,
                                                                  int32_t shareMode,
                                                                  int32_t openMode,
                                                                  bool deleteOnClose) {
    if (!servesURI(uri))
        return nullptr;
    return makeDiskOutStream(uri, shareMode, openMode, deleteOnClose);
}

P<ISeekableOutStream> CDiskStreamFactory::createSeekableOutStreamOrRaise(const IURI* uri,
                                                                         int32_t shareMode,
                                                                         int32_t openMode,
                                                                         bool deleteOnClose) {
    return orRaise(createSeekableOutStream(uri, shareMode, openMode, deleteOnClose), uri);
}

P<IIOStream> CDiskStreamFactory::createIOStream(const IURI* uri, int32_t shareMode,
                                                int32_t openMode, bool deleteOnClose) {
    if (!servesURI(uri))
        return nullptr;
    return makeDiskIOStream(uri, shareMode, openMode, 3, deleteOnClose);
}

P<IIOStream> CDiskStreamFactory::createIOStreamOrRaise(const IURI* uri, int32_t shareMode,
                                                       int32_t openMode, bool deleteOnClose) {
    return orRaise(createIOStream(uri, shareMode, openMode, deleteOnClose), uri);
}

P<IResetableIOStream> CDiskStreamFactory::createResetableIOStream(const IURI* uri,
                                                                  int32_t shareMode,
                                                                  int32_t openMode,
                                                                  bool deleteOnClose) {
    if (!servesURI(uri))
        return nullptr;
    return makeDiskIOStream(uri, shareMode, openMode, 3, deleteOnClose);
}

P<IResetableIOStream> CDiskStreamFactory::createResetableIOStreamOrRaise(const IURI* uri,
                                                                         int32_t shareMode,
                                                                         int32_t openMode,
                                                                         bool deleteOnClose) {
    return orRaise(createResetableIOStream(uri, shareMode, openMode, deleteOnClose), uri);
}

P<ISeekableIOStream> CDiskStreamFactory::createSeekableIOStream(const IURI* uri, int32_t shareMode,
                                                                int32_t openMode,
                                                                bool deleteOnClose) {
    if (!servesURI(uri))
        return nullptr;
    return makeDiskIOStream(uri, shareMode, openMode, 3, deleteOnClose);
}

P<ISeekableIOStream> CDiskStreamFactory::createSeekableIOStreamOrRaise(const IURI* uri,
                                                                       int32_t shareMode,
                                                                       int32_t openMode,
                                                                       bool deleteOnClose) {
    return orRaise(createSeekableIOStream(uri, shareMode, openMode, deleteOnClose), uri);
}

}  // namespace peru::win32
