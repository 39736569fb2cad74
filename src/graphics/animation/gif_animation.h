// graphics/animation/gif_animation.h: an animation loaded from a GIF file,
// each frame composed onto the full canvas and kept with its own delay.
#pragma once

#include <memory>
#include <vector>

#include <wx/bitmap.h>
#include <wx/gdicmn.h>

#include "graphics/animation/i_animation.h"
#include "graphics_animation_export.h"
#include "peru/object.h"

class wxFileName;
class wxInputStream;

namespace graphics::animation {

/// Reference counted (`peru::newObject`). Main thread only; throws nothing
/// but the store's errors from `readXml`/`writeXml`.
class GRAPHICS_ANIMATION_EXPORT CGIFAnimation : public peru::CObject, public IAnimation {
public:
    CGIFAnimation();
    ~CGIFAnimation() override;

    /// Appends the composed frames of the GIF file; false (and no change)
    /// when it does not load as a GIF within the pixel budget. A GIF
    /// without frames loads as an empty animation.
    virtual bool load(const wxFileName& file);
    /// The same from a stream.
    bool load(wxInputStream& in);

    void rewind() override;
    bool nextFrame() override;
    wxBitmap* getFirstFrame() override;
    wxBitmap* getCurrentFrame() override;
    void setLoop(bool loop) override;
    bool isLoop() override;
    /// The current frame's delay; 0 without frames.
    int getDelay() override;
    void clear() override;
    bool isEmpty() override;
    /// The logical size.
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
    /// Null entries are frames that read as none.
    std::vector<std::unique_ptr<wxBitmap>> m_frames;
    wxSize m_size{0, 0};
    std::vector<int> m_delays;
    bool m_loop = false;
    bool m_running = false;
    int m_current = 0;
};

}  // namespace graphics::animation
