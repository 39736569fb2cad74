// moviedisc/preview/frame_mailbox.h: the one-slot mailbox through which the player thread hands
// its pictures to the GUI thread, which alone may draw.
#pragma once

#include "moviedisc_preview_export.h"

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>

#include "moviedisc/preview/i_frame_presenter.h"
#include "peru/object.h"

namespace moviedisc::wx::preview {

/// Holds the newest picture until the GUI thread takes it; a picture replaced before it was
/// taken counts as dropped. Made by the panel with peru::newObject. present on the player
/// thread, take on the GUI thread; the slot lock is held only to move a picture.
class MOVIEDISC_PREVIEW_EXPORT CFrameMailbox : public peru::CObject,
                                               public virtual IFramePresenter {
public:
    /// wake runs on the player thread when a picture lands in an empty slot; it only posts
    /// (the panel's CallAfter) and never waits.
    explicit CFrameMailbox(std::function<void()> wake);

    void present(SPlayerFrame&& frame) override;
    /// The waiting picture, if any (GUI thread).
    std::optional<SPlayerFrame> take();
    uint64_t getDroppedCount() const;
    uint64_t getTakenCount() const;

private:
    const std::function<void()> m_wake;
    mutable std::mutex m_lock;  // guards the members below
    std::optional<SPlayerFrame> m_slot;
    uint64_t m_dropped = 0;
    uint64_t m_taken = 0;
};

}  // namespace moviedisc::wx::preview
