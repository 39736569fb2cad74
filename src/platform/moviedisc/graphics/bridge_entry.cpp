// quorvane_graphics/bridge_entry.cpp: the C entry of libquorvane_graphics.so. It copies
// the request, has it drawn on the main thread and hands the pictures over in a result
// that frees them. No exception leaves it.
#include <atomic>
#include <cstdio>
#include <cstring>
#include <string>

#include <wx/app.h>

#include "graphics/credit_frames.h"
#include "platform/moviedisc/graphics/document_rasteriser.h"
#include "platform/moviedisc/graphics/main_thread_call.h"
#include "platform/moviedisc/include/quorvane_graphics.h"
#include "quorvane_graphics_export.h"

namespace quorvane_graphics {

namespace {

/// Pictures and tiles drawn since the module was loaded.
std::atomic<long> g_drawnPictures{0};

/// How long a caller off the main thread waits for the main loop to take up its work.
constexpr std::chrono::minutes kMainThreadLimit{2};

void releaseResult(quorvane_graphics_result* result) {
    for (int32_t i = 0; result->pictures && i < result->pictureCount; ++i)
        delete[] result->pictures[i].bgra;
    delete[] result->pictures;
    result->pictures = nullptr;
    result->pictureCount = 0;
}

uint8_t fadeAlphaOf(double t, double slot, double fade, int32_t maxAlpha) {
    return graphics::fadeAlpha(t, slot, fade, maxAlpha);
}

void setError(quorvane_graphics_result& result, const std::string& text) {
    std::snprintf(result.error, sizeof(result.error), "%s", text.c_str());
}

SRasterRequest copyOf(const quorvane_graphics_request& request) {
    SRasterRequest copy;
    copy.layout = request.layout;
    for (int32_t i = 0; request.documents && i < request.documentCount; ++i)
        copy.documents.emplace_back(request.documents[i] ? request.documents[i] : "");
    copy.attachmentsUri = request.attachmentsUri ? request.attachmentsUri : "";
    copy.state = request.state ? request.state : "";
    copy.width = request.width;
    copy.height = request.height;
    copy.tileHeight = request.tileHeight;
    copy.flags = request.flags;
    return copy;
}

void handOver(SRasterOutput& output, quorvane_graphics_result& result) {
    std::memcpy(result.contentBox, output.contentBox, sizeof(result.contentBox));
    result.pictures = new quorvane_graphics_picture[output.pictures.size()]();
    for (SRasterPicture& picture : output.pictures) {
        quorvane_graphics_picture& out = result.pictures[result.pictureCount++];
        out.bgra = new uint8_t[picture.bgra.size()];
        std::memcpy(out.bgra, picture.bgra.data(), picture.bgra.size());
        std::vector<uint8_t>().swap(picture.bgra);
        out.width = picture.width;
        out.height = picture.height;
        out.x = picture.x;
        out.y = picture.y;
        out.areaX = picture.area[0];
        out.areaY = picture.area[1];
        out.areaWidth = picture.area[2];
        out.areaHeight = picture.area[3];
    }
}

int rasterise(const quorvane_graphics_request* request, quorvane_graphics_result* result) {
    std::memset(result, 0, sizeof(*result));
    result->release = &releaseResult;
    result->fadeAlpha = &fadeAlphaOf;
    if (!request) {
        setError(*result, "no request");
        return QUORVANE_GRAPHICS_FAILED;
    }
    // Without a display the toolkit did not start (the worker says so at start-up).
    if (!wxTheApp || !wxTheApp->IsGUI()) {
        setError(*result, "no toolkit runs in this process (no display)");
        return QUORVANE_GRAPHICS_UNAVAILABLE;
    }
    try {
        const SRasterRequest copy = copyOf(*request);
        SRasterOutput output;
        long drawn = 0;
        runOnMainThread([&] { output = rasteriseDocuments(copy, drawn); }, kMainThreadLimit);
        g_drawnPictures += drawn;
        handOver(output, *result);
        return QUORVANE_GRAPHICS_OK;
    } catch (const CBadDocument& e) {
        setError(*result, e.what());
    } catch (const std::bad_alloc&) {
        setError(*result, "out of memory while drawing the graphic document");
    } catch (const std::exception& e) {
        setError(*result, std::string("the graphic document cannot be drawn: ") + e.what());
    } catch (...) {
        setError(*result, "the graphic document cannot be drawn");
    }
    releaseResult(result);
    return QUORVANE_GRAPHICS_FAILED;
}

}  // namespace

}  // namespace quorvane_graphics

extern "C" {

QUORVANE_GRAPHICS_EXPORT int quorvane_graphics_rasterise(const quorvane_graphics_request* request,
                                                         quorvane_graphics_result* result) {
    return quorvane_graphics::rasterise(request, result);
}

/// Pictures and scroll tiles drawn since the module was loaded.
QUORVANE_GRAPHICS_EXPORT long quorvane_graphics_getDrawnCountForTesting(void) {
    return quorvane_graphics::g_drawnPictures.load();
}

}
