// graphics/transition_controller.h: the base of the picture transitions the
// editor's views play when their picture changes. The driver starts it with
// both pictures, then steps, paints and asks `isFinished` on each tick,
// waiting `getFrameInterval` between ticks.
#pragma once

#include <memory>

#include <wx/bitmap.h>

#include "graphics_export.h"
#include "peru/object.h"

class wxDC;

namespace graphics {

/// GUI thread only. Not restarted once started.
class GRAPHICS_EXPORT CTransitionController : public peru::CObject {
public:
    ~CTransitionController() override;

    virtual bool isActive() const { return m_active; }
    /// Takes ownership of both pictures; derived controllers call this
    /// first and then prepare their working images.
    virtual void start(wxBitmap* from, wxBitmap* to);
    virtual void step() = 0;
    /// Draws the current frame at the DC's origin.
    virtual void paint(wxDC& dc) = 0;
    virtual bool isFinished() const = 0;
    /// Milliseconds until the next `step`.
    virtual int getFrameInterval() const = 0;

protected:
    const wxBitmap* getFromBitmap() const { return m_from.get(); }
    const wxBitmap* getToBitmap() const { return m_to.get(); }

private:
    std::unique_ptr<wxBitmap> m_from;
    std::unique_ptr<wxBitmap> m_to;
    bool m_active = false;
};

}  // namespace graphics
