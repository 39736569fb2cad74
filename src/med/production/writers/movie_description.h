// med/production/writers/movie_description.h: the slideshow's movie description as the
// preview and production take it: a video text and an audio text, each from its own
// walk of the timeline.
#pragma once

#include <wx/string.h>

#include "med/timeline/i_tracklist_writer.h"
#include "peru/p.h"
#include "med_production_export.h"

namespace med {

class CSlideDuration;
class ISlideshowDescriptionSource;

/// The slideshow writer the settings ask for: a fixed background colour unless it
/// is automatic, and the global fade.
MED_PRODUCTION_EXPORT peru::P<ITracklistWriter>
createMovieDescriptionWriter(const CSlideDuration& settings, bool isPreview);

/// The video part (timeline only) and the audio part (timeline, music and credits)
/// of the show's description. Errors of the writers and the walk pass to the caller.
MED_PRODUCTION_EXPORT void makeMovieDescription(ISlideshowDescriptionSource& source, bool isPreview,
                                                wxString& videoText, wxString& audioText);

/// One content document with both parts and, with the global fade, a fade-in over the
/// first second and a 1.8 s fade-out from one second before the end. The fades change
/// the catalogue's fade filter values, as they always have; nothing calls it now.
MED_PRODUCTION_EXPORT void makeMovieDescriptionWithFade(ISlideshowDescriptionSource& source,
                                                        bool isPreview, wxString& text);

}  // namespace med
