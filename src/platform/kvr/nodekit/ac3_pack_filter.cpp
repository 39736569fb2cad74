// kvr/nodekit/ac3_pack_filter.cpp: the program stream is cut into its units
// (pack headers, PES packets, the end code) as the muxer writes it; AC-3 packets of private
// stream 1 whose first frame header began at the end of the previous packet lose their time
// stamp. Bytes that are not such units go out unchanged.
#include "platform/kvr/nodekit/ac3_pack_filter.h"

#include <algorithm>
#include <cstring>

extern "C" {
#include <libavcodec/ac3_parser.h>
#include <libavcodec/avcodec.h>
#include <libavutil/mem.h>
}

#include "platform/kvr/nodekit/av_error.h"
#include "platform/kvr/nodekit/node_base.h"

namespace kvr::nodekit {

namespace {

constexpr size_t kNoUnit = SIZE_MAX;
constexpr int kAvioBufferSize = 32768;
constexpr int kPrivateStream1 = 0xBD;
constexpr int kFirstAc3Substream = 0x80;
constexpr int kLastAc3Substream = 0x87;

/// The length of the unit at the front of bytes; 0 when more bytes are needed to tell,
/// kNoUnit when the bytes do not start a unit.
size_t programStreamUnitLength(const uint8_t* b, size_t n) {
    if (n < 4)
        return 0;
    if (b[0] != 0 || b[1] != 0 || b[2] != 1)
        return kNoUnit;
    const int code = b[3];
    if (code == 0xBA) {  // pack header: MPEG-2 with its stuffing, or MPEG-1
        if (n < 14)
            return 0;
        return (b[4] & 0xC0) == 0x40 ? 14 + size_t(b[13] & 7) : 12;
    }
    if (code == 0xB9)  // end code
        return 4;
    if (code >= 0xBB)  // system header and PES packets carry their length
        return n < 6 ? 0 : 6 + (size_t(b[4]) << 8 | b[5]);
    return kNoUnit;
}

/// True when a frame whose first `before` bytes ended the previous packet and whose other
/// `after` bytes open this one is an AC-3 frame of exactly that size.
bool isSplitFrame(const uint8_t* tail, int before, const uint8_t* es, size_t esSize, size_t after) {
    uint8_t header[16 + AV_INPUT_BUFFER_PADDING_SIZE] = {};
    std::memcpy(header, tail, size_t(before));
    std::memcpy(header + before, es,
                std::min(esSize, sizeof header - AV_INPUT_BUFFER_PADDING_SIZE - before));
    if (header[0] != 0x0B || header[1] != 0x77)
        return false;
    uint8_t bitstreamId = 0;
    uint16_t frameSize = 0;
    return av_ac3_parse_header(header, 16, &bitstreamId, &frameSize) >= 0 &&
           size_t(frameSize) == size_t(before) + after;
}

/// Turns a PES packet's time stamps into header stuffing: the fields after them move up,
/// the header keeps its length.
void dropTimestamps(uint8_t* pes) {
    const size_t stamps = (pes[7] & 0x40) ? 10 : 5;
    const size_t header = pes[8];
    if (header < stamps)
        return;
    std::memmove(pes + 9, pes + 9 + stamps, header - stamps);
    std::memset(pes + 9 + header - stamps, 0xFF, stamps);
    pes[7] &= 0x3F;
}

}  // namespace

Ac3PackFilter::Ac3PackFilter(const std::string& path) {
    checkAv(avio_open(&m_file, path.c_str(), AVIO_FLAG_WRITE), "cannot open output file " + path);
    auto* buffer = static_cast<unsigned char*>(av_malloc(kAvioBufferSize));
    m_filter =
        buffer ? avio_alloc_context(buffer, kAvioBufferSize, 1, this, nullptr, &writeEntry, nullptr)
               : nullptr;
    if (!m_filter) {
        av_free(buffer);
        avio_closep(&m_file);
        throw NodeError("out of memory");
    }
}

Ac3PackFilter::~Ac3PackFilter() {
    if (m_filter) {
        av_freep(&m_filter->buffer);
        avio_context_free(&m_filter);
    }
    avio_closep(&m_file);
}

void Ac3PackFilter::close() {
    avio_flush(m_filter);
    pass(true);
    const int error = m_filter->error < 0 ? m_filter->error : m_file->error;
    const int closed = avio_closep(&m_file);
    checkAv(error < 0 ? error : closed, "closing the program stream");
}

int Ac3PackFilter::writeEntry(void* opaque, uint8_t* bytes, int size) {
    auto* self = static_cast<Ac3PackFilter*>(opaque);
    self->take(bytes, size_t(size));
    return self->m_file->error < 0 ? self->m_file->error : size;
}

void Ac3PackFilter::take(const uint8_t* bytes, size_t size) {
    m_pending.insert(m_pending.end(), bytes, bytes + size);
    pass(false);
}

void Ac3PackFilter::pass(bool flush) {
    size_t at = 0;
    while (m_inSync && at < m_pending.size()) {
        const size_t length = programStreamUnitLength(m_pending.data() + at, m_pending.size() - at);
        if (length == kNoUnit) {
            m_inSync = false;
            break;
        }
        if (length == 0 || length > m_pending.size() - at)
            break;
        repair(m_pending.data() + at, length);
        at += length;
    }
    if (flush || !m_inSync)
        at = m_pending.size();
    emit(m_pending.data(), at);
    m_pending.erase(m_pending.begin(), m_pending.begin() + std::ptrdiff_t(at));
}

void Ac3PackFilter::repair(uint8_t* pes, size_t length) {
    // MPEG-2 PES packets of private stream 1 only.
    if (pes[3] != kPrivateStream1 || length < 9 || (pes[6] & 0xC0) != 0x80)
        return;
    const size_t payload = 9 + size_t(pes[8]);
    if (payload + 4 > length || pes[payload] < kFirstAc3Substream ||
        pes[payload] > kLastAc3Substream)
        return;
    const int substream = pes[payload] - kFirstAc3Substream;
    const int frames = pes[payload + 1];
    const size_t firstFrame = size_t(pes[payload + 2]) << 8 | pes[payload + 3];  // 1-based
    const uint8_t* es = pes + payload + 4;
    const size_t esSize = length - payload - 4;
    std::array<uint8_t, 6>& tail = m_tails[size_t(substream)];
    int& tailSize = m_tailSizes[size_t(substream)];
    if ((pes[7] & 0x80) && frames > 0 && firstFrame >= 1) {
        for (int before = 1; before <= tailSize; ++before) {
            if (isSplitFrame(tail.data() + tailSize - before, before, es, esSize, firstFrame - 1)) {
                dropTimestamps(pes);
                break;
            }
        }
    }
    // Keep the last six bytes of the substream for the next packet.
    for (size_t i = esSize > 6 ? esSize - 6 : 0; i < esSize; ++i) {
        if (tailSize == 6) {
            std::memmove(tail.data(), tail.data() + 1, 5);
            --tailSize;
        }
        tail[size_t(tailSize++)] = es[i];
    }
}

void Ac3PackFilter::emit(const uint8_t* bytes, size_t size) {
    if (size > 0)
        avio_write(m_file, bytes, int(size));
}

}  // namespace kvr::nodekit
