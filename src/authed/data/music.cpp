// authed/data/music.cpp: page music and the shared movie references.
#include "authed/data/music.h"

#include <wx/xml/xml.h>

#include "authed/data/movie.h"
#include "authed/data/movie_references.h"
#include "authed/data/thumbnails.h"
#include "peru/cast.h"
#include "peru/wxutil/xml_attributes.h"
#include "peru/wxutil/xml_nodes.h"
#include "peru/wxutil/xml_values.h"

namespace authed::data {

CMusic::CMusic() = default;

CMusic::~CMusic() = default;

peru::P<CMovie> CMusic::getMovie() const { return m_movie; }

void CMusic::setMovie(const peru::P<CMovie>& movie) { m_movie = movie; }

void CMusic::writeXml(wxXmlNode* node, graphics::IResourceOutputStore* store) const {
    wxutil::writeFileNameNode(node, "filename", m_fileName);
    wxutil::setXmlAttributeDouble(node, "duration", m_duration);
    wxutil::setXmlAttributeDouble(node, "duration-percent", m_durationPercent);
    // Without a movie there is no "movie" child, and `readXml` takes the presence of that child as
    // the sign that there is one to read.
    if (m_movie)
        addUniqueMovie(node, m_movie, store);
}

// Reads into the existing object. If the "movie" child is missing, `m_movie` keeps the value it
// had; if the child is there, its result replaces the old movie, even when that result is null.
void CMusic::readXml(const wxXmlNode* node, graphics::IResourceInputStore* store) {
    wxutil::readFileNameNode(node, "filename", m_fileName);
    readDoubleAttribute(node, "duration", m_duration);
    // Both durations are stored values: nothing here derives one from the other or checks them
    // against the file or movie.
    readDoubleAttribute(node, "duration-percent", m_durationPercent);
    if (const wxXmlNode* child = wxutil::findXmlChild(node, "movie"))
        m_movie = readUniqueMovie(child, store);
}

}  // namespace authed::data
