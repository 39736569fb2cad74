// peru/win32/disk_stream_factory.h: `CDiskStreamFactory`, the platform's
// stream factory for local files.
#pragma once

#include "peru/i_stream_factory.h"
#include "peru/object.h"

namespace peru::win32 {

/// Makes disk streams for "file" URIs and URIs without a scheme, and
/// answers null for every other scheme. Input streams open an existing file
/// for reading, output streams open for writing, read/write streams for
/// both (see `CDiskIOStream` for the modes and errors; errors of opening
/// pass to the caller, so a missing file raises rather than answering
/// null). Stateless; any thread.
class PERU_EXPORT CDiskStreamFactory : public CObject, public virtual IStreamFactory {
public:
    P<IInStream> createInStream(const IURI* uri, int32_t shareMode) override;
    P<IInStream> createInStreamOrRaise(const IURI* uri, int32_t shareMode) override;
    P<IResetableInStream> createResetableInStream(const IURI* uri, int32_t shareMode) override;
    P<IResetableInStream> createResetableInStreamOrRaise(const IURI* uri,
                                                         int32_t shareMode) override;
    P<ISeekableInStream> createSeekableInStream(const IURI* uri, int32_t shareMode) override;
    P<ISeekableInStream> createSeekableInStreamOrRaise(const IURI* uri, int32_t shareMode) override;
    P<IOutStream> createOutStream(const IURI* uri, int32_t shareMode, int32_t openMode,
                                  bool deleteOnClose) override;
    P<IOutStream> createOutStreamOrRaise(const IURI* uri, int32_t shareMode, int32_t openMode,
                                         bool deleteOnClose) override;
    P<IResetableOutStream> createResetableOutStream(const IURI* uri, int32_t shareMode,
                                                    int32_t openMode, bool deleteOnClose) override;
    P<IResetableOutStream> createResetableOutStreamOrRaise(const IURI* uri, int32_t shareMode,
                                                           int32_t openMode,
                                                           bool deleteOnClose) override;
    P<ISeekableOutStream> createSeekableOutStream(const IURI* uri, int32_t shareMode,
                                                  int32_t openMode, bool deleteOnClose) override;
    P<ISeekableOutStream> createSeekableOutStreamOrRaise(const IURI* uri, int32_t shareMode,
                                                         int32_t openMode,
                                                         bool deleteOnClose) override;
    P<IIOStream> createIOStream(const IURI* uri, int32_t shareMode, int32_t openMode,
                                bool deleteOnClose) override;
    P<IIOStream> createIOStreamOrRaise(const IURI* uri, int32_t shareMode, int32_t openMode,
                                       bool deleteOnClose) override;
    P<IResetableIOStream> createResetableIOStream(const IURI* uri, int32_t shareMode,
                                                  int32_t openMode, bool deleteOnClose) override;
    P<IResetableIOStream> createResetableIOStreamOrRaise(const IURI* uri, int32_t shareMode,
                                                         int32_t openMode,
                                                         bool deleteOnClose) override;
    P<ISeekableIOStream> createSeekableIOStream(const IURI* uri, int32_t shareMode,
                                                int32_t openMode, bool deleteOnClose) override;
    P<ISeekableIOStream> createSeekableIOStreamOrRaise(const IURI* uri, int32_t shareMode,
                                                       int32_t openMode,
                                                       bool deleteOnClose) override;

private:
    static bool servesURI(const IURI* uri);
};

}  // namespace peru::win32
