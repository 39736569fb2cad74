// med/slide_duration.h: the slideshow-wide defaults of slide and transition
// durations, transitions, Ken Burns, fading and slide background that the
// slide duration dialog edits and the main window applies to the slides.
#pragma once

#include <vector>

#include <wx/colour.h>

#include "med/plugin_item.h"
#include "peru/p.h"

namespace med {

/// A plain record kept by the main window with the project; the project's
/// setting key of each field is named beside it. Confined to the main
/// thread (it holds catalogue items).
struct CSlideDuration {
    double pictureDuration = 4.0;       // "pictureduration", seconds
    double transitionDuration = 1.0;    // "transitionduration", seconds
    double transitionProportion = 0.2;  // "transitionproportion", 0 to 1
    bool autoLengthEnabled = false;     // "autolengthenabled"
    /// The new durations go to every slide, not only to unchanged ones.
    bool applyToAll = false;
    int musicLoopCount = 1;
    /// "transition"; null for random transitions.
    peru::P<CPluginItem> transition;
    std::vector<peru::P<CPluginItem>> randomPlugins;  // "randomplugins"
    int kenBurnsEffectType = 0;                       // "kennburnseffecttype", 0 to 3
    bool kenBurnsEffect = false;                      // "kenburnseffect"
    bool globalFadeInOut = false;                     // "globalfadeinout"
    bool backgroundEnabled = false;                   // "background.enabled"
    bool backgroundCastShadows = false;               // "background.castshadows"
    bool backgroundAutomaticColor = true;             // "background.automaticcolor"
    wxColour backgroundColor = *wxBLACK;              // "background.color"
    /// Whether the show has transitions at all; the dialog only reads it.
    bool transitionsEnabled = true;

    /// The transition duration as the dialog reads it: 0 while transitions
    /// are off.
    double getTransitionDuration() const { return transitionsEnabled ? transitionDuration : 0.0; }
};

}  // namespace med
