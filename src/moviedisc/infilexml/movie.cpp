// moviedisc/infilexml/movie.cpp: reading and writing theme movies.
#include "moviedisc/infilexml/movie.h"

#include <tinyxml.h>

#include "moviedisc/infilexml/attribute_io.h"

namespace moviedisc::infilexml {

CMovie::CMovie() = default;
CMovie::~CMovie() = default;

peru::String CMovie::getElementName() const { return "movie"; }

void CMovie::readXml(const TiXmlElement& element) {
    m_src = utf8Attribute(element, "src");
    m_infileId = codePageAttribute(element, "infile-id");
}

void CMovie::writeXml(TiXmlElement& element) const {
    if (!m_src->isEmpty())
        setUTF8Attribute(element, "src", m_src);
    if (!m_infileId->isEmpty())
        setCodePageAttribute(element, "infile-id", m_infileId);
}

}  // namespace moviedisc::infilexml
