// med/production/writers/i_movie_description_source.h: what the movie description of a
// slideshow is made from: the main window's timeline, music list and settings.
#pragma once

#include "med/timeline/i_tracklist_writer.h"
#include "peru/p.h"

namespace med {

class CDynamicRowListBoxRowItem;
class CMusicManager;
class CPluginManager;

/// Implemented by the main window (and by tests). Borrowed for one call; GUI thread.
class ISlideshowDescriptionSource {
public:
    virtual ~ISlideshowDescriptionSource() = default;
    /// A new writer of the whole show for production (false) or the preview (true).
    virtual peru::P<ITracklistWriter> createMovieDescriptionWriter(bool isPreview) = 0;
    /// Walks the timeline into `writer`.
    virtual void writeTracks(ITracklistWriter& writer) = 0;
    virtual CMusicManager& getMusicManager() = 0;
    /// The first credits item at the start (0) or the end (1) of the timeline; null
    /// when there is none.
    virtual peru::P<CDynamicRowListBoxRowItem> getCreditsItem(int position) = 0;
    virtual bool isGlobalFadeInOut() = 0;
    virtual peru::P<CPluginManager> getPluginManager() = 0;
};

}  // namespace med
