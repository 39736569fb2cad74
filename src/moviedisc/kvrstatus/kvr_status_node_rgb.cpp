// moviedisc/kvrstatus/kvr_status_node_rgb.cpp: the picture variant: its
// format, its picture interval and the picture over the frame.
#include "moviedisc/kvrstatus/kvr_status_node_rgb.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "moviedisc/kvrstatus/rgb_image.h"

namespace moviedisc::kvrstatus {

namespace {

/// True when `size` bytes hold `height` lines of `width` pixels starting at
/// `firstLineOffset`, `lineDelta` apart (negative for bottom-up frames).
bool blockHoldsPicture(int64_t width, int64_t height, int64_t firstLineOffset, int64_t lineDelta,
                       size_t size) {
    constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
    if (width <= 0 || height <= 0 || width > kMax / 4 || height > kMax || firstLineOffset < 0 ||
        lineDelta > kMax || lineDelta < -kMax || firstLineOffset > int64_t(size))
        return false;
    const int64_t span = (height - 1) * lineDelta;  // fits: both below 2^31
    const int64_t lowest = firstLineOffset + std::min<int64_t>(0, span);
    const int64_t end = firstLineOffset + std::max<int64_t>(0, span) + width * 4;
    return lowest >= 0 && end <= int64_t(size);
}

}  // namespace

CKVRStatusNodeRGB::CKVRStatusNodeRGB(kvr_context context, const std::string& name)
    : CKVRStatusNode(context, name) {}

CKVRStatusNodeRGB::~CKVRStatusNodeRGB() = default;

bool CKVRStatusNodeRGB::addFormats(kvr_table format) {
    return kvr_tableSetString(format, "portclass", "data") &&
           kvr_tableSetString(format, "mediatype", "video") &&
           kvr_tableSetString(format, "format", "rgb.interleaved") &&
           kvr_tableSetInt(format, "bitsperpixel", 32) &&
           kvr_tableSetInt(format, "rgb.bits.r", 8) && kvr_tableSetInt(format, "rgb.bits.g", 8) &&
           kvr_tableSetInt(format, "rgb.bits.b", 8) &&
           kvr_tableSetInt(format, "rgb.offset.r", 16) &&
           kvr_tableSetInt(format, "rgb.offset.g", 8) && kvr_tableSetInt(format, "rgb.offset.b", 0);
}

int64_t CKVRStatusNodeRGB::pictureInterval(kvr_table frame) {
    return kvr_tableGetInt(frame, "height", -1) > 700 ? 1000 : 250;
}

void CKVRStatusNodeRGB::emitPicture(kvr_table frame, IProcessListener* listener) {
    const int64_t width = kvr_tableGetInt(frame, "width", -1);
    const int64_t height = kvr_tableGetInt(frame, "height", -1);
    const int64_t firstLineOffset = kvr_tableGetInt(frame, "firstlineoffset", 0);
    const int64_t lineDelta = kvr_tableGetInt(frame, "linedelta", 0);
    void* data = nullptr;
    size_t size = 0;
    if (!kvr_tableGetData(frame, "data", &data, &size) || !data ||
        !blockHoldsPicture(width, height, firstLineOffset, lineDelta, size))
        return;
    peru::P<CRGBImage> picture = peru::newObject<CRGBImage>(
        int32_t(width), int32_t(height), static_cast<uint8_t*>(data) + firstLineOffset,
        int32_t(lineDelta));
    listener->onProgressPicture(picture.get());
}

}  // namespace moviedisc::kvrstatus
