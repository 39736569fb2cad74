// graphics/animation/i_animation.h: a list of pictures shown one after another,
// each for its delay. Frame lists in memory or from ZIPs of pictures are in
// animation.h, GIF files in gif_animation.h.
#pragma once

#include <wx/string.h>

#include "graphics/rect.h"
#include "peru/i_base.h"
#include "peru/p.h"

class wxBitmap;
class wxGraphicsContext;
class wxXmlNode;

namespace graphics {
class IResourceInputStore;
class IResourceOutputStore;
}  // namespace graphics

namespace graphics::animation {

/// An animation with a current frame, a loop flag and a running flag. Frames
/// belong to the animation; the pointers handed out stay valid until its
/// frames change. Confined to the thread that paints it (main thread).
class IAnimation : public virtual peru::IBase {
public:
    /// Current frame := 0.
    virtual void rewind() = 0;
    /// Steps to the next frame; false and no change on the last one.
    virtual bool nextFrame() = 0;
    /// Frame 0; null without frames (or when that frame read as none).
    virtual wxBitmap* getFirstFrame() = 0;
    /// Null when the index is not below the count.
    virtual wxBitmap* getCurrentFrame() = 0;
    virtual void setLoop(bool loop) = 0;
    virtual bool isLoop() = 0;
    /// Milliseconds the current frame stays.
    virtual int getDelay() = 0;
    virtual void clear() = 0;
    virtual bool isEmpty() = 0;
    virtual int getWidth() = 0;
    virtual int getHeight() = 0;
    virtual void writeXml(wxXmlNode* node, IResourceOutputStore* store) = 0;
    /// Appends the frames read to those present.
    virtual void readXml(const wxXmlNode* node, IResourceInputStore* store) = 0;
    virtual void start() = 0;
    virtual bool isRunning() = 0;
    virtual void stop() = 0;
    /// The current frame when running, else the first, scaled into `rect`.
    virtual void draw(wxGraphicsContext* context, const SRect& rect) = 0;
    /// A new, empty animation of the same class.
    virtual peru::P<IAnimation> createNew() = 0;
    /// "animation" or "gif": the name documents recreate the class by.
    virtual wxString getTypeName() = 0;
};

}  // namespace graphics::animation
