// peru/gui/format/mng/mng_animation.h: an MNG, PNG or JNG file held in
// memory as an animation.
#pragma once

#include <cstdint>

#include "peru/gui/format/i_animation.h"
#include "peru/gui/format/mng/mng_animation_context.h"
#include "peru/i_in_stream.h"
#include "peru/i_memory_block.h"
#include "peru/object.h"
#include "peru/string.h"

namespace peru::gui::format::mng {

struct SProbeCallbacks;

/// The whole file in memory plus the size libmng read from its header.
/// Made with `newObject` and filled once by `load`; its bytes never change
/// afterwards and every state decodes them on its own. A single-frame file
/// is decoded once and its context shared by all states. One thread at a
/// time.
class PERU_GUI_FORMAT_EXPORT CMNGAnimation : public CObject, public virtual IAnimation {
public:
    CMNGAnimation();
    ~CMNGAnimation() override;

    /// Reads the stream (at its start) to its end; false, leaving the
    /// animation reset, when libmng finds no header. Stream errors other
    /// than those of the header probe (which declines then) pass through.
    bool load(IInStream* stream);
    void reset();
    /// A context on the first frame: the shared one of a single-frame file,
    /// else a new one.
    P<CMNGAnimationContext> getInitialContext();

    SImageSize getSize() const override;
    bool getFlag() const override { return false; }
    P<IAnimationState> createState() override;

private:
    friend struct SProbeCallbacks;

    uint32_t m_width = 0;
    uint32_t m_height = 0;
    IInStream* m_stream = nullptr;  // only during `load`
    P<IMemoryBlock> m_data;
    String m_errorText;
    bool m_probePending = true;
    P<CMNGAnimationContext> m_cachedContext;
};

}  // namespace peru::gui::format::mng
