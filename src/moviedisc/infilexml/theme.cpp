// moviedisc/infilexml/theme.cpp: reading and writing themes.
#include "moviedisc/infilexml/theme.h"

#include <tinyxml.h>

#include "moviedisc/infilexml/attribute_io.h"
#include "peru/object_error.h"

namespace moviedisc::infilexml {

// Holds a duration, a source and an ordered list of movies, and carries them to and from an
// element with one "movie" child per entry. The base reads and writes the name first, and each
// movie then handles its own child element.
CTheme::CTheme() = default;
CTheme::CTheme(double duration, const peru::String& src) : m_duration(duration), m_src(src) {}
CTheme::~CTheme() = default;

peru::String CTheme::getElementName() const { return "theme"; }

void CTheme::addMovie(const peru::P<CMovie>& movie) {
    // Null is refused here because writeXml calls each entry without testing it.
    if (!movie)
        throw peru::CInvalidArgError("movie", "addMovie");
    m_movies.push_back(movie);
}

peru::P<CMovie> CTheme::getMovie(int32_t index) const {
    // With two movies, 0 and 1 are valid while -1 and 2 raise. Negative values must be caught
    // before the cast to size_t, which would make them huge.
    if (index < 0 || index >= getMovieCount())
        throw peru::CInvalidArgError("index", "getMovie");
    return m_movies[size_t(index)];
}

void CTheme::readXml(const TiXmlElement& element) {
    CTrackItem::readXml(element);
    queryDoubleAttribute(element, "duration", m_duration);
    m_src = utf8Attribute(element, "src");
    for (const TiXmlElement* child = element.FirstChildElement("movie"); child;
         child = child->NextSiblingElement("movie")) {
        peru::P<CMovie> movie = peru::newObject<CMovie>();
        movie->readXml(*child);
        // A movie joins the list only after it has been read, so one that throws is not added.
        m_movies.push_back(movie);
    }
}

void CTheme::writeXml(TiXmlElement& element) const {
    CTrackItem::writeXml(element);
    setDoubleAttribute(element, "duration", m_duration);
    setUTF8Attribute(element, "src", m_src);
    for (const peru::P<CMovie>& movie : m_movies) {
        TiXmlElement* child = new TiXmlElement("movie");
        element.LinkEndChild(child);
        movie->writeXml(*child);
    }
}

}  // namespace moviedisc::infilexml
