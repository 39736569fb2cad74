// med/credits/i_credits_wizard_image_preview_listener.h: what the credits wizard asks
// of the movie it adds credits to: its length and a picture at a time.
#pragma once

#include <memory>

#include <wx/bitmap.h>

namespace med {

/// Implemented by the main window over its timeline and handed to the credits
/// wizard, which does not own it. Main thread only.
class ICreditsWizardImagePreviewListener {
public:
    virtual ~ICreditsWizardImagePreviewListener() = default;

    /// The movie's length in seconds.
    virtual double getMovieDuration() = 0;
    /// A new picture of the movie at `seconds`; null when there is none.
    virtual std::unique_ptr<wxBitmap> getPreviewImage(double seconds) = 0;
};

}  // namespace med
