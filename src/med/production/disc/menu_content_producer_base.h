// med/production/disc/menu_content_producer_base.h: what a disc content producer
// is told about the disc (TV norm, disc kind, aspect, the movie's texts) and
// the one operation that turns it into the disc content document.
#pragma once

#include <wx/string.h>

#include "brm/discmenuxml/content.h"
#include "med_production_export.h"
#include "peru/object.h"
#include "peru/p.h"

namespace moviedisc::infilexml {
class CInfile;
}

namespace med {

/// The disc choices of the production wizard and the slideshow's movie
/// description texts. Made once per disc production with `peru::newObject`
/// of a subclass and used once. Main thread. `produce` raises what the
/// description reader, the theme and the authoring model raise.
class MED_PRODUCTION_EXPORT CMenuContentProducerBase : public peru::CObject {
public:
    /// `bluray720`: the Blu-ray's video is 1280 x 720 (else 1920 x 1080).
    /// `videoText`, `audioText`: movie descriptions carrying the video and
    /// the audio track list.
    CMenuContentProducerBase(bool pal, bool bluray, bool bluray720, bool wide,
                             const wxString& videoText, const wxString& audioText);

    virtual peru::P<brm::discmenuxml::CContent> produce() = 0;

    /// Width and height of the slideshow's video: 1280 x 720 for a 720
    /// Blu-ray, 1920 x 1080 otherwise (also for a DVD).
    int32_t movieWidth() const { return m_bluray720 ? 1280 : 1920; }
    int32_t movieHeight() const { return m_bluray720 ? 720 : 1080; }

protected:
    /// The slideshow's description with the id "slideshow" and its track
    /// lists "slideshow-video" and "slideshow-audio", read from the texts.
    peru::P<moviedisc::infilexml::CInfile> slideshowDescription() const;

    const bool m_pal;
    const bool m_bluray;
    const bool m_bluray720;
    const bool m_wide;
    const wxString m_videoText;
    const wxString m_audioText;
};

}  // namespace med
