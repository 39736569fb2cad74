// peru/gui/format/jpg/stream_source.h: libjpeg's input read from a peru stream.
// Private to the codecs: no public header includes libjpeg.
#pragma once

#include <cstdio>

#include <jpeglib.h>

#include "peru/i_in_stream.h"

namespace peru::gui::format::jpg {

/// Makes `info` read from `stream` (not referenced: the caller keeps it
/// alive). The record and its 4096-byte buffer come from libjpeg's permanent
/// pool, the first time only. An empty stream is a fatal libjpeg error; a
/// stream that ends early, or raises, gets an end-of-image marker and a
/// warning, so the rows decoded so far are delivered.
void initStreamSource(j_decompress_ptr info, IInStream* stream);
/// Whether any byte follows what libjpeg has read so far (reading more when
/// its buffer is empty). Call only after the header was read: the stream
/// ending here gets its end-of-image marker and warning as above.
bool hasMoreData(j_decompress_ptr info);
/// The bytes not yet read by libjpeg, or -1 when the stream cannot tell.
int64_t bytesLeft(j_decompress_ptr info) noexcept;

void initSource(j_decompress_ptr info);
boolean fillInputBuffer(j_decompress_ptr info);
void skipInputData(j_decompress_ptr info, long count);

}  // namespace peru::gui::format::jpg
