// peru/gui/format/mng/mng_animation_context.h: the libmng decoder behind one
// playback position, on a simulated clock.
#pragma once

#include <cstdint>
#include <exception>

#include "peru/gui/format/i_rgba_image.h"
#include "peru/gui/format/mng/mng_memory_account.h"
#include "peru/i_memory_block.h"
#include "peru/object.h"
#include "peru/string.h"

namespace peru::gui::format::mng {

struct SContextCallbacks;

/// Decodes an MNG, PNG or JNG file held in memory frame by frame into an
/// RGBA canvas (bytes R, G, B, A). Time is simulated: the clock jumps to each
/// timer deadline libmng asks for, so frames come as fast as they are asked
/// for and their delays are reported, not waited for. Made with `newObject`
/// over the file's bytes, which it keeps alive; confined to one thread. After
/// `kMaxAnimationFrames` frames (fewer when its pictures are large: together
/// they visit at most 16 of the largest canvases' pixels) the animation is
/// finished, however often the file repeats them. Construction and `advance` raise `CMNGError` for
/// files libmng refuses, `CFileCorruptedError` for pictures above the picture budget, MNG canvases
/// above the animation canvas limit, files whose pictures need more memory
/// than the budget, steps that would visit the canvas more than 16 times, and
/// PNG and JNG files whose bytes cannot hold the picture their header declares,
/// `COutOfmemoryException` when libmng's memory runs out within the budget,
/// and `std::bad_alloc` when libmng cannot start.
class PERU_GUI_FORMAT_EXPORT CMNGAnimationContext : public CObject {
public:
    /// Decodes up to the first frame.
    explicit CMNGAnimationContext(IMemoryBlock* data);
    ~CMNGAnimationContext() override;

    /// Renders the next frame; true when one was rendered or the call ended
    /// the animation, false once it had ended before.
    bool advance();
    /// Milliseconds until the next frame; -1 when no timer is pending.
    int64_t getDelay() const;
    bool isFinished() const { return m_finished; }
    /// The canvas (shared); null after `takeImage` or before the header.
    P<IRGBAImage> getImage() const { return m_canvas; }
    /// Hands the canvas over and forgets it.
    P<IRGBAImage> takeImage();
    /// Ends decoding (libmng's handle is freed); `advance` then answers
    /// false. Not named `release`: that is the reference count's.
    void endDecoding();

private:
    friend struct SContextCallbacks;

    void start();
    /// Raises what a callback stored, else `CMNGError` for a code other than
    /// 0 and `allowed`.
    void check(int32_t result, int32_t allowed);

    void* m_handle = nullptr;
    int32_t m_tick = 1000;
    int32_t m_deadline = 1000;
    bool m_finished = false;
    // An MNG file: its canvas is held to the animation limit.
    bool m_animated = false;
    // libmng's memory for this handle, and the canvas pixels visited in the
    // current step.
    SMNGMemoryAccount m_libraryMemory;
    int64_t m_canvasWork = 0;
    int64_t m_frames = 0;      // refreshes since the start: frames and layers shown
    int64_t m_frameBound = 0;  // set by the start: fewer for large pictures in the frames
    bool m_cut = false;        // the frame bound ended the animation
    uint32_t m_canvasWidth = 0;
    uint32_t m_canvasHeight = 0;
    P<IRGBAImage> m_canvas;
    String m_errorText;
    P<IMemoryBlock> m_data;
    std::exception_ptr m_pending;
};

}  // namespace peru::gui::format::mng
