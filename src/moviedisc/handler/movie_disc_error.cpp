// moviedisc/handler/movie_disc_error.cpp: texts of the binding's error.
#include "moviedisc/handler/movie_disc_error.h"

namespace moviedisc::handler {

CMovieDiscError::CMovieDiscError(peru::P<moviedisc::IError> engineError,
                                 const peru::String& ownText)
    : peru::CError(peru::String(peru::SNull()), peru::String(peru::SNull())),
      m_engineError(std::move(engineError)), m_ownText(ownText) {
    // The type stays null; what() shows the engine's text where there is one.
    setType(peru::String(peru::SNull()));
    setText(m_engineError ? m_engineError->getString() : m_ownText);
}

CMovieDiscError::~CMovieDiscError() = default;

peru::P<peru::CException> CMovieDiscError::clone() const {
    peru::P<peru::CException> copy;
    copy.attach(new CMovieDiscError(*this));
    return copy;
}

peru::String CMovieDiscError::getWhat() const {
    return m_engineError ? m_engineError->getWhat() : peru::String(peru::SNull());
}

peru::String CMovieDiscError::getString() const {
    return m_engineError ? m_engineError->getString() : m_ownText;
}

peru::String CMovieDiscError::getXML() const {
    return m_engineError ? m_engineError->getXML() : peru::String(peru::SNull());
}

}  // namespace moviedisc::handler
