// moviedisc/kvrstatus/yuv420_image.h: a planar YUV 4:2:0 progress picture.
#pragma once

#include <cstdint>
#include <vector>

#include "moviedisc/kvrstatus/i_yuv420_image.h"
#include "moviedisc/kvrstatus/image.h"

namespace moviedisc::kvrstatus {

/// Made empty (0 x 0) to be filled by `readFrom`, after which it owns its
/// planes; or over planes that belong to someone else. Made with
/// `peru::newObject`.
class MOVIEDISC_KVRSTATUS_EXPORT CYUV420Image : public CImage, public virtual IYUV420Image {
public:
    struct SPlane {
        uint8_t* data = nullptr;
        int32_t lineDelta = 0;
    };

    /// An empty picture for reading.
    CYUV420Image();
    /// Over borrowed planes; width and height even.
    CYUV420Image(int32_t width, int32_t height, SPlane y, SPlane u, SPlane v);
    ~CYUV420Image() override;

    uint8_t* getY() override;
    uint8_t* getU() override;
    uint8_t* getV() override;
    int32_t getYLineDelta() override;
    int32_t getULineDelta() override;
    int32_t getVLineDelta() override;
    void readFrom(peru::IInStream* in) override;
    void writeTo(peru::IOutStream* out) override;

private:
    SPlane m_y;
    SPlane m_u;
    SPlane m_v;
    std::vector<uint8_t> m_owned;  // the three planes when read
};

}  // namespace moviedisc::kvrstatus
