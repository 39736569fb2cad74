// peru/gui/format/mng/mng_animation_context.cpp: libmng callbacks of a
// playback position, its clock and its canvas.
#include "peru/gui/format/mng/mng_animation_context.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "peru/file_error.h"
#include "peru/gui/format/mng/mng_error.h"
#include "peru/gui/format/mng/mng_library.h"
#include "peru/gui/format/picture_budget.h"
#include "peru/gui/format/rgba_image.h"
#include "peru/out_of_memory_exception.h"

namespace peru::gui::format::mng {

namespace {

constexpr int32_t kMaxStartWaits = 50;
constexpr int32_t kMaxAdvanceWaits = 10;
// Canvas pixels libmng may visit (rows handed out times their width) in one
// step (the start or one advance): 16 passes over the largest animation
// canvas, under a second. Without it a small file of many frames without
// delays, each restoring the whole background, keeps a step busy for minutes.
constexpr int64_t kMaxCanvasWorkPerStep =
    int64_t(16) * kMaxAnimationCanvasSide * kMaxAnimationCanvasSide;

// Whether a PNG or JNG file of `bytes` can hold a picture of this size: deflate packs
// at most 1032 bytes in one (258 bytes in a length and a distance of a bit each) and
// a pixel takes at least a bit; a JPEG's 8 x 8 block takes at least a bit, less still.
// An MNG's canvas may be larger than its pictures, but it is held to the animation
// canvas limit.
bool canHoldStill(uint32_t width, uint32_t height, int64_t bytes) {
    return int64_t(width) * height <= bytes * 8 * 1032;
}

uint32_t big32(const uint8_t* at) {
    return uint32_t(at[0]) << 24 | uint32_t(at[1]) << 16 | uint32_t(at[2]) << 8 | at[3];
}

// The pixels of the largest picture inside an MNG (PNG, JNG or delta-PNG header of a
// frame); raises `CFileCorruptedError` for one over the picture budget. libmng clips
// such a picture to the canvas but works through its every row, each time a frame
// shows it.
int64_t largestEmbeddedPicture(const IMemoryBlock* data) {
    const auto* bytes = data->getData();
    const size_t size = size_t(std::max(0, data->getSize()));
    int64_t largest = 0;
    for (size_t at = 8; size >= 12 && at <= size - 12;) {
        const size_t length = big32(bytes + at);
        const uint8_t* type = bytes + at + 4;
        if (length >= 8 && length <= size - at - 12 &&
            (std::memcmp(type, "IHDR", 4) == 0 || std::memcmp(type, "JHDR", 4) == 0 ||
             std::memcmp(type, "BASI", 4) == 0)) {
            const uint32_t width = big32(bytes + at + 8), height = big32(bytes + at + 12);
            checkPictureSize(width, height, nullptr);
            largest = std::max(largest, int64_t(width) * height);
        }
        if (length > size - at - 12)
            break;
        at += 12 + length;
    }
    return largest;
}

bool isMNGSignature(const IMemoryBlock* data) {
    return data && data->getSize() >= 4 && std::memcmp(data->getData(), "\x8aMNG", 4) == 0;
}

}  // namespace

// libmng calls these from its own C frames: nothing may be thrown through
// them, so a failure is stored and raised once libmng has returned.
struct SContextCallbacks {
    static CMNGAnimationContext* self(mng_handle handle) {
        return static_cast<CMNGAnimationContext*>(mng_get_userdata(handle));
    }

    static void MNG_DECL releaseData(mng_ptr, mng_ptr, mng_size_t) {
        // The bytes belong to the animation's block.
    }

    static mng_bool MNG_DECL error(mng_handle handle, mng_int32, mng_int8, mng_chunkid, mng_uint32,
                                   mng_int32, mng_int32, mng_pchar text) {
        try {
            self(handle)->m_errorText = errorText(text);
        } catch (...) {
            self(handle)->m_pending = std::current_exception();
        }
        return MNG_TRUE;
    }

    static mng_bool MNG_DECL processHeader(mng_handle handle, mng_uint32 width, mng_uint32 height) {
        CMNGAnimationContext* context = self(handle);
        try {
            checkPictureSize(width, height, nullptr);
            if (!context->m_animated &&
                !canHoldStill(width, height, context->m_data ? context->m_data->getSize() : 0))
                throw CFileCorruptedError();
            if (context->m_animated &&
                (width > kMaxAnimationCanvasSide || height > kMaxAnimationCanvasSide))
                throw CFileCorruptedError();
            context->m_canvasWidth = width;
            context->m_canvasHeight = height;
            CRGBAPixelFormat rgba(32, 8, 0, 8, 8, 8, 16, 8, 24);
            auto canvas = newObject<CRGBAImage>(SImageSize{int32_t(width), int32_t(height)}, rgba);
            // libmng blends frames with alpha over what the canvas holds:
            // start from transparent black, not from uninitialised bytes.
            canvas->fill(0, 0.0);
            context->m_canvas = canvas;
            return MNG_TRUE;
        } catch (...) {
            context->m_pending = std::current_exception();
            return MNG_FALSE;
        }
    }

    static mng_ptr MNG_DECL getCanvasLine(mng_handle handle, mng_uint32 line) {
        CMNGAnimationContext* context = self(handle);
        IRGBAImage* canvas = context->m_canvas.get();
        if (!canvas || line >= uint32_t(canvas->getSize().height))
            return nullptr;
        context->m_canvasWork += canvas->getSize().width;
        return canvas->getFirstRow() + int64_t(line) * canvas->getStride();
    }

    // Called as each frame or layer is complete: the place to stop a step that has
    // done too much work, or an animation that shows more frames than the bound (a
    // TERM chunk may repeat its frames 2^31 times without a delay): that one ends
    // as a finished animation. Inside a frame loop libmng does not heed the answer,
    // so the step is stopped by refusing its next allocation (the next frame's rows).
    static mng_bool MNG_DECL refresh(mng_handle handle, mng_uint32, mng_uint32, mng_uint32,
                                     mng_uint32) {
        CMNGAnimationContext* context = self(handle);
        if (++context->m_frames > context->m_frameBound)
            context->m_cut = true;
        else if (context->m_canvasWork <= kMaxCanvasWorkPerStep)
            return MNG_TRUE;
        else if (!context->m_pending)
            context->m_pending = std::make_exception_ptr(CFileCorruptedError());
        context->m_libraryMemory.refused = true;
        return MNG_FALSE;
    }

    // Called as a TERM chunk starts the animation again: a file that shows no frame
    // at all would repeat its nothing 2^31 times. Each repeat counts as a frame.
    static mng_bool MNG_DECL processMend(mng_handle handle, mng_uint32, mng_uint32) {
        CMNGAnimationContext* context = self(handle);
        if (++context->m_frames <= context->m_frameBound)
            return MNG_TRUE;
        context->m_cut = true;
        context->m_libraryMemory.refused = true;
        return MNG_FALSE;
    }

    static mng_uint32 MNG_DECL getTickCount(mng_handle handle) {
        return mng_uint32(self(handle)->m_tick);
    }

    static mng_bool MNG_DECL setTimer(mng_handle handle, mng_uint32 delay) {
        CMNGAnimationContext* context = self(handle);
        context->m_deadline = int32_t(uint32_t(context->m_tick) + delay);
        return MNG_TRUE;
    }

    static mng_bool MNG_DECL readNothing(mng_handle, mng_ptr, mng_uint32, mng_uint32p read) {
        *read = 0;  // every byte was pushed before the decoding started
        return MNG_FALSE;
    }
};

CMNGAnimationContext::CMNGAnimationContext(IMemoryBlock* data)
    : m_animated(isMNGSignature(data)), m_data(data) {
    try {
        start();
    } catch (...) {
        endDecoding();
        throw;
    }
}

CMNGAnimationContext::~CMNGAnimationContext() { endDecoding(); }

void CMNGAnimationContext::start() {
    CMNGMemoryScope memory(m_libraryMemory);
    m_canvasWork = 0;
    mng_handle handle = mng_initialize(this, allocateZeroed, freeMemory, ignoreTrace);
    if (!handle)
        throw std::bad_alloc();
    m_handle = handle;
    using C = SContextCallbacks;
    mng_setcb_releasedata(handle, C::releaseData);
    mng_setcb_errorproc(handle, C::error);
    mng_setcb_processheader(handle, C::processHeader);
    mng_setcb_getcanvasline(handle, C::getCanvasLine);
    mng_setcb_refresh(handle, C::refresh);
    mng_setcb_processmend(handle, C::processMend);
    mng_setcb_gettickcount(handle, C::getTickCount);
    mng_setcb_settimer(handle, C::setTimer);
    mng_setcb_openstream(handle, acceptStream);
    mng_setcb_closestream(handle, acceptStream);
    mng_setcb_readdata(handle, C::readNothing);
    mng_set_canvasstyle(handle, MNG_CANVAS_RGBA8);
    // libmng's own limit (10000 by default) would refuse stills the budget
    // allows; the header callback applies ours.
    const uint32_t side = m_animated ? kMaxAnimationCanvasSide : uint32_t(kMaxPicturePixels);
    mng_set_maxcanvassize(handle, side, side);

    int32_t size = m_data ? m_data->getSize() : 0;
    // The frames an animation shows work through its largest picture each time: all
    // of them together are held to what one step may do on the largest canvas.
    m_frameBound = kMaxAnimationFrames;
    if (m_animated)
        m_frameBound = std::clamp<int64_t>(
            kMaxCanvasWorkPerStep / std::max<int64_t>(1, largestEmbeddedPicture(m_data.get())), 1,
            kMaxAnimationFrames);
    if (size > 0) {
        // Ownership is "taken" so that libmng keeps no copy; the release
        // callback leaves the bytes to the block.
        check(mng_read_pushdata(handle, m_data->getData(), mng_size_t(size), MNG_TRUE), 0);
    }
    mng_retcode result = mng_readdisplay(handle);
    for (int32_t wait = 0; wait < kMaxStartWaits && result == MNG_NEEDTIMERWAIT &&
                           m_deadline - m_tick == 1 && !m_pending && !m_cut;
         ++wait) {
        m_tick = m_deadline;
        result = mng_display_resume(handle);
    }
    check(result, MNG_NEEDTIMERWAIT);
    m_finished = result == 0 || m_cut;
}

void CMNGAnimationContext::check(int32_t result, int32_t allowed) {
    if (m_cut) {
        m_pending = nullptr;
        return;
    }
    if (m_pending) {
        std::exception_ptr pending = m_pending;
        m_pending = nullptr;
        std::rethrow_exception(pending);
    }
    if (result == MNG_IMAGETOOLARGE || (result == MNG_OUTOFMEMORY && m_libraryMemory.overBudget))
        throw CFileCorruptedError();
    if (result == MNG_OUTOFMEMORY)
        throw COutOfmemoryException(m_errorText);
    if (result != 0 && result != allowed)
        throw CMNGError(result, m_errorText);
}

bool CMNGAnimationContext::advance() {
    if (m_finished || !m_handle)
        return false;
    CMNGMemoryScope memory(m_libraryMemory);
    m_canvasWork = 0;
    for (int32_t wait = 0; wait < kMaxAdvanceWaits; ++wait) {
        m_tick = m_deadline;
        mng_retcode result = mng_display_resume(static_cast<mng_handle>(m_handle));
        check(result, MNG_NEEDTIMERWAIT);
        if (result == 0 || m_cut) {
            m_finished = true;
            return true;
        }
        if (m_deadline - m_tick != 1)
            return true;
    }
    return true;
}

int64_t CMNGAnimationContext::getDelay() const {
    if (m_deadline == m_tick)
        return -1;
    return int64_t(uint32_t(m_deadline - m_tick));
}

P<IRGBAImage> CMNGAnimationContext::takeImage() {
    P<IRGBAImage> canvas = m_canvas;
    m_canvas = nullptr;
    return canvas;
}

void CMNGAnimationContext::endDecoding() {
    if (!m_handle)
        return;
    CMNGMemoryScope memory(m_libraryMemory);
    auto handle = static_cast<mng_handle>(m_handle);
    // No freeze first: freezing a running display resumes it, and it would draw
    // into a canvas that may have been handed over (`takeImage`).
    mng_cleanup(&handle);
    m_handle = nullptr;
}

}  // namespace peru::gui::format::mng
