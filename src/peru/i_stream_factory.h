// peru/i_stream_factory.h: makers of streams for the URIs they know.
#pragma once

#include <cstdint>

#include "peru/i_base.h"
#include "peru/i_in_stream.h"
#include "peru/i_io_stream.h"
#include "peru/i_out_stream.h"
#include "peru/i_resetable_in_stream.h"
#include "peru/i_resetable_io_stream.h"
#include "peru/i_resetable_out_stream.h"
#include "peru/i_seekable_in_stream.h"
#include "peru/i_seekable_io_stream.h"
#include "peru/i_seekable_out_stream.h"
#include "peru/i_uri.h"
#include "peru/p.h"

namespace peru {

/// Makes streams for the URIs it knows. Each operation comes twice: the
/// plain form answers null for a URI the factory does not serve, the
/// "OrRaise" form raises `CFileNotFoundError` with the URI instead.
///
/// `shareMode`: what others may do with the file while the stream is open:
/// 0 nothing, 1 read, 2 read and write. `openMode`: 1 open an existing file,
/// 2 create it (an existing one is emptied), 3 open it or create it when
/// missing. `deleteOnClose`: the file is removed when the stream closes.
/// Factories that serve no files may ignore them. Errors of opening (a
/// missing file, denied access, invalid modes) pass to the caller.
class PERU_EXPORT IStreamFactory : public virtual IBase {
public:
    virtual P<IInStream> createInStream(const IURI* uri, int32_t shareMode) = 0;
    virtual P<IInStream> createInStreamOrRaise(const IURI* uri, int32_t shareMode) = 0;
    virtual P<IResetableInStream> createResetableInStream(const IURI* uri, int32_t shareMode) = 0;
    virtual P<IResetableInStream> createResetableInStreamOrRaise(const IURI* uri,
                                                                 int32_t shareMode) = 0;
    virtual P<ISeekableInStream> createSeekableInStream(const IURI* uri, int32_t shareMode) = 0;
    virtual P<ISeekableInStream> createSeekableInStreamOrRaise(const IURI* uri,
                                                               int32_t shareMode) = 0;
    virtual P<IOutStream> createOutStream(const IURI* uri, int32_t shareMode, int32_t openMode,
                                          bool deleteOnClose) = 0;
    virtual P<IOutStream> createOutStreamOrRaise(const IURI* uri, int32_t shareMode,
                                                 int32_t openMode, bool deleteOnClose) = 0;
    virtual P<IResetableOutStream> createResetableOutStream(const IURI* uri, int32_t shareMode,
                                                            int32_t openMode,
                                                            bool deleteOnClose) = 0;
    virtual P<IResetableOutStream> createResetableOutStreamOrRaise(const IURI* uri,
                                                                   int32_t shareMode,
                                                                   int32_t openMode,
                                                                   bool deleteOnClose) = 0;
    virtual P<ISeekableOutStream> createSeekableOutStream(const IURI* uri, int32_t shareMode,
                                                          int32_t openMode, bool deleteOnClose) = 0;
    virtual P<ISeekableOutStream> createSeekableOutStreamOrRaise(const IURI* uri, int32_t shareMode,
                                                                 int32_t openMode,
                                                                 bool deleteOnClose) = 0;
    virtual P<IIOStream> createIOStream(const IURI* uri, int32_t shareMode, int32_t openMode,
                                        bool deleteOnClose) = 0;
    virtual P<IIOStream> createIOStreamOrRaise(const IURI* uri, int32_t shareMode, int32_t openMode,
                                               bool deleteOnClose) = 0;
    virtual P<IResetableIOStream> createResetableIOStream(const IURI* uri, int32_t shareMode,
                                                          int32_t openMode, bool deleteOnClose) = 0;
    virtual P<IResetableIOStream> createResetableIOStreamOrRaise(const IURI* uri, int32_t shareMode,
                                                                 int32_t openMode,
                                                                 bool deleteOnClose) = 0;
    virtual P<ISeekableIOStream> createSeekableIOStream(const IURI* uri, int32_t shareMode,
                                                        int32_t openMode, bool deleteOnClose) = 0;
    virtual P<ISeekableIOStream> createSeekableIOStreamOrRaise(const IURI* uri, int32_t shareMode,
                                                               int32_t openMode,
                                                               bool deleteOnClose) = 0;
};

}  // namespace peru
