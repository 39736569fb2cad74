// peru/media/volume_info.h: `CVolumeInfo`, the level of a captured buffer.
#pragma once

#include "peru/object.h"
#include "peru_media_export.h"

namespace peru::media {

/// The absolute first sample of each of two channels as a fraction of full
/// scale (the most negative sample gives slightly more than 1). Immutable.
class PERU_MEDIA_EXPORT CVolumeInfo : public CObject {
public:
    CVolumeInfo(double left, double right) : m_left(left), m_right(right) {}
    ~CVolumeInfo() override = default;

    double getLeft() const { return m_left; }
    double getRight() const { return m_right; }
    int32_t getChannels() const { return 2; }

private:
    double m_left;
    double m_right;
};

}  // namespace peru::media
