// moviedisc/kvrstatus/image.h: what every progress picture class shares.
#pragma once

#include <cstdint>

#include "moviedisc/kvrstatus/i_image.h"
#include "peru/object.h"

namespace moviedisc::kvrstatus {

/// Width and height of a picture; reading and writing are the subclasses'.
class MOVIEDISC_KVRSTATUS_EXPORT CImage : public peru::CObject, public virtual IImage {
public:
    CImage(int32_t width, int32_t height);
    ~CImage() override;

    int32_t getWidth() override;
    int32_t getHeight() override;

protected:
    void setSize(int32_t width, int32_t height);

private:
    int32_t m_width;
    int32_t m_height;
};

}  // namespace moviedisc::kvrstatus
