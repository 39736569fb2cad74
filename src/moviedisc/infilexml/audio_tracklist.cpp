// moviedisc/infilexml/audio_tracklist.cpp: the audio track list.
#include "moviedisc/infilexml/audio_tracklist.h"

#include <tinyxml.h>

#include "moviedisc/infilexml/attribute_io.h"

namespace moviedisc::infilexml {

// Adds the normalize switch to the track list through the two attribute hooks that CTracklistBase
// declares.
CAudioTracklist::CAudioTracklist() = default;
CAudioTracklist::~CAudioTracklist() = default;

peru::String CAudioTracklist::getElementName() const { return "audiotracklist"; }

void CAudioTracklist::readOwnAttributes(const TiXmlElement& element) {
    int32_t normalize = 0;
    // The flag is assigned in every case, so a missing or unreadable attribute clears an earlier
    // true. A value of 2 reads as set and is written back as 1.
    m_normalize = queryIntAttribute(element, "normalize", normalize) && normalize != 0;
}

void CAudioTracklist::writeOwnAttributes(TiXmlElement& element) const {
    if (m_normalize)
        setIntAttribute(element, "normalize", 1);
}

}  // namespace moviedisc::infilexml
