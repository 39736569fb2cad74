// med/media/movie_disc_handler_display_system_info.h: the movie engine's answer for a display
// setting: picture width, frame duration and aspect ratio.
#pragma once

#include "peru/i_base.h"
#include "peru/object.h"
#include "peru/p.h"
#include "med_export.h"

struct quorvane_display_info;

namespace med {

/// Owns the engine's display object and releases it when destroyed (keeping the engine
/// library loaded meanwhile). Made by `CMovieDiscHandler::queryDisplayInfo`; any thread.
class MED_EXPORT CMovieDiscHandlerDisplaySystemInfo : public peru::CObject {
public:
    /// Takes over info (non-null); library keeps its code loaded.
    CMovieDiscHandlerDisplaySystemInfo(quorvane_display_info* info,
                                       peru::P<peru::IBase> library);
    ~CMovieDiscHandlerDisplaySystemInfo() override;

    /// Display picture width in pixels.
    int getWidth() const;
    /// Seconds of one frame.
    double getFrameDuration() const;
    /// Width divided by height.
    double getAspectRatio() const;

private:
    quorvane_display_info* m_info;
    peru::P<peru::IBase> m_library;
};

}  // namespace med
