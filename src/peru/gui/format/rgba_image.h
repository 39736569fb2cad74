// peru/gui/format/rgba_image.h: the RGBA image every loader hands out.
#pragma once

#include <cstdint>

#include "peru/gui/format/i_rgba_image.h"
#include "peru/gui/format/rgba_pixel_format.h"
#include "peru/i_allocation_tracker.h"
#include "peru/object.h"

namespace peru::gui {

/// A rectangle of packed RGBA pixels in one block, made with `newObject` and
/// shared by reference. Pixel (x, y) starts at first row + y x stride + x x
/// bytes per pixel; a negative stride stores the rows bottom-up. No lock:
/// readers may share it, a writer owns it alone. The constructors raise
/// `CInvalidArgError` for negative sizes or a block of 2 GiB or more.
class PERU_GUI_FORMAT_EXPORT CRGBAImage : public CObject, public virtual IRGBAImage {
public:
    /// Allocates an uninitialised block; `stride` 0 means width x bytes per pixel.
    CRGBAImage(SImageSize size, const IRGBAPixelFormat& format, int32_t stride = 0);
    /// Uses `pixels` (|stride| x height bytes); frees it with `delete[]` when
    /// `owns` is set.
    CRGBAImage(uint8_t* pixels, SImageSize size, const IRGBAPixelFormat& format, int32_t stride,
               bool owns);
    ~CRGBAImage() override;

    SImageSize getSize() const override { return {m_width, m_height}; }
    bool isOpaque() const override { return m_opaque; }
    P<IPixelFormat> getPixelFormat() override;
    P<IImageScan> tryCreateScan(IPixelFormat* format, const SIntRect* region,
                                IImageScanConverterFactory* factory) override;
    P<IImageScan> createScan(IPixelFormat* format, const SIntRect* region,
                             IImageScanConverterFactory* factory) override;
    void setUserObject(IBase* object) override;
    P<IBase> getUserObject() override;
    void setUserReference(IBase* object) override;
    P<IBase> getUserReference() override;

    P<IRGBAPixelFormat> getRGBAPixelFormat() override;
    const uint8_t* getPixels() const override { return m_pixels; }
    uint8_t* getPixels() override { return m_pixels; }
    int32_t getPixelDataSize() const override { return m_pixelDataSize; }
    void fill(uint32_t colour, double alpha) override;
    void setAlpha(double alpha) override;
    const uint8_t* getFirstRow() const override { return m_firstRow; }
    uint8_t* getFirstRow() override { return m_firstRow; }
    void setOpaque(bool opaque) override { m_opaque = opaque; }
    void updateOpaque() override;
    int32_t getStride() const override { return m_stride; }
    void mirrorHorizontally() override;
    int32_t flipVertically() override;

    const CRGBAPixelFormat& getFormat() const { return m_format; }
    int32_t getBytesPerPixel() const { return m_bytesPerPixel; }

private:
    void setUp(uint8_t* pixels, bool owns);
    P<IImageScan> createScanImpl(IPixelFormat* format, const SIntRect* region,
                                 IImageScanConverterFactory* factory, bool raise);

    int32_t m_width = 0;
    int32_t m_height = 0;
    CRGBAPixelFormat m_format;
    int32_t m_bytesPerPixel = 0;
    uint8_t* m_pixels = nullptr;
    int32_t m_pixelDataSize = 0;
    bool m_ownsPixels = false;
    // The block was allocated here and reported to the allocation tracker;
    // blocks handed in from outside are never reported.
    bool m_reportsPixels = false;
    uint8_t* m_firstRow = nullptr;
    int32_t m_stride = 0;
    bool m_opaque = false;
    P<IBase> m_userObject;
    P<IBase> m_userReference;
    P<IAllocationTracker> m_allocationTracker;
};

}  // namespace peru::gui
