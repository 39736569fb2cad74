// moviedisc/preview/buffered_extractor_listener.h: the buffer state a render-ahead picture
// extractor last reported, as the preview panel reads it.
#pragma once

#include "moviedisc_preview_export.h"

#include <atomic>

#include "moviedisc/handler/i_buffered_extractor_listener.h"
#include "peru/object.h"

namespace moviedisc::wx::preview {

/// One per preview panel, reused for every movie (made with peru::newObject). The engine's
/// threads report into it and the player thread reads it, without a lock: each value is an
/// atomic of its own, and a pair read across a report only shifts one buffering decision.
class MOVIEDISC_PREVIEW_EXPORT CBufferedExtractorListener
    : public peru::CObject,
      public virtual moviedisc::IBufferedExtractorListener {
public:
    /// What a disabled listener reports: never starving, always full.
    static constexpr int kDisabledState = 20;

    void clearActive(int unused) override;
    void reportBufferState(int unused, int filled, int capacity) override;
    void setActive(int unused) override;

    /// The last reported pair while enabled, else (20, 20).
    void getState(int& filled, int& capacity) const;
    void setEnabled(bool enabled);

private:
    std::atomic<int> m_filled{0};
    std::atomic<int> m_capacity{0};
    std::atomic<bool> m_active{true};  // kept as the engine says; nothing reads it
    std::atomic<bool> m_enabled{true};
};

}  // namespace moviedisc::wx::preview
