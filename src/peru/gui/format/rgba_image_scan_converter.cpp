// peru/gui/format/rgba_image_scan_converter.cpp: table building and the row loops,
// one per pair of source and target pixel widths.
#include "peru/gui/format/rgba_image_scan_converter.h"

#include "peru/cast.h"
#include "peru/object_error.h"
#include "peru/string.h"

namespace peru::gui {

namespace {

// Converts the rows of another scan between RGBA formats. The constructor checks both formats and
// builds, per channel, a table from source value to target value, so the pixel loop needs no
// division. Moving the scan only moves the source and marks the buffer stale; getRow converts the
// current row when it is first asked for and then repeats the same buffer. The row loop is a
// template over the source and target pixel sizes, and one instance is picked for each row
// converted.
template <int N> inline uint32_t load(const uint8_t* p) {
    if constexpr (N == 2)
        return p[0] | uint32_t(p[1]) << 8;
    else if constexpr (N == 3)
        return p[0] | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16;
    else if constexpr (N == 4)
        return p[0] | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
    else
        return p[0];
}

// Writes exactly N bytes, low byte first, so a 3-byte pixel never touches the byte after it.
template <int N> inline void store(uint8_t* p, uint32_t v) {
    p[0] = uint8_t(v);
    if constexpr (N >= 2)
        p[1] = uint8_t(v >> 8);
    if constexpr (N >= 3)
        p[2] = uint8_t(v >> 16);
    if constexpr (N >= 4)
        p[3] = uint8_t(v >> 24);
}

// Borrows everything it points to, so it must not outlive the convertRow call that fills it.
struct SRowJob {
    const uint8_t* source;
    uint8_t* target;
    int32_t width;
    const uint32_t* const* tables;
    const int32_t* sourceOffsets;
    const uint32_t* sourceMasks;
    const int32_t* targetOffsets;
};

template <int S, int D> void convertPixels(const SRowJob& job) {
    // Everything the loop reads is copied to locals first: the byte stores
    // may alias any memory, which would make the compiler reload it per pixel.
    const uint8_t* in = job.source;
    uint8_t* out = job.target;
    const uint32_t* const t0 = job.tables[0];
    const uint32_t* const t1 = job.tables[1];
    const uint32_t* const t2 = job.tables[2];
    const uint32_t* const t3 = job.tables[3];
    const int32_t so0 = job.sourceOffsets[0], so1 = job.sourceOffsets[1],
                  so2 = job.sourceOffsets[2], so3 = job.sourceOffsets[3];
    const uint32_t sm0 = job.sourceMasks[0], sm1 = job.sourceMasks[1], sm2 = job.sourceMasks[2],
                   sm3 = job.sourceMasks[3];
    const int32_t to0 = job.targetOffsets[0], to1 = job.targetOffsets[1],
                  to2 = job.targetOffsets[2], to3 = job.targetOffsets[3];
    const int32_t width = job.width;
    for (int32_t x = 0; x < width; ++x, in += S, out += D) {
        uint32_t v = load<S>(in);
        // Each channel is shifted down, masked, looked up and shifted to its target place. For a
        // 5-bit channel at offset 11, the pixel 0xF800 gives index 31, which an 8-bit target turns
        // into 255. A channel absent from the source has mask 0 and so reads entry 0.
        uint32_t r = t0[(v >> so0) & sm0] << to0 | t1[(v >> so1) & sm1] << to1 |
                     t2[(v >> so2) & sm2] << to2 | t3[(v >> so3) & sm3] << to3;
        store<D>(out, r);
    }
}

using RowFunction = void (*)(const SRowJob&);

template <int S> RowFunction pickTarget(int32_t targetBytes) {
    switch (targetBytes) {
    case 2:
        return &convertPixels<S, 2>;
    case 3:
        return &convertPixels<S, 3>;
    case 4:
        return &convertPixels<S, 4>;
    default:
        return &convertPixels<S, 1>;
    }
}

// Turns the two run-time sizes into one of sixteen loop instances, so the size is not tested per
// pixel. Sizes other than 2, 3 and 4 are handled as one byte.
RowFunction pickRowFunction(int32_t sourceBytes, int32_t targetBytes) {
    switch (sourceBytes) {
    case 2:
        return pickTarget<2>(targetBytes);
    case 3:
        return pickTarget<3>(targetBytes);
    case 4:
        return pickTarget<4>(targetBytes);
    default:
        return pickTarget<1>(targetBytes);
    }
}

// Offsets outside 0..31 would make the shifts undefined; such a channel
// cannot lie inside a 32-bit pixel.
bool validChannel(int32_t bits, int32_t offset) {
    return bits >= 0 && bits <= CRGBAImageScanConverter::kMaxChannelBits && offset >= 0 &&
           offset < 32;
}

}  // namespace

CRGBAImageScanConverter::CRGBAImageScanConverter(IImageScan* source, const IRGBAPixelFormat& target)
    : m_source(source), m_target(target) {
    m_width = source->getRegion().width;
    m_targetBytesPerPixel = m_target.getBytesPerPixel();
    m_rowBytes = m_width * m_targetBytesPerPixel;
    // A region of zero width gets no buffer; getRow then answers null even on a valid row.
    if (m_rowBytes > 0)
        m_rowBuffer.reset(new uint8_t[size_t(m_rowBytes)]);
    P<IPixelFormat> sourceFormatRef = source->getPixelFormat();
    IRGBAPixelFormat* sourceFormat = cast<IRGBAPixelFormat>(sourceFormatRef.get());
    if (!sourceFormat)
        throw CInvalidArgError(String("source"), String("CRGBAImageScanConverter"));
    int32_t sourceBits[4];
    int32_t targetBits[4];
    for (int c = 0; c < 4; ++c) {
        sourceBits[c] = sourceFormat->getChannelBits(c);
        targetBits[c] = m_target.getChannelBits(c);
        m_sourceOffsets[c] = sourceFormat->getChannelOffset(c);
        m_targetOffsets[c] = m_target.getChannelOffset(c);
        if (!validChannel(sourceBits[c], m_sourceOffsets[c]) ||
            !validChannel(targetBits[c], m_targetOffsets[c]))
            throw CInvalidArgError(String("format"), String("CRGBAImageScanConverter"));
        // validChannel has limited the width to 16 bits, so the shift is defined and a table has
        // at most 65536 entries.
        m_sourceMasks[c] = (uint32_t(1) << sourceBits[c]) - 1;
    }
    // Pixels from a source without alpha must come out opaque. Its alpha table has a single entry
    // holding the target's maximum, where the normal rule would give 0. It therefore cannot share
    // the table of another channel that is 0 bits wide in the source.
    bool noSourceAlpha = sourceBits[3] == 0;
    for (int c = 0; c < 4; ++c) {
        bool opaqueAlpha = c == 3 && noSourceAlpha;
        if (!opaqueAlpha) {
            // The values depend only on the two widths, not on the offsets, so an earlier channel
            // with the same pair can lend its table.
            for (int other = c - 1; other >= 0 && !m_tables[c]; --other) {
                if (sourceBits[other] == sourceBits[c] && targetBits[other] == targetBits[c])
                    m_tables[c] = m_tables[other];
            }
            if (m_tables[c])
                continue;
        }
        uint32_t s = m_sourceMasks[c];
        uint32_t d = (uint32_t(1) << targetBits[c]) - 1;
        std::unique_ptr<uint32_t[]> table(new uint32_t[size_t(s) + 1]);
        for (uint32_t v = 0; v <= s; ++v) {
            uint32_t entry;
            if (opaqueAlpha)
                entry = d;
            else if (s == 0 || d == 0)
                entry = 0;
            else
                entry = uint32_t(uint64_t(v) * d / s);
            table[v] = entry > d ? d : entry;
        }
        // m_tables holds plain pointers, several of which may be equal, while m_ownedTables frees
        // each table once. Moving the unique_ptr leaves the array at the same address.
        m_tables[c] = table.get();
        m_ownedTables.push_back(std::move(table));
    }
    // Rounds up to whole bytes, so a 15-bit pixel takes 2.
    m_sourceBytesPerPixel = (sourceFormat->getBitsPerPixel() + 7) / 8;
}

CRGBAImageScanConverter::~CRGBAImageScanConverter() = default;

SIntRect CRGBAImageScanConverter::getRegion() const { return m_source->getRegion(); }

P<IPixelFormat> CRGBAImageScanConverter::getPixelFormat() { return P<IPixelFormat>(&m_target); }

const uint8_t* CRGBAImageScanConverter::getRow(int32_t plane) {
    if (plane != 0)
        throw CInvalidArgError(String(), String());
    // Every row is converted into the same buffer, so a row obtained earlier is overwritten when a
    // later one is read.
    if (!m_converted) {
        if (m_source->getRowIndex() < 0)
            return nullptr;
        convertRow();
    }
    return m_rowBuffer.get();
}

void CRGBAImageScanConverter::convertRow() {
    const uint8_t* row = m_source->getRow(0);
    if (row && m_rowBuffer) {
        SRowJob job{row,           m_rowBuffer.get(), m_width, m_tables, m_sourceOffsets,
                    m_sourceMasks, m_targetOffsets};
        pickRowFunction(m_sourceBytesPerPixel, m_targetBytesPerPixel)(job);
    }
    // Set even when there was nothing to convert, so repeated getRow calls on one row do the work
    // and count it once.
    m_converted = true;
    ++m_conversions;
}

int32_t CRGBAImageScanConverter::getRowBytes(int32_t plane) const {
    if (plane != 0)
        throw CInvalidArgError(String(), String());
    return m_rowBytes;
}

int32_t CRGBAImageScanConverter::getRowIndex() const { return m_source->getRowIndex(); }

bool CRGBAImageScanConverter::next() {
    bool moved = m_source->next();
    // A failed step at the end leaves the source on its last row, so the converted copy still
    // matches and is kept.
    if (moved)
        m_converted = false;
    return moved;
}

int32_t CRGBAImageScanConverter::skip(int32_t count) {
    // Rows passed over are never converted, which makes skipping cheap.
    int32_t moved = m_source->skip(count);
    if (moved > 0)
        m_converted = false;
    return moved;
}

void CRGBAImageScanConverter::rewind() {
    m_source->rewind();
    // Without this, getRow would answer the old row instead of null before the first one.
    m_converted = false;
}

}  // namespace peru::gui
