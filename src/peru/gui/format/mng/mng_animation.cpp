// peru/gui/format/mng/mng_animation.cpp: the header probe and the file's bytes.
#include "peru/gui/format/mng/mng_animation.h"

#include <algorithm>
#include <climits>

#include "peru/file_error.h"
#include "peru/gui/format/mng/mng_animation_state.h"
#include "peru/gui/format/mng/mng_library.h"
#include "peru/memory_block.h"

namespace peru::gui::format::mng {

namespace {

constexpr int32_t kTailBlock = 65536;

}  // namespace

// Called from libmng's C frames: nothing is thrown through them.
struct SProbeCallbacks {
    static CMNGAnimation* self(mng_handle handle) {
        return static_cast<CMNGAnimation*>(mng_get_userdata(handle));
    }

    static mng_bool MNG_DECL readData(mng_handle handle, mng_ptr buffer, mng_uint32 length,
                                      mng_uint32p read) {
        CMNGAnimation* animation = self(handle);
        *read = 0;
        try {
            // libmng takes a short answer for the end of the data, so the
            // read goes on until the count is there or the stream ends.
            auto count = int32_t(std::min<mng_uint32>(length, INT32_MAX));
            auto* bytes = static_cast<uint8_t*>(buffer);
            int32_t got = 0;
            while (got < count) {
                int32_t part = animation->m_stream->read(bytes + got, count - got);
                if (part <= 0)
                    break;
                got += part;
            }
            if (got == 0)
                return MNG_TRUE;
            IMemoryBlock* data = animation->m_data.get();
            int64_t needed = int64_t(data->getSize()) + got;
            if (needed > INT32_MAX)
                return MNG_FALSE;
            if (data->getCapacity() < needed)
                data->reserve(int32_t(std::min<int64_t>(2 * needed, INT32_MAX)));
            data->append(buffer, got);
            *read = mng_uint32(got);
            return MNG_TRUE;
        } catch (...) {
            // A stream error or a lack of memory ends the probe like an
            // unreadable header: the loader then declines the file.
            return MNG_FALSE;
        }
    }

    static mng_bool MNG_DECL error(mng_handle handle, mng_int32, mng_int8, mng_chunkid, mng_uint32,
                                   mng_int32, mng_int32, mng_pchar text) {
        try {
            self(handle)->m_errorText = errorText(text);
        } catch (...) {
            // Only the text is lost; the failure itself is still reported.
        }
        return MNG_TRUE;
    }

    // libmng stamps the time when a read delivers nothing (it then waits
    // for more data); without this callback it would call a null pointer.
    static mng_uint32 MNG_DECL tickCount(mng_handle) { return 0; }

    static mng_bool MNG_DECL processHeader(mng_handle handle, mng_uint32 width, mng_uint32 height) {
        self(handle)->m_width = width;
        self(handle)->m_height = height;
        return MNG_FALSE;  // stops the read right after the header chunk
    }
};

CMNGAnimation::CMNGAnimation() = default;
CMNGAnimation::~CMNGAnimation() = default;

void CMNGAnimation::reset() {
    m_data = nullptr;
    m_cachedContext = nullptr;
    m_width = 0;
    m_height = 0;
    m_probePending = true;
}

bool CMNGAnimation::load(IInStream* stream) {
    reset();
    SMNGMemoryAccount probeMemory;
    CMNGMemoryScope memory(probeMemory);
    CMNGHandle handle(mng_initialize(this, allocateZeroed, freeMemory, ignoreTrace));
    if (!handle.get())
        return false;
    using C = SProbeCallbacks;
    mng_setcb_openstream(handle.get(), acceptStream);
    mng_setcb_closestream(handle.get(), acceptStream);
    mng_setcb_readdata(handle.get(), C::readData);
    mng_setcb_errorproc(handle.get(), C::error);
    mng_setcb_processheader(handle.get(), C::processHeader);
    mng_setcb_gettickcount(handle.get(), C::tickCount);

    m_stream = stream;
    m_data = newObject<CMemoryBlock>();
    mng_read(handle.get());  // ends with an error code at the header on purpose
    m_stream = nullptr;
    handle.reset();
    if (m_width == 0 || m_height == 0) {
        reset();
        return false;
    }
    // The rest of the file, read in blocks: a stream need not know its length.
    for (;;) {
        int32_t size = m_data->getSize();
        if (size > INT32_MAX - kTailBlock)
            throw CFileCorruptedError(stream->getURI().get());
        if (m_data->getCapacity() < size + kTailBlock)
            m_data->reserve(size + kTailBlock < INT32_MAX / 2 ? 2 * (size + kTailBlock)
                                                              : INT32_MAX);
        m_data->setSize(size + kTailBlock);
        int32_t got = stream->read(m_data->getData() + size, kTailBlock);
        m_data->setSize(size + (got > 0 ? got : 0));
        if (got <= 0)
            break;
    }
    return true;
}

P<CMNGAnimationContext> CMNGAnimation::getInitialContext() {
    if (m_probePending) {
        auto context = newObject<CMNGAnimationContext>(m_data.get());
        m_probePending = false;
        if (!context->advance())
            m_cachedContext = context;
    }
    if (m_cachedContext)
        return m_cachedContext;
    return newObject<CMNGAnimationContext>(m_data.get());
}

SImageSize CMNGAnimation::getSize() const { return {int32_t(m_width), int32_t(m_height)}; }

P<IAnimationState> CMNGAnimation::createState() { return newObject<CMNGAnimationState>(this); }

}  // namespace peru::gui::format::mng
