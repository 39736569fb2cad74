// moviedisc/infilexml/tracklist_base.cpp: reading and writing track lists.
#include "moviedisc/infilexml/tracklist_base.h"

#include <tinyxml.h>

#include "moviedisc/infilexml/attribute_io.h"
#include "peru/object_error.h"

namespace moviedisc::infilexml {

// Carries a list's id, duration and ordered tracks between XML and memory. Reading and writing run
// in the same order: the CTrackItem part, the hook for a derived list's own attributes, the shared
// attributes, then one "track" child per track, each handling its own element.
CTracklistBase::CTracklistBase() = default;
CTracklistBase::~CTracklistBase() = default;

peru::String CTracklistBase::getName() const { return m_id; }

void CTracklistBase::addTrack(const peru::P<CTrack>& track) {
    // Refusing null here lets writeXml call each stored track without a check.
    if (!track)
        throw peru::CInvalidArgError("track", "addTrack");
    m_tracks.push_back(track);
}

peru::P<CTrack> CTracklistBase::getTrack(int32_t index) const {
    // With three tracks 0 to 2 pass and 3 raises; the cast below relies on negatives being gone.
    if (index < 0 || index >= getTrackCount())
        throw peru::CInvalidArgError("index", "getTrack");
    return m_tracks[size_t(index)];
}

void CTracklistBase::readXml(const TiXmlElement& element) {
    CTrackItem::readXml(element);
    readOwnAttributes(element);
    queryDoubleAttribute(element, "duration", m_duration);
    m_id = codePageAttribute(element, "id");
    for (const TiXmlElement* child = element.FirstChildElement("track"); child;
         child = child->NextSiblingElement("track")) {
        peru::P<CTrack> track = peru::newObject<CTrack>();
        track->readXml(*child);
        m_tracks.push_back(track);
    }
}

void CTracklistBase::writeXml(TiXmlElement& element) const {
    CTrackItem::writeXml(element);
    writeOwnAttributes(element);
    setDoubleAttribute(element, "duration", m_duration);
    // Replaces the name written above in its place: "id" holds the list's id.
    setCodePageAttribute(element, "id", m_id);
    for (const peru::P<CTrack>& track : m_tracks) {
        TiXmlElement* child = new TiXmlElement("track");
        // From here on element owns the child and deletes it with itself.
        element.LinkEndChild(child);
        track->writeXml(*child);
    }
}

}  // namespace moviedisc::infilexml
