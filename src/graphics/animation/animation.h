// graphics/animation/animation.h: the plain animation, frames held in memory,
// stored in documents through a resource store or loaded from a ZIP archive
// of pictures (busy animations, user-picked "*.zip").
#pragma once

#include <memory>
#include <vector>

#include <wx/bitmap.h>
#include <wx/gdicmn.h>

#include "graphics/animation/i_animation.h"
#include "graphics_animation_export.h"
#include "peru/object.h"

class wxFileName;

namespace graphics::animation {

/// Reference counted (`peru::newObject`). Main thread only; throws nothing
/// but the store's errors from `readXml`/`writeXml`.
class GRAPHICS_ANIMATION_EXPORT CAnimation : public peru::CObject, public IAnimation {
public:
    /// Most frames a document's "count" can ask for.
    static constexpr int kMaxReadFrames = 10000;

    /// `delay` in milliseconds; -1 when the frames share one second.
    explicit CAnimation(int delay);
    ~CAnimation() override;

    /// Appends a frame (may be null); with `takeOwnership` the animation
    /// deletes it on `clear`, otherwise the caller keeps it alive.
    void addFrame(wxBitmap* bitmap, bool takeOwnership);
    /// Replaces the frames with the pictures of a ZIP archive, ordered by the
    /// digits of their entry names and fitted into `largest` unless that is
    /// (-1, -1). True when at least one frame loaded.
    bool loadFromZip(const wxFileName& file, const wxSize& largest);

    void rewind() override;
    bool nextFrame() override;
    wxBitmap* getFirstFrame() override;
    wxBitmap* getCurrentFrame() override;
    void setLoop(bool loop) override;
    bool isLoop() override;
    /// The delay when above 0, else one second over the frames (100 without
    /// frames).
    int getDelay() override;
    void clear() override;
    bool isEmpty() override;
    /// Frame 0's size; -1 without frames.
    int getWidth() override;
    int getHeight() override;
    void writeXml(wxXmlNode* node, IResourceOutputStore* store) override;
    void readXml(const wxXmlNode* node, IResourceInputStore* store) override;
    void start() override;
    bool isRunning() override;
    void stop() override;
    void draw(wxGraphicsContext* context, const SRect& rect) override;
    peru::P<IAnimation> createNew() override;
    wxString getTypeName() override;

private:
    std::vector<std::unique_ptr<wxBitmap>> m_ownedFrames;
    std::vector<wxBitmap*> m_frames;
    int m_current = 0;
    int m_delay;
    bool m_loop = false;
    bool m_running = false;
};

/// Draws the frame scaled into `rect` with smooth sampling; shared by the
/// animation classes. A null frame draws nothing.
void drawFrameScaled(wxGraphicsContext* context, const wxBitmap* frame, const SRect& rect);

}  // namespace graphics::animation
