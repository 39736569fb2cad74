// peru/gui/format/jpg/stream_source.cpp: the source manager's callbacks.
#include "peru/gui/format/jpg/stream_source.h"

#include <jerror.h>

namespace peru::gui::format::jpg {

namespace {

constexpr int32_t kBufferSize = 4096;

// The manager must stay the first member: libjpeg knows only the pointer in `info->src`, and the
// functions below cast it back to the whole record. `startOfFile` tells an empty stream from one
// that ends early.
struct SStreamSource {
    jpeg_source_mgr manager;
    IInStream* stream;
    JOCTET* buffer;
    boolean startOfFile;
    boolean ranOut;
};

// Any stream error is taken as the end of the data; the decoder then sees an
// end-of-image marker (or, for an empty stream, fails). Returns before any
// libjpeg error is raised, so no C++ frame is jumped over.
int32_t readFromStream(IInStream* stream, JOCTET* buffer) noexcept {
    try {
        return stream->read(buffer, kBufferSize);
    } catch (...) {
        return 0;
    }
}

void termSource(j_decompress_ptr) {}

}  // namespace

void initStreamSource(j_decompress_ptr info, IInStream* stream) {
    // A second call reuses the record and buffer, so a source that is already set must be one made
    // here.
    if (!info->src) {
        auto* source = static_cast<SStreamSource*>(
            info->mem->alloc_small(j_common_ptr(info), JPOOL_PERMANENT, sizeof(SStreamSource)));
        source->buffer = static_cast<JOCTET*>(
            info->mem->alloc_small(j_common_ptr(info), JPOOL_PERMANENT, kBufferSize));
        info->src = &source->manager;
    }
    auto* source = reinterpret_cast<SStreamSource*>(info->src);
    source->manager.init_source = initSource;
    source->manager.fill_input_buffer = fillInputBuffer;
    source->manager.skip_input_data = skipInputData;
    source->manager.resync_to_restart = jpeg_resync_to_restart;
    source->manager.term_source = termSource;
    // With nothing buffered, libjpeg's first read goes to `fillInputBuffer`. `startOfFile` is left
    // to `initSource`, which libjpeg calls when it starts on the header.
    source->manager.bytes_in_buffer = 0;
    source->manager.next_input_byte = nullptr;
    source->stream = stream;
    source->ranOut = FALSE;
}

bool hasMoreData(j_decompress_ptr info) {
    auto* source = reinterpret_cast<SStreamSource*>(info->src);
    if (source->manager.bytes_in_buffer == 0 && !source->ranOut)
        fillInputBuffer(info);
    return !source->ranOut;
}

int64_t bytesLeft(j_decompress_ptr info) noexcept {
    auto* source = reinterpret_cast<SStreamSource*>(info->src);
    try {
        const int64_t length = source->stream->getLength();
        if (length < 0)
            return -1;
        // The stream's position is ahead of libjpeg by what is still buffered: length 10000,
        // position 4096 and 3500 bytes unused give 9404. After the end, the two made-up marker
        // bytes would count too, so the decoder asks `hasMoreData` first.
        return length - source->stream->getPosition() + int64_t(source->manager.bytes_in_buffer);
    } catch (...) {
        return -1;  // a stream that cannot tell: nothing is known, nothing is refused
    }
}

void initSource(j_decompress_ptr info) {
    reinterpret_cast<SStreamSource*>(info->src)->startOfFile = TRUE;
}

boolean fillInputBuffer(j_decompress_ptr info) {
    auto* source = reinterpret_cast<SStreamSource*>(info->src);
    int32_t count = readFromStream(source->stream, source->buffer);
    if (count <= 0) {
        // Only the first fill can fail this way. `ERREXIT` does not return, whereas the warning
        // below does and decoding goes on.
        if (source->startOfFile)
            ERREXIT(info, JERR_INPUT_EMPTY);
        WARNMS(info, JWRN_JPEG_EOF);
        source->ranOut = TRUE;
        source->buffer[0] = 0xFF;
        source->buffer[1] = JPEG_EOI;
        count = 2;
    }
    source->manager.next_input_byte = source->buffer;
    source->manager.bytes_in_buffer = size_t(count);
    source->startOfFile = FALSE;
    return TRUE;
}

void skipInputData(j_decompress_ptr info, long count) {
    if (count <= 0)
        return;
    jpeg_source_mgr* manager = info->src;
    // With 1000 bytes buffered, a skip of 10000 leaves 9000, then 4904 and 808 after two full
    // refills; the pointer then moves on by 808. Past the end each refill still yields two bytes,
    // so the loop ends.
    while (count > long(manager->bytes_in_buffer)) {
        count -= long(manager->bytes_in_buffer);
        fillInputBuffer(info);
    }
    manager->next_input_byte += count;
    manager->bytes_in_buffer -= size_t(count);
}

}  // namespace peru::gui::format::jpg
