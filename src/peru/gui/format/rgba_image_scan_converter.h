// peru/gui/format/rgba_image_scan_converter.h: a scan that converts another
// scan's rows between RGBA formats through per-channel tables.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "peru/gui/format/i_image_scan.h"
#include "peru/gui/format/i_rgba_pixel_format.h"
#include "peru/gui/format/rgba_pixel_format.h"
#include "peru/object.h"

namespace peru::gui {

/// Converts each row of its source on first access into its own buffer: per
/// channel one table lookup, shift and OR; channels of equal source and target
/// widths share one table. Made by `CRGBAImageScanConverterFactory`; keeps
/// its source alive; one thread at a time. A source whose format is not an
/// RGBA format raises `CCastError`; channels wider than
/// `kMaxChannelBits` raise `CInvalidArgError` (their tables would not fit).
class PERU_GUI_FORMAT_EXPORT CRGBAImageScanConverter : public CObject, public virtual IImageScan {
public:
    static constexpr int32_t kMaxChannelBits = 16;

    CRGBAImageScanConverter(IImageScan* source, const IRGBAPixelFormat& target);
    ~CRGBAImageScanConverter() override;

    SIntRect getRegion() const override;
    P<IPixelFormat> getPixelFormat() override;
    const uint8_t* getRow(int32_t plane) override;
    int32_t getRowBytes(int32_t plane) const override;
    int32_t getRowIndex() const override;
    bool next() override;
    int32_t skip(int32_t count) override;
    void rewind() override;

    /// The table of `channel` (0 red to 3 alpha), 2^source bits entries.
    const uint32_t* getTableForTesting(int32_t channel) const { return m_tables[channel]; }
    /// How many rows were converted so far.
    int32_t getConversionCountForTesting() const { return m_conversions; }

private:
    void convertRow();

    P<IImageScan> m_source;
    CRGBAPixelFormat m_target;
    int32_t m_width = 0;
    int32_t m_rowBytes = 0;
    std::unique_ptr<uint8_t[]> m_rowBuffer;
    bool m_converted = false;
    int32_t m_sourceBytesPerPixel = 0;
    int32_t m_targetBytesPerPixel = 0;
    int32_t m_targetOffsets[4] = {0, 0, 0, 0};
    int32_t m_sourceOffsets[4] = {0, 0, 0, 0};
    uint32_t m_sourceMasks[4] = {0, 0, 0, 0};
    const uint32_t* m_tables[4] = {nullptr, nullptr, nullptr, nullptr};
    std::vector<std::unique_ptr<uint32_t[]>> m_ownedTables;
    int32_t m_conversions = 0;
};

}  // namespace peru::gui
