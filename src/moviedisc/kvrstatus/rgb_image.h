// moviedisc/kvrstatus/rgb_image.h: a 32-bit RGB progress picture, over
// someone else's pixels or over its own.
#pragma once

#include <cstdint>
#include <vector>

#include "moviedisc/kvrstatus/i_rgb_image.h"
#include "moviedisc/kvrstatus/image.h"

namespace moviedisc::kvrstatus {

/// Made over pixels that belong to someone else (a status node's frame; they
/// must outlive the picture), or empty (0 x 0) to be filled by `readFrom`,
/// after which it owns its pixels. Made with `peru::newObject`.
class MOVIEDISC_KVRSTATUS_EXPORT CRGBImage : public CImage, public virtual IRGBImage {
public:
    /// An empty picture for reading.
    CRGBImage();
    /// Over borrowed pixels: `pixels` is the first line.
    CRGBImage(int32_t width, int32_t height, uint8_t* pixels, int32_t lineDelta);
    ~CRGBImage() override;

    uint8_t* getPixels() override;
    int32_t getLineDelta() override;
    void readFrom(peru::IInStream* in) override;
    void writeTo(peru::IOutStream* out) override;

private:
    uint8_t* m_pixels;
    int32_t m_lineDelta;
    std::vector<uint8_t> m_owned;  // the pixels when read
};

}  // namespace moviedisc::kvrstatus
