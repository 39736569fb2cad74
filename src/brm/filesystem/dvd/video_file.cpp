// brm/filesystem/dvd/video_file.cpp: a movie's entries in the authoring XML.
#include "brm/filesystem/dvd/video_file.h"

#include <tinyxml.h>

#include "brm/filesystem/dvd/authoring_xml.h"
#include "moviedisc/infilexml/attribute_io.h"

namespace brm::filesystem::dvd {

using moviedisc::infilexml::setCodePageAttribute;

CVideoFile::CVideoFile(const peru::String& name, peru::P<moviedisc::infilexml::CInfile> description)
    : m_name(name), m_description(std::move(description)) {}

CVideoFile::~CVideoFile() = default;

// The "infile", "clips" and "playlists" children, and a "playlist" inside the last, must exist
// beforehand, because the looked-up elements are dereferenced directly.
void CVideoFile::writeXml(TiXmlElement& root) {
    const peru::String videoId = m_name + "_video";
    const peru::String audioId = m_name + "_audio";
    // The ids are set before the track lists are written, so that the clip's references match
    // them: for the name "m1" the list is "m1_video" and the clip's source "#m1_video".
    m_description->getVideoTracklist()->setId(videoId);
    m_description->getAudioTracklist()->setId(audioId);

    TiXmlElement& infile = *firstChild(root, "infile");
    m_description->getVideoTracklist()->writeXml(appendElement(infile, "videotracklist"));
    m_description->getAudioTracklist()->writeXml(appendElement(infile, "audiotracklist"));

    TiXmlElement& clip = appendElement(*firstChild(root, "clips"), "clip");
    setCodePageAttribute(clip, "id", m_name);
    setCodePageAttribute(appendElement(clip, "video"), "src", "#" + videoId);
    setCodePageAttribute(appendElement(clip, "audio"), "src", "#" + audioId);

    TiXmlElement& playlist = *firstChild(*firstChild(root, "playlists"), "playlist");
    // Each call appends one entry, so call order is playlist order. Menu play actions name movies
    // by position, so movies must be written in the order the clip map numbers them.
    TiXmlElement& play = appendElement(playlist, "play");
    setCodePageAttribute(play, "clip", m_name);
    play.SetAttribute("menu-entry", "true");
}

}  // namespace brm::filesystem::dvd
