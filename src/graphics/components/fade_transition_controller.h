// graphics/components/fade_transition_controller.h: the cross-fade that
// blends every pixel of the old picture into the new one in ten steps
// (screen controls use it when their look changes).
#pragma once

#include <memory>
#include <vector>

#include <wx/image.h>

#include "graphics/transition_controller.h"
#include "graphics_components_export.h"

namespace graphics::components {

/// Made with `peru::newObject`; started once, then stepped and painted
/// every `getFrameInterval` ms until `isFinished`. Main thread only.
class GRAPHICS_COMPONENTS_EXPORT CFadeTransitionController : public CTransitionController {
public:
    CFadeTransitionController();
    ~CFadeTransitionController() override;

    /// A `to` picture of another size is scaled to the size of `from`.
    void start(wxBitmap* from, wxBitmap* to) override;
    /// Ten percent further; the step that reaches 100 shows `to` exactly.
    void step() override;
    /// The blended picture at the DC's origin.
    void paint(wxDC& dc) override;
    bool isFinished() const override { return m_finished; }
    int getFrameInterval() const override { return 5; }

    double getProgress() const { return m_progress; }
    /// The blended picture; null before `start`.
    const wxImage* getWorkImage() const { return m_work.get(); }

private:
    std::unique_ptr<wxImage> m_to;
    std::unique_ptr<wxImage> m_from;
    std::unique_ptr<wxImage> m_work;
    double m_progress = 0;
    bool m_finished = false;
};

/// The cheap fade of the canvas's document changes: only the opacity of the
/// new picture, drawn over the old one, rises. Same lifecycle as above.
class GRAPHICS_COMPONENTS_EXPORT CFastFadeTransitionController : public CTransitionController {
public:
    /// Pixels of the new picture whose own alpha is above `threshold` (0:
    /// every pixel) fade in up to `targetAlpha`.
    CFastFadeTransitionController(int threshold, int targetAlpha);
    ~CFastFadeTransitionController() override;

    void start(wxBitmap* from, wxBitmap* to) override;
    /// Alpha = min(target, trunc(target / 100 * progress)); the last step
    /// reaches the target.
    void step() override;
    /// The old picture, then the new one with its alpha, at the origin.
    void paint(wxDC& dc) override;
    bool isFinished() const override { return m_finished; }
    int getFrameInterval() const override { return 5; }

    double getProgress() const { return m_progress; }
    const wxImage* getImage() const { return m_image.get(); }

private:
    std::unique_ptr<wxImage> m_image;
    /// The new picture's own alpha, read by a threshold above 0: the
    /// rising alpha must not decide which pixels take part.
    std::vector<unsigned char> m_sourceAlpha;
    double m_progress = 0;
    bool m_finished = false;
    int m_threshold;
    int m_targetAlpha;
};

}  // namespace graphics::components
