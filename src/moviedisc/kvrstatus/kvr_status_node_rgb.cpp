// moviedisc/kvrstatus/kvr_status_node_rgb.cpp: the picture variant: its
// format, its picture interval and the picture over the frame, or over the RGB form of a
// yuv420p frame.
#include "moviedisc/kvrstatus/kvr_status_node_rgb.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>

#include "moviedisc/kvrstatus/rgb_image.h"
#include "moviedisc/kvrstatus/yuv420_to_bgrx.h"

namespace moviedisc::kvrstatus {

namespace {

/// True when `size` bytes hold `lines` lines of `lineBytes` bytes starting at
/// `firstLineOffset`, `lineDelta` apart (negative for bottom-up frames).
bool blockHoldsLines(int64_t lineBytes, int64_t lines, int64_t firstLineOffset, int64_t lineDelta,
                     size_t size) {
    // Bounding the line count and the line distance first keeps their product below 2^62, so the
    // 64-bit sums that follow cannot overflow.
    constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
    if (lineBytes <= 0 || lines <= 0 || lineBytes > kMax || lines > kMax || firstLineOffset < 0 ||
        lineDelta > kMax || lineDelta < -kMax || firstLineOffset > int64_t(size))
        return false;
    const int64_t span = (lines - 1) * lineDelta;  // fits: both below 2^31
    // The lines may run up or down from the first, so both ends are computed. For 100 lines of 400
    // bytes, bottom-up from offset 39600 with delta -400, span is -39600, lowest 0 and end 40000:
    // the block needs at least 40000 bytes.
    const int64_t lowest = firstLineOffset + std::min<int64_t>(0, span);
    const int64_t end = firstLineOffset + std::max<int64_t>(0, span) + lineBytes;
    return lowest >= 0 && end <= int64_t(size);
}

// Indexed by plane. Plane 0 uses the same keys as an interleaved frame, which is why the RGB
// branch reads entry 0 too.
const char* const kPlaneOffset[3] = {"firstlineoffset", "plane1.offset", "plane2.offset"};
const char* const kPlaneDelta[3] = {"linedelta", "plane1.linedelta", "plane2.linedelta"};

}  // namespace

CKVRStatusNodeRGB::CKVRStatusNodeRGB(kvr_context context, const std::string& name)
    : CKVRStatusNode(context, name) {}

CKVRStatusNodeRGB::~CKVRStatusNodeRGB() = default;

bool CKVRStatusNodeRGB::addFormats(kvr_table format) {
    // The offsets put red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7, the pixel layout
    // that IRGBImage promises.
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
    // A height of 720 gives 1000 and 576 gives 250; a frame without a height reads as -1 and also
    // gets 250.
    return kvr_tableGetInt(frame, "height", -1) > 700 ? 1000 : 250;
}

void CKVRStatusNodeRGB::emitPicture(kvr_table frame, IProcessListener* listener) {
    const int64_t width = kvr_tableGetInt(frame, "width", -1);
    const int64_t height = kvr_tableGetInt(frame, "height", -1);
    void* data = nullptr;
    size_t size = 0;
    // The width limit keeps width * 4 within int32, as the line distance of the converted picture
    // requires. Missing sizes read as -1 and are refused here.
    if (!kvr_tableGetData(frame, "data", &data, &size) || !data || width <= 0 || height <= 0 ||
        width > std::numeric_limits<int32_t>::max() / 4)
        return;
    uint8_t* block = static_cast<uint8_t*>(data);
    const char* format = kvr_tableGetString(frame, "format", "");
    if (std::strcmp(format, "yuv420p") != 0) {
        const int64_t firstLineOffset = kvr_tableGetInt(frame, kPlaneOffset[0], 0);
        const int64_t lineDelta = kvr_tableGetInt(frame, kPlaneDelta[0], 0);
        // This check also bounds height and lineDelta to the int32 range, so the casts below lose
        // nothing.
        if (!blockHoldsLines(width * 4, height, firstLineOffset, lineDelta, size))
            return;
        // The picture only borrows the frame's memory, so it must not be used once the frame is
        // released.
        peru::P<CRGBImage> picture = peru::newObject<CRGBImage>(
            int32_t(width), int32_t(height), block + firstLineOffset, int32_t(lineDelta));
        listener->onProgressPicture(picture.get());
        return;
    }
    // The encoder's own frames: the picture shown is their RGB form.
    SYuv420Planes planes;
    for (int p = 0; p < 3; ++p) {
        // The colour planes have half the sides, rounded up: a width of 5 gives 3 bytes per line,
        // so the last odd column still has its colour.
        const int64_t lineBytes = p == 0 ? width : (width + 1) / 2;
        const int64_t lines = p == 0 ? height : (height + 1) / 2;
        // The default of -1 makes a missing plane offset fail the check below, whereas an
        // interleaved frame may omit it and start at 0.
        const int64_t offset = kvr_tableGetInt(frame, kPlaneOffset[p], -1);
        const int64_t delta = kvr_tableGetInt(frame, kPlaneDelta[p], 0);
        if (!blockHoldsLines(lineBytes, lines, offset, delta, size))
            return;
        planes.data[p] = block + offset;
        planes.lineDelta[p] = int32_t(delta);
    }
    // The buffer is a member so that its memory is reused from picture to picture. Resizing or
    // refilling it invalidates what an earlier picture showed, and it is reached only after all
    // three planes passed their check.
    m_converted.resize(size_t(width) * 4 * size_t(height));
    yuv420ToBgrx(planes, int32_t(width), int32_t(height), m_converted.data());
    peru::P<CRGBImage> picture = peru::newObject<CRGBImage>(
        int32_t(width), int32_t(height), m_converted.data(), int32_t(width * 4));
    listener->onProgressPicture(picture.get());
}

}  // namespace moviedisc::kvrstatus
