// peru/gui/format/jpg/jpeg_segments.h: the marker segments of a JPEG's bytes as libjpeg's
// reader meets them, and what its header tells before any decoder allocates: the
// frame's size and blocks, where the first scan's data starts, and the EXIF tags.
#pragma once

#include <cstddef>
#include <cstdint>

#include "peru/gui/format/jpg/exif_tags.h"
#include "peru_gui_format_export.h"

namespace peru::gui::format::jpg {

/// One marker and, for the markers that have one, its length and body.
struct SJpegSegment {
    /// Where the walk stood before this marker: bytes from here to the marker's FF are
    /// garbage, fill bytes or a scan's entropy-coded data.
    size_t from = 0;
    size_t code = 0;     ///< position of the marker's code byte; its FF stands before it
    uint8_t marker = 0;  ///< the code byte (0xE1 for APP1, 0xDA for a scan, ...)
    bool hasLength = false;
    /// A length field under 2, which holds no body: libjpeg reads on after it.
    bool badLength = false;
    size_t body = 0;      ///< first byte after the length field
    size_t bodySize = 0;  ///< bytes of the body inside the data
    size_t end = 0;       ///< where the walk goes on; past the data when the segment is cut
};

/// Walks the segments of `size` bytes from the one after the start marker, as libjpeg
/// does: other bytes are skipped up to an FF, fill FFs are skipped, FF 00 is no
/// marker, and after a scan's header its entropy-coded data (with stuffed bytes and
/// restart markers) is skipped up to the next marker. Confined to its creator; never
/// reads outside the bytes.
class PERU_GUI_FORMAT_EXPORT CJpegSegmentWalker {
public:
    CJpegSegmentWalker(const uint8_t* data, size_t size);

    /// Whether the bytes begin with the start marker FF D8.
    bool isJpeg() const { return m_isJpeg; }
    /// The next segment; false when no marker is left (the bytes from `position` on are
    /// the rest) or the previous segment was cut by the end of the data.
    bool next(SJpegSegment& segment);
    /// Where the walk stands: after the last segment returned.
    size_t position() const { return m_at; }

private:
    size_t nextMarker(size_t at) const;
    size_t entropyEnd(size_t at) const;

    const uint8_t* m_data;
    size_t m_size;
    size_t m_at = 2;
    bool m_isJpeg;
    bool m_inScan = false;
};

/// Whether a segment's body starts with the EXIF signature "Exif\0\0".
PERU_GUI_FORMAT_EXPORT bool isExifBody(const uint8_t* body, size_t size);

/// What a JPEG's header says, walked up to its first scan.
struct SJpegHeader {
    /// A frame header (SOF0 to SOF15 but DHT, JPG and DAC) met before the first scan.
    bool hasFrame = false;
    uint8_t frameMarker = 0;
    uint32_t width = 0;
    uint32_t height = 0;
    /// The 8 x 8 blocks of every component at its sampling: each costs the entropy
    /// coder one bit at the least.
    uint64_t blocks = 0;
    /// Where the first scan's data starts; 0 when the bytes end before a scan.
    size_t scanData = 0;
    /// Each tag from the first EXIF block before the scan that holds it; a length
    /// field under 2 ends the search, as it ends exiftool's.
    SExifTags tags;
};

/// The header of the JPEG `data` (zeros and default tags for bytes that are no JPEG).
/// Work is linear in `size`; any thread.
PERU_GUI_FORMAT_EXPORT SJpegHeader readJpegHeader(const uint8_t* data, size_t size);

/// Whether `fileSize` bytes of a file with this header can hold its picture: a frame,
/// a scan, and at least one bit of entropy-coded data for each block, as each block of
/// a Huffman-coded picture takes. A decoder of a progressive picture allocates for all
/// its blocks before it finds the data missing. Arithmetic coding has no such floor,
/// but the rule holds for it too: FreeImage's decoder has no memory limit of its own,
/// and a flat arithmetic-coded photo below one bit a block is unheard of.
PERU_GUI_FORMAT_EXPORT bool canHoldPicture(const SJpegHeader& header, uint64_t fileSize);

}  // namespace peru::gui::format::jpg
