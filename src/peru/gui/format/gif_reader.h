// peru/gui/format/gif_reader.h: the blocks of a GIF file, read one image at
// a time, with each image's LZW data decoded into colour indices. The GIF
// loader takes the first image; animations compose all of them.
#pragma once

#include <cstdint>
#include <vector>

#include "peru/i_uri.h"
#include "peru/p.h"
#include "peru_gui_format_export.h"

namespace peru {
class CDataInStream;
class IInStream;
}  // namespace peru

namespace peru::gui {

/// What the last graphic control extension before an image said. As the
/// toolkit's decoder does, it stays in force for later images until the
/// next extension replaces it.
struct SGIFControl {
    bool seen = false;
    uint8_t flags = 0;
    uint8_t transparentIndex = 0;
    /// Hundredths of a second.
    uint16_t delay = 0;

    /// The transparent index, or -1 when none is declared.
    int32_t getTransparentIndex() const { return seen && (flags & 1) ? transparentIndex : -1; }
    /// -1 unspecified, 0 keep, 1 restore to background, 2 restore to previous;
    /// 3 to 6 are reserved values of the file.
    int32_t getDisposal() const { return seen ? ((flags >> 2) & 7) - 1 : -1; }
};

/// One image of the file.
struct SGIFImage {
    int32_t left = 0;
    int32_t top = 0;
    int32_t width = 0;
    int32_t height = 0;
    bool localTable = false;
    /// The local colour table, else the global one; may be empty. Entries
    /// 0x00BBGGRR, a power of two of them.
    std::vector<uint32_t> colours;
    SGIFControl control;
    /// width x height indices in row order (interlaced rows already put in
    /// place), each below 256 and, with a colour table, below its size.
    std::vector<uint8_t> indices;
};

/// Reads a GIF87a/GIF89a stream. Images beyond the picture budget and LZW
/// minimum code sizes outside 1 to 11 raise `CFileCorruptedError` (naming
/// the URI) before pixel memory is allocated, a bad code raises it too; data
/// that ends early raises the stream's end error. Decoding an image keeps
/// only its own indices in memory. A plain class for one thread.
class PERU_GUI_FORMAT_EXPORT CGIFReader {
public:
    /// Reads the signature and the logical screen.
    CGIFReader(IInStream* stream, const IURI* uri);
    ~CGIFReader();
    CGIFReader(const CGIFReader&) = delete;
    CGIFReader& operator=(const CGIFReader&) = delete;

    int32_t getScreenWidth() const { return m_screenWidth; }
    int32_t getScreenHeight() const { return m_screenHeight; }
    int32_t getBackgroundIndex() const { return m_backgroundIndex; }
    /// Empty when the file has no global colour table.
    const std::vector<uint32_t>& getGlobalColours() const { return m_globalColours; }

    /// Reads the extensions before the next image and the image; false at
    /// the trailer. A block of unknown kind raises `CFileCorruptedError`.
    bool readImage(SGIFImage& image);

private:
    P<CDataInStream> m_in;
    P<IURI> m_uri;
    int32_t m_screenWidth = 0;
    int32_t m_screenHeight = 0;
    int32_t m_backgroundIndex = 0;
    std::vector<uint32_t> m_globalColours;
    SGIFControl m_control;
};

}  // namespace peru::gui
