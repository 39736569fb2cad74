// med/production/disc/menu_content_producer_base.cpp: the producers' shared
// reading of the movie description texts.
#include "med/production/disc/menu_content_producer_base.h"

#include "moviedisc/infilexml/audio_tracklist.h"
#include "moviedisc/infilexml/infile.h"
#include "moviedisc/infilexml/video_tracklist.h"
#include "peru/wxutil/wx_string.h"

namespace med {

// Keeps the disc choices and the two description texts for the producers built on this class, and
// turns the texts into a fresh description document whenever a subclass asks for one.
CMenuContentProducerBase::CMenuContentProducerBase(bool pal, bool bluray, bool bluray720, bool wide,
                                                   const wxString& videoText,
                                                   const wxString& audioText)
    : m_pal(pal), m_bluray(bluray), m_bluray720(bluray720), m_wide(wide), m_videoText(videoText),
      m_audioText(audioText) {}

peru::P<moviedisc::infilexml::CInfile> CMenuContentProducerBase::slideshowDescription() const {
    // The disc creators find the movie and its tracks by these ids.
    peru::P<moviedisc::infilexml::CInfile> description =
        moviedisc::infilexml::CInfile::create(peru::String("slideshow"));
    description->setVideoXml(wxutil::fromWxString(m_videoText));
    description->setAudioXml(wxutil::fromWxString(m_audioText));
    // The ids go on last, once both texts have been handed over, so the track lists carry these
    // ids whatever the texts say.
    description->getVideoTracklist()->setId(peru::String("slideshow-video"));
    description->getAudioTracklist()->setId(peru::String("slideshow-audio"));
    return description;
}

}  // namespace med
